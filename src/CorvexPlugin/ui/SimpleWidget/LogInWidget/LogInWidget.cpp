/*
 * Asks for a user name and a password in a frameless pop-up and emits signalLogIn() once neither
 * is empty. The signal carries no data: a receiver fetches both through getLoginInfo(), which
 * trims the password just as the check does. The two fields share one tip frame; a flag for each
 * field records that its check raised the tip, and a mouse press in that field takes the tip down
 * and resets the flag.
 */
#include "ui/SimpleWidget/LogInWidget/LogInWidget.h"

#include "ui_LogInWidget.h"

#include "ui/Common/PopupClose.h"
#include "ui/Common/CaptionWidth.h"

#include "kalui/RegExpValidator.h"
#include "kalui/ShareTools.h"

#include <QRegularExpressionValidator>

namespace CorvexPlugin {

LogInWidget::LogInWidget(QWidget *parent)
    : SimpleWidget(parent)
    , m_ui(new Ui::LogInWidget)
{
    m_ui->setupUi(getSetupUiWidget());
    m_ui->editPassword->setValidator(new kalui::RegExpValidator(kalui::RegExpValidator::Password, this));
    m_ui->editUserName->setText(QStringLiteral("admin"));
    m_ui->editPassword->setFocus();
    // The whole text has to match, so a name such as "a:b" cannot be typed. Empty text counts as
    // unfinished rather than wrong, which is why onConfirmLogin() still tests for it.
    m_ui->editUserName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"/*:<>?|]+")), this));
    m_ui->editUserName->setMaxLength(32);
    // Keeps input methods from composing text in the password field.
    m_ui->editPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_ui->editUserName->installEventFilter(this);
    m_ui->editPassword->installEventFilter(this);
    CORVEX_CHECK_CONNECT(connect(this, &SimpleWidget::signalConfirmButtonClicked, this, &LogInWidget::onConfirmLogin));
    m_ui->logLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_abnormal.png")));
    m_ui->tipFrame->hide();
    m_ui->labelLogin->hide();
    const int widest = CaptionWidth::align(m_ui->upLabel, m_ui->upLabel->text(), m_ui->downLable,
                                           m_ui->downLable->text());
    // The width follows the captions: a result of 60 makes the pop-up 60 + 264 = 324 wide.
    setFixedSize(widest + 264, 210);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
}

LogInWidget::~LogInWidget()
{
    delete m_ui;
}

void LogInWidget::getLoginInfo(QString &userName, QString &password) const
{
    userName = m_ui->editUserName->text();
    password = m_ui->editPassword->text().trimmed();
}

void LogInWidget::clearPassword()
{
    m_ui->editPassword->clear();
}

void LogInWidget::clearErrorState()
{
    m_ui->tipFrame->hide();
    m_ui->editUserName->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    m_ui->editPassword->setLineEditState(kalui::MultiStateLineEdit::NormalState);
}

void LogInWidget::showTip(const QString &text)
{
    m_ui->tipFrame->show();
    m_ui->tipLabel->setText(text);
}

void LogInWidget::onConfirmLogin()
{
    // Removes the tip of the previous attempt; a check that fails below shows it again with its
    // own text.
    m_ui->tipFrame->hide();
    if (m_ui->editUserName->text().isEmpty()) {
        m_ui->editUserName->setFocus();
        showTip(tr("Please input the username."));
        m_userNameTipShown = true;
        return;
    }
    // A password of blanks only would be sent empty: it counts as empty.
    if (m_ui->editPassword->text().trimmed().isEmpty()) {
        m_ui->editPassword->setFocus();
        showTip(tr("The password can not be empty."));
        m_passwordTipShown = true;
        return;
    }
    // Unlike the data, the order matters to receivers: the dialog has already been accepted when
    // they are called.
    accept();
    emit signalLogIn();
}

bool LogInWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && watched == this && m_autoClose) {
        closePopup(this);
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->editUserName) {
            m_ui->editUserName->setLineEditState(kalui::MultiStateLineEdit::NormalState);
            if (m_userNameTipShown) {
                m_ui->tipFrame->hide();
                m_userNameTipShown = false;
            }
        } else if (watched == m_ui->editPassword) {
            m_ui->editPassword->setLineEditState(kalui::MultiStateLineEdit::NormalState);
            if (m_passwordTipShown) {
                m_ui->tipFrame->hide();
                m_passwordTipShown = false;
            }
        }
    }
    return SimpleWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
