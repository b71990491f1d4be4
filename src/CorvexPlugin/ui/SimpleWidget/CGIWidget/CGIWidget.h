#pragma once

#include "controller/BatchControl/CgiSettingInfo.h"
#include "ui/Common/CgiChoice.h"
#include "ui/Common/SimpleWidget.h"

class QRadioButton;

namespace Ui {
class CGIWidget;
}

namespace CorvexPlugin {

// The CGI form of the one-key wizard: the choice of the CGI side panel on the panel frame.
class CGIWidget : public SimpleWidget
{
    Q_OBJECT

public:
    CGIWidget(bool shadow, QWidget *parent);
    ~CGIWidget() override;

    void getCgiConfig(CgiSettingInfo &info) const;
    void setCgiConfig(const CgiSettingInfo &info);
    void setAutoClose(bool on);
    QRadioButton *lastFocusWidget() const;

signals:
    void signalsConfirmCgiConfig();

public slots:
    void onEnableCgiStateChanged(int state);
    void onConfirmBtnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::CGIWidget *m_ui;
    CgiChoice *m_choice;
    bool m_autoClose = true;
};

} // namespace CorvexPlugin
