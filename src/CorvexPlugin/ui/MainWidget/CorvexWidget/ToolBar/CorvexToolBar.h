#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "Common/DeviceCategory.h"

#include "kalui/Widget.h"

#include <QPair>
#include <QSet>
#include <QVector>

class QAction;
class QFlowLayout;

namespace Ui {
class CorvexToolBar;
}

namespace CorvexPlugin {

class BaseConfigButon;
class ExportCsvWidget;
class MoreMenu;
class SystemConfigMenu;

// The device page's tool bar: the device count, the command buttons in a wrapping row, the "System Config" and
// "More" menus, the Export CSV pop-up and the search box. It performs nothing itself: clicks and menu choices
// come out as signalOperateBtnClicked with their command code.
class CorvexToolBar : public kalui::Widget
{
    Q_OBJECT

public:
    explicit CorvexToolBar(QWidget *parent);
    ~CorvexToolBar() override;

    // Enables the buttons for the number of ticked rows and passes both values on to the More menu.
    void setSelectedRows(int checkedCount, const QVector<CorvexPlugin::DeviceCategory> &categories);
    void setAddIpcEnabled(bool enabled);
    // Withdraws or offers a command: a withdrawn command stays disabled in the bar and its menus whatever the
    // selection enables.
    void setCommandAvailable(CorvexPlugin::ToolBarOperateType code, bool available);
    bool isCommandAvailable(CorvexPlugin::ToolBarOperateType code) const { return !m_unavailable.contains(code); }
    void setTotalNumberText(const QString &text);
    // The file the Export CSV pop-up names: its folder joined with its file name and ".csv".
    QString exportCsvFilePath() const;

    SystemConfigMenu *systemConfigMenu() const { return m_systemConfigMenu; }
    MoreMenu *moreMenu() const { return m_moreMenu; }
    ExportCsvWidget *exportCsvWidget() const { return m_exportCsvWidget; }

signals:
    void signalOperateBtnClicked(CorvexPlugin::ToolBarOperateType code);
    void signalExportCsvConfirmButtonClicked();
    void signalCurrentSelectedRowsChanged(int count, const QVector<CorvexPlugin::DeviceCategory> &categories);
    void signalSearchTextChanged(const QString &text);

public slots:
    void onOperateBtnClicked();

private:
    void initUi();
    void initConnection();
    void createExportCsvPopup();
    void showExportCsvPopup();
    BaseConfigButon *addButton(const QString &text, const QString &image, const QString &disabledImage,
                               const QString &rightImage = QString(), const QString &disabledRightImage = QString());
    void addSeparator(const char *lineName);
    QVector<QPair<BaseConfigButon *, ToolBarOperateType>> buttonCommands() const;
    bool isWithdrawn(const QList<int> &codes) const;
    void applyCommandAvailability();
    void restoreOfferedEntries();

    Ui::CorvexToolBar *m_form;
    BaseConfigButon *m_addBtn = nullptr;
    BaseConfigButon *m_deleteBtn = nullptr;
    BaseConfigButon *m_refreshBtn = nullptr;
    BaseConfigButon *m_upgradeBtn = nullptr;
    BaseConfigButon *m_checkUpgradeBtn = nullptr;
    BaseConfigButon *m_upgradeReportBtn = nullptr;
    BaseConfigButon *m_corvexBtn = nullptr;
    BaseConfigButon *m_deviceCheckBtn = nullptr;
    BaseConfigButon *m_exportCsvBtn = nullptr;
    BaseConfigButon *m_addIpcBtn = nullptr;
    ExportCsvWidget *m_exportCsvWidget = nullptr;
    QFlowLayout *m_flowLayout = nullptr;
    BaseConfigButon *m_systemConfigBtn = nullptr;
    SystemConfigMenu *m_systemConfigMenu = nullptr;
    BaseConfigButon *m_moreBtn = nullptr;
    MoreMenu *m_moreMenu = nullptr;
    QSet<int> m_unavailable;
    QSet<QAction *> m_withdrawnEntries; // menu entries switched off because their command was withdrawn
    int m_checkedCount = 0;
    QVector<DeviceCategory> m_categories;
};

} // namespace CorvexPlugin
