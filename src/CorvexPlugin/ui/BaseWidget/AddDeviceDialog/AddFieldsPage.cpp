/*
 * Gives pages with typed fields their shared tips, login check and record building. A page hands
 * over its fields and offline box through setFields(), and the other methods work on what was
 * stored there. The login fields are found by position, so the list's order decides which text
 * becomes the user name and which the password.
 */
#include "ui/BaseWidget/AddDeviceDialog/AddFieldsPage.h"

#include "Common/Device/DeviceInfo.h"
#include "kalui/MultiStateLineEdit.h"
#include "kalui/ShareTools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>

namespace CorvexPlugin {

AddFieldsPage::AddFieldsPage(QWidget *parent)
    : QWidget(parent)
{
}

// Call this before any other method, with at least two fields, and once per page: a repeat with
// the same fields would connect Return again and report it twice.
void AddFieldsPage::setFields(const QVector<FieldErrorDisplay> &fields, QCheckBox *offlineAddBox)
{
    m_fields = fields;
    m_offlineAddBox = offlineAddBox;
    for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
        field.edit()->installEventFilter(this);
        CORVEX_CHECK_CONNECT(connect(field.edit(), &QLineEdit::returnPressed, this, &AddFieldsPage::signalEnterHited));
    }
}

// The texts stay in the context of the page class that shows them.
QString AddFieldsPage::pageText(const char *source) const
{
    // metaObject() is virtual, so this yields the derived page's class name, provided that class
    // has Q_OBJECT.
    return QCoreApplication::translate(metaObject()->className(), source);
}

kalui::MultiStateLineEdit *AddFieldsPage::userNameEdit() const
{
    // With four fields, the user name is index 2 and the password index 3.
    return m_fields.at(m_fields.size() - 2).edit();
}

kalui::MultiStateLineEdit *AddFieldsPage::passwordEdit() const
{
    return m_fields.last().edit();
}

bool AddFieldsPage::fail(const FieldErrorDisplay &field, const QString &message)
{
    field.show(message, m_errorIcon);
    // Always false, so a check can show the tip and return in one statement.
    return false;
}

bool AddFieldsPage::checkLogin()
{
    if (userNameEdit()->text().isEmpty())
        return fail(m_fields.at(m_fields.size() - 2), pageText("User name cannot be empty."));
    if (passwordEdit()->text().isEmpty())
        return fail(m_fields.last(), pageText("Password cannot be empty."));
    return true;
}

DeviceInfo AddFieldsPage::record(const QString &ip, int port) const
{
    DeviceInfo device;
    device.offlineAdd = m_offlineAddBox->checkState() == Qt::Checked;
    // Just the address is trimmed; user name and password are kept exactly as typed, as spaces may
    // belong to them.
    device.ip = ip.trimmed();
    device.port = port;
    device.userName = userNameEdit()->text();
    device.password = passwordEdit()->text();
    return device;
}

// The user name stays for the next opening.
void AddFieldsPage::clearInput()
{
    passwordEdit()->clear();
    m_offlineAddBox->setChecked(false);
}

void AddFieldsPage::resetTips()
{
    for (const FieldErrorDisplay &field : qAsConst(m_fields))
        field.reset();
}

void AddFieldsPage::hideOfflineAddBox()
{
    m_offlineAddBox->hide();
}

bool AddFieldsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
            if (watched == field.edit())
                field.clear();
        }
    }
    // The press is passed on, so the field still gets its cursor and focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
