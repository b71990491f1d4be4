/*
 * A dialog that takes a new password twice, rates it while it is typed and emits signalsActive
 * once it passes the checks. The confirm button leads to isInputValid(), which shows a hint beside
 * the field at fault, and a mouse press in that field clears the hint again through eventFilter().
 * The same filter keeps clipboard keys out of both fields and closes the pop-up when its window
 * loses activation. That closing depends on m_canClose and m_autoClose together.
 */
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "ui_ActiveWidget.h"

#include "Common/PasswordLevel.h"
#include "ui/Common/PopupClose.h"
#include "ui/Common/CaptionWidth.h"
#include "ui/Common/PasswordMeter.h"

#include "kalui/ShareTools.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace CorvexPlugin {

namespace {
const char kIcon[] = ":/CorvexFunc/Public/Image/Public/ic_abnormal.png";
// The account the password is meant for: the level is judged against this name, and the password
// may not contain it.
const char kActivatedUser[] = "admin";

// The cast requires a key event; eventFilter() calls this only for KeyPress and ShortcutOverride,
// which both are.
bool isClipboardKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste);
}
} // namespace

ActiveWidget::ActiveWidget(QWidget *parent)
    : SimpleWidget(parent)
    , m_ui(new Ui::ActiveWidget)
{
    m_ui->setupUi(getSetupUiWidget());
    // Draws the meter for the empty field, since textChanged is not emitted until the text first
    // changes.
    onNewPasswordTextChanged(QString());
    for (QLineEdit *field : {passwordEdit(), confirmPasswordEdit()}) {
        field->installEventFilter(this);
        // The standard context menu offers cut, copy and paste too, so blocking the keys alone
        // would not be enough.
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    CORVEX_CHECK_CONNECT(
        connect(m_ui->m_lineEditNewPassword, &QLineEdit::textChanged, this, &ActiveWidget::onNewPasswordTextChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &SimpleWidget::signalConfirmButtonClicked, this, &ActiveWidget::onConfirmButtonClicked));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The dialog filters its own events as well, which is how eventFilter() gets to see its
    // WindowDeactivate.
    installEventFilter(this);
    m_ui->iconLabel->setPixmap(QPixmap(QLatin1String(kIcon)));
    m_ui->iconLabel2->setPixmap(QPixmap(QLatin1String(kIcon)));
    m_ui->frame->hide();
    m_ui->secondTipFrame->hide();
    fitWidths();
    setPasswordFocus();
}

ActiveWidget::~ActiveWidget()
{
    delete m_ui;
}

void ActiveWidget::fitWidths()
{
    const int widest = CaptionWidth::align(m_ui->upLabel, tr("Confirm Verification Code"), m_ui->downLable,
                                           m_ui->downLable->text());
    setFixedWidth(widest + 284);
}

// Trimmed in the same way as in isInputValid(), so the caller receives exactly the text that was
// checked: " Abc12345 " yields "Abc12345".
QString ActiveWidget::getPassword() const
{
    return m_ui->m_lineEditNewPassword->text().trimmed();
}

void ActiveWidget::setPasswords(const QString &newPassword, const QString &confirmation)
{
    m_ui->m_lineEditConfirmPassword->setText(confirmation);
    m_ui->m_lineEditNewPassword->setText(newPassword);
    // QLineEdit emits no textChanged when the new text equals the old one, so the meter is
    // refreshed explicitly.
    onNewPasswordTextChanged(newPassword);
}

void ActiveWidget::clearPasswords()
{
    setPasswords(QString(), QString());
}

QLineEdit *ActiveWidget::passwordEdit() const
{
    return m_ui->m_lineEditNewPassword;
}

QLineEdit *ActiveWidget::confirmPasswordEdit() const
{
    return m_ui->m_lineEditConfirmPassword;
}

void ActiveWidget::setPasswordFocus()
{
    m_ui->m_lineEditNewPassword->setFocus();
}

void ActiveWidget::hideTitle()
{
    m_ui->topFrame->hide();
}

void ActiveWidget::disableAutoClose()
{
    m_autoClose = false;
}

void ActiveWidget::setTessioVisible(bool first, bool second)
{
    // The form has no extra rows to show; the call is kept for the embedding page.
    Q_UNUSED(first)
    Q_UNUSED(second)
}

void ActiveWidget::onNewPasswordTextChanged(const QString &text)
{
    PasswordMeter::show(checkPasswordLevel(QLatin1String(kActivatedUser), text.trimmed()), m_ui->m_labelLevel1,
                        m_ui->m_labelLevel2, m_ui->m_labelLevel3, m_ui->m_labelLevel);
}

void ActiveWidget::showNewPasswordError(const QString &text)
{
    m_ui->m_lineEditNewPassword->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
    m_ui->newPswHintLabel->setText(text);
    m_ui->frame->show();
}

// Reports the first failed check only. Emptiness is tested first, so two blank fields are called
// empty and do not pass as matching.
bool ActiveWidget::isInputValid()
{
    const QString password = getPassword();
    const QString confirmation = m_ui->m_lineEditConfirmPassword->text().trimmed();
    // While the checks run, a WindowDeactivate does not close the pop-up; closing is allowed again
    // before the return, whatever the result.
    m_canClose = false;
    bool valid = false;
    if (password.isEmpty()) {
        showNewPasswordError(tr("The password can not be empty."));
        m_ui->m_lineEditNewPassword->setFocus();
    } else if (confirmation != password) {
        m_ui->confirmPswLabel->setText(tr("The password you typed do not match."));
        m_ui->secondTipFrame->show();
        m_ui->m_lineEditConfirmPassword->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
    } else if (checkPasswordLevel(QLatin1String(kActivatedUser), password) == PasswordInvalid
               || !fitsDevicePasswordField(password)) {
        showNewPasswordError(tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                                "uppercase and special character for your password with at least two kinds of "
                                "them contained."));
    } else if (password.contains(QLatin1String(kActivatedUser), Qt::CaseInsensitive)) {
        // The comparison ignores case, so a password like "Admin2024" that got past the level
        // check is still refused here.
        showNewPasswordError(tr("The password can not contain username."));
    } else {
        valid = true;
    }
    m_canClose = true;
    return valid;
}

