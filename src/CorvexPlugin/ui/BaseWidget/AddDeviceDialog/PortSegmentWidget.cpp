#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"

#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "kalui/ShareTools.h"
#include "ui_PortSegmentWidget.h"

#include "kalui/IpTools.h"

#include <QEvent>

namespace CorvexPlugin {

namespace {
// This page admits every port; the edits' validators only bound what Return reports.
constexpr int kLowestPort = 0;
constexpr int kHighestPort = 65535;
constexpr int kValidatorBottom = 2000;
enum Field { AddressField, StartPortField, EndPortField, UserField, PasswordField };
} // namespace

PortSegmentWidget::PortSegmentWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PortSegmentWidget)
{
    ui->setupUi(this);
    m_fields = {
        FieldErrorDisplay(ui->editIP, ui->addressErrorLabel, ui->ipErrorFrame),
        FieldErrorDisplay(ui->editStartPort, ui->startipErrorLabel, ui->startPortErrorFrame),
        FieldErrorDisplay(ui->editEndPort, ui->endipErrorLabel, ui->portErrorFrame),
        FieldErrorDisplay(ui->editUserName, ui->nameErrorLabel, ui->usernameErrorFrame),
        FieldErrorDisplay(ui->editPassword, ui->passwdErrorLabel, ui->pwdErrorFrame),
    };

    AddPageInputRules::installAddressRule(ui->editIP);
    AddPageInputRules::installPortRule(ui->editStartPort, kValidatorBottom, kHighestPort);
    AddPageInputRules::installPortRule(ui->editEndPort, kValidatorBottom, kHighestPort);
    ui->editStartPort->setToolTip(portRangeMessage());
    ui->editEndPort->setToolTip(portRangeMessage());
    AddPageInputRules::installUserNameRule(ui->editUserName);
    ui->editUserName->setText(QStringLiteral("admin"));
    AddPageInputRules::installPasswordRule(ui->editPassword);

    for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
        field.edit()->installEventFilter(this);
        CORVEX_CHECK_CONNECT(
            connect(field.edit(), &QLineEdit::returnPressed, this, &PortSegmentWidget::signalEnterHited));
    }
    resetTips();
}

PortSegmentWidget::~PortSegmentWidget()
{
    delete ui;
}

QString PortSegmentWidget::portRangeMessage() const
{
    return tr("Device port ranges [%1~%2].").arg(kLowestPort).arg(kHighestPort);
}

bool PortSegmentWidget::fail(const FieldErrorDisplay &field, const QString &message)
{
    field.show(message, m_statusPicture);
    return false;
}

bool PortSegmentWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    const QString address = ui->editIP->text();
    if (address.isEmpty())
        return fail(m_fields[AddressField], tr("The IP address cannot be empty."));
    // An unfinished address would go into every record (and, added offline, into the device list).
    if (!kalui::ParseIp4(address.trimmed()))
        return fail(m_fields[AddressField], tr("The IP address is invalid."));

    const QString startText = ui->editStartPort->text();
    const int startPort = startText.toInt(nullptr, 10);
    if (startText.isEmpty() || startPort > kHighestPort)
        return fail(m_fields[StartPortField], portRangeMessage());

    // End-port failures mark the edit and its tip line; the status label stays as it is.
    const FieldErrorDisplay endPortTip(ui->editEndPort, nullptr, ui->portErrorFrame);
    const int endPort = ui->editEndPort->text().toInt(nullptr, 10);
    if (endPort < kLowestPort || endPort > kHighestPort)
        return fail(endPortTip, portRangeMessage());
    if (endPort < startPort)
        return fail(endPortTip, tr("The end port No. cannot be smaller than the start port No."));
    endPortTip.reset();

    if (ui->editUserName->text().isEmpty())
        return fail(m_fields[UserField], tr("User name cannot be empty."));
    if (ui->editPassword->text().isEmpty())
        return fail(m_fields[PasswordField], tr("Password cannot be empty."));
    return true;
}

bool PortSegmentWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    const int startPort = ui->editStartPort->text().toInt(nullptr, 10);
    const int endPort = ui->editEndPort->text().toInt(nullptr, 10);
    const bool offline = ui->offlineAddCheckBox->checkState() == Qt::Checked;
    const QString address = ui->editIP->text().trimmed();
    if (endPort >= startPort)
        devices.reserve(devices.size() + endPort - startPort + 1);
    for (int port = startPort; port <= endPort; ++port) {
        DeviceInfo device;
        device.offlineAdd = offline;
        device.ip = address;
        device.port = port;
        device.userName = ui->editUserName->text();
        device.password = ui->editPassword->text();
        devices.append(device);
    }
    return true;
}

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
    ui->editIP->clear();
    ui->editPassword->clear();
    ui->editStartPort->clear();
    ui->editEndPort->clear();
    ui->offlineAddCheckBox->setChecked(false);
}

void PortSegmentWidget::resetTips()
{
    for (const FieldErrorDisplay &field : qAsConst(m_fields))
        field.reset();
    ui->errorFrame->hide();
}

void PortSegmentWidget::setInputFocus()
{
    ui->editIP->setFocus();
}

void PortSegmentWidget::hideOfflineAddBox()
{
    ui->offlineAddCheckBox->hide();
}

bool PortSegmentWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const FieldErrorDisplay &field : qAsConst(m_fields)) {
            if (watched == field.edit())
                field.clear();
        }
        if (watched == ui->editStartPort || watched == ui->editEndPort)
            ui->errorFrame->hide();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
