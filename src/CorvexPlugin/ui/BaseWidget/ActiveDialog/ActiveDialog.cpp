/*
 * Runs a two-step panel: page 0 takes a new password and an optional verification code, and the
 * other page prepares a later password reset by GUID export or security questions.
 * onConfirmButtonClicked validates the page on show and emits a signal; the panel contacts no
 * device itself. The password field is shared state: the second page sends its text again, so it
 * must survive the page change. setCurrentPage(0) empties both password fields for a new run,
 * setSecurityModes rebuilds the reset page, and a non-spontaneous hide clears everything secret.
 */
#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"

#include "ui_ActiveDialog.h"

#include "Common/CloudServiceText.h"
#include "Common/PasswordLevel.h"
#include "Common/SecurityQuestions.h"
#include "Configure/ConfigureManager.h"
#include "controller/QuarnHandler/ResetRequestBlock.h"
#include "ui/Common/PasswordMeter.h"

#include "kalui/RegExpValidator.h"
#include "kalui/ShareTools.h"

#include <QDesktopServices>
#include <QHideEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace CorvexPlugin {

namespace {
// The account name that passwords are rated against and that they must not contain.
const char kUserName[] = "admin";
const char kGrey[] = ":/CommonSkin/Password/Images/Public/Control/Password/grey.png";
const char kAbnormal[] = ":/CorvexFunc/Public/Image/Public/ic_abnormal.png";
// These numbers are both the data stored in the mode box and the page indexes of stackedWidget_2,
// so they must follow the page order of the form.
constexpr int kGuidPage = 0;
constexpr int kQuestionPage = 1;
// An answer travels in a 256-byte field; a longer one is refused, never cut.
constexpr int kAnswerBytes = 256;

// The cast holds only for key events, so callers must check the type first; eventFilter passes
// KeyPress and ShortcutOverride alone. Matching standard key sequences covers every binding the
// platform has for them, not just the Ctrl combinations.
bool isClipboardKey(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste);
}
} // namespace

ActiveDialog::ActiveDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::ActiveDialog)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("Active"));
    for (QLabel *bar : {m_ui->m_labelLevel1, m_ui->m_labelLevel2, m_ui->m_labelLevel3})
        bar->setPixmap(QPixmap(QLatin1String(kGrey)));
    for (QLineEdit *field : {static_cast<QLineEdit *>(m_ui->m_lineEditNewPassword),
                             static_cast<QLineEdit *>(m_ui->m_lineEditConfirmPassword)}) {
        // The filter swallows the clipboard keys and the next line removes the context menu, which
        // offers the same actions. Each closes a different way of copying or pasting.
        field->installEventFilter(this);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->setAcceptDrops(false); // a drop would bypass the paste block
    }
    m_ui->m_lineEditNewPassword->setFocus();
    CORVEX_CHECK_CONNECT(
        connect(m_ui->m_lineEditNewPassword, &QLineEdit::textChanged, this, &ActiveDialog::onNewPasswordTextChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &ActiveDialog::onConfirmButtonClicked));
    // The code hint lines carry the same mark as the password ones.
    for (QLabel *icon : {m_ui->iconLabel, m_ui->iconLabel2, m_ui->iconLabel2_2, m_ui->iconLabel2_3})
        icon->setPixmap(QPixmap(QLatin1String(kAbnormal)));
    m_ui->frame->hide();
    m_ui->secondTipFrame->hide();

    // One validator serves both code fields: letters and digits only. It cannot demand the minimum
    // length while the user is still typing, so checkInput tests that on confirming.
    auto *codeValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9]+$")), this);
    for (QLineEdit *field : {static_cast<QLineEdit *>(m_ui->m_lineEditVerCode),
                             static_cast<QLineEdit *>(m_ui->m_lineEditConfirmVerCode)}) {
        field->setMaxLength(12);
        field->installEventFilter(this);
        field->setValidator(codeValidator);
        // The code fields stay disabled until onTessioCheckedStateChanged sees the box checked.
        field->setEnabled(false);
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setAcceptDrops(false);
    }
    CORVEX_CHECK_CONNECT(
        connect(m_ui->checkBoxTessio, &QCheckBox::stateChanged, this, &ActiveDialog::onTessioCheckedStateChanged));
    initCloudWording();
    CORVEX_CHECK_CONNECT(connect(m_ui->m_lableTipWarn, &QLabel::linkActivated, this, &ActiveDialog::onOpenUrl));
    initSecurityPage();
}