void ActiveWidget::onConfirmButtonClicked()
{
    // After a failed check the dialog stays open with its hint, and signalsActive is not emitted.
    if (!isInputValid())
        return;
    accept();
    emit signalsActive();
}

bool ActiveWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Deactivation events of the two fields also pass through this filter, so the dialog's own
        // has to be told apart.
        if (watched == this && m_canClose && m_autoClose) {
            closePopup(this);
            emit signalWidgetClose();
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_ui->m_lineEditNewPassword) {
            m_ui->m_labelHintNewPassword->clear();
            m_ui->m_lineEditNewPassword->setLineEditState(kalui::MultiStateLineEdit::NormalState);
            m_ui->frame->hide();
        } else if (watched == m_ui->m_lineEditConfirmPassword) {
            m_ui->m_labelHintConfirmPassword->clear();
            m_ui->m_lineEditConfirmPassword->setLineEditState(kalui::MultiStateLineEdit::NormalState);
            m_ui->secondTipFrame->hide();
        }
        break;
    // Selecting the whole text on focus lets the next typed character replace the old password.
    case QEvent::FocusIn:
        if (watched == m_ui->m_lineEditNewPassword)
            m_ui->m_lineEditNewPassword->selectAll();
        break;
    // Qt sends ShortcutOverride before KeyPress, so the clipboard keys are swallowed in both;
    // returning true keeps them from the field.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if ((watched == m_ui->m_lineEditNewPassword || watched == m_ui->m_lineEditConfirmPassword)
            && isClipboardKey(event))
            return true;
        break;
    default:
        break;
    }
    return SimpleWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
