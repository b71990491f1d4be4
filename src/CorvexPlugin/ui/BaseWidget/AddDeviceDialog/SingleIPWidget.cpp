/*
 * Collects one device from typed fields and turns it into a single record. The constructor
 * installs the input rules and hands the base class its four fields with their error displays;
 * checkInput() then reports problems through those, stopping at the first one. Reading is separate
 * from checking: getDeviceInfo() and getDeviceList() validate nothing, so a caller has to run
 * checkInput() first.
 */
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "ui_SingleIPWidget.h"

#include "kalui/IpTools.h"

namespace CorvexPlugin {

namespace {
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
// The values follow the order of the list passed to setFields(), address at 0 and port at 1;
// reordering that list means changing this enum too.
enum Field { AddressField, PortField };
} // namespace

SingleIPWidget::SingleIPWidget(QWidget *parent)
    : AddFieldsPage(parent)
    , ui(new Ui::SingleIPWidget)
{
    ui->setupUi(this);
    AddPageInputRules::installAddressRule(ui->editIP);
    AddPageInputRules::installPortRule(ui->editPort, kMinPort, kMaxPort);
    ui->editPort->setToolTip(tr("Device port ranges [2000~65535]."));
    ui->editPort->setText(QStringLiteral("8000"));
    AddPageInputRules::installLoginRules(ui->editUserName, ui->editPassword);

    setFields({FieldErrorDisplay(ui->editIP, ui->ipAddressErrorLabel, ui->ipErrorFrame),
               FieldErrorDisplay(ui->editPort, ui->portAddressErrorLabel, ui->portErrorFrame),
               FieldErrorDisplay(ui->editUserName, ui->userNameAddressErrorLabel, ui->usernameErrorFrame),
               FieldErrorDisplay(ui->editPassword, ui->passwdAddressErrorLabel, ui->pwdErrorFrame)},
              ui->offlineAddCheckBox);
    ui->editIP->setFocus();
    resetTips();
}

SingleIPWidget::~SingleIPWidget()
{
    delete ui;
}

bool SingleIPWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    const QString address = ui->editIP->text();
    if (address.isEmpty())
        return fail(field(AddressField), tr("The IP address cannot be empty."));
    // An unfinished address would become a device record (and, added offline, a stored device).
    if (!kalui::ParseIp4(address.trimmed()))
        return fail(field(AddressField), tr("The IP address is invalid."));
    // Text that is no number converts to 0, which is below 2000, so an empty port box is refused
    // by the same range test.
    const int port = ui->editPort->text().toInt(nullptr, 10);
    if (port < kMinPort || port > kMaxPort)
        return fail(field(PortField), tr("Device port ranges [2000~65535]."));
    // The user name and password are checked last, by the base class, once address and port have
    // passed.
    return checkLogin();
}

// Copies just these five values, so whatever else the caller has set in the record stays as it
// was.
bool SingleIPWidget::getDeviceInfo(DeviceInfo &device)
{
    const DeviceInfo typed = record(ui->editIP->text(), ui->editPort->text().toInt(nullptr, 10));
    device.offlineAdd = typed.offlineAdd;
    device.ip = typed.ip;
    device.port = typed.port;
    device.userName = typed.userName;
    device.password = typed.password;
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
    AddFieldsPage::clearInput();
}

void SingleIPWidget::setInputFocus()
{
    ui->editIP->setFocus();
}

} // namespace CorvexPlugin
