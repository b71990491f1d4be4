/*
 * Gives the add pages' line edits their validators and their length, echo and input-method
 * settings; the edit is the parent of its validator and so owns it. A validator filters typing and
 * Return, but half-typed text can stay in the edit, so a page still has to check what it reads.
 */
#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"

#include "kalui/RegExpValidator.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace CorvexPlugin {
namespace AddPageInputRules {

namespace {
constexpr int kUserNameMaxLength = 32;
constexpr int kPasswordValidatorKind = 16;
} // namespace

QString addressPattern()
{
    // The pattern is matched against the whole text, so "256" fails (after 25 only 0 to 5 may
    // follow) and so does "01".
    return QStringLiteral("((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}"
                          "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])");
}

QString userNamePattern()
{
    return QStringLiteral("[^\"/*:<>?\\|]+");
}

void installAddressRule(QLineEdit *edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(addressPattern()), edit));
}

void installUserNameRule(QLineEdit *edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(userNamePattern()), edit));
    // setMaxLength also cuts text already present in the edit.
    edit->setMaxLength(kUserNameMaxLength);
}

void installPasswordRule(QLineEdit *edit)
{
    edit->setValidator(new kalui::RegExpValidator(kPasswordValidatorKind, edit));
    edit->setEchoMode(QLineEdit::Password);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void installLoginRules(QLineEdit *userName, QLineEdit *password)
{
    installUserNameRule(userName);
    userName->setText(QStringLiteral("admin"));
    installPasswordRule(password);
}

void installPortRule(QLineEdit *edit, int bottom, int top)
{
    edit->setValidator(new QIntValidator(bottom, top, edit));
}

} // namespace AddPageInputRules
} // namespace CorvexPlugin
