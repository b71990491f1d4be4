// Rows at fleet size: every result path finds its row through the address index, whatever the view shows and
// however the rows moved; big adds and deletes reach the table in slices, in order, with nothing lost.
#include "PageFixture.h"

#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "ui/MainWidget/CorvexWidget/FastConfigHandover.h"
#include "ui/MainWidget/CorvexWidget/SliceRunner.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

class TestPageRows : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;

    std::unique_ptr<CorvexWidget> newPage(const QVector<DeviceInfo> &devices = {})
    {
        auto page = std::make_unique<CorvexWidget>();
        page->onInitModel();
        if (!devices.isEmpty())
            page->importDevice(devices);
        return page;
    }
    static QString ipAt(const DeviceListModel *model, int row)
    {
        return PageFixture::text(model, row, DeviceListModel::IpColumn);
    }
    static int storedCount()
    {
        QVector<DeviceInfo> stored;
        DatabaseHandler::instance()->getSolution(stored);
        return stored.size();
    }

    // Sends one successful result for ip:port down the named path; returns the state it leaves on `row`.
    static int resultState(CorvexWidget *page, const QString &path, const QString &ip, int port, int row)
    {
        DeviceListModel *model = page->deviceModel();
        if (path == QLatin1String("batch")) {
            emit page->batchControlManager()->signalChannelControlResult(
                {ip, port, KindItemFinished, ItemReboot, -1, 0, QString(), QString()});
        } else if (path == QLatin1String("template")) {
            model->setData(model->index(row, DeviceListModel::DeviceStatusColumn), true, DeviceListModel::CopyRunRole);
            page->onTemplateConfigResult(ip, port, KindItemFinished, ItemWiper, 1, 100, 0);
        } else if (path == QLatin1String("one-key")) {
            // The one-key engine's report reaches the page's hand-over through its private slot.
            QMetaObject::invokeMethod(page->findChild<FastConfigHandover *>(), "onFastConfigFinished",
                                      Q_ARG(QString, ip), Q_ARG(int, port), Q_ARG(bool, true));
        } else {
            page->onUpgradeTaskStateInFastConfig(-1, ip, port, true);
            return model->index(row, DeviceListModel::ConfigStatusColumn).data(DeviceListModel::StatusCodeRole).toInt();
        }
        return PageFixture::state(model, row);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PageFixture::prepareHome(m_home));
        PageFixture::answerDialogs(1);
    }
    void cleanup()
    {
        DatabaseHandler::instance()->deleteAllDevices();
        DatabaseHandler::instance()->closeDatabase();
    }

    void resultsFindTheirRows_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"batch", "template", "one-key", "upgrade"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    // The view sorted backwards and filtered, rows re-addressed, deleted and added: each result still lands on
    // the row of its device, and on no other.
    void resultsFindTheirRows()
    {
        QFETCH(QString, path);
        auto page = newPage(PageFixture::offlineDevices(8));
        DeviceListModel *model = page->deviceModel();
        const auto expectOnly = [&](int row, const QString &ip, int port) {
            QCOMPARE(resultState(page.get(), path, ip, port, row), 101);
            for (int other = 0; other < model->rowCount(); ++other) {
                if (other != row)
                    QVERIFY2(PageFixture::state(model, other) != 101
                                 && model->index(other, DeviceListModel::ConfigStatusColumn)
                                         .data(DeviceListModel::StatusCodeRole)
                                         .toInt()
                                     != 101,
                             qPrintable(QStringLiteral("row %1").arg(other)));
            }
            page->resetCheckedRowStates();
            model->setData(model->index(row, DeviceListModel::DeviceStatusColumn), CorvexWidget::StateIdle,
                           DeviceListModel::StatusCodeRole);
            model->setData(model->index(row, DeviceListModel::ConfigStatusColumn), QVariant(),
                           DeviceListModel::StatusCodeRole);
        };

        // Sorted by address, last first, and searched: the view's order is not the table's.
        page->tableView()->GetTableView()->sortByColumn(DeviceListModel::IpColumn, Qt::DescendingOrder);
        page->onSearchTextChanged(QStringLiteral("127.1.0."));
        QCOMPARE(page->searchProxy()->index(0, DeviceListModel::IpColumn).data().toString(),
                 QStringLiteral("127.1.0.8"));
        expectOnly(2, QStringLiteral("127.1.0.3"), 8000);
        page->setDeviceModelFilter({QStringLiteral("no such model")});
        expectOnly(5, QStringLiteral("127.1.0.6"), 8000);
        page->setDeviceModelFilter({});

        // Re-addressed: the new address finds the row, the old one nothing.
        DeviceInfo moved = model->deviceInfoAt(3);
        moved.ip = QStringLiteral("127.2.0.40");
        moved.port = 8040;
        model->updateDeviceIp(moved, 3);
        QCOMPARE(page->findDeviceRow(QStringLiteral("127.1.0.4"), 8000), -1);
        expectOnly(3, QStringLiteral("127.2.0.40"), 8040);
        model->setData(model->index(4, DeviceListModel::IpColumn), QStringLiteral("127.2.0.50"));
        expectOnly(4, QStringLiteral("127.2.0.50"), 8000);

        // Rows above deleted: the rows below moved up.
        PageFixture::tick(model, 0);
        PageFixture::tick(model, 1);
        page->deleteDevice();
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(page->findDeviceRow(QStringLiteral("127.1.0.1"), 8000), -1);
        expectOnly(1, QStringLiteral("127.2.0.40"), 8040);
        expectOnly(5, QStringLiteral("127.1.0.8"), 8000);

        // Rows added at the end.
        page->importDevice(PageFixture::offlineDevices(3, QStringLiteral("127.5.")));
        QCOMPARE(model->rowCount(), 9);
        expectOnly(7, QStringLiteral("127.5.0.2"), 8000);
    }

    // More rows than one slice takes: added in the stored order, numbered, each found at its row; then every
    // third row deleted: exactly the others stay, in order, numbered again, in the table and in the database.
    void bigAddAndDeleteLoseNothing()
    {
        constexpr int Count = 2600;
        const QVector<DeviceInfo> devices = PageFixture::offlineDevices(Count);
        auto page = newPage();
        DeviceListModel *model = page->deviceModel();
        int inserted = 0;
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
        page->importDevice(devices);
        QCOMPARE(model->rowCount(), Count);
        QCOMPARE(inserted, Count);
        QCOMPARE(storedCount(), Count);
        QCOMPARE(page->searchProxy()->rowCount(), Count);
        for (int row = 0; row < Count; ++row) {
            QCOMPARE(ipAt(model, row), devices.at(row).ip);
            QCOMPARE(PageFixture::text(model, row, DeviceListModel::IdColumn), QString::asprintf("%06d", row + 1));
        }
        QCOMPARE(page->findDeviceRow(devices.at(1777).ip, 8000), 1777);

        QStringList kept;
        for (int row = 0; row < Count; ++row) {
            if (row % 3 == 0)
                PageFixture::tick(model, row);
            else
                kept << devices.at(row).ip;
        }
        page->deleteDevice();
        QCOMPARE(model->rowCount(), kept.size());
        QCOMPARE(storedCount(), kept.size());
        QCOMPARE(page->searchProxy()->rowCount(), kept.size());
        for (int row = 0; row < kept.size(); ++row) {
            QCOMPARE(ipAt(model, row), kept.at(row));
            QCOMPARE(PageFixture::text(model, row, DeviceListModel::IdColumn), QString::asprintf("%06d", row + 1));
            QCOMPARE(page->findDeviceRow(kept.at(row), 8000), row);
        }
        QCOMPARE(page->findDeviceRow(devices.at(0).ip, 8000), -1);
        QCOMPARE(page->findDeviceRow(
                     devices.at(Count - 1).ip == kept.last() ? QStringLiteral("none") : devices.at(Count - 1).ip, 8000),
                 -1);
    }

    // Pieces run in order; once a slice's time is spent the event loop turns before the next piece; a run started
    // while another goes waits for it.
    void slicesYieldToTheEventLoop()
    {
        int turns = 0;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [&]() { ++turns; });
        ticker.start();
        SliceRunner runner;
        QStringList events;
        QVector<int> turnsSeen;
        // Each piece spends a whole slice.
        const auto busyPiece = [&](const QString &name, int count) {
            auto done = std::make_shared<int>(0);
            return [&events, &turnsSeen, &turns, name, count, done]() {
                events << name + QString::number(*done);
                turnsSeen << turns;
                QElapsedTimer clock;
                clock.start();
                while (clock.elapsed() <= SliceRunner::kSliceMs) { }
                return ++*done < count;
            };
        };
        bool secondDone = false;
        runner.start(busyPiece(QStringLiteral("a"), 3), [&]() { events << QStringLiteral("a done"); });
        runner.start(busyPiece(QStringLiteral("b"), 2), [&]() {
            events << QStringLiteral("b done");
            secondDone = true;
        });
        QVERIFY(runner.isRunning());
        QTRY_VERIFY(secondDone);
        QVERIFY(!runner.isRunning());
        QCOMPARE(events, (QStringList{"a0", "a1", "a2", "a done", "b0", "b1", "b done"}));
        for (int i = 1; i < turnsSeen.size(); ++i)
            QVERIFY2(turnsSeen.at(i) > turnsSeen.at(i - 1), qPrintable(QStringLiteral("piece %1").arg(i)));
    }
};

QTEST_MAIN(TestPageRows)
#include "tst_page_rows.moc"
