/*
 * Turns a start and an end IPv4 address, one port and one login into a device record per address.
 * checkInput goes through the fields in order and stops at the first error, which it shows at the
 * field concerned. getDeviceList reads the same edits again without checking them, so it has to
 * follow a checkInput that returned true.
 */
#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "ui_IPSegmentWidget.h"

#include "IPGenerator.h"
#include "kalui/IpTools.h"

namespace CorvexPlugin {

namespace {
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
// These values are the positions of the displays in the setFields list, so a change of order there
// has to be made here too.
enum Field { StartField, EndField, PortField };
} // namespace

IPSegmentWidget::IPSegmentWidget(QWidget *parent)
    : AddFieldsPage(parent)
    , ui(new Ui::IPSegmentWidget)
{
    ui->setupUi(this);
    AddPageInputRules::installAddressRule(ui->editStartIP);
    AddPageInputRules::installAddressRule(ui->editEndIP);
    AddPageInputRules::installPortRule(ui->editPort, kMinPort, kMaxPort);
    ui->editPort->setToolTip(tr("Device port ranges [2000~65535]."));
    ui->editPort->setText(QStringLiteral("8000"));
    AddPageInputRules::installLoginRules(ui->editUserName, ui->editPassword);

    // The two address fields share errorFrame, so clearing the error of either one hides it.
    setFields({FieldErrorDisplay(ui->editStartIP, ui->startipErrorLabel, ui->startIpErrorFrame, ui->errorFrame),
               FieldErrorDisplay(ui->editEndIP, ui->endipErrorLabel, ui->ipErrorFrame, ui->errorFrame),
               FieldErrorDisplay(ui->editPort, ui->portErrorLabel, ui->portErrorFrame),
               FieldErrorDisplay(ui->editUserName, ui->nameErrorLabel, ui->usernameErrorFrame),
               FieldErrorDisplay(ui->editPassword, ui->passwdErrorLabel, ui->pwdErrorFrame)},
              ui->offlineAddCheckBox);
    resetTips();
}

IPSegmentWidget::~IPSegmentWidget()
{
    delete ui;
}

bool IPSegmentWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    if (ui->editStartIP->text().isEmpty())
        return fail(field(StartField), tr("The IP address cannot be empty."));
    if (!kalui::ParseIp4(ui->editStartIP->text()))
        return fail(field(StartField), tr("The IP address is invalid."));
    if (ui->editEndIP->text().isEmpty())
        return fail(field(EndField), tr("The IP address cannot be empty."));
    if (!kalui::ParseIp4(ui->editEndIP->text()))
        return fail(field(EndField), tr("The IP address is invalid."));
    // The range is compared after both addresses have parsed, because checkRange splits them into
    // four parts and converts these without reporting bad numbers.
    if (!checkRange())
        return false;
    // The end address and the range check use the same tip line; this removes a message left there
    // by an earlier attempt.
    ui->ipErrorFrame->hide();

    // Empty or non-numeric text converts to 0, which lies below 2000 and so fails the same range
    // test.
    const int port = ui->editPort->text().toInt(nullptr, 10);
    if (port < kMinPort || port > kMaxPort)
        return fail(field(PortField), tr("Device port ranges [2000~65535]."));
    return checkLogin();
}

// The range message goes under the end address; neither edit changes its look.
bool IPSegmentWidget::checkRange()
{
    const QStringList start = ui->editStartIP->text().split(QLatin1Char('.'));
    const QStringList end = ui->editEndIP->text().split(QLatin1Char('.'));
    if (start.size() != 4 || end.size() != 4)
        return false;
    const FieldErrorDisplay rangeTip(nullptr, nullptr, ui->ipErrorFrame);
    if (start[0] != end[0] || start[1] != end[1])
        return fail(rangeTip, tr("The first 2 decimal numbers of the two IP addresses should be the same."));
    const int startThird = start[2].toInt(nullptr, 10);
    const int endThird = end[2].toInt(nullptr, 10);
    const bool below = startThird > endThird
        || (startThird == endThird && start[3].toInt(nullptr, 10) > end[3].toInt(nullptr, 10));
    if (below)
        return fail(rangeTip, tr("The end IP address cannot be smaller than the start IP address."));
    return true;
}

bool IPSegmentWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    QVector<QString> addresses;
    IPGenerator::getIPv4Address(ui->editStartIP->text(), ui->editEndIP->text(), addresses);
    // One record read from the fields, copied for each address: a range may hold 65,534 of them.
    DeviceInfo device = record(QString(), ui->editPort->text().toInt(nullptr, 10));
    // New records go behind those already in the list, so room is reserved for both.
    devices.reserve(devices.size() + addresses.size());
    for (const QString &address : qAsConst(addresses)) {
        device.ip = address;
        devices.append(device);
    }
    return true;
}

void IPSegmentWidget::clearInput()
{
    // This page itself empties the two addresses; the port edit is not touched here.
    AddFieldsPage::clearInput();
    ui->editStartIP->clear();
    ui->editEndIP->clear();
}

void IPSegmentWidget::setInputFocus()
{
    ui->editStartIP->setFocus();
}

} // namespace CorvexPlugin
