/*
 * Drives a panel that resets a device's password with a key (typed or from a file), with a GUID
 * file, or with the answers to three security questions. setDeviceInfo binds the panel to a
 * device: it gives the serial to m_reset, sets which modes are offered and draws the key request
 * as a QR code. The confirm button runs onResetPassword, which picks the page's own method; that
 * one checks the input, fills a ResetRequestBlock and passes it to send. The pages share a rule:
 * the text-changed slots write a strength word into a label, and the submit checks refuse a
 * password while that word is empty.
 */
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"

#include "Common/PasswordLevel.h"
#include "Common/SecurityQuestions.h"
#include "controller/QuarnCommon/QuarnExportFile.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/ResetRequestBlock.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Tips/TipMessageItem.h"
#include "ui_ResetPasswordDialog.h"

#include "kalui/RegExpValidator.h"
#include "kalui/ShareTools.h"
#include "kalui/TipDialogWithButtom.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include "RegularQFile.h"

#include <limits>

#include <openssl/crypto.h>

#include <cstring>
#include <tuple>

namespace CorvexPlugin {

namespace {

const char *const kGrey = ":/CommonSkin/Password/Images/Public/Control/Password/grey.png";
const char *const kRed = ":/CommonSkin/Password/Images/Public/Control/Password/red.png";
const char *const kYellow = ":/CommonSkin/Password/Images/Public/Control/Password/yellow.png";
const char *const kGreen = ":/CommonSkin/Password/Images/Public/Control/Password/green.png";
// Counted in QString units: a path of 260 passes this limit and one of 261 is refused.
// setKeyFilePath can still refuse a shorter one.
constexpr int kMaxKeyFilePath = 260;
// The key-request picture's side in the form.
constexpr int kQrCodeSide = 108;
// Taken from the request structure itself, so the read limit in guidReset follows if the size of
// that field changes.
constexpr qint64 kMaxGuidBytes = sizeof(QuarnResetParam::guidData);

// Shared by every panel: where the last export went and the last file picked by onImportFile.
QString &lastExportFolder()
{
    // Lives until the process ends and is not stored anywhere. It starts empty, which leaves the
    // first folder to the file dialog; callers assign through the returned reference.
    static QString folder;
    return folder;
}

QString &lastImportFile()
{
    static QString file;
    return file;
}

// Qt first offers a key as ShortcutOverride and then sends KeyPress, so both have to be
// recognised. matches() compares with the platform's own bindings, which can be several for one
// action, such as Ctrl+V and Shift+Insert.
bool isCopyPasteCut(QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut);
}

// Printable ASCII or white space, each character by itself.
bool allowedGuidPageCharacters(const QString &text)
{
    // A plain space is 32, outside 33 to 126, and passes through isSpace(), as does a wide space
    // such as U+3000. An accented letter like U+00E9 (233) is refused, and so are both halves of a
    // surrogate pair. Empty text passes, so callers test for that themselves.
    for (const QChar c : text) {
        if (!((c.unicode() >= 33 && c.unicode() <= 126) || c.isSpace()))
            return false;
    }
    return true;
}

} // namespace

