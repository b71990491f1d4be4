// The page and its files: a device database that cannot be read is named at start and set aside only when the
// user agrees, and the device table export on a full disk says it failed and keeps the old file.
#include "FailingDisk.h"
#include "PageFixture.h"

#include <QLabel>
#include <QtTest>

using namespace CorvexPlugin;

// Runs a real CorvexWidget against a database file in a test folder, with message boxes answered
// by a function instead of a user. One test plants unreadable bytes before the page starts and
// follows either answer through to the files on disk; the other exports twice to the same target,
// first under a size limit. The database handler is a single shared instance, so each test ends by
// closing it and deleting its files.
class TestPageFiles : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    QStringList m_texts;

    // No device is started at these addresses, so the record is marked offlineAdd before it goes
    // to importDevice.
    static DeviceInfo offline(const QString &ip)
    {
        DeviceInfo device = PageFixture::device(ip, 8000);
        device.offlineAdd = true;
        return device;
    }

    // Message boxes answer `answer`; their texts are kept.
    void answerWith(int answer)
    {
        kalui::SetModalAnswerFunction([this, answer](QDialog *dialog) {
            // This dialog really runs and leaves no text, so m_texts holds only the other dialogs,
            // one joined entry per dialog.
            if (qobject_cast<kalui::ChaseImageDialog *>(dialog))
                return dialog->exec();
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    texts << label->text();
            m_texts << texts.join(QLatin1Char(' '));
            return answer;
        });
    }

private slots:
    void initTestCase() { QVERIFY(PageFixture::prepareHome(m_home)); }
    void init() { m_texts.clear(); }
    void cleanup()
    {
        DatabaseHandler::instance()->closeDatabase();
        // The trailing wildcard also matches a set-aside "DeviceInfoDB.db.damaged-*" copy, which
        // would otherwise be counted by the next data row.
        for (const QString &name : QDir(m_home.path()).entryList({QStringLiteral("DeviceInfoDB.db*")}))
            QFile::remove(m_home.filePath(name));
        // The installed function captures this, so it must not outlive the test object.
        kalui::SetModalAnswerFunction(nullptr);
    }

    void damagedDatabaseAtStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("the user starts a new list") << 1;
        QTest::newRow("the user declines") << 0;
    }
    void damagedDatabaseAtStart()
    {
        QFETCH(int, answer);
        QByteArray damaged;
        // The bytes run 0, 31, 62 and so on, wrapping at 256 (i = 9 gives 279 % 256 = 23).
        for (int i = 0; i < 4096; ++i)
            damaged.append(char(i * 31 % 256));
        QVERIFY(m_home.writeFile(QStringLiteral("DeviceInfoDB.db"), damaged));
        // Must be in place before onInitModel, which raises the question.
        answerWith(answer);
        CorvexWidget page;
        page.onInitModel();

        QVERIFY(!m_texts.isEmpty());
        QVERIFY2(m_texts.first().contains(QLatin1String("\"DeviceInfoDB.db\" is damaged")),
                 qPrintable(m_texts.first()));
        QCOMPARE(page.deviceModel()->rowCount(), 0);
        const QStringList aside = QDir(m_home.path()).entryList({QStringLiteral("DeviceInfoDB.db.damaged-*")});
        if (answer == 1) {
            QCOMPARE(aside.size(), 1);
            // Setting aside must keep the content byte for byte, and the last message must name
            // the copy.
            QCOMPARE(m_home.readFile(aside.first()), damaged);
            QVERIFY(m_texts.last().contains(aside.first()));
            QVERIFY(DatabaseHandler::instance()->isOpen());
            // The new database has to be usable: one import must reach both the table and the
            // stored records.
            page.importDevice({offline(QStringLiteral("127.0.9.1"))});
            QTRY_COMPARE(page.deviceModel()->rowCount(), 1);
            QVector<DeviceInfo> stored;
            QVERIFY(DatabaseHandler::instance()->getSolution(stored));
            QCOMPARE(stored.size(), 1);
        } else {
            // Declining brings no second message, leaves the database closed and the file
            // untouched.
            QCOMPARE(m_texts.size(), 1);
            QVERIFY(aside.isEmpty());
            QVERIFY(!DatabaseHandler::instance()->isOpen());
            QCOMPARE(m_home.readFile(QStringLiteral("DeviceInfoDB.db")), damaged);
        }
    }

    // The export of the ticked rows on a full disk: "Export failed.", the old file as it was.
    void exportOnAFullDisk()
    {
        answerWith(1);
        CorvexWidget page;
        page.onInitModel();
        page.importDevice({offline(QStringLiteral("127.0.9.1")), offline(QStringLiteral("127.0.9.2"))});
        QTRY_COMPARE(page.deviceModel()->rowCount(), 2);
        PageFixture::tickAll(page.deviceModel());
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("devices.csv"));
        QVERIFY(TestProgramFolder::writeTo(target, "old list\n"));
        {
            // The two addresses alone take 18 characters, so the export cannot fit in 16 bytes.
            // The block ends the limit before the second export, which must succeed.
            FailingDisk::FileSizeLimit limit(16);
            QVERIFY(!page.exportCsvTo(target));
        }
        QCOMPARE(TestProgramFolder::readFrom(target), QByteArray("old list\n"));
        QCOMPARE(FailingDisk::leftovers(folder.path(), {QStringLiteral("devices.csv")}), QStringList());
        QVERIFY(page.exportCsvTo(target));
        QVERIFY(TestProgramFolder::readFrom(target).contains("127.0.9.2"));
    }
};

QTEST_MAIN(TestPageFiles)
#include "tst_page_files.moc"
