/*
 * Edits the network parameters of one device or of several at once. setDeviceList picks the mode:
 * a single device has its fields filled from its record, while several share blank fields and a
 * start address. setTessioState then sets up the cloud service switch, whose verification code is
 * confirmed on a second page of the stacked widget. Confirm checks the fields in turn and emits
 * signalModifyNetParam without data, so the receiver reads the values through the getters. A
 * failed check puts an icon and a tooltip at its field, and a click into the field clears them.
 */
#include "ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.h"

#include "ui_ModifyNetParamDialog.h"

#include "Common/CloudServiceText.h"
#include "Common/PasswordLevel.h"
#include "Configure/ConfigureManager.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include "kalui/IntValidator.h"
#include "kalui/IpTools.h"
#include "kalui/ShareTools.h"
#include "kalui/ToolTip.h"

#include <QFile>
#include <QHideEvent>
#include <QRegExpValidator>
#include <QRegularExpressionValidator>

#include <cstring>

namespace CorvexPlugin {

namespace {
const char kIpv4Pattern[] = "((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}"
                            "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])";
// Bits of a device's supportFlags: the first lets the IPv6 fields be edited, the second makes the
// DHCP box available.
constexpr uint8_t kIpv6Changeable = 0x02;
constexpr uint8_t kDhcpSupported = 0x04;

// Trimmed Latin-1 text with its terminator; the fields' maximum lengths keep it inside the width.
template <size_t N>
void putText(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    std::memset(field, 0, N);
    // At most N - 1 bytes go into the zeroed field, so the last byte stays a terminator even if
    // the text is too long.
    std::memcpy(field, bytes.constData(), std::min(static_cast<size_t>(bytes.size()), N - 1));
}

// Empty or non-numeric text counts as 0, which getNetParam relies on to recognise an HTTP port
// that was not given.
unsigned unsignedOf(const QLineEdit *field)
{
    bool ok = false;
    const unsigned value = field->text().trimmed().toUInt(&ok);
    return ok ? value : 0;
}

// An empty field becomes 0, which lies below the lower limits in checkPort and checkHttpPort, so
// they need no separate test for it.
int intOf(const QLineEdit *field)
{
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Both ends belong to the range. setBatchNetParam uses it to decide whether the address fields can
// be edited.
bool isAddressLockedType(int32_t code)
{
    return code >= 0x9D00 && code <= 0x9FFF;
}
} // namespace

ModifyNetParamDialog::ModifyNetParamDialog(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::ModifyNetParamDialog())
{
    ui->setupUi(contentWidget());
    setTitle(tr("Modify Network parameters"));
    // The device list is still empty, so this returns at once; the page takes its shape in
    // setDeviceList.
    initPage();
    CORVEX_CHECK_CONNECT(
        connect(ui->m_checkBoxDHCP, &QCheckBox::stateChanged, this, &ModifyNetParamDialog::onDhcpStateChanged));
    CORVEX_CHECK_CONNECT(connect(ui->m_checkBoxBatchDHCP, &QCheckBox::stateChanged, this,
                                 &ModifyNetParamDialog::onBatchDhcpStateChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &ModifyNetParamDialog::onConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalCancelButtonClicked, this, &ModifyNetParamDialog::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalCloseButtonClicked, this, &ModifyNetParamDialog::onCancelButtonClicked));
    initFields();
    initCloudWording();
    CORVEX_CHECK_CONNECT(connect(ui->checkBoxTessio, &QCheckBox::stateChanged, this,
                                 &ModifyNetParamDialog::onTessioCheckedStateChanged));
    QFile skin(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/QUARNFunction.qss"));
    if (skin.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(skin.readAll()));
}

ModifyNetParamDialog::~ModifyNetParamDialog()
{
    delete ui;
}

void ModifyNetParamDialog::initFields()
{
    for (QLineEdit *field :
         {ui->m_lineEditStartIp, ui->m_lineEditIpAddress, ui->m_lineEditSerialNumber, ui->m_lineEditPort,
          ui->m_lineEditSubnetMask, ui->m_lineEditGateway, ui->m_lineEditIPV6Address, ui->m_lineEditIPV6Gateway,
          ui->m_lineEditIPV6SubnetMaskLen, ui->m_lineEditHttpPort, ui->m_lineEditAdminPassword, ui->m_lineEditVerCode,
          ui->m_lineEditConfirmVerCode})
        static_cast<QWidget *>(field)->installEventFilter(this);
    const QRegExp ipv4(QLatin1String(kIpv4Pattern), Qt::CaseSensitive, QRegExp::RegExp);
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(ui->m_lineEditStartIp), static_cast<QLineEdit *>(ui->m_lineEditIpAddress),
          static_cast<QLineEdit *>(ui->m_lineEditGateway), static_cast<QLineEdit *>(ui->m_lineEditSubnetMask)}) {
        // The validator restrains typing, but an unfinished address such as 192.168 can still
        // stand in the field when Confirm is clicked, so the checks parse it again.
        field->setValidator(new QRegExpValidator(ipv4, this));
        // Fifteen characters hold the longest address, 255.255.255.255.
        field->setMaxLength(15);
    }
    ui->m_lineEditPort->setValidator(new kalui::IntValidator(0, 65535, this));
    ui->m_lineEditHttpPort->setValidator(new kalui::IntValidator(0, 65535, this));
    ui->m_lineEditIPV6SubnetMaskLen->setValidator(new kalui::IntValidator(0, 127, this));
    ui->m_lineEditIPV6Address->setMaxLength(64);
    ui->m_lineEditIPV6Gateway->setMaxLength(64);
    ui->m_lineEditPort->setMaxLength(5);
    ui->m_lineEditHttpPort->setMaxLength(5);
    ui->m_lineEditAdminPassword->setMaxLength(16);
    ui->m_tipWidget2->hide();
    ui->startIpTipLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_tips_16x16.png")));
    ui->startIpTipLabel->setToolTip(tr("Please set the start Ip address,then add one"));
    auto *codeValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9]+$")), this);
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(ui->m_lineEditAdminPassword), static_cast<QLineEdit *>(ui->m_lineEditVerCode),
          static_cast<QLineEdit *>(ui->m_lineEditConfirmVerCode)}) {
        // Keeps composed characters and dropped text out of the password and code fields.
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->setAcceptDrops(false);
    }
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(ui->m_lineEditVerCode), static_cast<QLineEdit *>(ui->m_lineEditConfirmVerCode)}) {
        // This is the same upper limit that checkVerificationCode applies.
        field->setMaxLength(12);
        field->setValidator(codeValidator);
    }
    m_errorPixmap = QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_unnormal_16x16_nor.png"));
}

