/*
 * Collects and checks the settings for switching ONVIF on and for adding an ONVIF user with a
 * type, name and password. A caller fills the controls through setProtocalCheck and
 * setOnvifConfig. The confirm button runs isInputValid, and only input that passes makes the
 * dialog emit signalOnvifConfig, after which getOnvifConfig can read the values. The add-user
 * check box gates the user fields: when it is off they are disabled, skipped by the check and
 * reported as empty. Failed checks put a field in its error state, which a mouse press on that
 * field or resetTips takes back.
 */
#include "ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.h"

#include "ui_OnvifSettingDialog.h"

#include "Common/PasswordLevel.h"
#include "ui/Common/PasswordMeter.h"
#include "ui/Common/PluginStyle.h"

#include "kalui/ShareTools.h"

#include <QButtonGroup>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace CorvexPlugin {

namespace {
using State = kalui::MultiStateLineEdit::LineEditState;

// Texts refused in a user name besides the regular expression's characters. They are strings
// rather than single characters because the dash U+2014 counts only when doubled.
const QStringList &fullWidthSequences()
{
    static const QStringList sequences{QString(QChar(0xFF08)), QString(QChar(0xFF09)), QString(QChar(0x300A)),
                                       QString(QChar(0x300B)), QString(QChar(0xFF1A)), QString(2, QChar(0x2014)),
                                       QString(QChar(0xFF1B)), QString(QChar(0xFF0C)), QString(QChar(0x3002)),
                                       QString(QChar(0xFF1F)), QString(QChar(0x201C)), QString(QChar(0x201D)),
                                       QString(QChar(0x3001))};
    return sequences;
}
} // namespace

OnvifSettingDialog::OnvifSettingDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::OnvifSettingDialog)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("ONVIF Config"));
    m_userTypeGroup = new QButtonGroup(this);
    // The ids 0 to 2 are the userType values that getOnvifConfig reports and setOnvifConfig looks
    // up, so they must stay in step with what OnvifSettingInfo carries.
    m_userTypeGroup->addButton(m_ui->videoUserRadioButton, 0);
    m_userTypeGroup->addButton(m_ui->operatorUserRadioButton, 1);
    m_userTypeGroup->addButton(m_ui->adminUserRadioButton, 2);
    m_ui->videoUserRadioButton->setChecked(true);
    // Stops these characters while typing. hasRefusedCharacter refuses a wider set on confirm,
    // adding the double quote, Chinese characters and full-width punctuation.
    m_ui->userNameLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\()/:*?;<>|]+")), this));
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(m_ui->userNameLineEdit), static_cast<QLineEdit *>(m_ui->newPasswordLineEdit),
          static_cast<QLineEdit *>(m_ui->confirmPasswordLineEdit)}) {
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->installEventFilter(this);
    }
    // The meter is given only three level labels, so the fourth stays hidden.
    m_ui->level4Label->hide();
    enableUserPart(false);
    // The signals are not connected yet, so clearing the fields above did not update the meter;
    // this call sets it for an empty password.
    onNewPasswordTextChanged(QString());
    resetTips();
    applyPluginStyle(this);
    CORVEX_CHECK_CONNECT(
        connect(m_ui->onvifCheckBox, &QCheckBox::stateChanged, this, &OnvifSettingDialog::onEnableOnvifStateChanged));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->addUserCheckBox, &QCheckBox::stateChanged, this, &OnvifSettingDialog::onAddUserStateChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &OnvifSettingDialog::onConfirmBtnClicked));
    CORVEX_CHECK_CONNECT(connect(m_ui->newPasswordLineEdit, &QLineEdit::textChanged, this,
                                 &OnvifSettingDialog::onNewPasswordTextChanged));
}

OnvifSettingDialog::~OnvifSettingDialog()
{
    // The Ui object is not a QObject and has no parent to delete it; the widgets it points to
    // belong to the Qt parent chain.
    delete m_ui;
}

// Takes 0, 1 or 2 like Qt::CheckState; any other value counts as unchecked. The signals are
// blocked because onEnableOnvifStateChanged would otherwise turn the partial state into a checked
// one at once.
void OnvifSettingDialog::setProtocalCheck(int state)
{
    const QSignalBlocker blocker(m_ui->onvifCheckBox);
    if (state == 1) {
        m_ui->onvifCheckBox->setTristate(true);
        m_ui->onvifCheckBox->setCheckState(Qt::PartiallyChecked);
    } else {
        m_ui->onvifCheckBox->setCheckState(state == 2 ? Qt::Checked : Qt::Unchecked);
    }
}

