// Prints: the time until every device of a 1,000-device simulated fleet has been reported (first start, and a
// refresh after forgetting them), the table model's and the discovery page's cost per report with 1,000 rows
// (the page with ten ticked rows, so that every report also re-evaluates its tool bar), the shown page under a
// flood of 5,000 and 50,000 distinct announces from one peer at 50,000 in 30 s, and the same page letting go of
// 20,000 devices that say goodbye and of 50,000 that the library drops at once, a flood of 200,000 forged devices
// against the page's bound, and goodbyes of every other device of a large list (through the page's slots at once,
// and from the peer at the flood's rate), an activation run over a large ticked page, and what deciding where a
// request may go costs the library with many devices known, and the trust table alone at the default bound under
// 150,000 announces a second (with room, one serial and MAC sprayed with new keys, a new device in every announce, the
// two by turns, and new devices carrying keys a spray lost).
// Loopback only.
#include "../page/PageBench.h"
#include "PeakMemory.h"
#include "QuarnFloodPeer.h"
#include "Simulator.h"
#include "areas/discovery/DiscoveryArea.h"

#include "Quarn.h"
#include "QuarnTrust.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "kalui/ModalAnswer.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"

#include "PeakMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

namespace {

std::atomic<int> g_new{0};
std::vector<QUARN_DEVICE_INFO_V40> g_records;
std::mutex g_mutex;

void onReport(const QUARN_DEVICE_INFO_V40 *record, void *)
{
    if (record->resultKind != 1 && record->resultKind != 4)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_records.push_back(*record);
    ++g_new;
}

double waitForAll(int devices, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (g_new < devices && timer.elapsed() < limitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return g_new >= devices ? timer.nsecsElapsed() / 1e6 : -1;
}

// The page's own slots, as the library's reports reach them on the window's thread.
void benchPage(const std::vector<QUARN_DEVICE_INFO_V40> &records)
{
    CorvexPlugin::QuarnFuncWidget page;
    QElapsedTimer timer;
    timer.start();
    double worst = 0;
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        QElapsedTimer one;
        one.start();
        QMetaObject::invokeMethod(&page, "onDeviceLogin", Q_ARG(QUARN_DEVICE_INFO_V40, record));
        worst = std::max(worst, one.nsecsElapsed() / 1e6);
    }
    // The rows follow between turns of the event loop.
    while (page.model()->rowCount() < int(records.size()) && timer.elapsed() < 60000) {
        QElapsedTimer one;
        one.start();
        QCoreApplication::processEvents();
        worst = std::max(worst, one.nsecsElapsed() / 1e6);
    }
    const double fill = timer.nsecsElapsed() / 1e6;
    std::printf("page: %d rows listed in %.1f ms, %.3f ms per report at worst\n", page.model()->rowCount(), fill,
                worst);
    for (int row = 0; row < std::min(10, page.model()->rowCount()); ++row)
        page.model()->setData(page.model()->index(row * 97 % page.model()->rowCount(), 0), Qt::Checked,
                              Qt::CheckStateRole);
    worst = 0;
    timer.restart();
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        QUARN_DEVICE_INFO_V40 changed = record;
        changed.notActivated = 1; // rewrites the activation cell, which re-evaluates the tool bar
        QElapsedTimer one;
        one.start();
        QMetaObject::invokeMethod(&page, "onDeviceUpdate", Q_ARG(QUARN_DEVICE_INFO_V40, changed));
        worst = std::max(worst, one.nsecsElapsed() / 1e6);
    }
    const double update = timer.nsecsElapsed() / 1e6;
    std::printf("page: update per report with %d rows and 10 ticked %.3f ms on average, %.3f ms at worst\n",
                page.model()->rowCount(), update / std::max<size_t>(1, records.size()), worst);
}

double residentMb()
{
    const qint64 kib = PeakMemory::residentKib();
    return kib < 0 ? -1 : kib / 1024.0;
}

// CPU seconds the calling thread has used: the window's own work, whatever else the machine runs.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Heap bytes in use, the large blocks the allocator maps on their own included.
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

constexpr int kPerSecond = 50000 / 30;

// One run of the window's event loop until a condition holds: how long it took, the longest stall, the window's
// CPU time, and where the longest gap between two polls fell (the time and the rows listed by then).
struct LoopRun
{
    double seconds = 0;
    qint64 stall = 0;
    double cpu = 0;
    double worstAt = 0;
    int worstRows = 0;
};

LoopRun runUntil(CorvexPlugin::QuarnFuncWidget &page, const std::function<bool()> &done, qint64 limitMs,
                 const std::function<void()> &begin = nullptr)
{
    PageBenchSupport::StallWatch watch;
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    qint64 lastPoll = 0;
    qint64 worstGap = 0;
    LoopRun run;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now - lastPoll > worstGap) {
            worstGap = now - lastPoll;
            run.worstAt = double(now) / 1000;
            run.worstRows = page.model()->rowCount();
        }
        lastPoll = now;
        if (done() || now > limitMs)
            loop.quit();
    });
    const double cpuBefore = threadCpuSeconds();
    watch.start();
    clock.start();
    if (begin)
        begin();
    poll.start();
    loop.exec();
    run.seconds = PageBenchSupport::secondsSince(clock);
    run.stall = watch.stop();
    run.cpu = threadCpuSeconds() - cpuBefore;
    return run;
}

// The shown page with discovery aimed at the peer; false (said on stderr) when it cannot start.
bool startPage(CorvexPlugin::QuarnFuncWidget &page, QuarnFloodPeer &peer, const char *what)
{
    if (!peer.open()) {
        std::fprintf(stderr, "%s: no loopback port\n", what);
        return false;
    }
    qputenv("CORVEX_QUARN_TARGETS", ("127.0.0.1:" + std::to_string(peer.port())).c_str());
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "6000000");
    page.resize(1400, 800);
    page.show();
    QCoreApplication::processEvents();
    if (!page.start()) {
        std::fprintf(stderr, "%s: discovery did not start\n", what);
        return false;
    }
    return true;
}

// Lists a flood of `devices` announces from the peer on the page.
LoopRun listFlood(CorvexPlugin::QuarnFuncWidget &page, QuarnFloodPeer &peer, int devices)
{
    const qint64 limitMs = qint64(devices) * 1000 / kPerSecond * 3 + 20000;
    return runUntil(
        page, [&] { return page.model()->rowCount() >= devices; }, limitMs, [&] { peer.start(devices, kPerSecond); });
}

// One peer announces distinct devices at 50,000 in 30 s to the shown page's discovery; the page is done when every
// announce is a row. The library forgets the devices afterwards, so that the next flood is new to it.
void benchFlood(int announces)
{
    const double heapBefore = heapBytes();
    {
        QuarnFloodPeer peer;
        CorvexPlugin::QuarnFuncWidget page;
        if (!startPage(page, peer, "flood"))
            return;
        const LoopRun run = listFlood(page, peer, announces);
        const int sent = peer.wait();
        const double perAnnounce = (heapBytes() - heapBefore) / std::max(1, sent);
        std::printf("flood: announces=%d s=%.2f listed=%d longest_stall_ms=%lld rss_mb=%.0f bytes_per_announce=%.0f "
                    "send_s=%.2f sent=%d window_cpu_s=%.2f stall_at_s=%.2f stall_rows=%d\n",
                    announces, run.seconds, page.model()->rowCount(), static_cast<long long>(run.stall), residentMb(),
                    perAnnounce, peer.sendingSeconds(), sent, run.cpu, run.worstAt, run.worstRows);
        std::fflush(stdout);
        page.stop();
    }
    QUARN_Clearup();
}

