/*
 * Drives the device database handler against real SQLite files and checks what it stores, returns
 * and refuses. Each test gets a fresh file name from init(), opens that file through the shared
 * handler instance, and leaves closing it to cleanup(). Where the handler's own answers are not
 * enough, a raw connection prepares the file or reads what was really written. The handler, the
 * credential cipher and the address change record are process-wide instances, so state left in
 * them by one test reaches the next unless it is reset.
 */
#include "TestHome.h"

#include "Cipher/CredentialCipher.h"
#include "Database/DatabaseHandler.h"
#include "Database/IPModifyRecord.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

// A record with the field names of the plug-in's device record and some fields the table does not hold.
struct FakeDevice
{
    // An id of -1 leaves the numbering to the handler: the first such record in an empty table
    // comes back with id 1.
    int id = -1;
    int recorderType = 3;
    int deviceClass = -1;
    QString ip;
    int port = 8000;
    // Has no column in the table, so a record read back shows this default whatever value was
    // inserted.
    int httpPort = 80;
    QString userName;
    QString password;
    QString deviceName;
    QString software;
    QString serialNo;
    QVector<int> devicePort{8000, 554, 23, 80};
    int upgradeState = 4;
};

DeviceRecord device(const QString &ip, int port = 8000, const QString &user = QStringLiteral("admin"),
                    const QString &password = QStringLiteral("Pa55word!"))
{
    DeviceRecord d;
    d.ip = ip;
    d.port = port;
    d.userName = user;
    d.password = password;
    d.serialNo = QStringLiteral("SN-") + ip;
    d.deviceName = QStringLiteral("CAM-2000");
    d.software = QStringLiteral("V5.4.1 build 200101");
    d.deviceClass = 0;
    return d;
}

// A second connection to the same file, for setting up and inspecting it from outside the handler.
class RawConnection
{
public:
    // The connection name is fixed, so only one object of this class may live at a time; the tests
    // keep each one in its own scope for that reason.
    explicit RawConnection(const QString &path)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~RawConnection()
    {
        m_db.close();
        // Qt expects no QSqlDatabase handle to refer to a connection when it is removed, so the
        // member is emptied before removeDatabase().
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(m_db);
        const bool ok = query.exec(sql);
        if (!ok)
            qWarning() << query.lastError().text();
        return ok;
    }
    // Collects the first column of each row. A failed query and one without rows both give an
    // empty list, whose value(0) turns into an empty string, so callers that check for a
    // difference must also check that the text is not empty.
    QVariantList column(const QString &sql)
    {
        QVariantList values;
        QSqlQuery query(m_db);
        if (query.exec(sql)) {
            while (query.next())
                values.append(query.value(0));
        }
        return values;
    }

private:
    QSqlDatabase m_db;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test.
class TestCoreDatabase : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;
    QString m_path;
    // Raised before each test, which gives DeviceInfoDB-1.db, DeviceInfoDB-2.db and so on; no test
    // sees the rows of another.
    int m_count = 0;
    DatabaseHandler *db() { return DatabaseHandler::instance(); }

private slots:
    void initTestCase() { QVERIFY(m_home.create()); }

    // Clears the block on the cipher here because a failed check leaves a test function at once,
    // and a block set by that test would otherwise make later inserts fail too.
    void init()
    {
        m_path = m_home.file(QStringLiteral("DeviceInfoDB-%1.db").arg(++m_count));
        CredentialCipher::instance()->setBlockReason(QString());
    }

    // Runs after a failed test as well. Without it the handler would stay open and refuse the next
    // openDatabase(), turning one failure into many.
    void cleanup() { db()->closeDatabase(); }

    void openOnce()
    {
        QVERIFY(db()->openDatabase(m_path));
        QVERIFY(TestHome::ownerOnly(m_path));
        // While a database is open a second open is refused, and the refusal must not leave a new
        // file behind.
        QVERIFY(!db()->openDatabase(m_home.file(QStringLiteral("other.db"))));
        QVERIFY(!QFile::exists(m_home.file(QStringLiteral("other.db"))));
        // An open but empty table answers 0; a closed database answers -1, as the next test
        // checks.
        QCOMPARE(db()->getMaxId(), 0);
        QVERIFY(db()->isTableEmpty());
    }

    // Nothing is opened here and cleanup() closed the database of the test before, so each call
    // meets a closed handler and must report failure with an error text.
    void closedDatabaseAnswersFalse()
    {
        QVector<DeviceRecord> devices;
        QVERIFY(!db()->insertDevice(device(QStringLiteral("127.0.0.1"))));
        QVERIFY(!db()->getSolution(devices));
        QCOMPARE(db()->getMaxId(), -1);
        QVERIFY(!db()->transaction());
        QVERIFY(!db()->commit());
        QVERIFY(!db()->lastError().isEmpty());
    }

