#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"

#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "kalui/ShareTools.h"
#include "ui_SingleIPWidget.h"

#include "kalui/IpTools.h"

#include <QEvent>

namespace CorvexPlugin {

namespace {
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
enum Field { AddressField, PortField, UserField, PasswordField };
} // namespace

SingleIPWidget::SingleIPWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SingleIPWidget)
{
    ui->setupUi(this);
    m_fields = {
        FieldErrorDisplay(ui->editIP, ui->ipAddressErrorLabel, ui->ipErrorFrame),
        FieldErrorDisplay(ui->editPort, ui->portAddressErrorLabel, ui->portErrorFrame),
        FieldErrorDisplay(ui->editUserName, ui->userNameAddressErrorLabel, ui->usernameErrorFrame),
        FieldErrorDisplay(ui->editPassword, ui->passwdAddressErrorLabel, ui->pwdErrorFrame),
    };

    AddPageInputRules::installAddressRule(ui->editIP);
    AddPageInputRules::installPortRule(ui->editPort, kMinPort, kMaxPort);
    ui->editPort->setToolTip(tr("Device port ranges [2000~65535]."));
    ui->editPort->setText(QStringLiteral("8000"));
    AddPageInputRules::installUserNameRule(ui->editUserName);
    ui->editUserName->setText(QStringLiteral("admin"));
    AddPageInputRules::installPasswordRule(ui->editPassword);

    for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
        field.edit()->installEventFilter(this);
        CORVEX_CHECK_CONNECT(connect(field.edit(), &QLineEdit::returnPressed, this, &SingleIPWidget::signalEnterHited));
    }

    ui->editIP->setFocus();
    for (const FieldErrorDisplay &field : qAsConst(m_fields))
        field.tip()->hide();
}

SingleIPWidget::~SingleIPWidget()
{
    delete ui;
}

bool SingleIPWidget::fail(const FieldErrorDisplay &field, const QString &message)
{
    field.show(message, m_errorIcon);
    return false;
}

bool SingleIPWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    const QString address = ui->editIP->text();
    if (address.isEmpty())
        return fail(m_fields[AddressField], tr("The IP address cannot be empty."));
    // An unfinished address would become a device record (and, added offline, a stored device).
    if (!kalui::ParseIp4(address.trimmed()))
        return fail(m_fields[AddressField], tr("The IP address is invalid."));
    const int port = ui->editPort->text().toInt(nullptr, 10);
    if (port < kMinPort || port > kMaxPort)
        return fail(m_fields[PortField], tr("Device port ranges [2000~65535]."));
    if (ui->editUserName->text().isEmpty())
        return fail(m_fields[UserField], tr("User name cannot be empty."));
    if (ui->editPassword->text().isEmpty())
        return fail(m_fields[PasswordField], tr("Password cannot be empty."));
    return true;
}

bool SingleIPWidget::getDeviceInfo(DeviceInfo &device)
{
    device.offlineAdd = ui->offlineAddCheckBox->isChecked();
    device.ip = ui->editIP->text().trimmed();
    device.port = ui->editPort->text().toInt(nullptr, 10);
    device.userName = ui->editUserName->text();
    device.password = ui->editPassword->text();
    return true;
}

bool SingleIPWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    DeviceInfo device;
    if (!getDeviceInfo(device))
        return false;
    devices.append(device);
    return true;
}

void SingleIPWidget::clearInput()
{
    ui->editIP->clear();
    ui->editPassword->clear();
    ui->offlineAddCheckBox->setChecked(false);
}

void SingleIPWidget::resetTips()
{
    for (const FieldErrorDisplay &field : qAsConst(m_fields))
        field.reset();
}

void SingleIPWidget::setInputFocus()
{
    ui->editIP->setFocus();
}

void SingleIPWidget::hideOfflineAddBox()
{
    ui->offlineAddCheckBox->hide();
}

bool SingleIPWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
            if (watched == field.edit())
                field.clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