// The edition picks the wording and the language the kind of notice: language 1 gets the plain
// notice, which edition 0 does not show, and the other languages get the linked one.
void ModifyNetParamDialog::initCloudWording()
{
    const ConfigureManager *settings = ConfigureManager::instance();
    const int edition = settings->getVersionType();
    const unsigned language = settings->getTranslator();
    ui->checkBoxTessio->setText(CloudServiceText::switchText(edition));
    if (CloudServiceText::isSwitchHidden(edition, language))
        ui->checkBoxTessio->hide();
    ui->m_labelTiPCode->setText(CloudServiceText::codeTipText(edition));
    if (language == 1) {
        ui->m_lableTipWarn->setText(CloudServiceText::plainNotice(edition));
        ui->m_lableTipWarn->setVisible(edition != 0);
    } else {
        ui->m_lableTipWarn->setText(CloudServiceText::linkedNotice(edition));
        ui->m_lableTipWarn->show();
    }
}

// The widgets that belong to entering a verification code, kept in one list so that they are shown
// and hidden together.
QList<QWidget *> ModifyNetParamDialog::codeBlock() const
{
    return {ui->m_labelTiPCode,
            ui->verifyicationCodeLabel,
            ui->m_lineEditVerCode,
            ui->verificationCodeEditHintLabel,
            ui->confirmVerificationLabel,
            ui->m_lineEditConfirmVerCode,
            ui->m_lableTipWarn};
}

// Entry point for each use of the panel. The password is cleared so that one typed for earlier
// devices is not applied to these. With an empty list initPage leaves the fields as they are, and
// the cloud switch and code widgets are hidden.
void ModifyNetParamDialog::setDeviceList(const QVector<QUARN_DEVICE_INFO> &devices)
{
    m_deviceList = devices;
    initPage();
    ui->m_lineEditAdminPassword->clear();
    if (!devices.isEmpty())
        return;
    ui->checkBoxTessio->hide();
    for (QWidget *widget : codeBlock())
        widget->hide();
}