// A hostile host forges 200,000 distinct devices at 10,000 a second: the page lists as many as it holds and says
// it is full; the memory stays bounded. Done when the peer has sent them all and the page has caught up.
void benchCap()
{
    constexpr int kForged = 200000;
    const double heapBefore = heapBytes();
    {
        QuarnFloodPeer peer;
        CorvexPlugin::QuarnFuncWidget page;
        if (!startPage(page, peer, "cap"))
            return;
        QElapsedTimer quiet;
        int rows = -1;
        const LoopRun run = runUntil(
            page,
            [&] {
                // Caught up: the peer is done and no row came for half a second.
                if (page.model()->rowCount() != rows || !peer.finished()) {
                    rows = page.model()->rowCount();
                    quiet.restart();
                }
                return quiet.elapsed() > 500;
            },
            120000,
            [&] {
                quiet.start();
                peer.start(kForged, 10000);
            });
        const int sent = peer.wait();
        auto *notice = page.findChild<QWidget *>(QStringLiteral("deviceLimitNotice"));
        std::printf("cap: announces=%d sent=%d s=%.2f listed=%d notice=%s longest_stall_ms=%lld rss_mb=%.0f "
                    "heap_mb=%.0f\n",
                    kForged, sent, run.seconds, page.model()->rowCount(), notice && notice->isVisible() ? "yes" : "no",
                    static_cast<long long>(run.stall), residentMb(), (heapBytes() - heapBefore) / 1e6);
        std::fflush(stdout);
        page.stop();
    }
    QUARN_Clearup();
}

enum class Removal { Goodbyes, Expiry, Scattered };

// Whether the rows left are exactly devices first, first + 2, first + 4 ... in that order.
const char *rowsLeft(const CorvexPlugin::QuarnFuncModel &model, int first)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.macKey(row) != QString::fromStdString(QuarnFloodPeer::macOf(first + 2 * row)))
            return "wrong";
    }
    return "right";
}

// Lists `devices` from a flood, then takes them away: all by the peer's goodbyes at the flood's rate, or all by
// the library's expiry at once (discovery started again with an offline time the devices have already passed), or
// every other one (the even ones) by goodbyes at the flood's rate. Done when no row that goes is left, or after
// twice the listing time and a minute at most.
void benchRemoval(int devices, Removal removal)
{
    const char *what = removal == Removal::Goodbyes ? "goodbyes" : removal == Removal::Expiry ? "expiry" : "scattered";
    const int going = removal == Removal::Scattered ? (devices + 1) / 2 : devices;
    {
        QuarnFloodPeer peer;
        CorvexPlugin::QuarnFuncWidget page;
        if (!startPage(page, peer, what))
            return;
        const LoopRun listing = listFlood(page, peer, devices);
        peer.wait();
        const int listed = page.model()->rowCount();
        const qint64 limitMs = qint64(listing.seconds * 2000) + 60000;
        std::function<void()> begin = [&] {
            peer.startGoodbyes(devices, kPerSecond, removal == Removal::Scattered ? 2 : 1);
        };
        if (removal == Removal::Expiry) {
            page.stop();
            qputenv("CORVEX_QUARN_INQUIRY_MS", "1000");
            qputenv("CORVEX_QUARN_OFFLINE_MS", "1000");
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 1200)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            begin = [&] { page.start(); };
        }
        const int keep = std::max(0, listed - going);
        const LoopRun gone = runUntil(
            page, [&] { return page.model()->rowCount() <= keep; }, limitMs, begin);
        const int left = page.model()->rowCount() - keep;
        std::printf("%s: devices=%d gone=%d s=%.2f longest_stall_ms=%lld left=%d rows_left=%s listed=%d list_s=%.2f "
                    "list_stall_ms=%lld send_s=%.2f window_cpu_s=%.2f stall_at_s=%.2f stall_rows=%d rss_mb=%.0f\n",
                    what, devices, going, gone.seconds, static_cast<long long>(gone.stall), left,
                    rowsLeft(*page.model(), 1), listed, listing.seconds, static_cast<long long>(listing.stall),
                    removal == Removal::Expiry ? 0.0 : peer.sendingSeconds(), gone.cpu, gone.worstAt, gone.worstRows,
                    residentMb());
        std::fflush(stdout);
        peer.wait();
        page.stop();
    }
    QUARN_Clearup();
}

// Hands the page's slot devices first, first + step ... below end, as the handler delivers reports: at most
// kReportsPerTurn a turn of the event loop. Runs while the returned timer lives.
std::unique_ptr<QTimer> deliverInTurns(CorvexPlugin::QuarnFuncWidget &page, const char *slot, int first, int step,
                                       int end)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QTimer *turns = timer.get();
    QObject::connect(turns, &QTimer::timeout, [&page, slot, step, end, turns, next = first]() mutable {
        for (int n = 0; n < CorvexPlugin::QuarnHandler::kReportsPerTurn && next < end; ++n, next += step)
            QMetaObject::invokeMethod(&page, slot, Q_ARG(QUARN_DEVICE_INFO_V40, QuarnFloodPeer::device(next)));
        if (next >= end)
            turns->stop();
    });
    timer->start();
    return timer;
}

// Shows the page and lists devices 0 to rows - 1 on it as the handler delivers them.
void showWithRows(CorvexPlugin::QuarnFuncWidget &page, int rows)
{
    page.resize(1400, 800);
    page.show();
    QCoreApplication::processEvents();
    std::unique_ptr<QTimer> turns;
    runUntil(
        page, [&] { return page.model()->rowCount() >= rows; }, 120000,
        [&] { turns = deliverInTurns(page, "onDeviceLogin", 0, 1, rows); });
}

// The page alone, without the network: `rows` devices listed, then every other one (the even ones) reported gone
// at once, delivered as the handler delivers them; done when they are all gone.
void benchScatteredAtOnce(int rows)
{
    CorvexPlugin::QuarnFuncWidget page;
    showWithRows(page, rows);
    const int listed = page.model()->rowCount();
    std::unique_ptr<QTimer> turns;
    const LoopRun gone = runUntil(
        page, [&] { return page.model()->rowCount() <= listed / 2; }, 120000,
        [&] { turns = deliverInTurns(page, "onDeviceLogout", 0, 2, rows); });
    std::printf("scattered_at_once: rows=%d gone=%d s=%.2f longest_stall_ms=%lld rows_left=%s window_cpu_s=%.2f\n",
                listed, listed - page.model()->rowCount(), gone.seconds, static_cast<long long>(gone.stall),
                rowsLeft(*page.model(), 1), gone.cpu);
    std::fflush(stdout);
}