    // Builds a table of eleven columns that lacks DeviceClass, then checks that opening it adds
    // the column without losing the row.
    void schemaUpgrade()
    {
        {
            RawConnection raw(m_path);
            QVERIFY(raw.exec(QStringLiteral(
                "create table DeviceInfo_Table (ID integer primary key, IP varchar(20), Port varchar(20), "
                "UserName varchar(20), Password varchar(40), SerialNo varchar(100), DeviceName varchar(40), "
                "Software varchar(40), DevicePort varchar(20), UpgradeState integer, ErrorCode integer)")));
            // Leaves most columns NULL to show how missing values are read: class -1, upgrade
            // state 4 and an empty user name. The empty port text becomes a list holding one 0,
            // not an empty list.
            QVERIFY(raw.exec(QStringLiteral("insert into DeviceInfo_Table (ID, IP, Port, DevicePort) "
                                            "values (7, '127.0.0.7', '8000', '')")));
        }
        QVERIFY(db()->openDatabase(m_path));
        QVector<DeviceRecord> devices;
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices[0].id, 7);
        QCOMPARE(devices[0].deviceClass, -1);
        QCOMPARE(devices[0].upgradeState, 4);
        QCOMPARE(devices[0].devicePort, QVector<int>{0});
        QCOMPARE(devices[0].userName, QString());
        db()->closeDatabase();

