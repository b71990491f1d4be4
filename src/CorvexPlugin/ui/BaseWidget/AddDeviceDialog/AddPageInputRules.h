#pragma once

#include <QString>

class QLineEdit;

namespace CorvexPlugin {

// Input rules shared by the add pages.
namespace AddPageInputRules {

// Four decimal octets 0..255 without leading zeros, separated by dots.
QString addressPattern();
// One or more characters, none of " / * : < > ? |
QString userNamePattern();

void installAddressRule(QLineEdit *edit);
// The user-name pattern and at most 32 characters.
void installUserNameRule(QLineEdit *edit);
// The toolkit's password rule; shown as dots, no context menu, no input method.
void installPasswordRule(QLineEdit *edit);
// The user-name and password rules, with the user name "admin" to start with.
void installLoginRules(QLineEdit *userName, QLineEdit *password);
// An integer from bottom to top; Return is only reported for a text in that range.
void installPortRule(QLineEdit *edit, int bottom, int top);

} // namespace AddPageInputRules

} // namespace CorvexPlugin