ActiveDialog::~ActiveDialog()
{
    delete m_ui;
}

// Chooses the wording by two settings, version and translator. With translator 1 and a version
// other than 0, the notice keeps the text and visibility it has from the form.
void ActiveDialog::initCloudWording()
{
    const ConfigureManager *settings = ConfigureManager::instance();
    const int version = settings->getVersionType();
    const unsigned translator = settings->getTranslator();
    m_ui->checkBoxTessio->setText(CloudServiceText::switchText(version));
    // A hidden switch also turns the feature off: checkInput then skips the code checks and
    // getTessioInfo reports it as not shown.
    if (CloudServiceText::isSwitchHidden(version, translator))
        m_ui->checkBoxTessio->hide();
    m_ui->m_labelTiPCode->setText(CloudServiceText::codeTipText(version));
    if (translator == 1) {
        if (version == 0) {
            // The text is set although the label is hidden on the next line, because
            // setTessioVisible can show the label again later.
            m_ui->m_lableTipWarn->setText(CloudServiceText::plainNotice(version));
            m_ui->m_lableTipWarn->hide();
        }
    } else {
        m_ui->m_lableTipWarn->setText(CloudServiceText::linkedNotice(version));
        m_ui->m_lableTipWarn->show();
    }
}

// Prepares the parts of the reset page that stay the same between runs. The list of modes is left
// to setSecurityModes, which rebuilds it each time.
void ActiveDialog::initSecurityPage()
{
    m_ui->pathComboBox->SetFileMode(QFileDialog::Directory);
    const QList<QComboBox *> boxes = {m_ui->m_cmbQuestion1, m_ui->m_cmbQuestion2, m_ui->m_cmbQuestion3};
    for (int row = 0; row < boxes.size(); ++row) {
        boxes[row]->clear();
        // Question ids start at 1 while box indexes start at 0, so the id is stored as item data.
        // Index 2, for example, holds id 3.
        for (int id = 1; id <= SecurityQuestions::kCount; ++id)
            boxes[row]->addItem(SecurityQuestions::text(id), id);
        // Row 0 starts on the first question, row 1 on the second and row 2 on the third, so the
        // starting choice already meets the rule that all three differ.
        boxes[row]->setCurrentIndex(row);
    }
    for (QLineEdit *answer :
         {static_cast<QLineEdit *>(m_ui->m_lineEditAnswer1), static_cast<QLineEdit *>(m_ui->m_lineEditAnswer2),
          static_cast<QLineEdit *>(m_ui->m_lineEditAnswer3)}) {
        answer->setValidator(new kalui::RegExpValidator(128, this));
        answer->installEventFilter(this);
    }
    m_ui->pathComboBox->installEventFilter(this);
    // Clicks in an editable box land on its inner line edit, so that needs the filter too.
    // lineEdit() is null when the box is not editable.
    if (m_ui->pathComboBox->lineEdit())
        m_ui->pathComboBox->lineEdit()->installEventFilter(this);
    CORVEX_CHECK_CONNECT(connect(m_ui->m_cmbSecurityMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &ActiveDialog::onSecurityModeChanged));
}

// Gives the password only while the panel is open, since hideEvent clears the field.
QString ActiveDialog::getPassword() const
{
    return m_ui->m_lineEditNewPassword->text();
}

// isVisible() is also false when a parent is hidden, so the answer depends on the password page
// being on screen. Call it before changing the page or closing the panel. When the switch is shown
// but unchecked, code still returns whatever the field holds.
void ActiveDialog::getTessioInfo(bool &shown, bool &checked, QString &code) const
{
    shown = m_ui->checkBoxTessio->isVisible();
    checked = shown && m_ui->checkBoxTessio->isChecked();
    code = shown ? m_ui->m_lineEditVerCode->text() : QString();
}