        // Reopening finds the column and changes nothing.
        QVERIFY(db()->openDatabase(m_path));
        db()->closeDatabase();
        RawConnection raw(m_path);
        const QVariantList names = raw.column(QStringLiteral("select name from pragma_table_info('DeviceInfo_Table')"));
        // The eleven columns created above plus DeviceClass. A second upgrade on reopening would
        // show up as another count or as a failed open.
        QCOMPARE(names.size(), 12);
        QCOMPARE(names.last().toString(), QStringLiteral("DeviceClass"));
    }

    void recordRoundTrip()
    {
        QVERIFY(db()->openDatabase(m_path));
        // The non-ASCII letter shows whether the text encoding survives encryption and decryption.
        DeviceRecord stored = device(QStringLiteral("127.0.0.10"), 8001, QStringLiteral("ädmin"));
        // A preset id is kept, so the next record, which has none, must get 2.
        stored.id = 1;
        stored.devicePort = {8001, 554};
        QVERIFY(db()->insertDevice(stored));
        int newId = 0;
        QVERIFY(db()->insertDevice(device(QStringLiteral("127.0.0.11")), &newId));
        QCOMPARE(newId, 2);
        QCOMPARE(db()->getMaxId(), 2);

        {
            // Reads beside the open handler, which works because the inserts ran outside a
            // transaction and are already committed.
            RawConnection raw(m_path);
            const QString user =
                raw.column(QStringLiteral("select UserName from DeviceInfo_Table where ID = 1")).value(0).toString();
            const QString password =
                raw.column(QStringLiteral("select Password from DeviceInfo_Table where ID = 1")).value(0).toString();
            // Checked first because a failed query also yields an empty string, which would pass
            // the comparison that follows.
            QVERIFY(!user.isEmpty());
            QVERIFY(user != stored.userName);
            QVERIFY(!password.contains(stored.password));
            std::string plain;
            // Decrypting the stored text proves that the column holds the real password in
            // encrypted form, not just some other text.
            QVERIFY(CredentialCipher::instance()->decryptText(plain, password.toStdString()));
            QCOMPARE(QString::fromStdString(plain), stored.password);
            QCOMPARE(
                raw.column(QStringLiteral("select DevicePort from DeviceInfo_Table where ID = 1")).value(0).toString(),
                QStringLiteral("8001,554"));
        }

        QVector<DeviceRecord> devices;
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices.size(), 2);
        // Refers into the vector, so it must not be used after the clear() further down.
        const DeviceRecord &back = devices[0];
        QCOMPARE(back.id, 1);
        QCOMPARE(back.ip, stored.ip);
        QCOMPARE(back.port, 8001);
        QCOMPARE(back.userName, stored.userName);
        QCOMPARE(back.password, stored.password);
        QCOMPARE(back.serialNo, stored.serialNo);
        QCOMPARE(back.deviceName, stored.deviceName);
        QCOMPARE(back.software, stored.software);
        QCOMPARE(back.devicePort, stored.devicePort);
        QCOMPARE(back.upgradeState, 4);
        QCOMPARE(back.deviceClass, 0);

        // Updates find the row by address and port.
        DeviceRecord changed = stored;
        changed.password = QStringLiteral("n3w-secret");
        changed.software = QStringLiteral("V5.5.0 build 210101");
        QVERIFY(db()->updateDevice(changed));
        // An empty port list reads back as a single 0, the same as an empty column in
        // schemaUpgrade().
        QVERIFY(db()->updateDevicePort(1, {}));
        changed.ip = QStringLiteral("127.0.0.20");
        // The record already carries the new address, so the old one is passed separately to find
        // the row.
        QVERIFY(db()->updateDeviceAddress(changed, stored.ip));
        devices.clear();
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices[0].ip, QStringLiteral("127.0.0.20"));
        QCOMPARE(devices[0].password, QStringLiteral("n3w-secret"));
        QCOMPARE(devices[0].software, changed.software);
        QCOMPARE(devices[0].devicePort, QVector<int>{0});
        QVERIFY(db()->isDeviceExist(QStringLiteral("127.0.0.20"), 8001));
        QVERIFY(!db()->isDeviceExist(QStringLiteral("127.0.0.10"), 8001));

        QVERIFY(db()->deleteDevice(1));
        devices.clear();
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices.size(), 1);
        QVERIFY(db()->deleteAllDevices());
        QVERIFY(db()->isTableEmpty());
    }

    // FakeDevice shares no base with DeviceRecord; the handler has to take and fill a record type
    // by its field names.
    void deviceRecordTypes()
    {
        QVERIFY(db()->openDatabase(m_path));
        FakeDevice fake;
        fake.ip = QStringLiteral("127.0.0.30");
        fake.userName = QStringLiteral("operator");
        fake.password = QStringLiteral("secret");
        fake.deviceClass = 15;
        fake.httpPort = 8080;
        QVERIFY(db()->insertDevice(fake));
        QVector<FakeDevice> devices;
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices[0].id, 1);
        QCOMPARE(devices[0].userName, fake.userName);
        QCOMPARE(devices[0].password, fake.password);
        QCOMPARE(devices[0].deviceClass, 15);
        QCOMPARE(devices[0].httpPort, 80); // not stored: the record default
        QCOMPARE(devices[0].recorderType, 3);
    }

    // Two devices share one address and differ only in the port, so a call that ignored the port
    // would change or return the wrong row. Index 0 is port 8000 and index 1 is port 8001
    // throughout.
    void statesAndErrorCodes()
    {
        QVERIFY(db()->openDatabase(m_path));
        const QString ip = QStringLiteral("127.0.0.40");
        QVERIFY(db()->insertDevice(device(ip, 8000)));
        QVERIFY(db()->insertDevice(device(ip, 8001)));
        QVERIFY(db()->isDeviceExist(ip, 8001));
        QVERIFY(!db()->isDeviceExist(ip, 8002));

        QVERIFY(db()->setUpgradeState(ip, 8001, 2));
        QVector<DeviceRecord> devices;
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices[0].upgradeState, 4);
        QCOMPARE(devices[1].upgradeState, 2);
        QVERIFY(db()->setAllUpgradeState());
        devices.clear();
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices[1].upgradeState, 4);

        // Starts at a value the table does not hold, so the -1 read below must come from the
        // handler.
        int code = 99;
        QVERIFY(db()->getErrorCode(ip, 8000, code));
        QCOMPARE(code, -1);
        QVERIFY(db()->setErrorCode(ip, 8001, 23));
        QVERIFY(db()->getErrorCode(ip, 8001, code));
        QCOMPARE(code, 23);
        code = 99;
        // For an unknown device the call fails and leaves the caller's variable as it was, hence
        // still 99.
        QVERIFY(!db()->getErrorCode(ip, 9999, code));
        QCOMPARE(code, 99);
        QVERIFY(db()->setUpgradeStateAndErrorCode(ip, 8001));
        QVERIFY(db()->getErrorCode(ip, 8001, code));
        QCOMPARE(code, -1);
        // Sets a code first, so that the reset of all codes has something to change in this row.
        QVERIFY(db()->setErrorCode(ip, 8000, 7));
        QVERIFY(db()->setAllErrorCode());
        QVERIFY(db()->getErrorCode(ip, 8000, code));
        QCOMPARE(code, -1);

        // A second device with the same address: updates touch the one whose port matches.
        DeviceRecord changed = device(ip, 8001);
        changed.serialNo = QStringLiteral("changed");
        QVERIFY(db()->updateDevice(changed));
        devices.clear();
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices[0].serialNo, QStringLiteral("SN-") + ip);
        QCOMPARE(devices[1].serialNo, QStringLiteral("changed"));
    }

    void counts()
    {
        QVERIFY(db()->openDatabase(m_path));
        DeviceRecord quoted = device(QStringLiteral("127.0.0.50"));
        // Both kinds of quote would break a statement or filter put together from raw text.
        quoted.deviceName = QStringLiteral("O'Neil \"X\"");
        QVERIFY(db()->insertDevice(quoted));
        quoted.ip = QStringLiteral("127.0.0.51");
        quoted.software = QStringLiteral("V2");
        QVERIFY(db()->insertDevice(quoted));
        DeviceRecord other = device(QStringLiteral("127.0.0.52"));
        other.deviceClass = 102;
        QVERIFY(db()->insertDevice(other));
        {
            // Written from outside to get a row with no DeviceClass at all, since device() sets
            // class 0.
            RawConnection raw(m_path);
            QVERIFY(raw.exec(QStringLiteral("insert into DeviceInfo_Table (ID, IP, Port, DeviceName) values (9, "
                                            "'127.0.0.53', '8000', 'CAM-2000')")));
        }

        QMap<QString, int> names;
        QVERIFY(db()->getDeviceNameCount(names));
        QCOMPARE(names.value(quoted.deviceName), 2);
        QCOMPARE(names.value(QStringLiteral("CAM-2000")), 2);
        QMap<QString, int> versions;
        QVERIFY(db()->getSoftwareCount(quoted.deviceName, versions));
        // The two rows with the quoted name differ in software, one with the default version and
        // one with V2, so each version counts once.
        QCOMPARE(versions.size(), 2);
        QCOMPARE(versions.value(QStringLiteral("V2")), 1);
        QMap<int, int> classes;
        QVERIFY(db()->getDeviceClassCount(classes));
        QCOMPARE(classes.value(0), 3); // two rows of class 0 and the row without a class
        QCOMPARE(classes.value(102), 1);
    }

    // Both threads use the one handler instance at the same time. No insert may fail, get lost or
    // receive an id already given out.
    void concurrentInserts()
    {
        QVERIFY(db()->openDatabase(m_path));
        const int perThread = 200;
        // Failures are counted instead of checked in the threads, because QVERIFY only returns
        // from the function it stands in; the test thread compares the total at the end.
        std::atomic<int> failures{0};
        auto inserter = [&](int thread) {
            // The thread number is captured by value: it is a parameter of the outer lambda and is
            // gone by the time the thread runs. The counters are captured by reference and outlive
            // the threads, which are waited for below.
            return QThread::create([&, thread] {
                for (int i = 0; i < perThread; ++i) {
                    if (!db()->insertDevice(device(QStringLiteral("127.1.%1.%2").arg(thread).arg(i))))
                        ++failures;
                }
            });
        };
        // One thread writes inside a transaction while the other inserts one by one.
        std::unique_ptr<QThread> plain(inserter(1));
        std::unique_ptr<QThread> bulk(QThread::create([&] {
            // May be called while the other thread is inserting, and must then still succeed.
            if (!db()->transaction()) {
                ++failures;
                return;
            }
            for (int i = 0; i < perThread; ++i) {
                if (!db()->insertDevice(device(QStringLiteral("127.2.0.%1").arg(i))))
                    ++failures;
            }
            if (!db()->commit())
                ++failures;
        }));
        plain->start();
        bulk->start();
        // The limit of a minute turns a deadlock between the two threads into a failed check.
        QVERIFY(plain->wait(60000));
        QVERIFY(bulk->wait(60000));
        QCOMPARE(failures.load(), 0);
        QVector<DeviceRecord> devices;
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices.size(), 2 * perThread);
        // A set drops duplicates, so 400 entries mean that each row has its own id. With a highest
        // id of 400 as well, the ids are 1 to 400 without a gap.
        QSet<int> ids;
        for (const DeviceRecord &d : devices)
            ids.insert(d.id);
        QCOMPARE(ids.size(), 2 * perThread);
        QCOMPARE(db()->getMaxId(), 2 * perThread);
    }

    void rollbackAndNesting()
    {
        QVERIFY(db()->openDatabase(m_path));
        QVERIFY(db()->transaction());
        // The refused second start must not end the first transaction; the insert and rollback
        // that follow still belong to it.
        QVERIFY(!db()->transaction());
        QVERIFY(db()->insertDevice(device(QStringLiteral("127.0.0.60"))));
        QVERIFY(db()->rollback());
        // After the rollback there is no transaction left to commit, yet a new one can be started
        // below.
        QVERIFY(!db()->commit());
        QVERIFY(db()->isTableEmpty());
        QVERIFY(db()->transaction());
        QVERIFY(db()->insertDevice(device(QStringLiteral("127.0.0.61"))));
        QVERIFY(db()->commit());
        QVERIFY(!db()->isTableEmpty());
    }

    // While the cipher is blocked a write has to fail with the reason, rather than store
    // credentials in some other form.
    void blockedCipherFailsWrites()
    {
        QVERIFY(db()->openDatabase(m_path));
        QVERIFY(db()->insertDevice(device(QStringLiteral("127.0.0.70"))));
        CredentialCipher::instance()->setBlockReason(QStringLiteral("the key file cannot be read"));
        QVERIFY(!db()->insertDevice(device(QStringLiteral("127.0.0.71"))));
        QVERIFY(db()->lastError().contains(QStringLiteral("the key file cannot be read")));
        DeviceRecord changed = device(QStringLiteral("127.0.0.70"), 8000, QStringLiteral("admin"),
                                      QStringLiteral("other"));
        QVERIFY(!db()->updateDevice(changed));
        // Lifted before reading, because getSolution() needs the cipher to decrypt the stored
        // password.
        CredentialCipher::instance()->setBlockReason(QString());
        QVector<DeviceRecord> devices;
        QVERIFY(db()->getSolution(devices));
        QCOMPARE(devices.size(), 1);
        // The old password shows that the refused update changed nothing in the row.
        QCOMPARE(devices[0].password, QStringLiteral("Pa55word!"));
    }

    // Saving replaces the whole package table, so a save that fails partway must bring back the
    // earlier rows.
    void failedPackageSaveKeepsOldTable()
    {
        QVERIFY(db()->openDatabase(m_path));
        auto row = [](const QString &code, const QString &path) {
            UpdateFileInfo info;
            info.firmWareCode = code;
            info.deviceType = QStringLiteral("IPC");
            info.firmWareVersion = QStringLiteral("V5.5.0");
            info.path = path;
            return info;
        };
        QMap<QString, UpdateFileInfo> first;
        first.insert(QStringLiteral("A1"), row(QStringLiteral("A1"), QStringLiteral("/fw/a1.dav")));
        first.insert(QStringLiteral("B2"), row(QStringLiteral("B2"), QStringLiteral("/fw/b2.dav")));
        QVERIFY(db()->saveUpdateFileInfo(first));
        {
            RawConnection raw(m_path);
            // Refuses only the row whose path is "fail". ABORT undoes just the failing statement
            // and keeps earlier ones of the transaction, so the old rows survive only if the
            // handler rolls back the whole save.
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON UpdateFileInfo_Table "
                                            "WHEN NEW.path = 'fail' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        QMap<QString, UpdateFileInfo> second;
        second.insert(QStringLiteral("C3"), row(QStringLiteral("C3"), QStringLiteral("/fw/c3.dav")));
        // QMap is ordered by key, so walking it meets the good row C3 before D4 fails.
        second.insert(QStringLiteral("D4"), row(QStringLiteral("D4"), QStringLiteral("fail")));
        QVERIFY(!db()->saveUpdateFileInfo(second));
        QVERIFY(db()->lastError().contains(QStringLiteral("refused")));
        db()->closeDatabase();
        RawConnection raw(m_path);
        // Read from the file after the handler has closed it: A1 and B2 are there, and C3 left no
        // trace.
        QCOMPARE(raw.column(QStringLiteral("select firmWareCode from UpdateFileInfo_Table order by firmWareCode")),
                 (QVariantList{QStringLiteral("A1"), QStringLiteral("B2")}));
    }

    void ipModifyRecord()
    {
        IPModifyRecord *record = IPModifyRecord::instance();
        QCOMPARE(record->getRecord(QStringLiteral("127.0.0.1")), QString());
        record->addRecord(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2"));
        // A second entry for the same address replaces the first, so one removal is enough: it
        // reports 1, and the next reports 0.
        record->addRecord(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.3"));
        QCOMPARE(record->getRecord(QStringLiteral("127.0.0.1")), QStringLiteral("127.0.0.3"));
        QCOMPARE(record->removeRecord(QStringLiteral("127.0.0.1")), 1);
        QCOMPARE(record->removeRecord(QStringLiteral("127.0.0.1")), 0);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCoreDatabase)
#include "tst_core_database.moc"
