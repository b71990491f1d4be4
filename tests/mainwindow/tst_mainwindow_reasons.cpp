// Refused devices say why on their own rows of the window's error list, whichever run they come from and however
// their results come in: several devices refused at once for different reasons, through a batch and through the
// one-key run's after-add steps, in English and in Chinese, each address with its own reason as the list paints it;
// and two rows of one device, step and code whose results come in interleaved.
#include "LoopbackSubnets.h"
#include "PaintedText.h"
#include "ProgramLanguage.h"
#include "ShownToolTip.h"
#include "WindowFleet.h"

#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/CgiConfigTask.h"
#include "controller/BatchControl/CgiSettingInfo.h"
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"

#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kPassword = "Reason-Pass1";
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";
constexpr int kDevices = 4;

QString address(int device)
{
    return LoopbackSubnet::address(device + 1);
}

// What one device holds and the row the CGI step gives it: its code, and its reason ("GET …: why"), empty for a row
// that has none.
struct Refusal
{
    QByteArray document;
    int code = 0;
    QString reason;
};

QVector<Refusal> refusals()
{
    const QString get = QStringLiteral("GET ") + QLatin1String(kIntegrate) + QStringLiteral(": ");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Integrate version=\"2.0\" "
                            "xmlns=\"urn:corvex:ordal:ver20\">\n<CGI>\n<enable>false</enable>\n";
    return {
        {"Device busy, try again later", CodeBadReply,
         get + QStringLiteral("error occurred while parsing element at line 1, column 1")},
        {head, CodeBadReply, get + QStringLiteral("unexpected end of file at line 5, column 1")},
        {head + "</ONVIF>\n</Integrate>\n", CodeBadReply, get + QStringLiteral("tag mismatch at line 5, column 8")},
        // A document that reads but has no CGI setting: its code, and nothing to tell beyond it.
        {WindowFleet::integrateDocument("<ONVIF><enable>false</enable></ONVIF>\n"), CodeNotSupported, QString()},
    };
}

// The steps of two tasks on one device, met in order from their threads; a wait gives up after ten seconds, so that
// nothing hangs when a step never comes.
class Steps
{
public:
    void reach(int step)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reached = std::max(m_reached, step);
        }
        m_changed.notify_all();
    }
    bool waitFor(int step)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_reached >= step; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_reached = 0;
};

// A CGI task that reads its device only once the given step has been reached.
class HeldCgiTask : public CgiConfigTask
{
public:
    HeldCgiTask(std::shared_ptr<Steps> steps, int step)
        : m_steps(std::move(steps))
        , m_step(step)
    {
    }
    void execute() override
    {
        m_steps->waitFor(m_step);
        CgiConfigTask::execute();
    }

private:
    std::shared_ptr<Steps> m_steps;
    int m_step;
};

} // namespace

class TestMainwindowReasons : public QObject, public WindowFleet
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStringList addresses;
        for (int device = 0; device < kDevices; ++device)
            addresses << address(device);
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword)), qPrintable(m_fleetError));
        m_window->resize(1920, 1080);
    }
    void cleanupTestCase() { stopFleet(); }

    void refusedDevicesSayTheirOwnReasons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("oneKey");
        QTest::newRow("en, batch") << "en" << false;
        QTest::newRow("zh, batch") << "zh_CN" << false;
        QTest::newRow("en, one-key run") << "en" << true;
        QTest::newRow("zh, one-key run") << "zh_CN" << true;
    }
    void refusedDevicesSayTheirOwnReasons()
    {
        QFETCH(QString, language);
        QFETCH(bool, oneKey);
        const ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        const QVector<Refusal> held = refusals();
        for (int device = 0; device < kDevices; ++device)
            setDocument(qPrintable(address(device)), kIntegrate, held.at(device).document);
        m_window->errorWidget()->onClearBtnClicked();
        const CgiSettingInfo cgi{true, 1};
        if (oneKey) {
            FastConfigSettings settings;
            settings.adminPassword = QLatin1String(kPassword);
            settings.afterAdd.cgi.enabled = true;
            settings.afterAdd.cgi.info = cgi;
            QSignalSpy finished(page(), &CorvexWidget::signalFastConfigFinished);
            page()->setFastConfigParam(settings);
            page()->importDevice(logins(QLatin1String(kPassword)));
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), kDevices, 20000);
        } else {
            PageFixture::tickAll(model());
            page()->cgiConfig(cgi);
        }
        QTRY_VERIFY(!m_window->isBusy());

        ErrorView *view = errorView();
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), kDevices);
        for (int device = 0; device < kDevices; ++device) {
            const Refusal &refusal = held.at(device);
            const QModelIndexList rows = rowsOf(address(device));
            QCOMPARE(rows.size(), 1);
            QVERIFY2(shownAsSaid(view, rows.first(), details(refusal.code, refusal.reason, language)),
                     qPrintable(address(device)));
        }
    }

    // Two CGI tasks on one device, the second reading the device only once the first has refused it, and their
    // rows coming in one right after the other. Each row keeps its own reason.
    void interleavedRowsOfOneDeviceKeepTheirReasons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("zh") << "zh_CN";
    }
    void interleavedRowsOfOneDeviceKeepTheirReasons()
    {
        QFETCH(QString, language);
        const ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        const QVector<Refusal> held = refusals();
        const Refusal &first = held.at(0);
        const Refusal &second = held.at(1);
        QCOMPARE(first.code, second.code);
        const QString device = address(0);
        setDocument(qPrintable(device), kIntegrate, first.document);
        m_window->errorWidget()->onClearBtnClicked();

        // 1: the first task's row is sent and the device holds the second document; 2: the second task's row is
        // sent.
        auto steps = std::make_shared<Steps>();
        auto *early = new CgiConfigTask;
        auto *late = new HeldCgiTask(steps, 1);
        for (CgiConfigTask *task : {early, static_cast<CgiConfigTask *>(late)}) {
            task->setDeviceInfo(row(device, QLatin1String(kPassword)));
            task->setCgiSetting(true, 1);
        }
        BatchControlManager *manager = page()->batchControlManager();
        manager->addTask(early, BatchControlManager::RelayResult);
        manager->addTask(late, BatchControlManager::RelayResult);
        // After the manager's own connections: each step is taken once the manager has the signal.
        const QByteArray secondDocument = second.document;
        QVERIFY(connect(
            early, &DeviceTask::signalChannelControlResult, early,
            [this, steps, device, secondDocument] {
                setDocument(qPrintable(device), kIntegrate, secondDocument);
                steps->reach(1);
                steps->waitFor(2);
            },
            Qt::DirectConnection));
        QVERIFY(connect(
            late, &DeviceTask::signalChannelControlResult, late, [steps] { steps->reach(2); }, Qt::DirectConnection));
        QSignalSpy finished(manager, &BatchControlManager::signalFinished);
        manager->queueBatch();
        QVERIFY(manager->startThreads());
        QVERIFY(finished.wait(20000));

        ErrorView *view = errorView();
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), 2);
        const QModelIndexList rows = rowsOf(device);
        QCOMPARE(rows.size(), 2);
        // The list is newest on top; the row numbered 1 came first.
        for (const QModelIndex &index : rows) {
            const bool isFirst = index.siblingAtColumn(ErrorModel::IdColumn).data().toString().toInt() == 1;
            const Refusal &refusal = isFirst ? first : second;
            QVERIFY2(shownAsSaid(view, index, details(refusal.code, refusal.reason, language)),
                     isFirst ? "the first row" : "the second row");
        }
    }