// Once the box is tristate, a click on an unchecked box leads to the partial state first. Moving
// on to checked here means a user's click switches only between on and off; the nested signal
// arrives with Checked and does nothing more.
void OnvifSettingDialog::onEnableOnvifStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        m_ui->onvifCheckBox->setCheckState(Qt::Checked);
}

// Empties the three texts when enabling as well as when disabling, so a caller must change the
// add-user box before filling the fields with setOnvifConfig, not after.
void OnvifSettingDialog::enableUserPart(bool on)
{
    for (QWidget *field :
         {static_cast<QWidget *>(m_ui->videoUserRadioButton), static_cast<QWidget *>(m_ui->operatorUserRadioButton),
          static_cast<QWidget *>(m_ui->adminUserRadioButton), static_cast<QWidget *>(m_ui->userNameLineEdit),
          static_cast<QWidget *>(m_ui->newPasswordLineEdit), static_cast<QWidget *>(m_ui->confirmPasswordLineEdit)})
        field->setEnabled(on);
    m_ui->userNameLineEdit->clear();
    m_ui->newPasswordLineEdit->clear();
    m_ui->confirmPasswordLineEdit->clear();
}

void OnvifSettingDialog::onAddUserStateChanged(int state)
{
    if (state != Qt::PartiallyChecked)
        enableUserPart(state == Qt::Checked);
}

// The level depends on the user name too, but only password edits trigger this slot. isInputValid
// therefore calls it again before relying on levelLabel.
void OnvifSettingDialog::onNewPasswordTextChanged(const QString &text)
{
    PasswordMeter::show(checkPasswordLevel(m_ui->userNameLineEdit->text().trimmed(), text.trimmed()), m_ui->level1Label,
                        m_ui->level2Label, m_ui->level3Label, m_ui->levelLabel);
}

// One match anywhere is enough: "ab(c" fails on the expression, while a name with two U+2014
// dashes in a row fails on the list and one with a single such dash passes.
bool OnvifSettingDialog::hasRefusedCharacter(const QString &userName)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\()/:*?;<>|\"\\x{4e00}-\\x{9fa5}]"));
    if (userName.contains(refused))
        return true;
    for (const QString &sequence : fullWidthSequences()) {
        if (userName.contains(sequence))
            return true;
    }
    return false;
}

// The field must be a kalui::MultiStateLineEdit, as the cast is unchecked. The error line may be
// null; then only the field's state changes and the text is dropped.
void OnvifSettingDialog::markError(QLineEdit *field, QWidget *errorLine, const QString &text)
{
    static_cast<kalui::MultiStateLineEdit *>(field)->setLineEditState(State::ErrorState);
    if (auto *tip = qobject_cast<TipMessageItem *>(errorLine)) {
        tip->setText(text);
        tip->show();
    }
}

bool OnvifSettingDialog::isInputValid()
{
    if (!m_ui->addUserCheckBox->isChecked())
        return true;
    // What is checked is what is sent: both texts without the blanks around them.
    const QString userName = m_ui->userNameLineEdit->text().trimmed();
    const QString password = m_ui->newPasswordLineEdit->text().trimmed();
    const QString confirmation = m_ui->confirmPasswordLineEdit->text().trimmed();
    // Brings the meter up to date with the current user name, since an empty levelLabel is one of
    // the grounds for refusal below.
    onNewPasswordTextChanged(password);
    // The first failed test ends the chain, so one problem is reported at a time. Differing
    // passwords are reported before a weak one.
    if (!m_userTypeGroup->checkedButton()) {
        markError(m_ui->userNameLineEdit, m_ui->errorFrame, tr("Please select user type."));
    } else if (userName.isEmpty()) {
        m_ui->nameHintLabel->clear();
        markError(m_ui->userNameLineEdit, m_ui->usernameErrorFrame, tr("The userName can not be empty."));
    } else if (hasRefusedCharacter(userName)) {
        markError(m_ui->userNameLineEdit, nullptr, QString());
        m_ui->userNameLineEdit->setFocus();
    } else if (password.isEmpty()) {
        m_ui->pwdHintLabel->clear();
        markError(m_ui->newPasswordLineEdit, m_ui->pwdErrorFrame, tr("The password can not be empty."));
    } else if (password != confirmation) {
        m_ui->confirmPwdLabel->clear();
        markError(m_ui->confirmPasswordLineEdit, m_ui->errorFrame, tr("The password you typed do not match."));
    } else if (m_ui->levelLabel->text().isEmpty() || !fitsDevicePasswordField(password)) {
        m_ui->pwdHintLabel->clear();
        markError(m_ui->newPasswordLineEdit, m_ui->pwdErrorFrame,
                  tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                     "special character for your password with at least two kinds of them contained."));
    } else {
        return true;
    }
    return false;
}