void ModifyNetParamDialog::initPage()
{
    if (m_deviceList.isEmpty())
        return;
    // The two groups of widgets below exclude each other: the start address and batch DHCP box
    // serve several devices, the serial number, address and DHCP box a single one.
    const bool single = m_deviceList.size() == 1;
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->frame), static_cast<QWidget *>(ui->m_lineEditStartIp),
          static_cast<QWidget *>(ui->m_labelHintStartIp), static_cast<QWidget *>(ui->m_checkBoxBatchDHCP)})
        widget->setVisible(!single);
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->m_labelSerialNumber), static_cast<QWidget *>(ui->m_lineEditSerialNumber),
          static_cast<QWidget *>(ui->m_labelHintDeviceSerial), static_cast<QWidget *>(ui->m_labelIpAddress),
          static_cast<QWidget *>(ui->m_lineEditIpAddress), static_cast<QWidget *>(ui->m_labelHintIpAddress),
          static_cast<QWidget *>(ui->m_checkBoxDHCP)})
        widget->setVisible(single);
    ui->m_tipWidget2->hide();
    if (single) {
        setSingleNetParam(m_deviceList.first(), false, 1);
    } else {
        // Without the blocker, unticking would run onBatchDhcpStateChanged, which enables the
        // address fields. Which of them are enabled is for setBatchNetParam to decide.
        const QSignalBlocker blocker(ui->m_checkBoxBatchDHCP);
        ui->m_checkBoxBatchDHCP->setChecked(false);
        setBatchNetParam();
    }
}

// Fills the page from the device's record and then settles the DHCP box. With useGivenDhcp false
// the record decides whether DHCP is on; with true dhcpChoice does, where 0 means on and any other
// value off.
void ModifyNetParamDialog::setSingleNetParam(const QUARN_DEVICE_INFO &device, bool useGivenDhcp, int dhcpChoice)
{
    QuarnNetParam block;
    std::memset(&block, 0, sizeof(block));
    netParamFromRecord(device, block);
    ui->m_lineEditSerialNumber->setText(quarnShown(device.serialNumber));
    ui->m_lineEditSerialNumber->setCursorPosition(0);
    ui->m_lineEditSerialNumber->setReadOnly(true);
    const QString gateway = quarnLatin1(block.ipv4Gateway);
    ui->m_lineEditIpAddress->setText(quarnLatin1(block.ipv4Address));
    ui->m_lineEditPort->setText(QString::number(block.port));
    ui->m_lineEditSubnetMask->setText(quarnLatin1(block.ipv4SubnetMask));
    ui->m_lineEditGateway->setText(gateway.isEmpty() ? QStringLiteral("0.0.0.0") : gateway);
    // An earlier setSingleDhcpOn may have disabled three of these, so they are enabled again
    // before the DHCP state is applied.
    for (QWidget *field :
         {static_cast<QWidget *>(ui->m_lineEditIpAddress), static_cast<QWidget *>(ui->m_lineEditPort),
          static_cast<QWidget *>(ui->m_lineEditSubnetMask), static_cast<QWidget *>(ui->m_lineEditGateway)})
        field->setEnabled(true);
    ui->m_lineEditHttpPort->setText(QString::number(block.httpPort));
    // A device that reports port 0 gets a disabled field. checkHttpPort then skips it, and
    // getNetParam turns the 0 into 80.
    ui->m_lineEditHttpPort->setEnabled(block.httpPort != 0);

    const QList<QLineEdit *> ipv6 = {ui->m_lineEditIPV6Address, ui->m_lineEditIPV6Gateway,
                                     ui->m_lineEditIPV6SubnetMaskLen};
    if (device.ipv6State == 1) {
        const QString address = quarnLatin1(block.ipv6Address);
        const QString ipv6Gateway = quarnLatin1(block.ipv6Gateway);
        ui->m_lineEditIPV6Address->setText(address.isEmpty() ? QStringLiteral("::") : address);
        ui->m_lineEditIPV6Gateway->setText(ipv6Gateway.isEmpty() ? QStringLiteral("::") : ipv6Gateway);
        ui->m_lineEditIPV6SubnetMaskLen->setText(QString::number(block.ipv6PrefixLength));
        // Without the flag the values are visible but locked, and checkIpv6 passes over them.
        for (QLineEdit *field : ipv6)
            field->setEnabled(device.supportFlags & kIpv6Changeable);
    } else if (device.ipv6State == 0) {
        for (QLineEdit *field : ipv6) {
            field->clear();
            field->setEnabled(false);
        }
    }

    // The box is set to match the record here. Its signal would lead through onDhcpStateChanged
    // back into this method.
    const QSignalBlocker blocker(ui->m_checkBoxDHCP);
    if (!(device.supportFlags & kDhcpSupported)) {
        ui->m_checkBoxDHCP->setChecked(false);
        ui->m_checkBoxDHCP->setEnabled(false);
        ui->m_lineEditIpAddress->setFocus();
        return;
    }
    ui->m_checkBoxDHCP->setEnabled(true);
    // The two sources count the opposite way: in the record 1 means on, in dhcpChoice 0 does. The
    // call from onDhcpStateChanged passes true and 1, which gives 0, so DHCP is shown as off
    // whatever the record says.
    const int on = useGivenDhcp ? (dhcpChoice == 0 ? 1 : 0) : device.dhcpEnabled;
    if (on == 1) {
        setSingleDhcpOn();
        ui->m_lineEditPort->setFocus();
    } else if (on == 0) {
        ui->m_checkBoxDHCP->setChecked(false);
        ui->m_lineEditIpAddress->setFocus();
    }
}

