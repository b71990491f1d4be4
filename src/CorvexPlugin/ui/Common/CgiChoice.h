#pragma once

#include "controller/BatchControl/CgiSettingInfo.h"

class QCheckBox;
class QRadioButton;

namespace CorvexPlugin {

class TipMessageItem;

// The CGI switch and authentication type of the CGI side panel and of the wizard's CGI form: one box, two
// exclusive radio buttons and an error line.
class CgiChoice
{
public:
    CgiChoice(QCheckBox *box, QRadioButton *digest, QRadioButton *digestAndBasic, TipMessageItem *errorLine);

    // Enables the type choice and selects "digest" when switched on; off keeps the choice, disabled.
    void enableType(bool on);
    // Reaction to a change of the box (0 off, 1 partly, 2 on).
    void onBoxStateChanged(int state);
    // Sets the box without running any slot connected to it (0 off, 1 mixed, 2 on, other values off).
    void preset(int state);
    // Hides the error line; false (with the message shown) when the box is on and no type is chosen.
    bool confirm();
    void get(CgiSettingInfo &info) const;
    void set(const CgiSettingInfo &info);
    QRadioButton *lastFocusWidget() const;

private:
    QCheckBox *m_box;
    QRadioButton *m_digest;
    QRadioButton *m_digestAndBasic;
    TipMessageItem *m_errorLine;
};

} // namespace CorvexPlugin