ResetPasswordDialog::ResetPasswordDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::ResetPasswordDialog)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("Reset Password"));
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/QUARNTool/Images/QUARNTool/SystemInfo/logo_large.png")));
    // Added before currentIndexChanged is connected: the first item makes the combo box select it,
    // and the slot would otherwise run while the panel is still being built. This entry is never
    // removed, so it keeps row 0.
    m_ui->m_cmbSecurityMode->addItem(tr("Key authentication"), KeyMode);

    CORVEX_CHECK_CONNECT(connect(m_ui->m_cmbSecurityMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &ResetPasswordDialog::onSecurityModeChanged));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->m_radioBtnManualInput, &QRadioButton::toggled, this, &ResetPasswordDialog::onMaualAutoChanged));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->m_radioBtnAutoInput, &QRadioButton::toggled, this, &ResetPasswordDialog::onMaualAutoChanged));
    CORVEX_CHECK_CONNECT(connect(m_ui->m_btnExport, &QPushButton::clicked, this, &ResetPasswordDialog::onExportFile));
    CORVEX_CHECK_CONNECT(connect(m_ui->m_lineEditNewPassword, &QLineEdit::textChanged, this,
                                 &ResetPasswordDialog::onNewPasswordTextChanged));
    // No toggle has been signalled yet, so the slot is called by hand to make the visible input
    // match the radio buttons.
    onMaualAutoChanged();
    m_ui->inputPathEdit->setFocus();
    CORVEX_CHECK_CONNECT(connect(m_ui->m_lineEditNewPassword2, &QLineEdit::textChanged, this,
                                 &ResetPasswordDialog::onGuidNewPasswordTextChangedPasswordFrame));
    CORVEX_CHECK_CONNECT(connect(m_ui->questionPwdEdit, &QLineEdit::textChanged, this,
                                 &ResetPasswordDialog::onQuestionResetPasswordTextChanged));
    // Direct connection: the whole reset, with its message box, runs inside the emit of the
    // confirm button's signal.
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this,
                                 &ResetPasswordDialog::onResetPassword, Qt::DirectConnection));

    // eventFilter sees the events of these widgets only. A field added to its tables must be
    // listed here too, or its error marks stay after a click and its paste block has no effect.
    const QList<QWidget *> watched = {m_ui->inputPathEdit,
                                      m_ui->m_lineEditFilePath,
                                      m_ui->m_lineEditNewPassword,
                                      m_ui->m_lineEditConfirmPassword,
                                      m_ui->m_lineEditGuidFilePath,
                                      m_ui->m_lineEditNewPassword2,
                                      m_ui->m_lineEditConfirmPassword2,
                                      m_ui->m_lineEditAnswer1,
                                      m_ui->m_lineEditAnswer2,
                                      m_ui->m_lineEditAnswer3,
                                      m_ui->questionPwdEdit,
                                      m_ui->questionConfirmPasswordEdit};
    for (QWidget *widget : watched)
        widget->installEventFilter(this);

    m_ui->inputPathEdit->setMaxLength(128);
    // The casts give the braced list a single element type; without it the range-for could not
    // deduce the list if the widgets' classes differ.
    for (QLineEdit *edit :
         {static_cast<QLineEdit *>(m_ui->m_lineEditNewPassword),
          static_cast<QLineEdit *>(m_ui->m_lineEditConfirmPassword),
          static_cast<QLineEdit *>(m_ui->m_lineEditNewPassword2),
          static_cast<QLineEdit *>(m_ui->m_lineEditConfirmPassword2), static_cast<QLineEdit *>(m_ui->questionPwdEdit),
          static_cast<QLineEdit *>(m_ui->questionConfirmPasswordEdit)}) {
        // Matches the upper end of the 8 to 16 range named in the messages; longer typing is cut
        // off by the field itself.
        edit->setMaxLength(16);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        // The context menu offers copy and paste as well, and the key check in eventFilter would
        // not see a choice made there.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false); // a drop would bypass the paste block
    }
    // setValidator does not take ownership, so each validator is given this panel as parent and is
    // freed with it.
    for (QLineEdit *answer :
         {static_cast<QLineEdit *>(m_ui->m_lineEditAnswer1), static_cast<QLineEdit *>(m_ui->m_lineEditAnswer2),
          static_cast<QLineEdit *>(m_ui->m_lineEditAnswer3)})
        answer->setValidator(new kalui::RegExpValidator(128, this));

    // One path per box: several chosen files would not form one path.
    m_ui->m_lineEditFilePath->SetFileMode(QFileDialog::ExistingFile);
    m_ui->m_lineEditGuidFilePath->SetFileMode(QFileDialog::ExistingFile);

    // The three pages have the same widgets under different names; PasswordBlock lets one loop or
    // method serve them all.
    for (const PasswordBlock &block : {keyBlock(), guidBlock(), questionBlock()}) {
        for (QLabel *segment : block.segments)
            segment->setPixmap(QPixmap(QString::fromLatin1(kGrey)));
    }
    m_ui->m_labelPic1->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/1_24.png")));
    m_ui->m_labelPic2->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/2_24.png")));

    for (QWidget *tip : {m_ui->keyRequestErrorFrame, m_ui->filePathErrorFrame, m_ui->pwdErrorFrame, m_ui->errorFrame,
                         m_ui->guidFilePathErrorFrame, m_ui->pwdErrorFrame_2, m_ui->errorFrame_2, m_ui->pwdErrorFrame_3,
                         m_ui->errorFrame_3, m_ui->answer1ErrorFrame, m_ui->answer2ErrorFrame, m_ui->answer3ErrorFrame})
        tip->hide();

    // Question numbers start at 1 and the last one, kCount, is included. fillQuestionBox looks the
    // texts up by these numbers.
    for (int id = 1; id <= SecurityQuestions::kCount; ++id)
        m_questionTexts.insert(id, SecurityQuestions::text(id));

    // A style sheet that cannot be opened is not an error: the panel then keeps the style it
    // inherits.
    QFile skin(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/QUARNFunction.qss"));
    if (skin.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(skin.readAll()));
}

ResetPasswordDialog::~ResetPasswordDialog()
{
    // Frees only the structure of pointers. The widgets belong to the Qt parent tree and go with
    // it.
    delete m_ui;
}

// The values are matched to the fields by position: edit, hint, tip, then the same three for the
// confirmation, then the strength word and the segments. Several neighbours have the same type, so
// two swapped entries would still compile and mark the wrong field.
ResetPasswordDialog::PasswordBlock ResetPasswordDialog::keyBlock() const
{
    return {m_ui->m_lineEditNewPassword,
            m_ui->m_labelHintNewPassword,
            m_ui->pwdErrorFrame,
            m_ui->m_lineEditConfirmPassword,
            m_ui->m_labelHintConfirmPassword,
            m_ui->errorFrame,
            m_ui->m_labelLevel,
            {m_ui->m_labelLevel1, m_ui->m_labelLevel2, m_ui->m_labelLevel3}};
}

// The labels numbered 4 to 6 are segments 0 to 2 of this block: rateStrength counts from the left
// within a block, not by widget name.
ResetPasswordDialog::PasswordBlock ResetPasswordDialog::guidBlock() const
{
    return {m_ui->m_lineEditNewPassword2,
            m_ui->m_labelHintNewPassword2,
            m_ui->pwdErrorFrame_2,
            m_ui->m_lineEditConfirmPassword2,
            m_ui->m_labelHintConfirmPassword2,
            m_ui->errorFrame_2,
            m_ui->m_labelLevel_2,
            {m_ui->m_labelLevel4, m_ui->m_labelLevel5, m_ui->m_labelLevel6}};
}

ResetPasswordDialog::PasswordBlock ResetPasswordDialog::questionBlock() const
{
    return {m_ui->questionPwdEdit,
            m_ui->m_labelHintQuestionNewPassword,
            m_ui->pwdErrorFrame_3,
            m_ui->questionConfirmPasswordEdit,
            m_ui->m_labelHintQuestionConfirmPassword,
            m_ui->errorFrame_3,
            m_ui->m_labelLevel_question,
            {m_ui->m_labelLevel4_question, m_ui->m_labelLevel5_question, m_ui->m_labelLevel6_question}};
}

QString ResetPasswordDialog::deviceSerial() const
{
    return quarnShown(m_reset.serial());
}