private:
    ErrorView *errorView() const
    {
        return m_window->errorWidget()->findChild<ErrorView *>(QStringLiteral("errorView"));
    }

    // The Details cells of the error list's rows of one address.
    QModelIndexList rowsOf(const QString &ip) const
    {
        QModelIndexList cells;
        QAbstractItemModel *list = errorView()->model();
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->index(row, ErrorModel::IpColumn).data().toString().trimmed() == ip)
                cells << list->index(row, ErrorModel::DetailsColumn);
        }
        return cells;
    }

    // A row's Details in the language loaded: the code's text, then, when the row has a reason, the request and why.
    QString details(int code, const QString &reason, const QString &language) const
    {
        const QString text = m_window->errorWidget()->errorModel()->detailText(KindItemFinished, ItemCgi, code);
        if (reason.isEmpty())
            return text;
        const int colon = reason.indexOf(QStringLiteral(": "));
        const QString frame = language == QLatin1String("zh_CN") ? QStringLiteral("%1原因（%2）：%3")
                                                                 : QStringLiteral("%1 \u2014 %2: %3");
        return frame.arg(text, reason.left(colon), reason.mid(colon + 2));
    }

    // The cell holds `said` in its text and tooltip, and the list, raised, paints it from its beginning into the
    // reason (wrapped over the row's lines or cut at the cell's edge, but inside the cell).
    bool shownAsSaid(ErrorView *view, const QModelIndex &cell, const QString &said)
    {
        if (cell.data().toString() != said || ShownToolTip::text(cell.data(Qt::ToolTipRole).toString()) != said) {
            qWarning().noquote() << "the cell says" << cell.data().toString() << "not" << said;
            return false;
        }
        ErrorMessageWidget *errors = m_window->errorWidget();
        if (!errors->isSpread())
            errors->onSpread();
        if (!QTest::qWaitFor([errors] { return errors->isSpread(); }))
            return false;
        view->scrollTo(cell);
        QCoreApplication::processEvents();
        const PaintedText::Cell painted = PaintedText::cell(view, cell);
        QString shown = inkOf(painted.lines.join(QString()));
        shown.remove(QChar(0x2026));
        // The code's text and the request alone do not tell the rows apart: the painting goes on into the reason.
        const QString request = QStringLiteral("GET ") + QLatin1String(kIntegrate);
        const int into = said.contains(request)
            ? inkOf(said.left(said.indexOf(request) + request.size() + 2)).size() + 5
            : inkOf(said).size();
        const bool ok = !painted.lines.isEmpty() && painted.inside && inkOf(said).startsWith(shown)
            && shown.size() >= into;
        if (!ok)
            qWarning().noquote() << "painted" << painted.lines.join(QLatin1Char('|')) << "for" << said;
        return ok;
    }

    // What a text broken over lines still shows, in order.
    static QString inkOf(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }
};

QTEST_MAIN(TestMainwindowReasons)
#include "tst_mainwindow_reasons.moc"
