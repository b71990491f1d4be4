#pragma once

#include "controller/BatchControl/CgiSettingInfo.h"
#include "ui/BaseWidget/BaseWidget.h"
#include "ui/Common/CgiChoice.h"

namespace Ui {
class CGIDialog;
}

namespace CorvexPlugin {

// Side panel of the CGI command: CGI on or off for the ticked devices, and the authentication type.
class CGIDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit CGIDialog(QWidget *parent = nullptr);
    ~CGIDialog() override;

    // The common state of the ticked devices: 0 all off, 1 mixed, 2 all on.
    void setProtocalCheck(int state);
    void getCgiConfig(CgiSettingInfo &info) const;

signals:
    void signalsConfirmCgiConfig();

public slots:
    void onEnableCgiStateChanged(int state);
    void onConfirmBtnClicked();

private:
    Ui::CGIDialog *m_ui;
    CgiChoice *m_choice;
};

} // namespace CorvexPlugin