// The mode comes from the entry's data, not from its row, because rows move: without the GUID
// entry, the question entry stands in row 1 instead of row 2.
int ResetPasswordDialog::currentMode() const
{
    return m_ui->m_cmbSecurityMode->currentData().toInt();
}

// The name used for rating and for the test that a password does not contain it. Outside strict
// mode it is always "admin", whatever name setDeviceInfo was given.
QString ResetPasswordDialog::userName() const
{
    return m_strict ? m_userName : QStringLiteral("admin");
}

// Brings one entry to the wanted state and does nothing if it is already there, so repeated calls
// for several devices add no duplicates. New entries go to the end, so their order can depend on
// the devices shown before. Removing the selected entry makes the combo box choose another, which
// runs onSecurityModeChanged.
void ResetPasswordDialog::setEntry(bool offered, int mode, const QString &text)
{
    const int index = m_ui->m_cmbSecurityMode->findData(mode);
    if (offered && index < 0)
        m_ui->m_cmbSecurityMode->addItem(text, mode);
    else if (!offered && index >= 0)
        m_ui->m_cmbSecurityMode->removeItem(index);
}

void ResetPasswordDialog::setDeviceInfo(const QByteArray &serial, bool keyMode, bool sync, bool guid, bool question,
                                        bool resetBit1, bool extraFlag, int extraValue, char passwordMode,
                                        const QString &userName)
{
    // The serial comes first because later steps ask the device: showQrCode fetches a request, and
    // a changed selection can fetch the questions. With the old serial they would ask the device
    // shown before.
    m_reset.setSerial(serial);
    // What the tip line said was about the device shown before.
    m_ui->keyRequestErrorFrame->hide();
    m_keyMode = keyMode;
    m_sync = sync;
    m_guid = guid;
    m_question = question;
    m_resetBit1 = resetBit1;
    m_extraFlag = extraFlag;
    m_extraValue = extraValue;
    m_userName = userName;
    // 0 turns strict rating off and 1 to 3 turn it on; any other value leaves m_strict as it was.
    if (passwordMode == 0)
        m_strict = false;
    else if (passwordMode >= 1 && passwordMode <= 3)
        m_strict = true;
    for (QWidget *label :
         {m_ui->guidUSLabel, m_ui->guidUsernameLabel, m_ui->qusetionUSLabel, m_ui->questionUsernameLabel})
        label->hide();
    // Discards what is known about the previous device's questions. This must precede the setEntry
    // calls: if the selected GUID entry is removed, the selection can land on the question entry,
    // and onSecurityModeChanged then has to fetch again.
    m_questionStatus = 0;
    m_questionsNeeded = true;

    setEntry(guid, GuidMode, tr("guid"));
    setEntry(question, QuestionMode, tr("question"));
    m_ui->m_cmbSecurityMode->setCurrentIndex(0);
    // setCurrentIndex(0) sends no signal when row 0 is already selected, so the page is also
    // switched directly.
    m_ui->stackedWidget->setCurrentIndex(m_ui->m_cmbSecurityMode->itemData(0).toInt());

    // If this changes the selection, the toggled signal runs onMaualAutoChanged. A device without
    // key mode therefore never keeps the typed-key field open after its radio button is hidden
    // below.
    m_ui->m_radioBtnAutoInput->setChecked(true);
    if (keyMode) {
        m_ui->m_radioBtnManualInput->show();
        // Failure needs no handling here: showQrCode leaves the code blank and shows the reason in
        // the tip line, which was hidden at the top of this method for that purpose.
        showQrCode();
    } else {
        m_ui->m_radioBtnManualInput->hide();
        m_ui->m_labelQcCode->clear();
        m_ui->m_labelQcCode->hide();
        // The encoder is emptied along with the label, so it does not keep the request of the
        // device shown before.
        m_qrEncoder.setString(QString());
    }
    m_ui->m_checkBoxIPC->setVisible(sync);
    m_ui->m_pSynchronizeCheckBox->setVisible(sync);
    m_ui->m_pSynchronizeCheckBox_2->setVisible(sync);
}

// Clearing a password field that holds text also sends textChanged, so the strength display of its
// page is rated anew. The typed key is not touched here; hideEvent clears it separately.
void ResetPasswordDialog::clearInput()
{
    for (kalui::PathComboBox *box : {m_ui->m_lineEditFilePath, m_ui->m_lineEditGuidFilePath}) {
        box->clear();
        box->setEditText(QString());
    }
    for (QLineEdit *edit :
         {static_cast<QLineEdit *>(m_ui->m_lineEditNewPassword),
          static_cast<QLineEdit *>(m_ui->m_lineEditConfirmPassword),
          static_cast<QLineEdit *>(m_ui->m_lineEditNewPassword2),
          static_cast<QLineEdit *>(m_ui->m_lineEditConfirmPassword2), static_cast<QLineEdit *>(m_ui->questionPwdEdit),
          static_cast<QLineEdit *>(m_ui->questionConfirmPasswordEdit),
          static_cast<QLineEdit *>(m_ui->m_lineEditAnswer1), static_cast<QLineEdit *>(m_ui->m_lineEditAnswer2),
          static_cast<QLineEdit *>(m_ui->m_lineEditAnswer3)})
        edit->clear();
    for (QCheckBox *box :
         {static_cast<QCheckBox *>(m_ui->m_checkBoxIPC), static_cast<QCheckBox *>(m_ui->m_pSynchronizeCheckBox),
          static_cast<QCheckBox *>(m_ui->m_pSynchronizeCheckBox_2)})
        box->setChecked(false);
}

