/*
 * Collects and checks the network values of the wizard's second step, with one check box that
 * enables or disables all five edits. The edits and their error displays stand in two arrays in
 * Field order, so one index serves both. Values pass between the edits and a
 * FastConfigNetworkSettings unchecked, so checkInput has to be called before the values are read.
 * A failed check marks a field, and a mouse press on that field clears the mark again.
 */
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"

#include "ui_FastConfigQUARNDialog.h"

#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include "kalui/IpTools.h"
#include "kalui/ShareTools.h"

#include <QEvent>
#include <QIntValidator>
#include <QRegExpValidator>

namespace CorvexPlugin {

namespace {
// Each part is 0 to 255 without leading zeros: 249 fits 2[0-4][0-9], while 256 and 01 fit no
// alternative.
const char kIpv4Pattern[] = "((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])[\\.]){3}"
                            "(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])";
const char kTipImage[] = ":/CorvexFunc/Public/Image/Public/ic_tips_16x16.png";
constexpr int kMinDevicePort = 2000;
constexpr int kMaxPort = 65535;
} // namespace

FastConfigQUARNDialog::FastConfigQUARNDialog(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FastConfigQUARNDialog)
{
    m_ui->setupUi(this);
    initUi();
    // Sends the edits' events through eventFilter, where a press clears the error mark.
    for (kalui::MultiStateLineEdit *field : fields())
        field->installEventFilter(this);
}

FastConfigQUARNDialog::~FastConfigQUARNDialog()
{
    // Frees only the struct of pointers; the widgets are children of this page and are deleted
    // with it.
    delete m_ui;
}

std::array<kalui::MultiStateLineEdit *, FastConfigQUARNDialog::FieldCount> FastConfigQUARNDialog::fields() const
{
    // Must follow the order of the Field enum: checkInput and eventFilter use the same index here,
    // in m_errors and, for checkInput, in checkField.
    return {m_ui->m_lineEditStartIp, m_ui->m_lineEditPort, m_ui->m_lineEditSubnetMask, m_ui->m_lineEditGateway,
            m_ui->m_lineEditHttpPort};
}

void FastConfigQUARNDialog::initUi()
{
    // A validator only limits typing. An unfinished entry such as 20 can stay in the edit, which
    // is why checkField tests the range again.
    auto *portValidator = new QIntValidator(kMinDevicePort, kMaxPort, this);
    m_ui->m_lineEditPort->setValidator(portValidator);
    m_ui->m_lineEditPort->setToolTip(tr("Device port ranges [2000~65535]."));
    m_ui->m_lineEditHttpPort->setValidator(new QIntValidator(1, kMaxPort, this));
    const QRegExp ipv4{QLatin1String(kIpv4Pattern)};
    for (kalui::MultiStateLineEdit *field :
         {m_ui->m_lineEditStartIp, m_ui->m_lineEditGateway, m_ui->m_lineEditSubnetMask})
        field->setValidator(new QRegExpValidator(ipv4, this));

    m_ui->startIpTipLabel->setToolTip(tr("Please set the start Ip address,then add one"));
    m_ui->startIpTipLabel->setPixmap(QPixmap(QLatin1String(kTipImage)));

    m_errors[StartIp] = FieldErrorDisplay(m_ui->m_lineEditStartIp, nullptr, m_ui->IPV4AdrErrorFrame);
    m_errors[Port] = FieldErrorDisplay(m_ui->m_lineEditPort, nullptr, m_ui->IPPortErrorFrame);
    m_errors[SubnetMask] = FieldErrorDisplay(m_ui->m_lineEditSubnetMask, nullptr, m_ui->IPV4MaskErrorFrame);
    m_errors[Gateway] = FieldErrorDisplay(m_ui->m_lineEditGateway, nullptr, m_ui->IPV4GatewayErrorFrame);
    // The HTTP port shows its tip but keeps its normal look.
    m_errors[HttpPort] = FieldErrorDisplay(nullptr, nullptr, m_ui->httpPortErrorFrame);
    // Virtual, but called during construction here, so this class's version runs even if a derived
    // class overrides it.
    clearErrorState();

    // The signal reports only changes, so the starting state is applied by hand: all five edits
    // disabled.
    onCheckBoxStateChanged(Qt::Unchecked);
    CORVEX_CHECK_CONNECT(
        connect(m_ui->enableCheckBox, &QCheckBox::stateChanged, this, &FastConfigQUARNDialog::onCheckBoxStateChanged));
}

bool FastConfigQUARNDialog::isModifyChecked() const
{
    return m_ui->enableCheckBox->checkState() == Qt::Checked;
}

void FastConfigQUARNDialog::getNetworkSettings(FastConfigNetworkSettings &settings) const
{
    settings.startIp = m_ui->m_lineEditStartIp->text();
    settings.subnetMask = m_ui->m_lineEditSubnetMask->text();
    settings.gateway = m_ui->m_lineEditGateway->text();
    // toInt gives 0 for an empty edit, a value checkField refuses for both ports.
    settings.port = m_ui->m_lineEditPort->text().toInt();
    settings.httpPort = m_ui->m_lineEditHttpPort->text().toInt();
}

void FastConfigQUARNDialog::setNetworkSettings(const FastConfigNetworkSettings &settings)
{
    m_ui->m_lineEditStartIp->setText(settings.startIp);
    m_ui->m_lineEditPort->setText(QString::number(settings.port));
    m_ui->m_lineEditSubnetMask->setText(settings.subnetMask);
    m_ui->m_lineEditGateway->setText(settings.gateway);
    m_ui->m_lineEditHttpPort->setText(QString::number(settings.httpPort));
    // A change of the box enables or disables the edits through its signal. Without a change there
    // is no signal, and the edits already match the box.
    m_ui->enableCheckBox->setChecked(settings.modifyNetParam != 0);
    clearErrorState();
}

// The message of a field that fails its check, empty when it passes.
QString FastConfigQUARNDialog::checkField(int field) const
{
    switch (field) {
    case StartIp: {
        const QString ip = m_ui->m_lineEditStartIp->text().trimmed();
        if (ip.isEmpty())
            return tr("Please input IP Address.");
        if (ip == QLatin1String("0.0.0.0") || !kalui::ParseIp4(ip))
            return tr("IP Address not correct.");
        return {};
    }
    case Port: {
        const int port = m_ui->m_lineEditPort->text().trimmed().toInt();
        // Empty text converts to 0 and gets the same message as 1999; both 2000 and 65535 pass.
        return port >= kMinDevicePort && port <= kMaxPort ? QString() : tr("Device port ranges from 2000 to 65535.");
    }
    case SubnetMask: {
        const QString mask = m_ui->m_lineEditSubnetMask->text().trimmed();
        if (mask.isEmpty())
            return tr("Subnet mask can not be empty.");
        return kalui::IsNetMask(mask) ? QString() : tr("Subnet Mask not correct.");
    }
    case Gateway: {
        const QString gateway = m_ui->m_lineEditGateway->text().trimmed();
        if (gateway.isEmpty())
            return tr("Gateway can not be empty.");
        return kalui::IsIPv4Gateway(gateway) ? QString() : tr("Gateway not correct.");
    }
    case HttpPort: {
        const int port = m_ui->m_lineEditHttpPort->text().trimmed().toInt();
        return port >= 1 && port <= kMaxPort ? QString() : tr("Http port ranges from 1 to 65535.");
    }
    default:
        return {};
    }
}

bool FastConfigQUARNDialog::checkInput()
{
    const auto edits = fields();
    for (int field = 0; field < FieldCount; ++field) {
        // With the box unticked all five edits are disabled, so nothing is checked and the result
        // is true.
        if (!edits[field]->isEnabled())
            continue;
        const QString message = checkField(field);
        if (!message.isEmpty()) {
            m_errors[field].show(message, QPixmap());
            return false;
        }
    }
    return true;
}

QWidget *FastConfigQUARNDialog::firstFocusWidget() const
{
    return m_ui->enableCheckBox;
}

QWidget *FastConfigQUARNDialog::lastFocusWidget() const
{
    return m_ui->m_lineEditHttpPort;
}

void FastConfigQUARNDialog::clearErrorState()
{
    for (TipMessageItem *tip : {m_ui->IPV4AdrErrorFrame, m_ui->IPPortErrorFrame, m_ui->IPV4MaskErrorFrame,
                                m_ui->IPV4GatewayErrorFrame, m_ui->httpPortErrorFrame})
        tip->hide();
}

void FastConfigQUARNDialog::onCheckBoxStateChanged(int state)
{
    // A half-ticked box leaves the edits as they are, while isModifyChecked counts it as not
    // ticked.
    if (state == Qt::PartiallyChecked)
        return;
    for (kalui::MultiStateLineEdit *field : fields())
        field->setEnabled(state == Qt::Checked);
}

bool FastConfigQUARNDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto edits = fields();
        for (int field = 0; field < FieldCount; ++field) {
            if (watched != edits[field])
                continue;
            m_errors[field].reset();
            // The HTTP port's error display was given no edit, so the look is set on the edit
            // itself, for all fields alike.
            edits[field]->setLineEditState(FieldErrorDisplay::kNormalState);
        }
    }
    // The base filter returns false, so the press still reaches the edit and places the cursor.
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