QList<QWidget *> ActiveDialog::tessioBlock() const
{
    return {m_ui->checkBoxTessio,
            m_ui->m_labelTiPCode,
            m_ui->verifyicationCodeLabel,
            m_ui->m_lineEditVerCode,
            m_ui->m_labelHintVerCode,
            m_ui->iconLabel2_2,
            m_ui->verificationCodeLabel,
            m_ui->verificationCodeEditHintLabel,
            m_ui->confirmVerificationLabel,
            m_ui->m_lineEditConfirmVerCode,
            m_ui->m_labelHintConfirmVerCode,
            m_ui->iconLabel2_3,
            m_ui->confirmVerificationCodeLabel,
            m_ui->m_lableTipWarn};
}

// Shows or hides the whole verification code block and, when showing it, starts with empty codes.
// When hiding, it leaves the check state and texts alone; getTessioInfo ignores them while the
// switch is not visible.
void ActiveDialog::setTessioVisible(bool visible, bool checked)
{
    for (QWidget *widget : tessioBlock())
        widget->setVisible(visible);
    if (!visible)
        return;
    m_ui->checkBoxTessio->setChecked(checked);
    // setChecked emits stateChanged only when the state really changes. If the box was already as
    // requested, the slot would not run, so it is called here to bring the fields into line.
    onTessioCheckedStateChanged(m_ui->checkBoxTessio->checkState());
    m_ui->m_lineEditVerCode->clear();
    m_ui->m_lineEditConfirmVerCode->clear();
    // The tip frames are not in tessioBlock, so they are hidden separately.
    m_ui->verificationCodeTipFrame->hide();
    m_ui->confirmVerificationCodeTipFrame->hide();
}

void ActiveDialog::setCurrentPage(int page)
{
    m_ui->stackedWidget->setCurrentIndex(page);
    // Only a return to page 0 starts over. On the way to the reset page the password has to stay,
    // because confirmGuidExport and confirmQuestions send it.
    if (page != 0)
        return;
    m_ui->frame->hide();
    m_ui->secondTipFrame->hide();
    for (kalui::MultiStateLineEdit *field : {m_ui->m_lineEditNewPassword, m_ui->m_lineEditConfirmPassword}) {
        field->clear();
        field->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    }
}

// Call this before showing the reset page: it offers just the supported methods and removes the
// paths, answers and tips of the previous run. The email argument has no effect.
void ActiveDialog::setSecurityModes(bool guid, bool question, bool email)
{
    Q_UNUSED(email)
    // Rebuilt for every run: a method the last devices lack must not be offered.
    const QSignalBlocker blocker(m_ui->m_cmbSecurityMode);
    m_ui->m_cmbSecurityMode->clear();
    if (guid)
        m_ui->m_cmbSecurityMode->AddItem(tr("guid"), QString(), kGuidPage);
    if (question)
        m_ui->m_cmbSecurityMode->AddItem(tr("question"), QString(), kQuestionPage);
    m_ui->m_labelSecurityHint->setText(securityHint(guid, question));
    m_ui->errorFrame->hide();
    m_ui->pathComboBox->clear();
    m_ui->pathComboBox->setEditText(QString());
    m_ui->pathComboBox->setErrorState(false);
    for (QLineEdit *answer :
         {static_cast<QLineEdit *>(m_ui->m_lineEditAnswer1), static_cast<QLineEdit *>(m_ui->m_lineEditAnswer2),
          static_cast<QLineEdit *>(m_ui->m_lineEditAnswer3)})
        answer->clear();
    // Puts back the three different defaults of initSecurityPage, so confirmQuestions does not
    // refuse an untouched selection as duplicates.
    m_ui->m_cmbQuestion1->setCurrentIndex(0);
    m_ui->m_cmbQuestion2->setCurrentIndex(1);
    m_ui->m_cmbQuestion3->setCurrentIndex(2);
    for (QWidget *tip : {m_ui->answer1ErrorFrame, m_ui->answer2ErrorFrame, m_ui->answer3ErrorFrame})
        tip->hide();
    m_ui->m_cmbSecurityMode->setCurrentIndex(0);
    // The blocker still silences the box, so the page has to be chosen by hand. With questions as
    // the only method, index 0 carries kQuestionPage and page 1 is shown.
    onSecurityModeChanged(0);
}