void ResetPasswordDialog::hideEvent(QHideEvent *event)
{
    // Keys, answers and passwords are credentials: none outlives the panel's closing (minimising keeps them).
    if (!event->spontaneous()) {
        clearInput();
        // clearInput leaves this field out, so the typed key needs its own call.
        m_ui->inputPathEdit->clear();
    }
    BaseWidget::hideEvent(event);
}

// Returns a page's password part to its untouched look. The order matters: clearing an edit that
// holds text runs rateStrength through textChanged, which may paint the segments, so they are set
// to grey last.
void ResetPasswordDialog::resetBlock(const PasswordBlock &block)
{
    for (auto pair : {qMakePair(block.edit, block.hint), qMakePair(block.confirm, block.confirmHint)}) {
        pair.first->clear();
        pair.first->setLineEditState(kalui::MultiStateLineEdit::NormalState);
        pair.second->clear();
    }
    block.tip->hide();
    block.confirmTip->hide();
    for (QLabel *segment : block.segments)
        segment->setPixmap(QPixmap(QString::fromLatin1(kGrey)));
}

void ResetPasswordDialog::initKeyPage()
{
    // Goes back to file input; when the typed key was selected, the toggled signal swaps the
    // visible fields through onMaualAutoChanged.
    m_ui->m_radioBtnAutoInput->setChecked(true);
    m_ui->m_checkBoxIPC->setVisible(m_sync);
    m_ui->m_checkBoxIPC->setChecked(false);
    m_ui->m_lineEditFilePath->setEditText(QString());
    m_ui->m_lineEditFilePath->setErrorState(false);
    m_ui->m_labelHintFilePath->hide();
    m_ui->filePathErrorFrame->hide();
    resetBlock(keyBlock());
}

void ResetPasswordDialog::initGuidPage()
{
    // The box is shown only if setDeviceInfo was told that synchronising is offered, and each
    // visit to the page starts with it unchecked, so an earlier choice is not sent unnoticed.
    m_ui->m_pSynchronizeCheckBox->setVisible(m_sync);
    m_ui->m_pSynchronizeCheckBox->setChecked(false);
    resetBlock(guidBlock());
    m_ui->m_lineEditGuidFilePath->setEditText(QString());
    m_ui->m_lineEditGuidFilePath->setErrorState(false);
    m_ui->m_labelHintAnswerGuidFilePath->hide();
    m_ui->guidFilePathErrorFrame->hide();
}

// The question number is stored as the entry's data, and questionReset reads it back from there to
// pair it with the answer. A number without a known text gives an empty entry but keeps its
// number. The box is disabled because it shows what the device has set, not a choice.
void ResetPasswordDialog::fillQuestionBox(int box, const QList<int> &numbers, int index)
{
    QComboBox *combo = box == 0 ? m_ui->m_cmbQuestion1 : box == 1 ? m_ui->m_cmbQuestion2 : m_ui->m_cmbQuestion3;
    combo->clear();
    for (int number : numbers)
        combo->addItem(m_questionTexts.value(number), number);
    combo->setCurrentIndex(index);
    combo->setEnabled(false);
}

void ResetPasswordDialog::initQuestionPage()
{
    const QList<QPair<kalui::MultiStateLineEdit *, QLabel *>> answers = {
        {m_ui->m_lineEditAnswer1, m_ui->m_labelHintAnswer1},
        {m_ui->m_lineEditAnswer2, m_ui->m_labelHintAnswer2},
        {m_ui->m_lineEditAnswer3, m_ui->m_labelHintAnswer3}};
    for (const auto &answer : answers) {
        answer.first->clear();
        answer.first->setLineEditState(kalui::MultiStateLineEdit::NormalState);
        answer.second->clear();
    }
    // With status 2 each box holds all the set questions and selects its own: for numbers 3, 7 and
    // 9, box 0 shows 3, box 1 shows 7 and box 2 shows 9. This counts on three numbers in
    // m_setQuestions. In any other state, question 1 stands in as a placeholder on a page that is
    // disabled.
    for (int box = 0; box < 3; ++box)
        fillQuestionBox(box, m_questionStatus == 2 ? m_setQuestions : QList<int>{1}, m_questionStatus == 2 ? box : 0);
}

// Status 2 means the questions are there and can be answered, 0 that reading them failed; other
// values are shown as questions not yet set.
void ResetPasswordDialog::fetchQuestions()
{
    m_questionStatus = m_reset.readQuestions(m_setQuestions);
}

void ResetPasswordDialog::onSecurityModeChanged(int index)
{
    const int mode = m_ui->m_cmbSecurityMode->itemData(index).toInt();
    // The mode value is also the page number, so the pages of stackedWidget must stand in the
    // order of the mode values.
    m_ui->stackedWidget->setCurrentIndex(mode);
    if (mode == KeyMode) {
        initKeyPage();
    } else if (mode == GuidMode) {
        initGuidPage();
        m_ui->m_pFrameResetPassword->show();
        m_ui->m_pFrameResetPassword->setEnabled(true);
    } else if (mode == QuestionMode) {
        // The device is asked once, on the first visit to this page. The flag is cleared even if
        // the fetch fails, so coming back to the page repeats the stored result; setDeviceInfo is
        // what allows another fetch.
        if (m_questionsNeeded) {
            fetchQuestions();
            m_questionsNeeded = false;
        }
        // Must follow the fetch, since the boxes are filled from m_questionStatus and
        // m_setQuestions.
        initQuestionPage();
        if (m_questionStatus == 2) {
            m_ui->m_pFrameSecurityQuestion->setEnabled(true);
            m_ui->topAnswerErrorFrame->setText(QString());
            m_ui->topAnswerErrorFrame->hide();
        } else {
            m_ui->m_pFrameSecurityQuestion->setEnabled(false);
            m_ui->topAnswerErrorFrame->setText(m_questionStatus == 0 ? tr("Get questions failed.")
                                                                     : tr("Please set questions first."));
            m_ui->topAnswerErrorFrame->show();
        }
    }
}

