// The device-table store on its own: its database jobs run one after another, whatever the caller starts back to
// back, and going away waits for them, so nothing started is lost or outlives the store.
#include "PageFixture.h"

#include "ui/MainWidget/CorvexWidget/DeviceTableStore.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

class TestPageTablestore : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    DeviceListModel m_model;

    static int storedCount()
    {
        QVector<DeviceInfo> stored;
        DatabaseHandler::instance()->getSolution(stored);
        return stored.size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PageFixture::prepareHome(m_home));
        QVERIFY(DeviceTableStore(&m_model).installCredentialKey());
    }
    void init()
    {
        QVERIFY(DatabaseHandler::instance()->openDatabase(kalui::GetTargetPathFile(QStringLiteral("DeviceInfoDB.db"))));
        m_model.clear();
    }
    void cleanup()
    {
        DatabaseHandler::instance()->deleteAllDevices();
        DatabaseHandler::instance()->closeDatabase();
    }

    void backToBackJobs_data()
    {
        QTest::addColumn<int>("first");
        QTest::newRow("row by row") << 20;
        QTest::newRow("rebuilt") << DeviceTableStore::kDirectInsertBound + 50;
    }
    // A second add started while the first still runs: both reach the database and then the table, in the order
    // they were started, each row numbered and found at its place.
    void backToBackJobs()
    {
        QFETCH(int, first);
        const QVector<DeviceInfo> devices = PageFixture::offlineDevices(first + 30);
        DeviceTableStore store(&m_model);
        QSignalSpy finished(&store, &DeviceTableStore::signalJobFinished);
        store.startOfflineAdd(devices.mid(0, first), true);
        store.startOfflineAdd(devices.mid(first), true);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(storedCount(), devices.size());
        QCOMPARE(m_model.rowCount(), devices.size());
        for (int row = 0; row < devices.size(); ++row) {
            QCOMPARE(PageFixture::text(&m_model, row, DeviceListModel::IpColumn), devices.at(row).ip);
            QCOMPARE(PageFixture::text(&m_model, row, DeviceListModel::IdColumn), QString::asprintf("%06d", row + 1));
            QCOMPARE(store.findRow(devices.at(row).ip, 8000), row);
        }
    }

    // The store goes at once after starting two jobs: both have run to their end in the database by then.
    void destructionWaitsForTheJobs()
    {
        const QVector<DeviceInfo> devices = PageFixture::offlineDevices(600);
        auto store = std::make_unique<DeviceTableStore>(&m_model);
        store->startOfflineAdd(devices.mid(0, 300), true);
        store->startOfflineAdd(devices.mid(300), true);
        store.reset();
        QCOMPARE(storedCount(), devices.size());
    }
};

QTEST_MAIN(TestPageTablestore)
#include "tst_page_tablestore.moc"