// Locks the address fields, which DHCP fills on the device; the ports and the password stay
// editable. The texts are kept. When setSingleNetParam already blocks the box's signals, this
// blocker restores that blocked state on leaving, so the caller's protection goes on.
void ModifyNetParamDialog::setSingleDhcpOn()
{
    const QSignalBlocker blocker(ui->m_checkBoxDHCP);
    ui->m_checkBoxDHCP->setChecked(true);
    for (QWidget *field :
         {static_cast<QWidget *>(ui->m_lineEditIpAddress), static_cast<QWidget *>(ui->m_lineEditSubnetMask),
          static_cast<QWidget *>(ui->m_lineEditGateway), static_cast<QWidget *>(ui->m_lineEditIPV6Address),
          static_cast<QWidget *>(ui->m_lineEditIPV6Gateway), static_cast<QWidget *>(ui->m_lineEditIPV6SubnetMaskLen)})
        field->setEnabled(false);
}

void ModifyNetParamDialog::setBatchNetParam()
{
    // The flags start at the neutral value of their rule. One device outside the locked types is
    // enough to open the address fields, but one device with HTTP port 0 closes the port field for
    // all: ports 80 and 0 together leave it disabled.
    bool addressesEditable = false;
    bool gatewayEditable = false;
    bool httpPortEditable = true;
    for (const QUARN_DEVICE_INFO &device : m_deviceList) {
        addressesEditable = addressesEditable || !isAddressLockedType(device.deviceTypeCode);
        gatewayEditable = gatewayEditable || device.ipv6State == 1;
        httpPortEditable = httpPortEditable && device.httpPort != 0;
    }
    // The devices have differing values, so nothing is filled in, and leftovers from an earlier
    // single device are removed.
    for (QLineEdit *field : {ui->m_lineEditStartIp, ui->m_lineEditPort, ui->m_lineEditSubnetMask, ui->m_lineEditGateway,
                             ui->m_lineEditIPV6Address, ui->m_lineEditIPV6Gateway, ui->m_lineEditIPV6SubnetMaskLen,
                             ui->m_lineEditHttpPort})
        field->clear();
    ui->m_lineEditStartIp->setEnabled(addressesEditable);
    ui->m_lineEditSubnetMask->setEnabled(addressesEditable);
    ui->m_lineEditPort->setEnabled(true);
    ui->m_lineEditGateway->setEnabled(gatewayEditable);
    ui->m_lineEditHttpPort->setEnabled(httpPortEditable);
    // A batch carries no IPv6 values; getBatchNetParam does not return any.
    for (QLineEdit *field : {ui->m_lineEditIPV6Address, ui->m_lineEditIPV6Gateway, ui->m_lineEditIPV6SubnetMaskLen})
        field->setEnabled(false);
    ui->m_lineEditStartIp->setFocus();
}

// Runs for the user's clicks, because the code that sets this box blocks its signals. Unticking
// loads the whole record again, so edits already made to the address and port fields are lost,
// while the password stays.
void ModifyNetParamDialog::onDhcpStateChanged(int state)
{
    if (m_deviceList.isEmpty())
        return;
    if (state == Qt::Checked)
        setSingleDhcpOn();
    else
        setSingleNetParam(m_deviceList.first(), true, 1);
}