QString ActiveDialog::securityHint(bool guid, bool question)
{
    // Why the page follows the activation: the devices offer these ways back to a forgotten password.
    if (guid && question)
        return tr("The activated devices can have a forgotten admin password reset later. To prepare that, export "
                  "their GUID files into a folder or set three security questions. Cancel skips this step.");
    if (guid)
        return tr("The activated devices can have a forgotten admin password reset later. To prepare that, export "
                  "their GUID files into a folder. Cancel skips this step.");
    return tr("The activated devices can have a forgotten admin password reset later. To prepare that, set three "
              "security questions. Cancel skips this step.");
}

// The page comes from the item data because the index shifts when only one method is offered. An
// index without an item gives an invalid value, and the page then stays as it is instead of
// falling to 0.
void ActiveDialog::onSecurityModeChanged(int index)
{
    const QVariant page = m_ui->m_cmbSecurityMode->itemData(index);
    if (page.isValid())
        m_ui->stackedWidget_2->setCurrentIndex(page.toInt());
}

// Rates the password on every change. The level label written here is more than display:
// checkInput refuses the password while that label is empty.
void ActiveDialog::onNewPasswordTextChanged(const QString &text)
{
    PasswordMeter::show(checkPasswordLevel(QLatin1String(kUserName), text), m_ui->m_labelLevel1, m_ui->m_labelLevel2,
                        m_ui->m_labelLevel3, m_ui->m_labelLevel);
}

void ActiveDialog::showPasswordError(const QString &text)
{
    m_ui->m_lineEditNewPassword->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
    m_ui->newPswHintLabel->setText(text);
    m_ui->frame->show();
}

// The flag picks the label and tip frame, while field gets the error state, so the two arguments
// must name the same row.
void ActiveDialog::showCodeError(kalui::MultiStateLineEdit *field, bool confirmation, const QString &text)
{
    field->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
    (confirmation ? m_ui->confirmVerificationCodeLabel : m_ui->verificationCodeLabel)->setText(text);
    (confirmation ? m_ui->confirmVerificationCodeTipFrame : m_ui->verificationCodeTipFrame)->show();
}

// Tests one rule at a time and stops at the first failure, so one message shows per attempt. The
// empty test comes first; otherwise an empty password would be reported as out of range.
bool ActiveDialog::checkInput()
{
    const QString password = m_ui->m_lineEditNewPassword->text();
    if (password.isEmpty()) {
        showPasswordError(tr("The password can not be empty."));
        m_ui->m_lineEditNewPassword->setFocus();
        return false;
    }
    if (password != m_ui->m_lineEditConfirmPassword->text()) {
        m_ui->secondTipFrame->show();
        m_ui->m_lineEditConfirmPassword->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
        return false;
    }
    // A password the device cannot receive exactly as typed is out of range as well.
    if (m_ui->m_labelLevel->text().isEmpty() || !fitsDevicePasswordField(password)) {
        showPasswordError(tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                             "uppercase and special character for your password with at least two kinds of them "
                             "contained."));
        return false;
    }
    // Case does not matter here: "MyADMIN12" is refused just like "admin".
    if (password.contains(QLatin1String(kUserName), Qt::CaseInsensitive)) {
        showPasswordError(tr("The password can not contain username."));
        return false;
    }
    // Without a visible, checked switch no verification code is wanted, and the password alone
    // decides.
    if (!m_ui->checkBoxTessio->isVisible() || !m_ui->checkBoxTessio->isChecked())
        return true;
    const QString code = m_ui->m_lineEditVerCode->text();
    const QString confirmation = m_ui->m_lineEditConfirmVerCode->text();
    if (code.isEmpty()) {
        showCodeError(m_ui->m_lineEditVerCode, false, tr("Please input the verification code."));
        return false;
    }
    if (confirmation.isEmpty()) {
        showCodeError(m_ui->m_lineEditConfirmVerCode, true, tr("Please input the confirm verification code."));
        return false;
    }
    // Equality is tested before length, so a length error always concerns a code that was typed
    // the same way twice.
    if (code != confirmation) {
        showCodeError(m_ui->m_lineEditConfirmVerCode, true, tr("The password you typed do not match."));
        return false;
    }
    // "ab12" typed twice gets this far and fails with length 4, while "ab12cd" passes with 6. The
    // upper limit equals the maximum length set on the fields.
    const int length = code.trimmed().size();
    if (length < 6 || length > 12) {
        showCodeError(m_ui->m_lineEditVerCode, false, tr("Invalid verification code."));
        return false;
    }
    return true;
}

