#pragma once

#include "Common/Device/ResultRow.h"
#include "ui/MainWidget/ErrorMessageWidget/SpreadSection.h"

#include "kalui/Widget.h"

namespace Ui {
class ErrorMessageWidget;
}

namespace kalui {
class TreeViewWithLeftPixmapDelegate;
}

namespace CorvexPlugin {

class ErrorModel;
class MutilColumnFilterProxyModel;

// The error list along the bottom of the main window: failed results become rows, newest on top. The
// title raises or lowers the panel; in stick mode a new row raises a lowered panel by itself.
class ErrorMessageWidget : public kalui::Widget
{
    Q_OBJECT

public:
    explicit ErrorMessageWidget(QWidget *parent = nullptr);
    ~ErrorMessageWidget() override;

    bool isSpread() const;
    bool isStickMode() const;
    void setSpreadBarEnabled(bool enabled);
    ErrorModel *errorModel() const { return m_errorModel; }

signals:
    void signalSpreadChanged();
    void signalStickChanged(CorvexPlugin::SpreadSection section);

public slots:
    void onSpread();
    void onQuarnError(QString ip, int port, int kind, int spare, int code);
    void onError(QString ip, int port, int type, int step, int channel, int code);
    // The same as onError for a row that may say why it failed.
    void onResultRow(const CorvexPlugin::ResultRow &row);
    void onStickBtnClicked();
    void onClearBtnClicked();
    void onSignalSpread();
    void onFilterTextChanged(const QString &text);
    void onSortTable(int section);

private:
    void initUi();
    void initConnection();
    void updateTitle();

    Ui::ErrorMessageWidget *m_ui = nullptr;
    ErrorModel *m_errorModel = nullptr;
    bool m_isSpread = false;
    SpreadSection m_stickSection = UnstickSection;
    QWidget *m_parentWidget = nullptr;
    MutilColumnFilterProxyModel *m_proxyModel = nullptr;
    kalui::TreeViewWithLeftPixmapDelegate *m_delegate = nullptr;
};

} // namespace CorvexPlugin