// With DHCP on, the three fields are emptied and disabled. checkBatchInput skips disabled fields,
// so their emptiness does not hold up Confirm.
void ModifyNetParamDialog::onBatchDhcpStateChanged(int state)
{
    const bool dhcp = state == Qt::Checked;
    for (QLineEdit *field : {ui->m_lineEditStartIp, ui->m_lineEditSubnetMask, ui->m_lineEditGateway}) {
        if (dhcp)
            field->clear();
        field->setEnabled(!dhcp);
    }
}

// Sets up the cloud switch for the chosen device. codeMode 0 needs no code, 1 lets the user type
// one, and any other value shows the code widgets but keeps their fields disabled. A service that
// is already enabled hides the whole block.
void ModifyNetParamDialog::setTessioState(bool supported, bool enabled, uint8_t codeMode)
{
    ui->stackedWidget->setCurrentIndex(0);
    m_tessioSupported = supported;
    if (!supported) {
        ui->checkBoxTessio->hide();
        for (QWidget *widget : codeBlock())
            widget->hide();
        return;
    }
    // Both members are stored before setChecked, which can call onTessioCheckedStateChanged. With
    // a stale m_tessioEnabled of false, ticking the box here could open the code page as if the
    // user had asked for it.
    m_verificationCodeMode = codeMode;
    m_tessioEnabled = enabled;
    ui->checkBoxTessio->show();
    ui->checkBoxTessio->setChecked(enabled);
    ui->m_lineEditVerCode->setEnabled(enabled && codeMode == 1);
    ui->m_lineEditConfirmVerCode->setEnabled(enabled && codeMode == 1);
    // With enabled false and codeMode 1 the block is shown with empty, disabled fields; ticking
    // the switch then enables them.
    const bool needsCode = !enabled && codeMode != 0;
    for (QWidget *widget : codeBlock())
        widget->setVisible(needsCode);
    if (needsCode) {
        ui->m_lineEditVerCode->clear();
        ui->m_lineEditConfirmVerCode->clear();
    }
}

// Acts on a switch that the user can see and that was off when the panel was set up. Ticking it in
// mode 1 opens the code page, where Confirm and Cancel take on their other meaning; unticking
// disables the code fields again.
void ModifyNetParamDialog::onTessioCheckedStateChanged(int state)
{
    if (!ui->checkBoxTessio->isVisible() || m_tessioEnabled)
        return;
    if (state == Qt::Checked) {
        if (m_verificationCodeMode != 1)
            return;
        ui->m_lineEditVerCode->setEnabled(true);
        ui->m_lineEditConfirmVerCode->setEnabled(true);
        ui->stackedWidget->setCurrentIndex(1);
    } else if (state == Qt::Unchecked) {
        ui->m_lineEditVerCode->setEnabled(false);
        ui->m_lineEditConfirmVerCode->setEnabled(false);
    }
}

QString ModifyNetParamDialog::getAdminPassword() const
{
    return ui->m_lineEditAdminPassword->text();
}

// For the single device mode. It reads the fields without checking them, so it relies on
// checkSingleInput having passed.
QuarnNetParam ModifyNetParamDialog::getNetParam() const
{
    QuarnNetParam block;
    // Starts from zeroes, so members that are not set below do not carry stray memory.
    std::memset(&block, 0, sizeof(block));
    putText(block.ipv4Address, ui->m_lineEditIpAddress->text());
    putText(block.ipv4SubnetMask, ui->m_lineEditSubnetMask->text());
    putText(block.ipv4Gateway, ui->m_lineEditGateway->text());
    putText(block.ipv6Address, ui->m_lineEditIPV6Address->text());
    putText(block.ipv6Gateway, ui->m_lineEditIPV6Gateway->text());
    // The port check and the validators keep the numbers within 65535 and 127, so narrowing them
    // to 16 and 8 bits loses nothing.
    block.port = static_cast<uint16_t>(unsignedOf(ui->m_lineEditPort));
    block.ipv6PrefixLength = static_cast<uint8_t>(unsignedOf(ui->m_lineEditIPV6SubnetMaskLen));
    block.dhcpEnabled = ui->m_checkBoxDHCP->isChecked() ? 1 : 0;
    const unsigned httpPort = unsignedOf(ui->m_lineEditHttpPort);
    // An absent or zero HTTP port is replaced with 80, the standard one.
    block.httpPort = static_cast<uint16_t>(httpPort == 0 ? 80 : httpPort);
    return block;
}