// Sends fn(n) for n in [0, count) from the calling thread, perSecond of them a second; the number sent.
int sendPaced(int count, int perSecond, const std::function<bool(int)> &fn)
{
    const auto begin = std::chrono::steady_clock::now();
    int sent = 0;
    for (int n = 0; n < count; ++n) {
        const auto due = begin + std::chrono::microseconds(int64_t(n) * 1000000 / perSecond);
        if (due > std::chrono::steady_clock::now())
            std::this_thread::sleep_until(due);
        sent += fn(n) ? 1 : 0;
    }
    return sent;
}

double percentile(std::vector<double> values, double part)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(part * double(values.size())))];
}

// 2,000 devices listed, then for 10 s one listed device says goodbye and one new device announces itself every
// 50 ms (20 of each a second): the wait of each new device from its announce to its row (median and max), how many
// were listed while the goodbyes still came, and the rows at the end (2,000 again once all new ones are listed).
void benchChurn()
{
    constexpr int kListed = 2000;
    constexpr int kChurn = 200;
    constexpr int kRate = 20;
    constexpr int kFirstNew = 1000000;
    QuarnFloodPeer peer;
    CorvexPlugin::QuarnFuncWidget page;
    if (!startPage(page, peer, "churn"))
        return;
    listFlood(page, peer, kListed);
    peer.wait();
    const int listed = page.model()->rowCount();
    QElapsedTimer clock;
    clock.start();
    std::vector<std::atomic<qint64>> sentAt(kChurn);
    for (auto &at : sentAt)
        at = -1;
    std::vector<double> waits;
    std::atomic<bool> churning{true};
    int listedWhileChurning = 0;
    QHash<QString, int> newIndex;
    for (int n = 0; n < kChurn; ++n)
        newIndex.insert(QString::fromStdString(QuarnFloodPeer::macOf(kFirstNew + n)), n);
    const QMetaObject::Connection rows = QObject::connect(
        page.model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
            for (int row = first; row <= last; ++row) {
                const auto found = newIndex.constFind(page.model()->macKey(row));
                if (found == newIndex.constEnd() || sentAt[size_t(*found)] < 0)
                    continue;
                waits.push_back(double(clock.nsecsElapsed() - sentAt[size_t(*found)]) / 1e6);
                listedWhileChurning += churning ? 1 : 0;
            }
        });
    std::thread churn([&] {
        sendPaced(kChurn, kRate, [&](int n) {
            const bool gone = peer.announce(QuarnFloodPeer::device(n), true);
            sentAt[size_t(n)] = clock.nsecsElapsed();
            return peer.announce(QuarnFloodPeer::device(kFirstNew + n)) && gone;
        });
        churning = false;
    });
    const LoopRun run = runUntil(
        page, [&] { return !churning && int(waits.size()) >= kChurn; }, 30000);
    churn.join();
    QObject::disconnect(rows);
    std::printf("churn: listed=%d goodbyes=%d new=%d s=%.2f new_listed=%d new_listed_while_churning=%d "
                "wait_median_ms=%.0f wait_p90_ms=%.0f wait_max_ms=%.0f rows=%d longest_stall_ms=%lld "
                "window_cpu_s=%.2f\n",
                listed, kChurn, kChurn, run.seconds, int(waits.size()), listedWhileChurning, percentile(waits, 0.5),
                percentile(waits, 0.9), waits.empty() ? -1.0 : *std::max_element(waits.begin(), waits.end()),
                page.model()->rowCount(), static_cast<long long>(run.stall), run.cpu);
    std::fflush(stdout);
    page.stop();
    QUARN_Clearup();
}

// Runs the loop until no row of the page has changed for quietMs, or until done.
LoopRun runUntilQuiet(CorvexPlugin::QuarnFuncWidget &page, const std::function<bool()> &done, qint64 quietMs,
                      qint64 limitMs)
{
    QElapsedTimer quiet;
    quiet.start();
    int rows = page.model()->rowCount();
    return runUntil(
        page,
        [&] {
            if (page.model()->rowCount() != rows) {
                rows = page.model()->rowCount();
                quiet.restart();
            }
            return done() || quiet.elapsed() > quietMs;
        },
        limitMs);
}

// With the library's bound at 1,000, 1,000 devices are listed; each then sends a changed record with acceptance
// value 2 and says goodbye (or goes quiet: discovery starts again with an offline time they have all passed, and
// the library lets them expire). Every row left then is a ghost: the library knows none of these devices. After the
// goodbyes, 1,000 new devices announce themselves: with ghosts the list is full and they are not listed.
void benchGhosts(bool goodbyes)
{
    constexpr int kDevices = 1000;
    constexpr int kNew = 10000;
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(kDevices));
    {
        QuarnFloodPeer peer;
        CorvexPlugin::QuarnFuncWidget page;
        if (!startPage(page, peer, "ghost"))
            return;
        QElapsedTimer clock;
        clock.start();
        listFlood(page, peer, kDevices);
        peer.wait();
        const int listed = page.model()->rowCount();
        sendPaced(kDevices, 10000, [&peer](int i) {
            QUARN_DEVICE_INFO_V40 record = QuarnFloodPeer::device(i);
            record.acceptanceValue = 2;
            return peer.announce(record);
        });
        if (goodbyes) {
            sendPaced(kDevices, 10000, [&peer](int i) { return peer.announce(QuarnFloodPeer::device(i), true); });
        } else {
            page.stop();
            qputenv("CORVEX_QUARN_INQUIRY_MS", "1000");
            qputenv("CORVEX_QUARN_OFFLINE_MS", "1000");
            QElapsedTimer quiet;
            quiet.start();
            while (quiet.elapsed() < 1200)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (!page.start()) {
                std::fprintf(stderr, "ghost: discovery did not start again\n");
                return;
            }
        }
        runUntilQuiet(
            page, [&] { return page.model()->rowCount() == 0; }, 2000, 20000);
        const int ghosts = page.model()->rowCount();
        auto *notice = page.findChild<QWidget *>(QStringLiteral("deviceLimitNotice"));
        const bool noticeShown = notice && notice->isVisible();
        int listedNew = -1;
        if (goodbyes) {
            sendPaced(kDevices, 10000, [&peer](int n) { return peer.announce(QuarnFloodPeer::device(kNew + n)); });
            runUntilQuiet(
                page, [&] { return page.model()->rowCount() >= ghosts + kDevices; }, 1000, 20000);
            listedNew = 0;
            for (int i = kNew; i < kNew + kDevices; ++i)
                listedNew += page.model()->rowOf(QString::fromStdString(QuarnFloodPeer::macOf(i))) >= 0;
        }
        std::printf("ghost: way=%s bound=%d listed=%d ghosts=%d notice=%s new_listed=%d s=%.2f\n",
                    goodbyes ? "goodbye" : "expiry", kDevices, listed, ghosts, noticeShown ? "yes" : "no", listedNew,
                    PageBenchSupport::secondsSince(clock));
        std::fflush(stdout);
        page.stop();
    }
    QUARN_Clearup();
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
}

