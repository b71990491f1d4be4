#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"

#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "kalui/ShareTools.h"
#include "ui_IPSegmentWidget.h"

#include "IPGenerator.h"
#include "kalui/IpTools.h"

#include <QEvent>

namespace CorvexPlugin {

namespace {
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
enum Field { StartField, EndField, PortField, UserField, PasswordField };
} // namespace

IPSegmentWidget::IPSegmentWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::IPSegmentWidget)
{
    ui->setupUi(this);
    m_fields = {
        FieldErrorDisplay(ui->editStartIP, ui->startipErrorLabel, ui->startIpErrorFrame),
        FieldErrorDisplay(ui->editEndIP, ui->endipErrorLabel, ui->ipErrorFrame),
        FieldErrorDisplay(ui->editPort, ui->portErrorLabel, ui->portErrorFrame),
        FieldErrorDisplay(ui->editUserName, ui->nameErrorLabel, ui->usernameErrorFrame),
        FieldErrorDisplay(ui->editPassword, ui->passwdErrorLabel, ui->pwdErrorFrame),
    };

    AddPageInputRules::installAddressRule(ui->editStartIP);
    AddPageInputRules::installAddressRule(ui->editEndIP);
    AddPageInputRules::installPortRule(ui->editPort, kMinPort, kMaxPort);
    ui->editPort->setToolTip(tr("Device port ranges [2000~65535]."));
    ui->editPort->setText(QStringLiteral("8000"));
    AddPageInputRules::installUserNameRule(ui->editUserName);
    ui->editUserName->setText(QStringLiteral("admin"));
    AddPageInputRules::installPasswordRule(ui->editPassword);

    for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
        field.edit()->installEventFilter(this);
        CORVEX_CHECK_CONNECT(connect(field.edit(), &QLineEdit::returnPressed, this, &IPSegmentWidget::signalEnterHited));
    }
    resetTips();
}

IPSegmentWidget::~IPSegmentWidget()
{
    delete ui;
}

bool IPSegmentWidget::fail(const FieldErrorDisplay &field, const QString &message)
{
    field.show(message, m_statusPicture);
    return false;
}

bool IPSegmentWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    if (ui->editStartIP->text().isEmpty())
        return fail(m_fields[StartField], tr("The IP address cannot be empty."));
    if (!kalui::ParseIp4(ui->editStartIP->text()))
        return fail(m_fields[StartField], tr("The IP address is invalid."));
    if (ui->editEndIP->text().isEmpty())
        return fail(m_fields[EndField], tr("The IP address cannot be empty."));
    if (!kalui::ParseIp4(ui->editEndIP->text()))
        return fail(m_fields[EndField], tr("The IP address is invalid."));
    if (!checkRange())
        return false;
    ui->ipErrorFrame->hide();

    const int port = ui->editPort->text().toInt(nullptr, 10);
    if (port < kMinPort || port > kMaxPort)
        return fail(m_fields[PortField], tr("Device port ranges [2000~65535]."));
    if (ui->editUserName->text().isEmpty())
        return fail(m_fields[UserField], tr("User name cannot be empty."));
    if (ui->editPassword->text().isEmpty())
        return fail(m_fields[PasswordField], tr("Password cannot be empty."));
    return true;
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
    const bool offline = ui->offlineAddCheckBox->checkState() == Qt::Checked;
    const int port = ui->editPort->text().toInt(nullptr, 10);
    devices.reserve(devices.size() + addresses.size());
    for (const QString &address : qAsConst(addresses)) {
        DeviceInfo device;
        device.offlineAdd = offline;
        device.ip = address.trimmed();
        device.port = port;
        device.userName = ui->editUserName->text();
        device.password = ui->editPassword->text();
        devices.append(device);
    }
    return true;
}

void IPSegmentWidget::clearInput()
{
    ui->editPassword->clear();
    ui->editStartIP->clear();
    ui->editEndIP->clear();
    ui->offlineAddCheckBox->setChecked(false);
}

void IPSegmentWidget::resetTips()
{
    for (const FieldErrorDisplay &field : qAsConst(m_fields))
        field.reset();
    ui->errorFrame->hide();
}

void IPSegmentWidget::setInputFocus()
{
    ui->editStartIP->setFocus();
}

void IPSegmentWidget::hideOfflineAddBox()
{
    ui->offlineAddCheckBox->hide();
}

bool IPSegmentWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
            if (watched == field.edit())
                field.clear();
        }
        if (watched == ui->editStartIP || watched == ui->editEndIP)
            ui->errorFrame->hide();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