// Both radio buttons are connected here, so one switch can call this twice. Everything is derived
// from the state of the manual button, which makes the repeat harmless.
void ResetPasswordDialog::onMaualAutoChanged()
{
    const bool manual = m_ui->m_radioBtnManualInput->isChecked();
    m_ui->inputPathEdit->setVisible(manual);
    m_ui->m_lineEditFilePath->setVisible(!manual);
    m_ui->label->setText(manual ? tr("Input key") : tr("Import File"));
}

void ResetPasswordDialog::showQrCode()
{
    QString request;
    if (!m_reset.keyRequestText(request)) {
        keyRequestFailed(tr("The key request could not be fetched."));
        return;
    }
    drawQrCode(request);
}

// lastError() belongs to the latest call on m_reset, so this has to run before anything else is
// asked of it.
void ResetPasswordDialog::keyRequestFailed(const QString &failure)
{
    // A code left from an earlier request would give a key the device no longer takes.
    m_qrEncoder.setString(QString());
    m_ui->m_labelQcCode->clear();
    showKeyRequestTip(ErrorMessage::withQuarnReason(failure, m_reset.lastError()));
}

void ResetPasswordDialog::showKeyRequestTip(const QString &text, bool notice)
{
    m_ui->keyRequestErrorFrame->setNotice(notice);
    m_ui->keyRequestErrorFrame->setText(text);
    m_ui->keyRequestErrorFrame->show();
}

// Hides the tip line as its first step, so a caller with something to say must show its tip after
// this call, as onExportFile does.
void ResetPasswordDialog::drawQrCode(const QString &request)
{
    m_ui->keyRequestErrorFrame->hide();
    m_qrEncoder.setString(request);
    // The side passed is what the form has room for, and the label takes the larger size: an image
    // of 150 pixels gives a label of 150, one of 90 still gives 108.
    const QImage code = m_qrEncoder.QRCode(kQrCodeSide);
    // A long request needs more than the label's pixels for modules a camera can read: the label grows for it.
    m_ui->m_labelQcCode->setFixedSize(code.size().expandedTo(QSize(kQrCodeSide, kQrCodeSide)));
    m_ui->m_labelQcCode->setPixmap(QPixmap::fromImage(code));
    m_ui->m_labelQcCode->show();
}

// Fetches a new request, redraws the code if the device uses keys, then writes the file. If the
// fetch fails, the old code is removed. If only the writing fails, the code just drawn stays,
// because it shows the request the device issued last.
void ResetPasswordDialog::onExportFile()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), lastExportFolder(),
                                                             QFileDialog::ShowDirsOnly);
    // An empty name means that the dialog was cancelled. No request has been fetched at this
    // point, so the code on display stays as it is.
    if (folder.isEmpty())
        return;
    lastExportFolder() = folder;
    QByteArray request;
    if (!m_reset.keyRequestBytes(m_keyMode, request)) {
        keyRequestFailed(tr("Export failed: the key request could not be fetched."));
        return;
    }
    // The device takes a key for its latest request only: the code shown is that request from now on.
    if (m_keyMode)
        drawQrCode(QString::fromUtf8(request));
    // Written whole or not at all, readable by the owner only, never over another file.
    const QuarnExportFile::Written written = QuarnExportFile::write(
        folder, m_reset.serial(), QDateTime::currentDateTime(), request.constData(), request.size());
    // Reported twice: the tip line stays in the panel after the message box is gone.
    if (!written.ok()) {
        showKeyRequestTip(tr("Export failed."));
        kalui::TipDialogWithButtom::showWarnMessageInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                                        tr("Export failed."), this);
        return;
    }
    // Where the request went: the name the user looks for, unless a number had to be added to it.
    if (written.number == 0)
        showKeyRequestTip(tr("Key request exported as %1.").arg(written.fileName()), true);
    else
        showKeyRequestTip(tr("Key request exported as %1: the name %2 was taken, so \"%3\" was added.")
                              .arg(written.fileName(), written.plainName(), written.suffix()),
                          true);
}

void ResetPasswordDialog::onImportFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), lastImportFile());
    if (!file.isEmpty())
        lastImportFile() = file;
}

// Rates the text and shows the result as coloured segments and a word. The word is more than
// display: checkNewPassword and keyReset refuse a password while it is empty. A change that leaves
// it blank for some level, or fills it for another, therefore changes which passwords are
// accepted.
void ResetPasswordDialog::rateStrength(const PasswordBlock &block, const QString &text)
{
    const PasswordLevel level = checkPasswordLevel(userName(), text, true);
    // Everything goes back to grey and empty first, because the branches below paint only the
    // segments they need: after Strong, a Medium rating gives two yellow segments and one grey.
    for (QLabel *segment : block.segments)
        segment->setPixmap(QPixmap(QString::fromLatin1(kGrey)));
    block.word->clear();
    auto paint = [&block](int count, const char *picture) {
        for (int i = 0; i < count; ++i)
            block.segments[i]->setPixmap(QPixmap(QString::fromLatin1(picture)));
    };
    // In strict mode only PasswordFourClasses fills the word; every other level leaves it empty
    // and so blocks the reset. Outside strict mode Weak fills it too, and such a password passes
    // this check.
    if (m_strict) {
        if (level == PasswordFourClasses) {
            paint(3, kGreen);
            block.word->setText(tr("Strong"));
        }
    } else if (level == PasswordWeak) {
        paint(1, kRed);
        block.word->setText(tr("Weak"));
    } else if (level == PasswordMedium) {
        paint(2, kYellow);
        block.word->setText(tr("Medium"));
    } else if (level >= PasswordStrong) {
        paint(3, kGreen);
        block.word->setText(tr("Strong"));
    }
}