// The page alone with `rows` devices, sorted by ID, searching for `search` (none when empty): the top row's device
// goes, twenty times one after the other, each in a removal pass of its own. Every row after it takes a new ID, and
// the search must see it: the window's CPU time per pass and the longest stall, and whether the rows in sight are
// exactly those whose texts hold the search.
void benchIdSearch(int rows, const QString &search)
{
    constexpr int kRemovals = 20;
    CorvexPlugin::QuarnFuncWidget page;
    showWithRows(page, rows);
    page.toolBar()->setSearchText(search);
    int next = 0;
    const LoopRun run = runUntil(
        page,
        [&] {
            if (page.model()->rowCount() > rows - next)
                return false;
            if (next == kRemovals)
                return true;
            QMetaObject::invokeMethod(&page, "onDeviceLogout",
                                      Q_ARG(QUARN_DEVICE_INFO_V40, QuarnFloodPeer::device(next)));
            ++next;
            return false;
        },
        120000);
    const auto holds = [&page, &search](int row) {
        for (int column = 1; column < CorvexPlugin::QuarnFuncModel::ColumnCount; ++column) {
            if (page.model()->text(row, column).contains(search, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
    int expected = 0;
    for (int row = 0; row < page.model()->rowCount(); ++row)
        expected += holds(row) ? 1 : 0;
    bool right = page.proxyModel()->rowCount() == expected;
    for (int row = 0; right && row < page.proxyModel()->rowCount(); ++row)
        right = holds(page.proxyModel()->mapToSource(page.proxyModel()->index(row, 0)).row());
    std::printf("idsearch: rows=%d search=\"%s\" removals=%d in_sight=%d right=%s window_cpu_ms_per_pass=%.1f "
                "longest_stall_ms=%lld\n",
                rows, qPrintable(search), kRemovals, page.proxyModel()->rowCount(), right ? "yes" : "no",
                run.cpu * 1000 / kRemovals, static_cast<long long>(run.stall));
    std::fflush(stdout);
}

// The page alone with `rows` devices, sorted by one column: twenty passes, each taking `perPass` devices spread
// over the table (more than eight runs go in one change of the layout), while the view shows that sort.
void benchSortedRemovals(int rows, int column, int perPass)
{
    constexpr int kPasses = 20;
    CorvexPlugin::QuarnFuncWidget page;
    showWithRows(page, rows);
    page.view()->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    QMetaObject::invokeMethod(&page, "onSortTable", Q_ARG(int, column));
    int pass = 0;
    const int stride = rows / perPass;
    const LoopRun run = runUntil(
        page,
        [&] {
            if (page.model()->rowCount() > rows - pass * perPass)
                return false;
            if (pass == kPasses)
                return true;
            for (int n = 0; n < perPass; ++n)
                QMetaObject::invokeMethod(&page, "onDeviceLogout",
                                          Q_ARG(QUARN_DEVICE_INFO_V40, QuarnFloodPeer::device(n * stride + pass)));
            ++pass;
            return false;
        },
        120000);
    std::printf("sorted_removals: rows=%d column=%d per_pass=%d passes=%d window_cpu_ms_per_pass=%.1f "
                "longest_stall_ms=%lld\n",
                rows, column, perPass, kPasses, run.cpu * 1000 / kPasses, static_cast<long long>(run.stall));
    std::fflush(stdout);
}

// Device i of a large network whose addresses do not follow the order the devices were listed in. With `texts`
// spread too, its serial does not follow that order either and shares a long beginning with the others, and its
// device type is one of twelve models, as in a real fleet.
QUARN_DEVICE_INFO_V40 spreadDevice(int i, bool texts = false)
{
    QUARN_DEVICE_INFO_V40 record = QuarnFloodPeer::device(i);
    const int spot = static_cast<int>((static_cast<qint64>(i) * 40503) & 0xffff);
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "10.%u.%u.%u", unsigned(i >> 16) & 0xffu,
                  unsigned(spot >> 8), unsigned(spot) & 0xffu);
    if (texts) {
        const int other = static_cast<int>((static_cast<qint64>(i) * 20011) & 0xffff);
        std::snprintf(record.serialNumber, sizeof(record.serialNumber), "QN-NC4120-0820240101CCWR%09d", other);
        std::snprintf(record.description, sizeof(record.description), "QN-NC4%03d-IZS", 120 + i % 12);
    }
    return record;
}

// The page alone with `rows` devices (addresses spread, see spreadDevice), sorted by `column`; then for `seconds`
// devices spread over the table say goodbye, `perSecond` of them a second, handed to the page as they come. While
// they come: the share of the time the window is busy, its stalls (gaps of 20 ms or more between turns of its loop:
// how many, the median, how many over 100 ms, the longest), and whether exactly the others are left at the end. With
// a search, that search is typed before the goodbyes come; with `texts`, serials and device types are spread too.
void benchSortedGoodbyes(int rows, int column, int perSecond, int seconds, const QString &search = QString(),
                         bool texts = false)
{
    CorvexPlugin::QuarnFuncWidget page;
    page.resize(1400, 800);
    page.show();
    QCoreApplication::processEvents();
    {
        QTimer turns;
        turns.setInterval(0);
        int next = 0;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            for (int n = 0; n < CorvexPlugin::QuarnHandler::kReportsPerTurn && next < rows; ++n, ++next)
                QMetaObject::invokeMethod(&page, "onDeviceLogin",
                                          Q_ARG(QUARN_DEVICE_INFO_V40, spreadDevice(next, texts)));
        });
        runUntil(
            page, [&] { return page.model()->rowCount() >= rows; }, 120000, [&] { turns.start(); });
    }
    page.view()->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    QMetaObject::invokeMethod(&page, "onSortTable", Q_ARG(int, column));
    page.toolBar()->setSearchText(search);
    QCoreApplication::processEvents();
    const int goodbyes = std::min(rows, perSecond * seconds);
    // Device (n * 9973) mod rows: a permutation when rows is a power of two, each goodbye far from the last.
    const auto gone = [rows](int n) { return static_cast<int>((static_cast<qint64>(n) * 9973) % rows); };
    QElapsedTimer clock;
    int sent = 0;
    QTimer pace;
    pace.setInterval(2);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        const int due = std::min(goodbyes, static_cast<int>(clock.elapsed() * perSecond / 1000));
        for (; sent < due; ++sent)
            QMetaObject::invokeMethod(&page, "onDeviceLogout",
                                      Q_ARG(QUARN_DEVICE_INFO_V40, spreadDevice(gone(sent), texts)));
    });
    // Gaps between turns of the window's loop long enough to notice (a pass, mostly), and those over 100 ms.
    std::vector<double> gaps;
    int over100 = 0;
    qint64 lastTurn = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now - lastTurn >= 20)
            gaps.push_back(double(now - lastTurn));
        over100 += now - lastTurn > 100 ? 1 : 0;
        lastTurn = now;
    });
    const double cpuBefore = threadCpuSeconds();
    const LoopRun run = runUntil(
        page, [&] { return sent == goodbyes && page.model()->rowCount() <= rows - goodbyes; }, 120000,
        [&] {
            clock.start();
            pace.start();
            probe.start();
        });
    const double busy = (threadCpuSeconds() - cpuBefore) / std::max(1e-9, run.seconds);
    bool right = page.model()->rowCount() == rows - goodbyes;
    for (int n = 0; right && n < goodbyes; ++n)
        right = page.model()->rowOf(QString::fromStdString(QuarnFloodPeer::macOf(gone(n)))) < 0;
    std::printf("sorted_goodbyes: rows=%d column=%d search=\"%s\" texts=%s per_s=%d goodbyes=%d s=%.2f busy=%.0f%% "
                "stalls=%d stall_median_ms=%.0f stalls_over_100ms=%d longest_stall_ms=%lld rows_left=%d right=%s\n",
                rows, column, qPrintable(search), texts ? "spread" : "flood", perSecond, goodbyes, run.seconds,
                busy * 100, int(gaps.size()), percentile(gaps, 0.5), over100, static_cast<long long>(run.stall),
                page.model()->rowCount(), right ? "yes" : "no");
    std::fflush(stdout);
}