void ActiveDialog::onConfirmButtonClicked()
{
    // Page 0 is the password step. Any other page is treated as the reset step, where the chosen
    // mode decides which check runs.
    if (m_ui->stackedWidget->currentIndex() == 0) {
        if (checkInput())
            emit signalsActive();
        return;
    }
    if (m_ui->m_cmbSecurityMode->currentData().toInt() == kGuidPage)
        confirmGuidExport();
    else
        confirmQuestions();
}

void ActiveDialog::confirmGuidExport()
{
    const QString folder = m_ui->pathComboBox->currentText();
    if (folder.isEmpty()) {
        m_ui->errorFrame->setText(tr("File path cannot be empty."));
        m_ui->errorFrame->show();
        m_ui->pathComboBox->setErrorState(true);
        return;
    }
    // The password goes along with the folder, taken from the field on the first page.
    emit signalExportGuiFile(folder, m_ui->m_lineEditNewPassword->text());
}

// Works in three passes: all answers are checked, then the questions are compared, and only then
// is the list built. Nothing is emitted unless every row passed.
void ActiveDialog::confirmQuestions()
{
    struct Row
    {
        kalui::MultiStateLineEdit *answer;
        TipMessageItem *tip;
        QComboBox *question;
    };
    const Row rows[3] = {{m_ui->m_lineEditAnswer1, m_ui->answer1ErrorFrame, m_ui->m_cmbQuestion1},
                         {m_ui->m_lineEditAnswer2, m_ui->answer2ErrorFrame, m_ui->m_cmbQuestion2},
                         {m_ui->m_lineEditAnswer3, m_ui->answer3ErrorFrame, m_ui->m_cmbQuestion3}};
    // Marks one row and moves the focus there, so the user lands on the field to correct.
    const auto refuse = [](const Row &row, const QString &text) {
        row.answer->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
        row.answer->setFocus();
        row.tip->setText(text);
        row.tip->show();
    };
    for (const Row &row : rows) {
        QByteArray bytes;
        // Trimming serves only to detect a blank answer. The text is encoded and sent as typed, so
        // spaces around an answer stay part of it.
        if (row.answer->text().trimmed().isEmpty()) {
            refuse(row, tr("Answer cannot be empty."));
            return;
        }
        // Only the success of the encoding matters here; the bytes are dropped and the signal
        // carries the text.
        if (!ResetRequestBlock::encodeExactly(row.answer->text(), kAnswerBytes, bytes)) {
            refuse(row, tr("The answer is too long or holds characters the device cannot receive."));
            return;
        }
    }
    const int first = rows[0].question->currentIndex();
    const int second = rows[1].question->currentIndex();
    const int third = rows[2].question->currentIndex();
    // Comparing indexes is enough because all three boxes hold the same questions in the same
    // order. Indexes 3, 5, 3 mark the first row, while 4, 2, 2 pass this test and mark the second
    // row below.
    if (first == second || first == third) {
        refuse(rows[0], tr("The security questions cannot be same."));
        return;
    }
    if (second == third) {
        refuse(rows[1], tr("The security questions cannot be same."));
        return;
    }
    QVector<QuestionInfo> questions;
    for (const Row &row : rows)
        questions.append({row.question->currentData().toInt(), row.answer->text()});
    emit signalSetQuestions(questions, m_ui->m_lineEditNewPassword->text());
}

// Only a full check enables the code fields. Unchecking disables them and hides their tips but
// keeps the typed text.
void ActiveDialog::onTessioCheckedStateChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_ui->m_lineEditVerCode->setEnabled(on);
    m_ui->m_lineEditConfirmVerCode->setEnabled(on);
    m_ui->verificationCodeTipFrame->hide();
    m_ui->confirmVerificationCodeTipFrame->hide();
}

