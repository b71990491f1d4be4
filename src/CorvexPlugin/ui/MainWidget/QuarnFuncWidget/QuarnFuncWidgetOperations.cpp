// The discovery page's operations on the ticked devices: activation, network changes of one or many devices,
// GUID-file export and security questions.
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"

#include "controller/QuarnActive/QuarnActiveThread.h"
#include "controller/QuarnCommon/QuarnDeviceCache.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"
#include "controller/QuarnModify/QuarnBatchPlan.h"
#include "controller/QuarnModify/QuarnModifyThread.h"
#include "controller/QuarnSecurity/QuarnGuidExporter.h"
#include "controller/QuarnSecurity/QuarnQuestionWriter.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Common/BatchRun.h"
#include "ui/Tips/TipDialogWithButtom.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/ShareTools.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace CorvexPlugin {

namespace {
const char *const kHintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
// Result kinds of the run signals that mean the device was not changed (4, the cloud service, comes after a
// change that succeeded).
constexpr int kActivateFailed = 0;
constexpr int kModifyFailed = 3;
// Files named one by one at the end of a GUID export (those that took a number first); the others are counted.
constexpr int kNamedGuidFiles = 3;
// Devices a GUID export passed over (not activated) named one by one; the others are counted.
constexpr int kNamedPassedOver = 5;

struct RunTally
{
    int succeeded = 0;
    int failed = 0;
};

QString activationKey(const QString &ip, const QString &serial)
{
    return ip + QLatin1Char('\n') + serial;
}

// The ticked devices a GUID export passed over because they are not activated: how many, and which.
QString notActivatedLine(const QStringList &devices)
{
    // A translatable list separator: the ideographic comma in Chinese.
    QString named = QStringList(devices.mid(0, kNamedPassedOver)).join(QuarnFuncWidget::tr(", "));
    if (devices.size() > kNamedPassedOver)
        named = QuarnFuncWidget::tr("%1 and %2 more").arg(named, QString::number(devices.size() - kNamedPassedOver));
    return QuarnFuncWidget::tr("Not activated, so not exported (%1): %2.").arg(QString::number(devices.size()), named);
}
} // namespace

void QuarnFuncWidget::runBusy(QThread *thread)
{
    // No Cancel: nothing stops a run half-way, and the spinner ignores Escape and close while it turns.
    BatchRun run(this, "runBusy", BatchRun::CancelButton::Hidden);
    run.endOn(thread, &QThread::finished);
    thread->start(QThread::InheritPriority);
    run.waitUnscripted();
    thread->wait();
}

void QuarnFuncWidget::active(QString password)
{
    runActivation(password, -1, QString());
}

void QuarnFuncWidget::activeDeviceAndSetTessio(const QString &password, int tessioValue, const QString &code)
{
    runActivation(password, tessioValue, code);
}

void QuarnFuncWidget::runActivation(const QString &password, int tessioValue, const QString &code)
{
    emit signalNeedCover();
    QuarnActiveThread thread;
    RunTally tally;
    CORVEX_CHECK_CONNECT(
        connect(&thread, &QuarnActiveThread::signalActiveResult, this, &QuarnFuncWidget::signalActiveResult));
    CORVEX_CHECK_CONNECT(connect(&thread, &QuarnActiveThread::signalActiveResult, this,
                                 [&tally](QString, int, int type) { tally.failed += type == kActivateFailed; }));
    CORVEX_CHECK_CONNECT(
        connect(&thread, &QuarnActiveThread::signalActiveSuccess, this, &QuarnFuncWidget::onActiveSuccess));
    CORVEX_CHECK_CONNECT(
        connect(&thread, &QuarnActiveThread::signalActiveSuccess, this, [&tally] { ++tally.succeeded; }));
    CORVEX_CHECK_CONNECT(
        connect(&thread, &QuarnActiveThread::signalActiveTaskFinished, this, &QuarnFuncWidget::onActiveFinished));
    int tasks = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!isChecked(row) || !m_model->isNotActivated(row))
            continue;
        QuarnActiveTaskInfo info;
        info.serial = quarnSerial(getDevice(row));
        info.ip = cellText(row, QuarnFuncModel::IpColumn);
        bool isNumber = false;
        info.port = cellText(row, QuarnFuncModel::PortColumn).trimmed().toInt(&isNumber);
        if (!isNumber)
            info.port = 0;
        info.password = password;
        info.tessioValue = tessioValue;
        info.verificationCode = code;
        thread.addActiveTaskInfo(info);
        m_activating[activationKey(info.ip, quarnShown(info.serial))].append(m_model->macKey(row));
        ++tasks;
    }
    runBusy(&thread);
    // The run's last reports are still queued to this page: count them before the tally goes.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_activating.clear();
    if (tasks == 0)
        tellRunResult(tr("No ticked device waits for activation."));
    else if (tally.failed == 0)
        tellRunResult(tr("Activation finished: %1 succeeded.").arg(tally.succeeded));
    else
        tellRunResult(tr("Activation finished: %1 succeeded, %2 failed. The failures are listed in the error list.")
                          .arg(tally.succeeded)
                          .arg(tally.failed));
}