// The page alone, sorted by one column before any row comes, then `rows` devices reported in an order their keys do
// not follow (device i * 40503 mod rows), as the handler delivers them: the time until all are listed and the
// longest stall.
void benchSortedListing(int rows, int column)
{
    CorvexPlugin::QuarnFuncWidget page;
    page.resize(1400, 800);
    page.show();
    QCoreApplication::processEvents();
    page.view()->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    QMetaObject::invokeMethod(&page, "onSortTable", Q_ARG(int, column));
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QTimer *turns = timer.get();
    QObject::connect(turns, &QTimer::timeout, [&page, rows, turns, next = 0]() mutable {
        for (int n = 0; n < CorvexPlugin::QuarnHandler::kReportsPerTurn && next < rows; ++n, ++next) {
            const int i = static_cast<int>((static_cast<qint64>(next) * 40503) % rows);
            QMetaObject::invokeMethod(&page, "onDeviceLogin", Q_ARG(QUARN_DEVICE_INFO_V40, QuarnFloodPeer::device(i)));
        }
        if (next >= rows)
            turns->stop();
    });
    const LoopRun run = runUntil(
        page, [&] { return page.model()->rowCount() >= rows; }, 300000, [&] { timer->start(); });
    std::printf("sorted_listing: rows=%d column=%d listed=%d s=%.2f longest_stall_ms=%lld window_cpu_s=%.2f "
                "stall_at_s=%.2f stall_rows=%d\n",
                rows, column, page.model()->rowCount(), run.seconds, static_cast<long long>(run.stall), run.cpu,
                run.worstAt, run.worstRows);
    std::fflush(stdout);
}

// The page alone with `rows` devices, sorted by `column`: searches matching rows spread over the table, each then
// cleared; the time each change of the search keeps the window busy.
void benchSearchTyping(int rows, int column)
{
    CorvexPlugin::QuarnFuncWidget page;
    showWithRows(page, rows);
    page.view()->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    QMetaObject::invokeMethod(&page, "onSortTable", Q_ARG(int, column));
    QCoreApplication::processEvents();
    for (const char *search : {"99", "", "a7", "", "FL0000", ""}) {
        QElapsedTimer clock;
        clock.start();
        page.toolBar()->setSearchText(QString::fromLatin1(search));
        QCoreApplication::processEvents();
        std::printf("search_typing: rows=%d column=%d search=\"%s\" in_sight=%d ms=%lld\n", rows, column, search,
                    page.proxyModel()->rowCount(), static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    }
}

// Devices 0 to devices - 1 on 127.0.100.1 and on, serials "BENCH100000" and on, discovery aimed at them.
bool startFleet(devsim::Simulator &simulator, int devices, bool activated)
{
    devsim::Simulator::raiseOpenFileLimit();
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < devices; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127.0." + std::to_string(100 + i / 250) + "." + std::to_string(1 + i % 250);
        entry.sdkPort = entry.httpPort = 0;
        entry.serial = "BENCH" + std::to_string(100000 + i);
        char mac[18];
        std::snprintf(mac, sizeof(mac), "02:b0:00:00:%02x:%02x", (i >> 8) & 0xff, i & 0xff);
        entry.mac = mac;
        entry.activated = activated;
        fleet.push_back(entry);
    }
    simulator.setControlEndpoint("127.0.0.1", -1);
    devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
    simulator.addDevices(fleet);
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return false;
    }
    const std::string targets = "127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(simulator));
    qputenv("CORVEX_QUARN_TARGETS", targets.c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    return true;
}

// Discovery of a simulated fleet, then what one report costs the table and the page.
int benchFleet(int devices)
{
    devsim::Simulator simulator;
    if (!startFleet(simulator, devices, true))
        return 1;
    qputenv("CORVEX_QUARN_INQUIRY_MS", "1000");
    qputenv("CORVEX_QUARN_SPREAD_MS", "300");

    if (QUARN_Start_V40(onReport, 1, nullptr) < 1) {
        std::fprintf(stderr, "discovery did not start: %d\n", QUARN_GetLastError());
        return 1;
    }
    const double first = waitForAll(devices, 20000);
    std::printf("discovery: %d devices listed after start in %.1f ms (answers spread over 300 ms)\n", g_new.load(),
                first);
    g_new = 0;
    QUARN_Clearup();
    QUARN_SendInquiry();
    const double refresh = waitForAll(devices, 20000);
    std::printf("discovery: %d devices listed again after a refresh in %.1f ms\n", g_new.load(), refresh);
    QUARN_Stop();
    simulator.stop();

    // The table with every device, then one report each: a new row at the end and an update in place.
    CorvexPlugin::QuarnFuncModel model;
    std::vector<QUARN_DEVICE_INFO_V40> records;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        records.assign(g_records.begin(), g_records.begin() + std::min<size_t>(g_records.size(), devices));
    }
    QElapsedTimer timer;
    timer.start();
    for (const QUARN_DEVICE_INFO_V40 &record : records)
        model.addDevice(&record);
    const double fill = timer.nsecsElapsed() / 1e6;
    std::printf("table: %d rows added in %.1f ms (%.3f ms per row)\n", model.rowCount(), fill,
                fill / std::max<size_t>(1, records.size()));
    double worst = 0;
    timer.restart();
    for (size_t i = 0; i < records.size(); ++i) {
        QUARN_DEVICE_INFO_V40 changed = records[records.size() - 1 - i]; // the last rows are found last
        std::strcpy(changed.startTime, "2026-12-16 10:00:00");
        QElapsedTimer one;
        one.start();
        model.updateDevice(&changed);
        worst = std::max(worst, one.nsecsElapsed() / 1e6);
    }
    const double update = timer.nsecsElapsed() / 1e6;
    std::printf("table: update per report with %d rows %.3f ms on average, %.3f ms at worst\n", model.rowCount(),
                update / std::max<size_t>(1, records.size()), worst);
    benchPage(records);
    return 0;
}

} // namespace