void ActiveDialog::onOpenUrl(const QString &link)
{
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

// Names the fields where clipboard keys are blocked. The answer fields are left out, so pasting
// works there.
bool ActiveDialog::isCodeField(QObject *watched) const
{
    return watched == m_ui->m_lineEditNewPassword || watched == m_ui->m_lineEditConfirmPassword
        || watched == m_ui->m_lineEditVerCode || watched == m_ui->m_lineEditConfirmVerCode;
}

// Serves three purposes: a mouse press removes the error marks of the field it hits, focus selects
// the new password, and clipboard keys are swallowed in the code fields. Everything else, the
// mouse press included, goes on to the base class, so the field still reacts normally.
bool ActiveDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        struct Mark
        {
            QObject *field;
            QLabel *icon;
            QWidget *tip;
        };
        // Ties each field to its hint icon and its tip. Rows may hold only MultiStateLineEdit
        // fields, because the loop casts them back to that type without a check.
        const Mark marks[] = {
            {m_ui->m_lineEditNewPassword, m_ui->m_labelHintNewPassword, m_ui->frame},
            {m_ui->m_lineEditConfirmPassword, m_ui->m_labelHintConfirmPassword, m_ui->secondTipFrame},
            {m_ui->m_lineEditVerCode, m_ui->m_labelHintVerCode, m_ui->verificationCodeTipFrame},
            {m_ui->m_lineEditConfirmVerCode, m_ui->m_labelHintConfirmVerCode, m_ui->confirmVerificationCodeTipFrame},
            {m_ui->m_lineEditAnswer1, m_ui->m_labelHintAnswer1, m_ui->answer1ErrorFrame},
            {m_ui->m_lineEditAnswer2, m_ui->m_labelHintAnswer2, m_ui->answer2ErrorFrame},
            {m_ui->m_lineEditAnswer3, m_ui->m_labelHintAnswer3, m_ui->answer3ErrorFrame}};
        for (const Mark &mark : marks) {
            if (watched == mark.field) {
                mark.icon->clear();
                static_cast<kalui::MultiStateLineEdit *>(mark.field)
                    ->setLineEditState(kalui::MultiStateLineEdit::NormalState);
                mark.tip->hide();
            }
        }
        if (watched == m_ui->pathComboBox || watched == m_ui->pathComboBox->lineEdit()) {
            m_ui->m_labelHintGuidFile->clear();
            m_ui->pathComboBox->setErrorState(false);
            m_ui->errorFrame->hide();
        }
        break;
    }
    case QEvent::FocusIn:
        // Selecting the whole text lets the next key replace the old password.
        if (watched == m_ui->m_lineEditNewPassword)
            m_ui->m_lineEditNewPassword->selectAll();
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (isCodeField(watched) && isClipboardKey(event))
            return true;
        break;
    default:
        break;
    }
    return BaseWidget::eventFilter(watched, event);
}

// Emptying the new password also fires textChanged, so the strength display is rated again for the
// empty text. The question choice and export folder are not cleared here.
void ActiveDialog::clearSecrets()
{
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(m_ui->m_lineEditNewPassword),
          static_cast<QLineEdit *>(m_ui->m_lineEditConfirmPassword), static_cast<QLineEdit *>(m_ui->m_lineEditVerCode),
          static_cast<QLineEdit *>(m_ui->m_lineEditConfirmVerCode), static_cast<QLineEdit *>(m_ui->m_lineEditAnswer1),
          static_cast<QLineEdit *>(m_ui->m_lineEditAnswer2), static_cast<QLineEdit *>(m_ui->m_lineEditAnswer3)})
        field->clear();
}

// Switching pages hides a page, not the panel, so the password survives the step from activation
// to reset. Receivers have to read the password and codes before the panel closes.
void ActiveDialog::hideEvent(QHideEvent *event)
{
    // The password, codes and answers do not outlive the panel's closing (a minimised window keeps them).
    if (!event->spontaneous())
        clearSecrets();
    BaseWidget::hideEvent(event);
}

} // namespace CorvexPlugin