void OnvifSettingDialog::onConfirmBtnClicked()
{
    if (isInputValid())
        emit signalOnvifConfig();
}

void OnvifSettingDialog::getOnvifConfig(OnvifSettingInfo &info) const
{
    // The partial state counts as enabled.
    info.enable = m_ui->onvifCheckBox->checkState() != Qt::Unchecked;
    info.addUser = m_ui->addUserCheckBox->isChecked();
    info.second = 3;
    if (!info.addUser) {
        // 3 lies outside the button ids and stands for no selected type. Passed back to
        // setOnvifConfig, it finds no button and leaves the selection as it is.
        info.userType = 3;
        info.userName.clear();
        info.password.clear();
        return;
    }
    const int type = m_userTypeGroup->checkedId();
    info.userType = type < 0 ? 3 : type;
    info.userName = m_ui->userNameLineEdit->text().trimmed();
    info.password = m_ui->newPasswordLineEdit->text().trimmed();
}

// Fills only the user part; info.enable and info.addUser are not applied to the check boxes.
void OnvifSettingDialog::setOnvifConfig(const OnvifSettingInfo &info)
{
    if (QAbstractButton *button = m_userTypeGroup->button(info.userType))
        button->setChecked(true);
    // The name goes in before the password, so that the meter update set off by the password text
    // already judges it against the new name.
    m_ui->userNameLineEdit->setText(info.userName);
    m_ui->newPasswordLineEdit->setText(info.password);
    m_ui->confirmPasswordLineEdit->setText(info.password);
    m_ui->usernameErrorFrame->hide();
    m_ui->pwdErrorFrame->hide();
    m_ui->errorFrame->hide();
    m_ui->nameHintLabel->clear();
    m_ui->pwdHintLabel->clear();
    m_ui->confirmPwdLabel->clear();
}

QLineEdit *OnvifSettingDialog::lastFocusWidget() const
{
    return m_ui->confirmPasswordLineEdit;
}

void OnvifSettingDialog::clearPasswords()
{
    m_ui->newPasswordLineEdit->clear();
    m_ui->confirmPasswordLineEdit->clear();
}

// Resets messages and field states but keeps the typed texts.
void OnvifSettingDialog::resetTips()
{
    m_ui->usernameErrorFrame->hide();
    m_ui->pwdErrorFrame->hide();
    m_ui->errorFrame->hide();
    m_ui->userNameHintLabel->clear();
    m_ui->newPasswordHintLable->clear();
    m_ui->confirmPasswordHintLabel->clear();
    m_ui->userNameLineEdit->setLineEditState(State::NormalState);
    m_ui->newPasswordLineEdit->setLineEditState(State::NormalState);
    m_ui->confirmPasswordLineEdit->setLineEditState(State::NormalState);
}

// Clears the error display of the field being pressed, before the user corrects it. Both password
// fields hide errorFrame because it shows the mismatch message, which concerns either of them. The
// event still goes on to the base class.
bool OnvifSettingDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->userNameLineEdit) {
            m_ui->nameHintLabel->clear();
            m_ui->userNameLineEdit->setLineEditState(State::NormalState);
            m_ui->usernameErrorFrame->hide();
        } else if (watched == m_ui->newPasswordLineEdit) {
            m_ui->pwdHintLabel->clear();
            m_ui->newPasswordLineEdit->setLineEditState(State::NormalState);
            m_ui->pwdErrorFrame->hide();
            m_ui->errorFrame->hide();
        } else if (watched == m_ui->confirmPasswordLineEdit) {
            m_ui->confirmPasswordLineEdit->setLineEditState(State::NormalState);
            m_ui->confirmPwdLabel->clear();
            m_ui->errorFrame->hide();
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
