#pragma once

#include "Quarn.h"

#include <QByteArray>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>

#include <deque>

Q_DECLARE_METATYPE(QUARN_DEVICE_INFO_V40)

namespace CorvexPlugin {

// The one way into the LAN discovery library: starts and stops discovery, turns the library's reports into
// signals carrying a copy of the record, and forwards every request. Each owner has its own handler; only one of
// them starts discovery. Reports are emitted on the handler's own thread, in order, at most kReportsPerTurn per
// turn of its event loop: a whole network reported gone at once never holds the window longer than that.
class QuarnHandler : public QObject
{
    Q_OBJECT

public:
    QuarnHandler();
    ~QuarnHandler() override;

    // Registers QUARN_DEVICE_INFO_V40 under that name for queued signals; safe to call repeatedly.
    static void registerMetaTypes();

    bool start();
    bool stop();
    bool sendInquiry();
    // Also drops exactly the reports gathered before it that are not emitted yet; reports gathered after it all
    // come.
    bool clearup();
    // How many devices the library knows at once (read when discovery starts); a new device past them is not
    // reported until one it knows has gone.
    static int deviceLimit();

    // Texts are 8-bit already (the callers convert them); true when the library returned 1 or more. The serial
    // number or MAC goes out exactly as given, the bytes discovery received (quarnSerial, quarnMacBytes): one that
    // cannot (empty, or holding a zero byte) is refused with QUARN_ERROR_NO_DEVICE and nothing is sent.
    bool activateDevice(const QByteArray &serial, const char *password);
    bool modifyDeviceNetParamV40(const QByteArray &mac, const char *password, QuarnNetParam *param, char *reply,
                                 int size);
    bool resetPasswdV40(const QByteArray &serial, QuarnResetParam *param, char *reply256);
    bool resetDefaultPasswd(const QByteArray &serial, const char *securityCode);
    bool getDeviceConfig(const QByteArray &serial, int type, void *input, int inputSize, void *output, int outputSize);
    bool setDeviceConfig(const QByteArray &serial, int command, void *input, int inputSize, void *output,
                         int outputSize);
    // Cloud-service commands 8 and 9: build their blocks; true only when the library returned exactly 1. A text
    // that does not fit its field is refused (last error QUARN_ERROR_PARAMETER), never cut.
    bool setTessioEnable(const QByteArray &serial, int value, const QString &password, char *reply128);
    bool setTessioVerificationCode(const QByteArray &serial, const QString &code, const QString &password,
                                   char *reply128);

    // Command 9 with the code (when there is one), then command 8 with the value; stops at the first failure.
    bool switchTessio(const QByteArray &serial, int value, const QString &code, const QString &password);

    // The library's error for the last failed call on this thread (or the handler's own refusal before a call).
    int getLastError();

    // Runs on the library's thread: keeps a copy of an accepted report for the handler's thread.
    static void deviceFindCallback(const QUARN_DEVICE_INFO_V40 *record, void *user);
    static constexpr int kReportsPerTurn = 1024;

signals:
    void signalDeviceOnline(QUARN_DEVICE_INFO_V40 record);
    void signalDeviceOffline(QUARN_DEVICE_INFO_V40 record);
    void signalDeviceUpdate(QUARN_DEVICE_INFO_V40 record);

private:
    void queueReport(const QUARN_DEVICE_INFO_V40 &record);
    // Emits the next reports; asks for another turn while more wait.
    void deliverReports();

    bool m_started = false;
    QMutex m_reportsMutex;
    std::deque<QUARN_DEVICE_INFO_V40> m_reports;
};

} // namespace CorvexPlugin