void ResetPasswordDialog::onNewPasswordTextChanged(const QString &text)
{
    // Rated untrimmed, because keyReset sends the text exactly as typed.
    rateStrength(keyBlock(), text);
}

void ResetPasswordDialog::onGuidNewPasswordTextChangedPasswordFrame(const QString &text)
{
    // Trimmed in the same way as in guidReset, so the rating applies to the password that is sent
    // and not to spaces around it.
    rateStrength(guidBlock(), text.trimmed());
}

void ResetPasswordDialog::onQuestionResetPasswordTextChanged(const QString &text)
{
    rateStrength(questionBlock(), text.trimmed());
}

void ResetPasswordDialog::onClearWarningInfo()
{
    m_ui->m_lineEditNewPassword->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    m_ui->m_lineEditConfirmPassword->setLineEditState(kalui::MultiStateLineEdit::NormalState);
    m_ui->m_labelHintFilePath->clear();
    m_ui->m_labelHintNewPassword->clear();
    m_ui->m_labelHintConfirmPassword->clear();
}

void ResetPasswordDialog::onClearFilePathError()
{
    m_ui->m_labelHintFilePath->clear();
}

// Marks a field as wrong: message, optional hint picture and error state. The marks stay until a
// click on the field reaches eventFilter. hint may be null for a field that gets no picture.
void ResetPasswordDialog::report(kalui::MultiStateLineEdit *field, TipMessageItem *tip, QLabel *hint,
                                 const QString &text, bool focus)
{
    tip->setText(text);
    tip->show();
    if (hint)
        hint->setPixmap(m_hintImage);
    if (focus)
        field->setFocus();
    field->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
}

// Supplies the wording only; the decision itself is made in rateStrength.
QString ResetPasswordDialog::complexityText() const
{
    return m_strict ? tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase "
                         "and special character for your password with at least three kinds of them contained.")
                    : tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase "
                         "and special character for your password with at least two kinds of them contained.");
}

// The checks of the GUID and question pages, on the text that is sent (trimmed).
bool ResetPasswordDialog::checkNewPassword(const PasswordBlock &block, const QString &password,
                                           const QString &confirmation, bool guidPage)
{
    // The tests run from the simplest to the most specific, and the first failure ends them, so
    // the user sees one message at a time.
    if (password.isEmpty()) {
        report(block.edit, block.tip, block.hint, tr("The password can not be empty."), true);
        return false;
    }
    if (confirmation.isEmpty()) {
        report(block.confirm, block.confirmTip, block.confirmHint, tr("The password can not be empty."), true);
        return false;
    }
    if (password != confirmation) {
        if (guidPage)
            report(block.confirm, block.confirmTip, nullptr, tr("The password you typed do not match."), false);
        else
            report(block.confirm, block.confirmTip, block.confirmHint, tr("The password you typed do not match."),
                   true);
        return false;
    }
    const QString name = userName().toLower();
    // Compared without regard to case: with the name "admin", the password "xAdmin12" is refused.
    // The empty name is tested first because contains() finds an empty string in any text, which
    // would refuse every password.
    if (!name.isEmpty() && password.toLower().contains(name)) {
        report(block.edit, block.tip, block.hint, tr("The password can not contain userName."), true);
        return false;
    }
    // The strength word stands for the rating made while typing, so nothing is computed again
    // here. It fits this text because the text-changed slot rated the same trimmed string.
    if (block.word->text().isEmpty()) {
        report(block.edit, block.tip, block.hint, complexityText(), true);
        return false;
    }
    if (guidPage && !allowedGuidPageCharacters(password)) {
        QString punctuation;
        // Collects the 31 printable ASCII signs that are neither letters nor digits, leaving out
        // the backslash. The limit has to stay below 127: where char is signed, 127 is its largest
        // value and the loop would not end.
        for (char c = 33; c <= 126; ++c) {
            if (!QChar(c).isLetterOrNumber() && c != '\\')
                punctuation += QLatin1Char(c);
        }
        report(block.edit, block.tip, block.hint,
               tr("8 to 16 digits. The combination should contain at least two of the following types: numbers, "
                  "upper case letters, lower case letters, special characters (")
                   + punctuation + tr(" and space."),
               true);
        return false;
    }
    if (!fitsDevicePasswordField(password)) {
        report(block.edit, block.tip, block.hint,
               tr("The password is too long for the device or holds characters it cannot receive."), true);
        return false;
    }
    return true;
}

