/*
 * Takes a security code from the user, checks it and has a QuarnHandler reset the password of the
 * device whose serial was set before. setDeviceSerial() must run first, since confirming with an
 * empty serial ends in a hint. The confirm button leads to onRestorePassword(), which stores the
 * outcome in m_lastError and then emits the success or the failure signal. lastError() and
 * failureText() read that stored code afterwards.
 */
#include "ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnHandler/ResetRequestBlock.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui_RestorePasswordDialog.h"

#include "kalui/ShareTools.h"

#include <QFile>
#include <QHideEvent>

namespace CorvexPlugin {

RestorePasswordDialog::RestorePasswordDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::RestorePasswordDialog)
    , m_handler(new QuarnHandler)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("Reset Default Password"));
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this,
                                 &RestorePasswordDialog::onRestorePassword, Qt::DirectConnection));
    // The filter lets a press on the field clear the error left by an earlier attempt.
    m_ui->m_lineEditSecurityCode->installEventFilter(this);
    m_ui->m_lineEditSecurityCode->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->m_lineEditSecurityCode->setMaxLength(32);
    m_ui->m_lineEditSecurityCode->setFocus();
    m_ui->m_labelHintSecurityCode->hide();
    QFile skin(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/QUARNFunction.qss"));
    if (skin.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(skin.readAll()));
}

RestorePasswordDialog::~RestorePasswordDialog()
{
    delete m_handler;
    delete m_ui;
}

void RestorePasswordDialog::setDeviceSerial(const QByteArray &serial)
{
    m_serial = serial;
}

QString RestorePasswordDialog::deviceSerial() const
{
    return quarnShown(m_serial);
}

QString RestorePasswordDialog::failureText() const
{
    return ErrorMessage::quarnErrorText(m_lastError);
}

void RestorePasswordDialog::showHint(const QString &text)
{
    m_ui->m_labelHintSecurityCode->setText(text);
    m_ui->m_labelHintSecurityCode->show();
}

// A failed check returns with a hint only: no signal goes out and m_lastError keeps the value of
// the previous attempt.
void RestorePasswordDialog::onRestorePassword()
{
    m_ui->m_labelHintSecurityCode->hide();
    const QString code = m_ui->m_lineEditSecurityCode->text();
    if (code.isEmpty()) {
        showHint(tr("Please input security code."));
        return;
    }
    // Sent exactly as typed: a character the device cannot receive is refused instead of being replaced.
    QByteArray codeBytes;
    if (!ResetRequestBlock::latin1Exactly(code, codeBytes)) {
        showHint(tr("The security code contains characters that cannot be sent to the device."));
        m_ui->m_lineEditSecurityCode->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
        return;
    }
    if (m_serial.isEmpty()) {
        showHint(tr("The device's serial number cannot be used."));
        return;
    }
    const bool restored = m_handler->resetDefaultPasswd(m_serial, codeBytes.constData());
    // Stored before either signal goes out, so a directly connected slot that calls failureText()
    // gets the outcome of this attempt.
    m_lastError = restored ? 0 : m_handler->getLastError();
    // Overwrites the byte copy of the code. This has to follow the request, which reads the same
    // buffer through constData().
    codeBytes.fill('\0');
    if (restored)
        emit signalRestorePasswordSuccess();
    else
        emit signalRestorePasswordFailed();
}

// Empties the hint but does not hide it; the next showHint() sets a new text and shows the label
// again.
void RestorePasswordDialog::onClearWarningInfo()
{
    m_ui->m_lineEditSecurityCode->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    m_ui->m_labelHintSecurityCode->clear();
}

bool RestorePasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->m_lineEditSecurityCode && event->type() == QEvent::MouseButtonPress)
        onClearWarningInfo();
    // The press goes on to the base filter, whose result decides whether the field still receives
    // it.
    return BaseWidget::eventFilter(watched, event);
}

void RestorePasswordDialog::hideEvent(QHideEvent *event)
{
    // The code is a credential: it does not outlive the panel's closing (a minimised window keeps it).
    if (!event->spontaneous())
        m_ui->m_lineEditSecurityCode->clear();
    BaseWidget::hideEvent(event);
}

} // namespace CorvexPlugin