// For several devices. Empty fields come back as empty text and ports as 0, without the
// replacement by 80 that getNetParam makes. With batch DHCP ticked the three addresses are empty,
// so isBatchStaticIp has to be asked before they are used.
void ModifyNetParamDialog::getBatchNetParam(QString &startIp, QString &mask, QString &gateway, int &port,
                                            int &httpPort) const
{
    startIp = ui->m_lineEditStartIp->text().trimmed();
    mask = ui->m_lineEditSubnetMask->text().trimmed();
    gateway = ui->m_lineEditGateway->text().trimmed();
    port = intOf(ui->m_lineEditPort);
    httpPort = intOf(ui->m_lineEditHttpPort);
}

bool ModifyNetParamDialog::isBatchStaticIp() const
{
    return !ui->m_checkBoxBatchDHCP->isChecked();
}

bool ModifyNetParamDialog::isTessioChecked() const
{
    return ui->checkBoxTessio->isChecked();
}

// Outside mode 1 the user cannot type a code, so the result is empty even if the field still holds
// text.
QString ModifyNetParamDialog::getVerificationCode() const
{
    return m_verificationCodeMode == 1 ? ui->m_lineEditVerCode->text() : QString();
}

bool ModifyNetParamDialog::isValidGateway(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    // Has to come before the loop, which would refuse the 0 in the last place.
    if (text == QLatin1String("0.0.0.0"))
        return true;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const unsigned value = parts[i].toUInt(&ok);
        if (!ok || value > 255 || (i == 3 && (value == 0 || value == 255)))
            return false;
    }
    return true;
}

// Shows the icon beside the field and the message just below its top edge. The hint may be null,
// as for the verification code. The red state of the field is left to the callers.
void ModifyNetParamDialog::refuse(QLineEdit *field, QLabel *hint, const QString &text)
{
    if (hint)
        hint->setPixmap(m_errorPixmap);
    kalui::ToolTip::ShowText(field->mapToGlobal(QPoint(0, 16)), text);
}

bool ModifyNetParamDialog::checkAddress(kalui::MultiStateLineEdit *field, QLabel *hint)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        refuse(field, hint, tr("Please input IP Address."));
        return false;
    }
    if (text == QLatin1String("0.0.0.0") || !kalui::ParseIp4(text)) {
        refuse(field, hint, tr("IP Address not correct."));
        return false;
    }
    field->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    return true;
}

bool ModifyNetParamDialog::checkStartIp()
{
    return checkAddress(ui->m_lineEditStartIp, ui->m_labelHintStartIp);
}

bool ModifyNetParamDialog::checkIpAddress()
{
    return checkAddress(ui->m_lineEditIpAddress, ui->m_labelHintIpAddress);
}

bool ModifyNetParamDialog::checkSubnetMask()
{
    const QString text = ui->m_lineEditSubnetMask->text().trimmed();
    if (text.isEmpty()) {
        refuse(ui->m_lineEditSubnetMask, ui->m_labelHintSubnetMask, tr("Subnet mask can not be empty."));
        return false;
    }
    // The validator admits any four numbers up to 255, so whether they form a mask is decided
    // here.
    if (!kalui::IsNetMask(text)) {
        refuse(ui->m_lineEditSubnetMask, ui->m_labelHintSubnetMask, tr("Subnet Mask not correct."));
        return false;
    }
    ui->m_lineEditSubnetMask->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    return true;
}

bool ModifyNetParamDialog::checkGateway()
{
    const QString text = ui->m_lineEditGateway->text().trimmed();
    if (text.isEmpty()) {
        refuse(ui->m_lineEditGateway, ui->m_labelHintGateway, tr("Gateway can not be empty."));
        return false;
    }
    if (!isValidGateway(text)) {
        refuse(ui->m_lineEditGateway, ui->m_labelHintGateway, tr("Gateway not correct."));
        return false;
    }
    ui->m_lineEditGateway->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    return true;
}

bool ModifyNetParamDialog::checkPort()
{
    const int port = intOf(ui->m_lineEditPort);
    // The validator starts at 0, so a port such as 80 can be typed but is refused here; an empty
    // field reads as 0 and fails too.
    if (port < 1025 || port > 65535) {
        refuse(ui->m_lineEditPort, ui->m_labelHintPort, tr("Device port ranges from 1025 to 65535."));
        return false;
    }
    ui->m_lineEditPort->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    return true;
}

