/*
 * Builds a device record for each port of a range at a single address with one login. checkInput
 * validates the edits, and getDeviceList and getParameters read them again without validation, so
 * they rely on a successful check beforehand. The port limits of that check are wider than those
 * of the edits' validators.
 */
#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "ui_PortSegmentWidget.h"

#include "kalui/IpTools.h"

namespace CorvexPlugin {

namespace {
// This page admits every port; the edits' validators only bound what Return reports.
constexpr int kLowestPort = 0;
constexpr int kHighestPort = 65535;
// With this bound a port such as 80 can be typed and passes checkInput, but Return in the edit is
// not reported for it.
constexpr int kValidatorBottom = 2000;
// Positions in the setFields list. The end port has no name here because checkInput builds a
// display of its own for it.
enum Field { AddressField, StartPortField };
} // namespace

PortSegmentWidget::PortSegmentWidget(QWidget *parent)
    : AddFieldsPage(parent)
    , ui(new Ui::PortSegmentWidget)
{
    ui->setupUi(this);
    AddPageInputRules::installAddressRule(ui->editIP);
    AddPageInputRules::installPortRule(ui->editStartPort, kValidatorBottom, kHighestPort);
    AddPageInputRules::installPortRule(ui->editEndPort, kValidatorBottom, kHighestPort);
    ui->editStartPort->setToolTip(portRangeMessage());
    ui->editEndPort->setToolTip(portRangeMessage());
    AddPageInputRules::installLoginRules(ui->editUserName, ui->editPassword);

    // Both port fields share errorFrame, so clearing the error of either one hides it.
    setFields({FieldErrorDisplay(ui->editIP, ui->addressErrorLabel, ui->ipErrorFrame),
               FieldErrorDisplay(ui->editStartPort, ui->startipErrorLabel, ui->startPortErrorFrame, ui->errorFrame),
               FieldErrorDisplay(ui->editEndPort, ui->endipErrorLabel, ui->portErrorFrame, ui->errorFrame),
               FieldErrorDisplay(ui->editUserName, ui->nameErrorLabel, ui->usernameErrorFrame),
               FieldErrorDisplay(ui->editPassword, ui->passwdErrorLabel, ui->pwdErrorFrame)},
              ui->offlineAddCheckBox);
    resetTips();
}

PortSegmentWidget::~PortSegmentWidget()
{
    delete ui;
}

QString PortSegmentWidget::portRangeMessage() const
{
    // The tooltips and the port errors use this same text, so they cannot disagree about the
    // limits.
    return tr("Device port ranges [%1~%2].").arg(kLowestPort).arg(kHighestPort);
}

bool PortSegmentWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    const QString address = ui->editIP->text();
    if (address.isEmpty())
        return fail(field(AddressField), tr("The IP address cannot be empty."));
    // An unfinished address would go into every record (and, added offline, into the device list).
    if (!kalui::ParseIp4(address.trimmed()))
        return fail(field(AddressField), tr("The IP address is invalid."));

    const QString startText = ui->editStartPort->text();
    const int startPort = startText.toInt(nullptr, 10);
    // Empty text converts to 0, which is an allowed port on this page, so emptiness needs a test
    // of its own.
    if (startText.isEmpty() || startPort > kHighestPort)
        return fail(field(StartPortField), portRangeMessage());

    // End-port failures mark the edit and its tip line; the status label stays as it is.
    const FieldErrorDisplay endPortTip(ui->editEndPort, nullptr, ui->portErrorFrame);
    const int endPort = ui->editEndPort->text().toInt(nullptr, 10);
    if (endPort < kLowestPort || endPort > kHighestPort)
        return fail(endPortTip, portRangeMessage());
    // Equal ports pass as a range of one. An empty end port reads as 0, so with a start port of
    // 8000 it is refused here as smaller.
    if (endPort < startPort)
        return fail(endPortTip, tr("The end port No. cannot be smaller than the start port No."));
    // Takes away the error that an earlier attempt may have left at the end port.
    endPortTip.reset();
    return checkLogin();
}

bool PortSegmentWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    const int startPort = ui->editStartPort->text().toInt(nullptr, 10);
    const int endPort = ui->editEndPort->text().toInt(nullptr, 10);
    const QString address = ui->editIP->text();
    // A reversed range would make the count zero or negative, so nothing is reserved for it, and
    // the loop below then adds nothing.
    if (endPort >= startPort)
        devices.reserve(devices.size() + endPort - startPort + 1);
    // Both ends are included: 8000 to 8003 gives four records. After a successful check the end
    // port is at most 65535, so the counter cannot overflow.
    for (int port = startPort; port <= endPort; ++port)
        devices.append(record(address, port));
    return true;
}

// The result is always true and says nothing about the input; port text that is not a number comes
// back as 0.
bool PortSegmentWidget::getParameters(QString &ip, int &startPort, int &endPort, QString &userName,
                                      QString &password) const
{
    ip = ui->editIP->text().trimmed();
    startPort = ui->editStartPort->text().toInt(nullptr, 10);
    endPort = ui->editEndPort->text().toInt(nullptr, 10);
    userName = ui->editUserName->text();
    password = ui->editPassword->text();
    return true;
}

void PortSegmentWidget::clearInput()
{
    // The address and both ports are emptied here, while the login edits are not touched by this
    // method itself.
    AddFieldsPage::clearInput();
    ui->editIP->clear();
    ui->editStartPort->clear();
    ui->editEndPort->clear();
}

void PortSegmentWidget::setInputFocus()
{
    ui->editIP->setFocus();
}

} // namespace CorvexPlugin