// An activation run on the page with `rows` rows, all ticked: `devices` of them are simulated devices waiting for
// activation (listed by discovery), the others activated devices the run passes over. Each success marks its row
// "Activated": the window's CPU during the run is mostly that.
void benchActivationRun(int rows, int devices)
{
    // An earlier fleet had the same MACs with other keys: discovery would hold them in doubt.
    QUARN_Clearup();
    devsim::Simulator simulator;
    if (!startFleet(simulator, devices, false))
        return;
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "6000000");
    kalui::SetModalAnswerFunction([](QDialog *) { return 0; });
    {
        CorvexPlugin::QuarnFuncWidget page;
        page.resize(1400, 800);
        page.show();
        QCoreApplication::processEvents();
        CorvexPlugin::QuarnFuncModel &model = *page.model();
        for (int i = 0; i < rows - devices; ++i) {
            QUARN_DEVICE_INFO_V40 record = QuarnFloodPeer::device(i);
            record.notActivated = 0;
            QMetaObject::invokeMethod(&page, "onDeviceLogin", Q_ARG(QUARN_DEVICE_INFO_V40, record));
            if (i % CorvexPlugin::QuarnHandler::kReportsPerTurn == 0)
                QCoreApplication::processEvents();
        }
        runUntil(
            page, [&] { return model.rowCount() >= rows - devices; }, 120000);
        // The devices come after the other rows, as the last ones heard on a large network.
        if (!page.start()) {
            std::fprintf(stderr, "activation run: discovery did not start\n");
            return;
        }
        runUntil(
            page, [&] { return model.rowCount() >= rows; }, 120000);
        for (int row = 0; row < model.rowCount(); ++row)
            model.setData(model.index(row, CorvexPlugin::QuarnFuncModel::CheckColumn), Qt::Checked, Qt::CheckStateRole);
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        page.active(QStringLiteral("Bench12345"));
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double cpu = threadCpuSeconds() - cpuBefore;
        int marked = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            marked += model.text(row, CorvexPlugin::QuarnFuncModel::ActivateColumn) == QObject::tr("Activated")
                && model.text(row, CorvexPlugin::QuarnFuncModel::SerialColumn).startsWith(QLatin1String("BENCH"));
        std::printf("activation_run: rows=%d devices=%d marked=%d s=%.2f window_cpu_s=%.2f\n", model.rowCount(),
                    devices, marked, seconds, cpu);
        std::fflush(stdout);
        page.stop();
    }
    kalui::SetModalAnswerFunction(nullptr);
    simulator.stop();
    QUARN_Clearup();
}