// Returns false when an input is refused and true once the request has been sent, even if the
// device turns it down; that outcome is kept by send. The key page has its own checks instead of
// checkNewPassword because its password is not trimmed.
bool ResetPasswordDialog::keyReset()
{
    const bool typed = m_ui->m_radioBtnManualInput->isChecked();
    // The kind of request is fixed on creation, so the radio button is read once and the same
    // value decides which input is checked below.
    ResetRequestBlock block(typed ? QUARN_RESET_TYPED_KEY : QUARN_RESET_KEY_FILE);
    if (typed) {
        const QString key = m_ui->inputPathEdit->text();
        if (key.isEmpty()) {
            report(m_ui->inputPathEdit, m_ui->filePathErrorFrame, nullptr, tr("Please input the secret key."), false);
            return false;
        }
        if (!block.setTypedKey(key)) {
            report(m_ui->inputPathEdit, m_ui->filePathErrorFrame, nullptr,
                   tr("Secret key is too long or holds characters the device cannot receive."), false);
            return false;
        }
    } else {
        // The conditions do work as well as test: setKeyFilePath puts the path into the block, and
        // is reached only for a path that is neither empty nor over the limit. Whether the file
        // exists is tested last.
        const QString path = m_ui->m_lineEditFilePath->currentText();
        QString problem;
        if (path.isEmpty())
            problem = tr("The file path cannot be empty.");
        else if (path.size() > kMaxKeyFilePath || !block.setKeyFilePath(path))
            problem = tr("The file path is too long.");
        else if (!QFileInfo(path).isFile())
            problem = tr("Open file failed.");
        // The path box is not a MultiStateLineEdit field, so report() cannot be used. It is not
        // given the focus here either: eventFilter clears this error on FocusIn and the message
        // would vanish at once.
        if (!problem.isEmpty()) {
            m_ui->filePathErrorFrame->setText(problem);
            m_ui->filePathErrorFrame->show();
            m_ui->m_labelHintFilePath->setPixmap(m_hintImage);
            m_ui->m_lineEditFilePath->setErrorState(true);
            return false;
        }
    }
    const PasswordBlock page = keyBlock();
    const QString password = page.edit->text(); // sent as typed, so checked as typed
    if (password.isEmpty()) {
        report(page.edit, page.tip, page.hint, tr("The password can not be empty."), true);
        return false;
    }
    // An empty confirmation has no message of its own on this page; it counts as a mismatch.
    if (page.confirm->text() != password) {
        report(page.confirm, page.confirmTip, page.confirmHint, tr("The password you typed do not match."), true);
        return false;
    }
    if (page.word->text().isEmpty()) {
        report(page.edit, page.tip, page.hint,
               tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                  "special character for your password with at least two kinds of them contained."),
               false);
        return false;
    }
    const QString name = userName().toLower();
    if (!name.isEmpty() && password.toLower().contains(name)) {
        report(page.edit, page.tip, page.hint, tr("The password can not contain username."), false);
        return false;
    }
    if (!block.setNewPassword(password)) {
        report(page.edit, page.tip, page.hint,
               tr("The password is too long for the device or holds characters it cannot receive."), false);
        return false;
    }
    // isHidden() tells whether the box itself was hidden, regardless of its parents. A box that is
    // not offered therefore never adds the cameras, even if it were still checked.
    block.setSyncCameras(!m_ui->m_checkBoxIPC->isHidden() && m_ui->m_checkBoxIPC->isChecked());
    send(block);
    return true;
}

bool ResetPasswordDialog::guidReset()
{
    const QString path = m_ui->m_lineEditGuidFilePath->currentText();
    // Like the path on the key page, this box has its own error state, and the focus is not moved
    // to it, since FocusIn would clear the message.
    auto pathProblem = [this](const QString &text) {
        m_ui->guidFilePathErrorFrame->setText(text);
        m_ui->guidFilePathErrorFrame->show();
        m_ui->m_lineEditGuidFilePath->setErrorState(true);
    };
    if (path.isEmpty()) {
        pathProblem(tr("Please import file."));
        return false;
    }
    const PasswordBlock page = guidBlock();
    const QString password = page.edit->text().trimmed();
    // The password is checked before the file is opened, so a refused password costs no file
    // access and leaves no GUID data in memory.
    if (!checkNewPassword(page, password, page.confirm->text().trimmed(), true))
        return false;
    ResetRequestBlock block(QUARN_RESET_GUID);
    if (!block.setNewPassword(password))
        return false;
    // A GUID file is small: read only a regular file, and no more than the block can carry.
    QFile file;
    const FileGuard::FileCheck check = FileGuard::RegularQFile::open(file, path.trimmed(),
                                                                     std::numeric_limits<qint64>::max());
    if (check != FileGuard::FileCheck::Ok) {
        pathProblem(tr("Open file failed."));
        return false;
    }
    // read() stops at the size of the block's field, so a large file is never loaded whole:
    // whatever follows that many bytes is not read.
    QByteArray content = file.read(kMaxGuidBytes);
    block.setGuidData(content);
    // Must come after setGuidData, which needs the bytes. OPENSSL_cleanse is used because a plain
    // memset on a buffer that is not read again may be optimised away.
    OPENSSL_cleanse(content.data(), static_cast<size_t>(content.size()));
    block.setSyncCameras(m_ui->m_pSynchronizeCheckBox->isChecked());
    send(block);
    return true;
}

bool ResetPasswordDialog::questionReset()
{
    // Without the device's three questions there is nothing to answer.
    if (m_questionStatus != 2) {
        m_ui->topAnswerErrorFrame->setText(m_questionStatus == 0 ? tr("Get questions failed.")
                                                                 : tr("Please set questions first."));
        m_ui->topAnswerErrorFrame->show();
        return false;
    }
    // Each row ties an answer to its own tip, hint and question box. A mixed-up row would send an
    // answer under the wrong question number.
    const QList<std::tuple<kalui::MultiStateLineEdit *, TipMessageItem *, QLabel *, QComboBox *>> answers = {
        {m_ui->m_lineEditAnswer1, m_ui->answer1ErrorFrame, m_ui->m_labelHintAnswer1, m_ui->m_cmbQuestion1},
        {m_ui->m_lineEditAnswer2, m_ui->answer2ErrorFrame, m_ui->m_labelHintAnswer2, m_ui->m_cmbQuestion2},
        {m_ui->m_lineEditAnswer3, m_ui->answer3ErrorFrame, m_ui->m_labelHintAnswer3, m_ui->m_cmbQuestion3}};
    QList<QPair<int, QString>> given;
    for (const auto &answer : answers) {
        kalui::MultiStateLineEdit *field = std::get<0>(answer);
        QByteArray bytes;
        // Answers are not trimmed, unlike the passwords on this page: a single space counts as an
        // answer, and spaces at the ends are sent along.
        if (field->text().isEmpty()) {
            report(field, std::get<1>(answer), std::get<2>(answer), tr("Answer cannot be empty."), true);
            return false;
        }
        // A trial run: the encoded bytes are not used afterwards, and setAnswers gets the text.
        // Testing here lets the message appear at the field concerned, which a refusal of all
        // three answers together could not do.
        if (!ResetRequestBlock::encodeExactly(field->text(), 256, bytes)) {
            report(field, std::get<1>(answer), std::get<2>(answer),
                   tr("The answer is too long or holds characters the device cannot receive."), true);
            return false;
        }
        given << qMakePair(std::get<3>(answer)->currentData().toInt(), field->text());
    }
    const PasswordBlock page = questionBlock();
    const QString password = page.edit->text().trimmed();
    if (!checkNewPassword(page, password, page.confirm->text().trimmed(), false))
        return false;
    ResetRequestBlock block(QUARN_RESET_QUESTIONS);
    if (!block.setNewPassword(password) || !block.setAnswers(given))
        return false;
    block.setSyncCameras(m_ui->m_pSynchronizeCheckBox_2->isChecked());
    send(block);
    return true;
}