void QuarnFuncWidget::onActiveSuccess(const QVariant &data)
{
    const QuarnOperateInfo info = data.value<QuarnOperateInfo>();
    const int row = info.operateKind == 1 && info.activeState == 1
        ? activatedRow(info.deviceInfo.ip, info.deviceInfo.serialNo)
        : -1;
    if (row >= 0) {
        m_deviceCache->setActivateState(m_model->macKey(row), 0);
        // Not picked again by a second activation before the device reports itself anew.
        m_model->markActivated(row, tr("Activated"));
    }
    evaluateTicks();
}

int QuarnFuncWidget::activatedRow(const QString &ip, const QString &serial) const
{
    const auto matches = [&](int row) {
        return row >= 0 && isChecked(row) && cellText(row, QuarnFuncModel::IpColumn) == ip
            && cellText(row, QuarnFuncModel::SerialColumn) == serial;
    };
    const auto run = m_activating.constFind(activationKey(ip, serial));
    if (run == m_activating.constEnd()) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (matches(row))
                return row;
        }
        return -1;
    }
    // Rows keep their order while a run lasts (new ones come last): the first of the run's rows that is still
    // there and ticked is the first in the table.
    for (const QString &key : *run) {
        const int row = m_model->rowOf(key);
        if (matches(row))
            return row;
    }
    return -1;
}

void QuarnFuncWidget::onActiveFinished()
{
    for (const QUARN_DEVICE_INFO_V40 &record : getCheckedDevices()) {
        if (record.notActivated == 0) {
            emit signalSetGuidAndQuestionWhenActive((record.resetModes & 0x04) != 0, (record.resetModes & 0x08) != 0,
                                                    false);
            return;
        }
    }
    emit siganlHideDialog();
}

void QuarnFuncWidget::modifyNetParam(const QuarnModifyTaskInfo &info)
{
    runModify({info}, 0, true);
}

void QuarnFuncWidget::runModify(const QVector<QuarnModifyTaskInfo> &requests, int refused, bool keepInCache)
{
    QuarnModifyThread thread;
    RunTally tally;
    tally.failed = refused;
    CORVEX_CHECK_CONNECT(
        connect(&thread, &QuarnModifyThread::signalModifyResult, this, &QuarnFuncWidget::signalModifyResult));
    CORVEX_CHECK_CONNECT(connect(&thread, &QuarnModifyThread::signalModifyResult, this,
                                 [&tally](QString, int, int type) { tally.failed += type == kModifyFailed; }));
    if (keepInCache)
        CORVEX_CHECK_CONNECT(
            connect(&thread, &QuarnModifyThread::signalModifySuccess, this, &QuarnFuncWidget::onModifySuccess));
    CORVEX_CHECK_CONNECT(
        connect(&thread, &QuarnModifyThread::signalModifySuccess, this, [&tally] { ++tally.succeeded; }));
    for (const QuarnModifyTaskInfo &request : requests)
        thread.addModifyTaskInfo(request);
    runBusy(&thread);
    // The run's last reports are still queued to this page: count them before the tally goes.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (tally.failed == 0)
        tellRunResult(tr("Network parameters modified: %1 succeeded.").arg(tally.succeeded));
    else
        tellRunResult(tr("Network parameters modified: %1 succeeded, %2 failed. The failures are listed in the error "
                         "list.")
                          .arg(tally.succeeded)
                          .arg(tally.failed));
}

void QuarnFuncWidget::tellRunResult(const QString &text)
{
    TipDialogWithButtom::showInfo(QLatin1String(kHintIcon), text, this);
}

void QuarnFuncWidget::onModifySuccess(const QVariant &data)
{
    const QuarnOperateInfo info = data.value<QuarnOperateInfo>();
    if (info.operateKind == 2)
        m_deviceCache->setNetParam(info.deviceInfo.spareText, info.netParam);
}

