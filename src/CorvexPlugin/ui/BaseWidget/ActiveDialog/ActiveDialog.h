#pragma once

#include "controller/QuarnSecurity/QuestionInfo.h"
#include "ui/BaseWidget/BaseWidget.h"

#include <QString>
#include <QVector>

namespace Ui {
class ActiveDialog;
}

namespace kalui {
class MultiStateLineEdit;
}

namespace CorvexPlugin {

// Side panel of the discovery page's activation: the first admin password of factory-new devices (with the
// optional cloud service and its verification code), then, after the run, the way a forgotten password can be
// reset later (GUID files or security questions). It only collects and checks; the window starts the runs.
class ActiveDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit ActiveDialog(QWidget *parent = nullptr);
    ~ActiveDialog() override;

    QString getPassword() const;
    // Shown is true only while the cloud-service box is on screen; otherwise false, false and no code.
    void getTessioInfo(bool &shown, bool &checked, QString &code) const;
    void setTessioVisible(bool visible, bool checked);
    // Page 0 is the password page (emptied), page 1 the reset-method page.
    void setCurrentPage(int page);
    // Offers exactly the reset methods of the last run (e-mail is reserved and not offered).
    void setSecurityModes(bool guid, bool question, bool email);
    bool checkInput();

signals:
    void signalsActive();
    void signalExportGuiFile(QString folder, QString password);
    void signalSetQuestions(QVector<CorvexPlugin::QuestionInfo> questions, QString password);

public slots:
    void onConfirmButtonClicked();
    void onNewPasswordTextChanged(const QString &text);
    void onOpenUrl(const QString &link);
    void onTessioCheckedStateChanged(int state);
    void onSecurityModeChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initCloudWording();
    void initSecurityPage();
    static QString securityHint(bool guid, bool question);
    QList<QWidget *> tessioBlock() const;
    void showPasswordError(const QString &text);
    void showCodeError(kalui::MultiStateLineEdit *field, bool confirmation, const QString &text);
    bool isCodeField(QObject *watched) const;
    void confirmGuidExport();
    void confirmQuestions();
    void clearSecrets();

    Ui::ActiveDialog *m_ui;
};

} // namespace CorvexPlugin