bool ModifyNetParamDialog::checkHttpPort()
{
    // The field is disabled when a device reports no HTTP port, and the user could not correct it
    // then.
    if (!ui->m_lineEditHttpPort->isEnabled())
        return true;
    const int port = intOf(ui->m_lineEditHttpPort);
    if (port < 1 || port > 65535) {
        refuse(ui->m_lineEditHttpPort, ui->m_labelHintHttpPort, tr("Http port ranges from 1 to 65535."));
        return false;
    }
    return true;
}

bool ModifyNetParamDialog::checkIpv6()
{
    // The three IPv6 fields are enabled and disabled together, so the address field answers for
    // all of them.
    if (!ui->m_lineEditIPV6Address->isEnabled())
        return true;
    const QString address = ui->m_lineEditIPV6Address->text().trimmed();
    if (address.isEmpty() || !kalui::ParseIpv6(address)) {
        refuse(ui->m_lineEditIPV6Address, ui->m_labelHintIPv6Address, tr("IPv6 Address not correct."));
        return false;
    }
    const QString gateway = ui->m_lineEditIPV6Gateway->text().trimmed();
    if (gateway.isEmpty() || !kalui::ParseIpv6(gateway)) {
        refuse(ui->m_lineEditIPV6Gateway, ui->m_labelHintIPv6Gateway, tr("IPv6 gateway not correct."));
        return false;
    }
    const QString prefix = ui->m_lineEditIPV6SubnetMaskLen->text().trimmed();
    // intOf would not do here: it returns 0 for an empty field, and 0 is a valid prefix length.
    // The flag tells the two apart.
    bool ok = false;
    const int length = prefix.toInt(&ok);
    if (!ok || length < 0 || length > 127) {
        refuse(ui->m_lineEditIPV6SubnetMaskLen, ui->m_labelHintPrefixLength,
               tr("IPv6 prefix length ranges from 0 to 127."));
        return false;
    }
    return true;
}

// The password is taken as typed, without trimming, and must fit the device's field. The error
// state is set here because this check is not in the tables of checkSingleInput and
// checkBatchInput.
bool ModifyNetParamDialog::checkAdminPassword()
{
    const QString password = ui->m_lineEditAdminPassword->text();
    QString problem;
    if (password.isEmpty())
        problem = tr("Sorry, please enter the administrator password.");
    else if (!fitsDevicePasswordField(password))
        problem = tr("The password is too long or holds characters the device cannot receive.");
    if (problem.isEmpty())
        return true;
    ui->m_lineEditAdminPassword->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
    refuse(ui->m_lineEditAdminPassword, ui->m_labelHintAdimaPassword, problem);
    return false;
}

// Stops at the first failing check, so one tooltip appears at a time and the order of the table is
// the order in which problems are reported. The checks in the table run whether their field is
// enabled or not.
bool ModifyNetParamDialog::checkSingleInput()
{
    const QList<QPair<bool (ModifyNetParamDialog::*)(), kalui::MultiStateLineEdit *>> marked = {
        {&ModifyNetParamDialog::checkIpAddress, ui->m_lineEditIpAddress},
        {&ModifyNetParamDialog::checkPort, ui->m_lineEditPort},
        {&ModifyNetParamDialog::checkSubnetMask, ui->m_lineEditSubnetMask},
        {&ModifyNetParamDialog::checkGateway, ui->m_lineEditGateway}};
    for (const auto &check : marked) {
        if (!(this->*check.first)()) {
            check.second->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
            return false;
        }
    }
    return checkIpv6() && checkHttpPort() && checkAdminPassword();
}

// Unlike checkSingleInput it skips disabled fields. With batch DHCP ticked, the start address,
// mask and gateway drop out, and the port, the HTTP port if enabled, and the password remain.
bool ModifyNetParamDialog::checkBatchInput()
{
    const QList<QPair<bool (ModifyNetParamDialog::*)(), kalui::MultiStateLineEdit *>> marked = {
        {&ModifyNetParamDialog::checkStartIp, ui->m_lineEditStartIp},
        {&ModifyNetParamDialog::checkPort, ui->m_lineEditPort},
        {&ModifyNetParamDialog::checkSubnetMask, ui->m_lineEditSubnetMask},
        {&ModifyNetParamDialog::checkGateway, ui->m_lineEditGateway},
        {&ModifyNetParamDialog::checkHttpPort, ui->m_lineEditHttpPort}};
    for (const auto &check : marked) {
        if (check.second->isEnabled() && !(this->*check.first)()) {
            check.second->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
            return false;
        }
    }
    return checkAdminPassword();
}

