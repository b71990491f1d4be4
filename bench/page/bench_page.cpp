// The batch operation page with 1,000 simulated devices (replies held 20 ms):
// - time set: all ticked, a time-set run with 64 workers, total time against the ideal and the longest stall of
//   the GUI event loop;
// - large page: the same run on pages of 1,000, 10,000 and 50,000 rows whose other rows come after the batch rows;
// - load and add: the start-up load of 10,000 and 50,000 stored devices (time, stall, heap bytes per row) and an
//   offline add of as many devices to an empty table, then the deletion of them all.
// Each case is one function; main runs them in order.
#include "PageBench.h"

#include "controller/BatchControl/SchoolTimeTask.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/ModalAnswer.h"

#include "PanelOpenBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace CorvexPlugin;
using namespace PageBenchSupport;

namespace {

constexpr int DeviceCount = 1000;
constexpr int Workers = 64;

void tickFirst(DeviceListModel *model, int count)
{
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, DeviceListModel::CheckColumn), row < count ? Qt::Checked : Qt::Unchecked,
                       Qt::CheckStateRole);
}

int succeededRows(const DeviceListModel *model)
{
    int succeeded = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        succeeded +=
            model->index(row, DeviceListModel::DeviceStatusColumn).data(DeviceListModel::StatusCodeRole).toInt()
            == CorvexWidget::StateSucceeded;
    return succeeded;
}

struct RunFigures
{
    double seconds = 0;
    qint64 stallMs = 0;
    int succeeded = 0;
};

// A time-set run over the first DeviceCount rows of the page.
RunFigures timeSetRun(PageBench &bench, CorvexWidget &page)
{
    tickFirst(page.deviceModel(), DeviceCount);
    QElapsedTimer clock;
    bench.watch().start();
    clock.start();
    page.schoolTime();
    RunFigures figures;
    figures.seconds = secondsSince(clock);
    figures.stallMs = bench.watch().stop();
    figures.succeeded = succeededRows(page.deviceModel());
    return figures;
}

void timeSet(PageBench &bench)
{
    // One task alone, for the ideal.
    QElapsedTimer clock;
    clock.start();
    constexpr int Rounds = 20;
    for (int i = 0; i < Rounds; ++i) {
        SchoolTimeTask task;
        task.setDeviceInfo(bench.simulated().at(i));
        task.execute();
    }
    const double singleMs = secondsSince(clock) * 1000 / Rounds;

    bench.store({});
    CorvexWidget page;
    page.onInitModel();
    page.importDevice(bench.simulated());
    const RunFigures run = timeSetRun(bench, page);
    const double idealMs = DeviceCount / double(Workers) * singleMs;
    std::printf("time set, %d devices, %d workers: %.0f ms (ideal %.0f ms, %.2fx), %d succeeded, "
                "longest GUI stall %lld ms\n",
                DeviceCount, Workers, run.seconds * 1000, idealMs, run.seconds * 1000 / idealMs, run.succeeded,
                static_cast<long long>(run.stallMs));
}

void largePage(PageBench &bench)
{
    double firstSeconds = 0;
    for (int rows : {1000, 10000, 50000}) {
        bench.store(bench.simulated() + idleRecords(rows - DeviceCount));
        CorvexWidget page;
        page.onInitModel();
        const RunFigures run = timeSetRun(bench, page);
        if (firstSeconds == 0)
            firstSeconds = run.seconds;
        std::printf("large page: rows=%d batch_s=%.2f ratio_to_1000=%.2f longest_stall_ms=%lld succeeded=%d\n",
                    page.deviceModel()->rowCount(), run.seconds, run.seconds / firstSeconds,
                    static_cast<long long>(run.stallMs), run.succeeded);
        std::fflush(stdout);
    }
}

void loadAndAdd(PageBench &bench)
{
    double firstLoad = 0;
    for (int rows : {10000, 50000}) {
        bench.store(idleRecords(rows));
        CorvexWidget page;
        const qint64 heapBefore = heapBytes();
        QElapsedTimer clock;
        bench.watch().start();
        clock.start();
        page.onInitModel();
        const double seconds = secondsSince(clock);
        const qint64 stall = bench.watch().stop();
        const int loaded = page.deviceModel()->rowCount();
        const qint64 bytesPerRow = (heapBytes() - heapBefore) / qMax(1, loaded);
        if (firstLoad == 0)
            firstLoad = seconds;
        std::printf("load: rows=%d s=%.2f longest_stall_ms=%lld bytes_per_row=%lld ratio_to_10000=%.2f\n", loaded,
                    seconds, static_cast<long long>(stall), static_cast<long long>(bytesPerRow), seconds / firstLoad);
        if (rows == 10000)
            std::printf("start-up load of %d stored devices: %.0f ms, longest GUI stall %lld ms\n", loaded,
                        seconds * 1000, static_cast<long long>(stall));
        std::fflush(stdout);
    }
    double firstAdd = 0;
    for (int rows : {10000, 50000}) {
        bench.store({});
        CorvexWidget page;
        page.onInitModel();
        const QVector<DeviceInfo> devices = idleRecords(rows);
        QElapsedTimer clock;
        bench.watch().start();
        clock.start();
        page.importDevice(devices);
        const double seconds = secondsSince(clock);
        const qint64 stall = bench.watch().stop();
        if (firstAdd == 0)
            firstAdd = seconds;
        std::printf("add: rows=%d s=%.2f longest_stall_ms=%lld ratio_to_10000=%.2f\n", page.deviceModel()->rowCount(),
                    seconds, static_cast<long long>(stall), seconds / firstAdd);
        std::fflush(stdout);

        // Then every row deleted.
        tickFirst(page.deviceModel(), rows);
        bench.watch().start();
        clock.restart();
        page.deleteDevice();
        const double deleteSeconds = secondsSince(clock);
        const qint64 deleteStall = bench.watch().stop();
        std::printf("delete: rows=%d s=%.2f longest_stall_ms=%lld left=%d\n", rows, deleteSeconds,
                    static_cast<long long>(deleteStall), page.deviceModel()->rowCount());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "3000");
    QApplication app(argc, argv);
    kalui::SetModalAnswerFunction(
        [](QDialog *dialog) { return qobject_cast<kalui::ChaseImageDialog *>(dialog) ? dialog->exec() : 1; });
    {
        PageBench bench;
        if (!bench.start(DeviceCount))
            return 1;
        timeSet(bench);
        largePage(bench);
        loadAndAdd(bench);
    }
    // The panel cases bring their own fleet and window.
    benchPanelOpen();
    benchRangeAddConfirm();
    return 0;
}
