#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;

namespace Ui {
class FastConfigAterAddDialog;
}

namespace CorvexPlugin {

class CGIWidget;
class OnvifSettingDialog;
class OrdalDialog;
class RestoreDefaultDialog;
class SetVideoParaByExcelWidget;
class TabButton;
class UpgradeDialog;
struct FastConfigAfterAddSettings;

// Third step of the one-key wizard: what is done to every device once it is added. A column of tabs, one per
// function, each ticked or not, beside the function's form. The firmware upgrade excludes every other function.
class FastConfigAterAddDialog : public QWidget
{
    Q_OBJECT

public:
    // The tabs in column order, which is also the order of their pages.
    enum Tab { UpgradeTab, RestoreTab, OrdalTab, VideoTab, WiperTab, OnvifTab, CgiTab, UpnpTab, TabCount };

    explicit FastConfigAterAddDialog(QWidget *parent = nullptr);
    ~FastConfigAterAddDialog() override;

    // Fills the ticked functions' parts; an unticked function only has its flag cleared.
    void getAfterAddSettings(FastConfigAfterAddSettings &settings);
    void setAfterAddSettings(const FastConfigAfterAddSettings &settings);
    // Checks the ticked forms and shows the first that fails.
    bool isInputValid();
    // False while a complete restore is ticked: the device comes back with factory settings.
    bool isRebootOptionAllowed() const;
    QWidget *firstFocusWidget() const;
    QWidget *lastFocusWidget() const;

    TabButton *tabButton(int tab) const { return m_tabs[tab]; }
    int currentTab() const;

signals:
    void signalLastTabFocusWidget(QWidget *widget);

public slots:
    void onTabButtonClicked();
    void onCheckBoxStateChanged(int state);
    void onResetTabOrder(int index);

private:
    void initUi();
    void initConnection();
    void embedForms();
    // The widgets a tick enables.
    QList<QWidget *> formsOf(int tab) const;
    // The form's own check for the tabs that have one; true for the others.
    bool validateTab(int tab);
    bool hasCheck(int tab) const;
    void showTab(int tab);
    QWidget *lastWidgetOf(int page) const;
    int tabIndex(const QObject *tab) const;

    Ui::FastConfigAterAddDialog *m_ui;
    std::array<TabButton *, TabCount> m_tabs{};
    TabButton *m_currentTab = nullptr;
    UpgradeDialog *m_upgradeDialog = nullptr;
    RestoreDefaultDialog *m_restoreDialog = nullptr;
    OrdalDialog *m_ordalDialog = nullptr;
    SetVideoParaByExcelWidget *m_videoWidget = nullptr;
    OnvifSettingDialog *m_onvifDialog = nullptr;
    CGIWidget *m_cgiWidget = nullptr;
    QButtonGroup *m_wiperGroup = nullptr;
    QButtonGroup *m_upnpGroup = nullptr;
};

} // namespace CorvexPlugin