// The order decides the message: an empty code, an empty confirmation, a mismatch, then the
// length. The tooltip moves to the confirmation field just for the second. A code of 5 characters
// entered twice gets as far as the length test and fails there; 6 to 12 pass.
bool ModifyNetParamDialog::checkVerificationCode()
{
    const QString code = ui->m_lineEditVerCode->text();
    const QString confirmation = ui->m_lineEditConfirmVerCode->text();
    QLineEdit *at = ui->m_lineEditVerCode;
    QString problem;
    if (code.isEmpty()) {
        problem = tr("Please input the verification code.");
    } else if (confirmation.isEmpty()) {
        at = ui->m_lineEditConfirmVerCode;
        problem = tr("Please input the confirm verification code.");
    } else if (code != confirmation) {
        problem = tr("The password you typed do not match.");
    } else if (code.trimmed().size() < 6 || code.trimmed().size() > 12) {
        problem = tr("Invalid verification code.");
    }
    if (problem.isEmpty())
        return true;
    refuse(at, nullptr, problem);
    return false;
}

void ModifyNetParamDialog::onConfirmButtonClicked()
{
    // On the code page Confirm ends that page and nothing more: a good code, or an unticked
    // switch, leads back to the first page, where a second Confirm sends the parameters.
    if (ui->stackedWidget->currentIndex() == 1) {
        if (!ui->checkBoxTessio->isChecked() || checkVerificationCode())
            ui->stackedWidget->setCurrentIndex(0);
        return;
    }
    if (m_deviceList.isEmpty())
        return;
    if (m_deviceList.size() == 1 ? checkSingleInput() : checkBatchInput())
        emit signalModifyNetParam();
}

// The close button leads here too. On the code page either one goes back to the first page and
// undoes the click that opened it by flipping the switch; the panel is cancelled from the first
// page.
void ModifyNetParamDialog::onCancelButtonClicked()
{
    if (ui->stackedWidget->currentIndex() == 1) {
        ui->stackedWidget->setCurrentIndex(0);
        ui->checkBoxTessio->setChecked(!ui->checkBoxTessio->isChecked());
        return;
    }
    emit signalCancelModifyNetParam();
}

// Compares object addresses. The verification code fields have no hint icon, so they yield null,
// and callers have to test for it.
QLabel *ModifyNetParamDialog::hintOf(QObject *field) const
{
    const QList<QPair<QObject *, QLabel *>> hints = {{ui->m_lineEditStartIp, ui->m_labelHintStartIp},
                                                     {ui->m_lineEditSerialNumber, ui->m_labelHintDeviceSerial},
                                                     {ui->m_lineEditIpAddress, ui->m_labelHintIpAddress},
                                                     {ui->m_lineEditPort, ui->m_labelHintPort},
                                                     {ui->m_lineEditSubnetMask, ui->m_labelHintSubnetMask},
                                                     {ui->m_lineEditGateway, ui->m_labelHintGateway},
                                                     {ui->m_lineEditIPV6Address, ui->m_labelHintIPv6Address},
                                                     {ui->m_lineEditIPV6Gateway, ui->m_labelHintIPv6Gateway},
                                                     {ui->m_lineEditIPV6SubnetMaskLen, ui->m_labelHintPrefixLength},
                                                     {ui->m_lineEditHttpPort, ui->m_labelHintHttpPort},
                                                     {ui->m_lineEditAdminPassword, ui->m_labelHintAdimaPassword}};
    for (const auto &pair : hints) {
        if (pair.first == field)
            return pair.second;
    }
    return nullptr;
}

// A click into a field takes back its icon and red state, so the old complaint does not stay while
// the user corrects the text. The event itself goes on to the base class.
bool ModifyNetParamDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (QLabel *hint = hintOf(watched))
            hint->clear();
        if (auto *field = qobject_cast<kalui::MultiStateLineEdit *>(watched))
            field->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    }
    return BaseWidget::eventFilter(watched, event);
}

// Once the panel is hidden, getAdminPassword and getVerificationCode return empty text, so a
// receiver of signalModifyNetParam has to read both before it hides the panel.
void ModifyNetParamDialog::hideEvent(QHideEvent *event)
{
    // The admin password and the codes do not outlive the panel's closing (a minimised window keeps them).
    if (!event->spontaneous()) {
        ui->m_lineEditAdminPassword->clear();
        ui->m_lineEditVerCode->clear();
        ui->m_lineEditConfirmVerCode->clear();
    }
    BaseWidget::hideEvent(event);
}

} // namespace CorvexPlugin
