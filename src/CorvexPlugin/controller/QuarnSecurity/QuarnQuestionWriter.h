#pragma once

#include "QuestionInfo.h"

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"

#include <QObject>

namespace CorvexPlugin {

// Writes security questions to devices (command 7), one device after another with a handler of its own, on the
// thread that calls run() (a worker, so a slow device never freezes the window).
class QuarnQuestionWriter : public QObject
{
    Q_OBJECT

public:
    void run(const QVector<QUARN_DEVICE_INFO_V40> &devices, const QVector<QuestionInfo> &questions,
             const QString &password);

    // The command-7 block; false when an answer or the password does not fit its field (refused, never cut).
    static bool buildBlock(const QVector<QuestionInfo> &questions, const QString &password,
                           QuarnSecurityQuestionParam &block);

signals:
    // Failures only: type 2, chanNo 0, ret the library's error.
    void signalExportGuidFileResult(QString ip, int port, int type, int chanNo, int ret);
    void signalFinished();
};

} // namespace CorvexPlugin