bool QuarnFuncWidget::modifyNetParam(const QString &password, const QString &startIp, const QString &mask,
                                     const QString &gateway, const int &port, const int &httpPort, bool staticIp)
{
    QuarnBatchValues values;
    values.password = password;
    values.startIp = startIp;
    values.mask = mask;
    values.gateway = gateway;
    values.port = port;
    values.httpPort = httpPort;
    values.staticIp = staticIp;
    QVector<QuarnModifyTaskInfo> requests;
    QVector<QuarnBatchFailure> failures;
    QString error;
    if (!QuarnBatchPlan::plan(values, getCheckedDevices(), *m_deviceCache, requests, failures, error)) {
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon), error, this);
        return false;
    }
    emit signalNeedCover();
    for (const QuarnBatchFailure &failure : failures)
        emit signalModifyResult(failure.ip, failure.port, kModifyFailed, 0, failure.error);
    runModify(requests, failures.size(), false);
    emit signalDisCover();
    return true;
}

QString QuarnFuncWidget::getNextIp(const QString &start, int index)
{
    QString address;
    return QuarnBatchPlan::nextIp(start, index, address) ? address : QString();
}

void QuarnFuncWidget::exportGuidFiles(const QString &folder, const QString &password)
{
    const QVector<QUARN_DEVICE_INFO_V40> devices = getCheckedDevices();
    m_exportNotice->hide();
    // The exporter lives on this thread; its results, emitted on the pool thread, reach the page queued.
    qRegisterMetaType<QuarnGuidExportResult>();
    auto *exporter = new QuarnGuidExporter;
    CORVEX_CHECK_CONNECT(connect(exporter, &QuarnGuidExporter::signalExportGuidFileResult, this,
                                 &QuarnFuncWidget::signalExportGuidFileResult));
    CORVEX_CHECK_CONNECT(
        connect(exporter, &QuarnGuidExporter::signalExportFinished, this, &QuarnFuncWidget::onGuidExportFinished));
    m_exports.start(this, [exporter, devices, folder, password](const JobCancel &) {
        exporter->run(devices, folder, password);
        exporter->deleteLater();
    });
}

// Says where the files went, and names those whose name has a number their device's name lacks.
void QuarnFuncWidget::onGuidExportFinished(const QuarnGuidExportResult &result)
{
    QStringList lines;
    if (result.failed == 0)
        lines << tr("GUID files exported to %1: %2 written.").arg(result.folder).arg(result.files.size());
    else
        lines << tr("GUID files exported to %1: %2 written, %3 failed. The failures are listed in the error list.")
                     .arg(result.folder)
                     .arg(result.files.size())
                     .arg(result.failed);
    if (!result.notActivated.isEmpty())
        lines << notActivatedLine(result.notActivated);
    QVector<QuarnExportFile::Written> files = result.files;
    std::stable_partition(files.begin(), files.end(),
                          [](const QuarnExportFile::Written &file) { return file.number > 0; });
    for (int i = 0; i < files.size() && i < kNamedGuidFiles; ++i) {
        const QuarnExportFile::Written &file = files.at(i);
        if (file.number == 0)
            lines << file.fileName();
        else
            lines << tr("%1: the name %2 was taken, so \"%3\" was added.")
                         .arg(file.fileName(), file.plainName(), file.suffix());
    }
    if (files.size() > kNamedGuidFiles)
        lines << tr("... and %1 more.").arg(files.size() - kNamedGuidFiles);
    m_exportNotice->setNotice(result.failed == 0);
    m_exportNotice->setText(lines.join(QLatin1Char('\n')));
    m_exportNotice->show();
}

void QuarnFuncWidget::waitForExports()
{
    m_exports.wait();
}

void QuarnFuncWidget::setSecurityQuestions(const QVector<QuestionInfo> &questions, const QString &password)
{
    const QVector<QUARN_DEVICE_INFO_V40> devices = getCheckedDevices();
    QuarnQuestionWriter writer;
    CORVEX_CHECK_CONNECT(connect(&writer, &QuarnQuestionWriter::signalExportGuidFileResult, this,
                                 &QuarnFuncWidget::signalExportGuidFileResult));
    BatchRun run(this, "setSecurityQuestions", BatchRun::CancelButton::Hidden);
    run.runWork<void>([&writer, &devices, &questions, &password] { writer.run(devices, questions, password); });
}

} // namespace CorvexPlugin
