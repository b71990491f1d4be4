#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include "controller/QuarnHandler/QuarnPasswordReset.h"

#include "kalui/QtQrEncode.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

class QLabel;

namespace Ui {
class ResetPasswordDialog;
}

namespace kalui {
class MultiStateLineEdit;
}

namespace CorvexPlugin {

class ResetRequestBlock;
class TipMessageItem;

// Side panel that resets the forgotten admin password of one discovered device, proven by a key from the maker
// (typed or as a key file), by the GUID file of the activation or by the answers to the security questions.
// The main window closes it on signalResetPsw(); the result box opens after that signal.
class ResetPasswordDialog : public BaseWidget
{
    Q_OBJECT

public:
    enum SecurityMode { KeyMode = 0, GuidMode = 1, QuestionMode = 2 };

    explicit ResetPasswordDialog(QWidget *parent = nullptr);
    ~ResetPasswordDialog() override;

    // serial: the bytes of the device's discovery record (quarnSerial), named exactly by every request.
    void setDeviceInfo(const QByteArray &serial, bool keyMode, bool sync, bool guid, bool question, bool resetBit1,
                       bool extraFlag, int extraValue, char passwordMode, const QString &userName);
    void clearInput();

    // What the last reset attempt gave: success, the library's code (0 after a success) and the text shown.
    bool lastResetSucceeded() const { return m_lastSucceeded; }
    int lastError() const { return m_lastError; }
    QString lastResultText() const { return m_lastResultText; }
    // The text of the key request last shown as QR code (empty when none).
    QString keyRequestText() const { return m_qrEncoder.string(); }
    QString deviceSerial() const;
    int questionStatus() const { return m_questionStatus; }

signals:
    void signalResetPsw();

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onSecurityModeChanged(int index);
    void onMaualAutoChanged();
    void onExportFile();
    void onImportFile();
    void onNewPasswordTextChanged(const QString &text);
    void onClearWarningInfo();
    void onClearFilePathError();
    void onGuidNewPasswordTextChangedPasswordFrame(const QString &text);
    void onQuestionResetPasswordTextChanged(const QString &text);
    void onResetPassword();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    // One page's new-password block.
    struct PasswordBlock
    {
        kalui::MultiStateLineEdit *edit;
        QLabel *hint;
        TipMessageItem *tip;
        kalui::MultiStateLineEdit *confirm;
        QLabel *confirmHint;
        TipMessageItem *confirmTip;
        QLabel *word;
        QLabel *segments[3];
    };

    PasswordBlock keyBlock() const;
    PasswordBlock guidBlock() const;
    PasswordBlock questionBlock() const;
    int currentMode() const;
    void setEntry(bool offered, int mode, const QString &text);
    void initKeyPage();
    void initGuidPage();
    void initQuestionPage();
    void resetBlock(const PasswordBlock &block);
    void rateStrength(const PasswordBlock &block, const QString &text);
    void fetchQuestions();
    void fillQuestionBox(int box, const QList<int> &numbers, int index);
    // Fetches a key request and shows it as a QR code; on failure the code goes and the tip line says why.
    void showQrCode();
    void drawQrCode(const QString &request);
    void keyRequestFailed(const QString &failure);
    // The tip line under the key request's code and export: a problem, or a notice of what was done.
    void showKeyRequestTip(const QString &text, bool notice = false);
    void report(kalui::MultiStateLineEdit *field, TipMessageItem *tip, QLabel *hint, const QString &text, bool focus);
    bool checkNewPassword(const PasswordBlock &block, const QString &password, const QString &confirmation,
                          bool strictTexts);
    bool keyReset();
    bool guidReset();
    bool questionReset();
    void send(ResetRequestBlock &block);
    QString userName() const;
    QString complexityText() const;

    Ui::ResetPasswordDialog *m_ui;
    QuarnPasswordReset m_reset;
    kalui::QtQrEncode m_qrEncoder;
    QPixmap m_hintImage;
    int m_questionStatus = 0;
    QList<int> m_setQuestions;
    QMap<int, QString> m_questionTexts;
    bool m_questionsNeeded = false;
    bool m_keyMode = true;
    bool m_sync = false;
    bool m_guid = false;
    bool m_question = false;
    bool m_resetBit1 = false;
    bool m_extraFlag = false;
    int m_extraValue = 0;
    bool m_strict = false;
    QString m_userName;
    bool m_lastSucceeded = false;
    int m_lastError = 0;
    QString m_lastResultText;
};

} // namespace CorvexPlugin