// Requests while discovery knows `known` devices with the copy (and pins the keys of every other one after their
// goodbyes when `goodbyes` is set): a request to a serial two devices claim is refused before anything is sent, so its
// time is the library's own cost of deciding where a request may go.
void benchRequests(int known, bool goodbyes)
{
    constexpr int kRequests = 2000;
    QuarnFloodPeer peer;
    if (!peer.open()) {
        std::fprintf(stderr, "requests: no loopback port\n");
        return;
    }
    qputenv("CORVEX_QUARN_TARGETS", ("127.0.0.1:" + std::to_string(peer.port())).c_str());
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "6000000");
    g_new = 0;
    if (QUARN_Start_V40(onReport, 1, nullptr) < 1) {
        std::fprintf(stderr, "requests: discovery did not start\n");
        return;
    }
    // One place is left for the copy below: the list holds no more than 65,536.
    peer.start(known - 1, 20000);
    peer.wait();
    waitForAll(known - 1, 30000);
    if (goodbyes) {
        peer.startGoodbyes(known - 1, 20000, 2);
        peer.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // A copy of the last device under another MAC and key (after the goodbyes too): its serial is heard with two keys.
    QUARN_DEVICE_INFO_V40 copy = QuarnFloodPeer::device(known - 2);
    std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s", "0e:ff:ff:ff:ff:ff");
    // Sent a few times: a flood that overran the library's socket may still be draining.
    for (int i = 0; i < 3; ++i) {
        peer.announce(copy, false, std::string(32, '\x3c'));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const std::string serial(copy.serialNumber, strnlen(copy.serialNumber, sizeof(copy.serialNumber)));
    // A request that is not refused waits for the flood's silent device: the count then shows it and stops.
    const auto refusals = [](const std::function<int()> &call, int &requests) {
        int refused = 0;
        requests = 0;
        while (requests < kRequests && refused == requests) {
            ++requests;
            if (call() < 1 && QUARN_GetLastError() == QUARN_ERROR_ANOTHER_ANSWERS)
                ++refused;
        }
        return refused;
    };
    QElapsedTimer timer;
    timer.start();
    int requests = 0;
    const int refused = refusals([&] { return QUARN_ActivateDevice(serial.c_str(), "Bench12345"); }, requests);
    const double perRequest = timer.nsecsElapsed() / 1e3 / requests;
    // Every device of the flood has the same key, so the copied serial doubts every one: by the MAC of device 1
    // (alone with its key) a network change is refused because a serial of that key is heard with another key.
    const std::string mac = QuarnFloodPeer::macOf(1);
    QuarnNetParam param{};
    std::snprintf(param.ipv4Address, sizeof(param.ipv4Address), "127.0.0.2");
    int byMac = 0;
    timer.restart();
    const int refusedByMac = refusals(
        [&] { return QUARN_ModifyDeviceNetParam_V40(mac.c_str(), "Bench12345", &param, nullptr, 0); }, byMac);
    const double perRequestByMac = timer.nsecsElapsed() / 1e3 / byMac;
    const int pinned = goodbyes ? known / 2 : 0; // devices 0, 2, 4 ... below known - 1 said goodbye
    std::printf("requests: listed=%d known=%d pinned=%d requests=%d refused=%d us_per_request=%.1f "
                "by_mac_refused=%d us_per_request_by_mac=%.1f\n",
                g_new.load(), known - pinned, pinned, requests, refused, perRequest, refusedByMac, perRequestByMac);
    std::fflush(stdout);
    QUARN_Stop();
    QUARN_Clearup();
}

// What the trust table is sent at the default bound: a fleet that fills it announcing again and again, one serial and
// MAC with a key never heard before in every announce, a serial, MAC and key never heard before in every one, the two
// by turns, or a spray's keys that found no room heard again under new serials and MACs (held keys).
enum class TrustLoad { Room, Spray, NewNames, Mixed, HeldKeys };

const char *trustLoadName(TrustLoad load)
{
    static const char *names[] = {"room", "spray", "new_names", "mixed", "held_keys"};
    return names[int(load)];
}

// The trust table alone on a clock of its own at the default bound (262,144 pairs), 150,000 announces a second: the
// load for two offline times, then silence past the offline time and one more announce, which lets go of what fell
// silent. Prints the mean time of an announce and the slowest one (what it holds the library's lock), the heap the
// table grew by at its largest, and what a request for a device heard before the load costs then.
// CPU time of the calling thread: a datagram's own cost, whether or not the thread kept its core.
double threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

void benchTrust(TrustLoad load)
{
    using Clock = QuarnTrust::Clock;
    constexpr int kDevices = 65536;
    constexpr int kPerSecond = 150000;
    const QuarnSettings defaults;
    const Clock::duration offline = std::chrono::milliseconds(defaults.offlineMs);
    const Clock::duration gap = std::chrono::nanoseconds(1000000000 / kPerSecond);
    const auto text = [](const char *prefix, long number) { return prefix + std::to_string(number); };
    const auto key = [](long number) {
        std::string bytes(32, '\0');
        std::memcpy(&bytes[0], &number, sizeof(number));
        return bytes;
    };
    const double heapBefore = heapBytes();
    double heapMost = 0;
    double slowest = 0;
    double slowestCpu = 0; // the epochs open during the load: at its start, once full, and an offline time on
    long slowestCpuAt = 0;
    long overOneMsCpu = 0;
    double total = 0;
    double totalCpu = 0;
    long announces = 0;
    long overOneMs = 0;    // on a busy machine some of these are the thread waiting for a core: see switches
    double enteredCpu = 0; // held keys: the replays that found room, each bringing in a key the record holds
    long entered = 0;
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const long switchesBefore = usage.ru_nivcsw;
    {
        QuarnTrust table;
        table.setLimits(offline, 4 * size_t(kDevices));
        Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
        const QuarnEndpoint from;
        const auto hear = [&](const std::string &serial, const std::string &mac, const std::string &publicKey) {
            const double cpuStart = threadCpuUs();
            const auto start = std::chrono::steady_clock::now();
            const QuarnTrust::Heard heard = table.hear(serial, mac, publicKey, from, now, now);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                                  .count();
            // Never more than the call's wall time: the thread's clock in a virtual machine now and then jumps.
            const double cpu = std::min(threadCpuUs() - cpuStart, us);
            if (cpu > slowestCpu) {
                slowestCpu = cpu;
                slowestCpuAt = announces;
            }
            overOneMsCpu += cpu > 1000 ? 1 : 0;
            slowest = std::max(slowest, us);
            overOneMs += us > 1000 ? 1 : 0;
            total += us;
            totalCpu += cpu;
            ++announces;
            now += gap;
            if (announces % 65536 == 0)
                heapMost = std::max(heapMost, heapBytes() - heapBefore + double(table.poolBytes()));
            return std::make_pair(heard, cpu);
        };
        // Devices heard before the load, so that a request has one to find: half the bound, the rest stays free.
        const int heardBefore = load == TrustLoad::Room ? 2 * kDevices : kDevices;
        for (long d = 0; d < heardBefore; ++d)
            hear(text("QB", d), text("0b:", d), key(d));
        const Clock::time_point loadStart = now;
        const Clock::time_point loadEnd = now + (load == TrustLoad::HeldKeys ? 5 * offline / 2 : 2 * offline);
        // Held keys: the spray's keys that found no room, and the one that did (heard again, it adds nothing).
        std::vector<long> lostKeys;
        long replayed = 0;
        const auto replay = [&](long i) {
            const auto [heard, cpu] = hear(text("QR", i), text("0d:", i),
                                           key(-1 - lostKeys[size_t(replayed++) % lostKeys.size()]));
            enteredCpu += heard.held ? cpu : 0;
            entered += heard.held ? 1 : 0;
        };
        // Announce i of the load begun at loadStart.
        const auto step = [&](long i, Clock::time_point loadStart) {
            switch (load) {
            case TrustLoad::Room:
                hear(text("QB", i % heardBefore), text("0b:", i % heardBefore), key(i % heardBefore));
                break;
            case TrustLoad::Spray:
                hear("QBSPRAY", "0b:ff:ff:ff:ff:ff", key(-1 - i));
                break;
            case TrustLoad::NewNames:
                hear(text("QN", i), text("0c:", i), key(-1 - i));
                break;
            case TrustLoad::Mixed:
                if (i % 2 == 0)
                    hear("QBSPRAY", "0b:ff:ff:ff:ff:ff", key(-1 - i));
                else
                    hear(text("QN", i), text("0c:", i), key(-1 - i));
                break;
            case TrustLoad::HeldKeys:
                // For an eighth of an offline time a spray, once it fills the table by turns with 4,096 junk devices
                // (which find no room), heard again and again from then on so that every group of the record is kept;
                // the spray kept heard by its first key. Once the fleet has left, new names carrying what the spray
                // lost come by turns with the junk and the spray, until the spray falls silent at 1.25 offline times
                // (its pairs let go and its groups forgotten at 2.25).
                if (i % 4 == 1 && !lostKeys.empty())
                    hear(text("QJ", i / 4 % 4096), text("0e:", i / 4 % 4096), key(1 << 30 | i / 4 % 4096));
                else if (now < loadStart + offline / 8 && i % 2 == 0) {
                    if (!hear("QBSPRAY", "0b:ff:ff:ff:ff:ff", key(-1 - i)).first.held)
                        lostKeys.push_back(i);
                } else if (now < loadStart + offline || (i % 2 == 0 && now < loadStart + offline * 5 / 4))
                    hear("QBSPRAY", "0b:ff:ff:ff:ff:ff", key(-1));
                else
                    replay(i);
                break;
            }
        };
        long i = 0;
        while (now < loadEnd)
            step(i++, loadStart);
        heapMost = std::max(heapMost, heapBytes() - heapBefore + double(table.poolBytes()));
        QuarnContact contact;
        std::string reason;
        Clock::time_point settled;
        auto start = std::chrono::steady_clock::now();
        const QuarnTrust::Verdict during = table.find(true, text("QB", 7), now, contact, reason, settled);
        const double requestUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                                     .count();
        // The load stops for 1.2 offline times; the next announces let go of it a share at a time, and the load comes
        // back for a second.
        now += offline * 6 / 5;
        double afterSilence = 0;
        const auto timed = [&](const std::function<void()> &announce) {
            const double before = slowestCpu;
            const long beforeAt = slowestCpuAt;
            slowestCpu = 0;
            announce();
            afterSilence = std::max(afterSilence, slowestCpu);
            if (before >= slowestCpu) {
                slowestCpu = before;
                slowestCpuAt = beforeAt;
            }
        };
        for (int a = 0; a < 1000; ++a)
            timed([&] { hear(text("QA", a), text("0a:", a), key(1000000 + a)); });
        const Clock::time_point again = now;
        while (now < again + std::chrono::seconds(1))
            timed([&] { step(i++, again); });
        start = std::chrono::steady_clock::now();
        const QuarnTrust::Verdict after = table.find(true, text("QA", 7), now, contact, reason, settled);
        const double laterRequestUs =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        getrusage(RUSAGE_THREAD, &usage);
        static const char *verdicts[] = {"trusted", "unknown", "refused", "crowded", "settling"};
        std::printf("trust: load=%s announces=%ld us_per_announce=%.2f cpu_us_per_announce=%.2f slowest_cpu_ms=%.3f "
                    "slowest_cpu_at=%ld "
                    "over_1ms_cpu=%ld slowest_ms=%.3f over_1ms=%ld switches=%ld slowest_after_silence_ms=%.3f "
                    "heap_mb=%.1f record_mb=%.1f "
                    "request_us=%.1f request=%s request_after_silence_us=%.1f request_after=%s entered=%ld "
                    "us_per_entered=%.2f\n",
                    trustLoadName(load), announces, total / double(announces), totalCpu / double(announces),
                    slowestCpu / 1000, slowestCpuAt, overOneMsCpu, slowest / 1000, overOneMs,
                    usage.ru_nivcsw - switchesBefore, afterSilence / 1000, heapMost / 1048576,
                    double(table.record().bytes()) / 1048576, requestUs, verdicts[int(during)], laterRequestUs,
                    verdicts[int(after)], entered, entered > 0 ? enteredCpu / double(entered) : 0.0);
        std::fflush(stdout);
    }
}

// What it costs a peer to keep devices that lacked room once refused past their silence, at the default bound and
// offline time on the table's own clock. A fleet fills the table; a flood of forged devices comes, and 200 devices
// answer during it (they find no room: they lose a key). The devices fall silent; the peer keeps `junk` of the
// flood's names heard, each every 0.9 offline times; the rest of the flood and the fleet fall silent. 30 s after the
// flood the devices answer again: how many are refused by serial or by MAC. With beyond, the flood is larger than the
// record is sized for.
void benchKeptRefused(int junk, bool beyond)
{
    using Clock = QuarnTrust::Clock;
    constexpr int kDevices = 65536;
    constexpr int kVictims = 200;
    const QuarnSettings defaults;
    const Clock::duration offline = std::chrono::milliseconds(defaults.offlineMs);
    const auto text = [](const char *prefix, long number) { return prefix + std::to_string(number); };
    const auto key = [](const char *prefix, long number) {
        std::string bytes = prefix + std::to_string(number);
        bytes.resize(32, '.');
        return bytes;
    };
    QuarnTrust table;
    table.setLimits(offline, 4 * size_t(kDevices));
    Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
    const QuarnEndpoint from;
    const auto hear = [&](const char *prefix, long number) {
        table.hear(text(prefix, number), text(prefix, number) + ":mac", key(prefix, number), from, now, now);
    };
    for (long d = 0; d < 2 * kDevices; ++d)
        hear("QF", d);
    now += std::chrono::seconds(1);
    const long flood = beyond ? 400000 : 20000;
    for (long d = 0; d < flood; ++d) {
        hear("QJ", d);
        if (d % (flood / kVictims) == 0 && d / (flood / kVictims) < kVictims)
            hear("QV", d / (flood / kVictims));
    }
    const Clock::time_point flooded = now;
    const Clock::duration period = offline * 9 / 10;
    Clock::time_point next = now + period;
    while (now < flooded + std::chrono::seconds(30)) {
        now += std::chrono::milliseconds(100);
        if (now >= next) {
            for (long d = 0; d < junk; ++d)
                hear("QJ", d);
            next += period;
        }
        table.expire(now);
    }
    int refused = 0;
    for (long v = 0; v < kVictims; ++v) {
        hear("QV", v);
        QuarnContact contact;
        std::string reason;
        Clock::time_point settled;
        const bool bySerial = table.find(true, text("QV", v), now, contact, reason, settled)
            == QuarnTrust::Verdict::Crowded;
        const bool byMac = table.find(false, text("QV", v) + ":mac", now, contact, reason, settled)
            == QuarnTrust::Verdict::Crowded;
        refused += bySerial || byMac ? 1 : 0;
    }
    std::printf("kept_refused: flood=%ld beyond_record=%d junk_names=%d datagrams_per_s=%.1f refused=%d of %d\n", flood,
                beyond ? 1 : 0, junk, double(junk) / std::chrono::duration<double>(period).count(), refused, kVictims);
    std::fflush(stdout);
}

// bench_discovery [fleet size] [part...]: the parts are named in bench/README.md; all by default.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The fleet size may be left out: a first argument that is not a number is a part.
    const bool sized = argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0]));
    const int devices = sized ? std::atoi(argv[1]) : 1000;
    QStringList parts;
    for (int i = sized ? 2 : 1; i < argc; ++i)
        parts << QString::fromLocal8Bit(argv[i]);
    const auto wanted = [&parts](const char *part) { return parts.isEmpty() || parts.contains(QLatin1String(part)); };
    if (wanted("fleet") && benchFleet(devices) != 0)
        return 1;
    if (wanted("flood")) {
        benchFlood(5000);
        benchFlood(50000);
    }
    if (wanted("goodbyes"))
        benchRemoval(20000, Removal::Goodbyes);
    if (wanted("expiry"))
        benchRemoval(50000, Removal::Expiry);
    if (wanted("cap"))
        benchCap();
    if (wanted("churn"))
        benchChurn();
    if (wanted("ghost")) {
        benchGhosts(true);
        benchGhosts(false);
    }
    if (wanted("idsearch")) {
        for (const char *search : {"", "5", "0655", "99"})
            benchIdSearch(65536, QString::fromLatin1(search));
    }
    if (wanted("sorted")) {
        for (int column : {1, 2, 4, 9}) {
            for (int perPass : {2, 16, 32, 64})
                benchSortedRemovals(65536, column, perPass);
        }
    }
    if (wanted("sortedgoodbyes") || wanted("sortedgoodbyesip")) {
        for (int column : wanted("sortedgoodbyes") ? std::vector<int>{4, 1, 2, 9} : std::vector<int>{4}) {
            for (int perSecond : {250, 1000})
                benchSortedGoodbyes(65536, column, perSecond, 8);
        }
        // A search every row holds, and one by ID that rows come into sight with as others go.
        for (const char *search : {"10.", "99"})
            benchSortedGoodbyes(65536, 4, 1000, 8, QString::fromLatin1(search));
        // Serials and device types as a real fleet's: texts that differ late, in no order the IDs follow.
        if (wanted("sortedgoodbyes")) {
            for (int column : {2, 9})
                benchSortedGoodbyes(65536, column, 1000, 8, QString(), true);
        }
    }
    if (wanted("sortedlisting")) {
        for (int column : {1, 9})
            benchSortedListing(65536, column);
    }
    if (wanted("searchtyping")) {
        for (int column : {1, 9})
            benchSearchTyping(65536, column);
    }
    if (wanted("activationrun")) {
        for (int rows : {1000, 16384, 65536})
            benchActivationRun(rows, 1000);
    }
    if (wanted("requests")) {
        for (int known : {1000, 16384, 65536}) {
            benchRequests(known, false);
            benchRequests(known, true);
        }
    }
    // trust runs every load; trust_room, trust_spray, trust_new_names, trust_mixed and trust_held_keys one each.
    for (TrustLoad load :
         {TrustLoad::Room, TrustLoad::Spray, TrustLoad::NewNames, TrustLoad::Mixed, TrustLoad::HeldKeys}) {
        if (wanted("trust") || wanted((std::string("trust_") + trustLoadName(load)).c_str()))
            benchTrust(load);
    }
    if (wanted("keptrefused")) {
        for (int junk : {0, 1000, 3500, 7000})
            benchKeptRefused(junk, false);
        for (int junk : {0, 1})
            benchKeptRefused(junk, true);
    }
    if (wanted("scattered")) {
        for (int rows : {8192, 16384, 32768, 65536})
            benchScatteredAtOnce(rows);
        benchRemoval(65536, Removal::Scattered);
    }
    return 0;
}
