#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include <QByteArray>
#include <QString>

namespace Ui {
class RestorePasswordDialog;
}

namespace CorvexPlugin {

class QuarnHandler;

// Side panel that restores the default password of one discovered device with its security code. It reports the
// outcome by signal; the main window closes it and shows the result (with failureText() under the message).
class RestorePasswordDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit RestorePasswordDialog(QWidget *parent = nullptr);
    ~RestorePasswordDialog() override;

    // The bytes of the device's discovery record (quarnSerial), named exactly by the request.
    void setDeviceSerial(const QByteArray &serial);
    QString deviceSerial() const;
    // The library's code of the last failed restore (0 after a success) and its error text.
    int lastError() const { return m_lastError; }
    QString failureText() const;

signals:
    void signalRestorePasswordSuccess();
    void signalRestorePasswordFailed();

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onRestorePassword();
    void onClearWarningInfo();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void showHint(const QString &text);

    Ui::RestorePasswordDialog *m_ui;
    QuarnHandler *m_handler;
    QByteArray m_serial;
    int m_lastError = 0;
};

} // namespace CorvexPlugin