// The end of all three ways to reset. The result, error and text are stored before signalResetPsw
// is emitted, so a directly connected slot finds the values of this attempt. The message box comes
// after the signal.
void ResetPasswordDialog::send(ResetRequestBlock &block)
{
    m_lastSucceeded = m_reset.reset(block);
    // Read right after the reset, before another call on m_reset can replace the error.
    m_lastError = m_reset.lastError();
    m_lastResultText = ErrorMessage::withQuarnReason(
        m_lastSucceeded ? tr("Reset password Succeed.") : tr("Reset password failed."), m_lastError);
    emit signalResetPsw();
    kalui::TipDialogWithButtom::showWarnMessageInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                                    m_lastResultText, this);
}

// The return values are not needed here: each page shows its own input errors, and send reports
// the device's answer. A mode without a page does nothing.
void ResetPasswordDialog::onResetPassword()
{
    switch (currentMode()) {
    case KeyMode:
        keyReset();
        break;
    case GuidMode:
        guidReset();
        break;
    case QuestionMode:
        questionReset();
        break;
    default:
        break;
    }
}

bool ResetPasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only the password fields block copy, cut and paste. The key and answer fields are left out
    // on purpose of the list, so a long key can still be pasted.
    const QList<QObject *> passwords = {m_ui->m_lineEditNewPassword,  m_ui->m_lineEditConfirmPassword,
                                        m_ui->m_lineEditNewPassword2, m_ui->m_lineEditConfirmPassword2,
                                        m_ui->questionPwdEdit,        m_ui->questionConfirmPasswordEdit};
    // Returning true ends the event here: neither the field nor BaseWidget gets to see it.
    if (passwords.contains(watched) && isCopyPasteCut(event))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        struct Press
        {
            QObject *field;
            QLabel *hint;
            QList<QWidget *> tips;
        };
        // Pressing the new-password field also hides the confirmation's tip, since a mismatch
        // reported there no longer holds once the password changes. Pressing the confirmation
        // hides its own tip alone.
        const Press presses[] = {
            {m_ui->m_lineEditNewPassword, m_ui->m_labelHintNewPassword, {m_ui->pwdErrorFrame, m_ui->errorFrame}},
            {m_ui->m_lineEditConfirmPassword, m_ui->m_labelHintConfirmPassword, {m_ui->errorFrame}},
            {m_ui->inputPathEdit, m_ui->m_labelHintFilePath, {m_ui->filePathErrorFrame}},
            {m_ui->m_lineEditNewPassword2, m_ui->m_labelHintNewPassword2, {m_ui->pwdErrorFrame_2, m_ui->errorFrame_2}},
            {m_ui->m_lineEditConfirmPassword2, m_ui->m_labelHintConfirmPassword2, {m_ui->errorFrame_2}},
            {m_ui->m_lineEditAnswer1, nullptr, {m_ui->answer1ErrorFrame}},
            {m_ui->m_lineEditAnswer2, nullptr, {m_ui->answer2ErrorFrame}},
            {m_ui->m_lineEditAnswer3, nullptr, {m_ui->answer3ErrorFrame}},
            {m_ui->questionPwdEdit, m_ui->m_labelHintQuestionNewPassword, {m_ui->pwdErrorFrame_3, m_ui->errorFrame_3}},
            {m_ui->questionConfirmPasswordEdit, m_ui->m_labelHintQuestionConfirmPassword, {m_ui->errorFrame_3}},
        };
        for (const Press &press : presses) {
            if (press.field != watched)
                continue;
            if (press.hint)
                press.hint->clear();
            for (QWidget *tip : press.tips)
                tip->hide();
            // The cast is not checked at run time, so every field in the table has to be a
            // MultiStateLineEdit. That is why the GUID path box is handled separately below.
            static_cast<kalui::MultiStateLineEdit *>(watched)->setLineEditState(kalui::MultiStateLineEdit::NormalState);
        }
        if (watched == m_ui->m_lineEditGuidFilePath) {
            m_ui->m_labelHintAnswerGuidFilePath->clear();
            m_ui->m_lineEditGuidFilePath->setErrorState(false);
            m_ui->guidFilePathErrorFrame->hide();
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == m_ui->m_lineEditFilePath) {
            m_ui->m_labelHintFilePath->clear();
            m_ui->filePathErrorFrame->hide();
            m_ui->m_lineEditFilePath->setErrorState(false);
        } else if (watched == m_ui->m_lineEditGuidFilePath) {
            m_ui->m_labelHintAnswerGuidFilePath->clear();
            m_ui->guidFilePathErrorFrame->hide();
            m_ui->m_lineEditGuidFilePath->setErrorState(false);
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
