// The files the program reads and writes itself: only regular files within a size limit are read (a pipe or a
// device never blocks a reader), a write replaces a file only when complete and says when it failed (a full disk,
// a kill), a new file never takes the place of what is there (also in a folder without unnamed files), and the device
// database that is damaged, left with a journal, or cannot be written.
#include "FailingDisk.h"
#include "FileCalls.h"
#include "TestHome.h"

#include "Database/DatabaseHandler.h"
#include "XmlDocument/XmlDocument.h"

#include "RegularFile.h"
#include "SafeFileWriter.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace CorvexPlugin;
using FileGuard::FileCheck;
using FileGuard::RegularFile;
using FileGuard::SafeFileWriter;

Q_DECLARE_METATYPE(FileGuard::FileCheck)

namespace {

const QByteArray kOldBytes = "the old content, kept\n";

QMap<QString, UpdateFileInfo> packageRows(int count, int width = 64)
{
    QMap<QString, UpdateFileInfo> rows;
    for (int i = 0; i < count; ++i) {
        UpdateFileInfo row;
        row.firmWareCode = QStringLiteral("code-%1").arg(i);
        row.path = QString(width, QLatin1Char('p')) + QString::number(i);
        rows.insert(row.firmWareCode, row);
    }
    return rows;
}

QByteArray childFolder()
{
    return qgetenv("CORVEX_TEST_FOLDER");
}

// Child: writes the old file, then fills a 64 KiB tmpfs and replaces the file by a write that cannot fit.
int fullDiskWrite()
{
    const QByteArray folder = childFolder();
    if (!FailingDisk::mountSmallDisk(folder, 64 * 1024))
        return 3;
    const QString target = QString::fromLocal8Bit(folder) + QStringLiteral("/settings.xml");
    if (!TestProgramFolder::writeTo(target, kOldBytes))
        return 4;
    // Whatever room is left goes to a filler, but for a page.
    QFile filler(QString::fromLocal8Bit(folder) + QStringLiteral("/filler"));
    filler.open(QIODevice::WriteOnly);
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) { }
    filler.close();
    filler.resize(filler.size() - 4096);
    QString error;
    const bool written = SafeFileWriter::writeFile(target, QByteArray(12 * 1024, 'n'), &error);
    const bool kept = TestProgramFolder::readFrom(target) == kOldBytes;
    const QStringList left = FailingDisk::leftovers(QString::fromLocal8Bit(folder), {"settings.xml", "filler"});
    fprintf(stderr, "full disk: written=%d kept=%d error=%s left=%s\n", written, kept, qPrintable(error),
            qPrintable(left.join(QLatin1Char(' '))));
    return !written && kept && !error.isEmpty() && left.isEmpty() ? 0 : 1;
}

// Child: a transaction larger than the 96 KiB tmpfs, committed as the page commits its bulk writes.
int fullDiskDatabase()
{
    const QByteArray folder = childFolder();
    if (!FailingDisk::mountSmallDisk(folder, 96 * 1024))
        return 3;
    DatabaseHandler *database = DatabaseHandler::instance();
    if (!database->openDatabase(QString::fromLocal8Bit(folder) + QStringLiteral("/DeviceInfoDB.db")))
        return 4;
    database->transaction();
    database->saveUpdateFileInfo(packageRows(2000, 200));
    if (database->commit())
        return 5;
    database->rollback();
    const QString error = database->lastError();
    fprintf(stderr, "full database: %s\n", qPrintable(error));
    return error.contains(QLatin1String("full")) ? 0 : 1;
}

// Child: replaces a file again and again until it is killed.
int writeUntilKilled()
{
    const QString target = QString::fromLocal8Bit(childFolder()) + QStringLiteral("/report.csv");
    const QByteArray bytes(4 * 1024 * 1024, 'r');
    fprintf(stdout, "ready\n");
    fflush(stdout);
    for (;;) {
        SafeFileWriter writer(target);
        writer.open();
        for (int i = 0; i < 64; ++i)
            writer.write(bytes.constData() + i * 65536, 65536);
        writer.commit();
    }
}

// Child: a committed package table, then a larger replacement whose pages reach the file before it is killed.
int killInTransaction()
{
    DatabaseHandler *database = DatabaseHandler::instance();
    if (!database->openDatabase(QString::fromLocal8Bit(childFolder()) + QStringLiteral("/DeviceInfoDB.db"))
        || !database->saveUpdateFileInfo(packageRows(10)))
        return 3;
    QSqlQuery(QSqlDatabase::database(QLatin1String(DatabaseHandler::kConnectionName)))
        .exec(QStringLiteral("PRAGMA cache_size = 8"));
    database->transaction();
    database->saveUpdateFileInfo(packageRows(3000, 300));
    fprintf(stdout, "ready\n");
    fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// Child: as a user other than root, writes a new file into its working folder, one it may write into but not list.
int writeUnlisted()
{
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        return 3;
    SafeFileWriter writer(QString::fromLocal8Bit(childFolder()) + QStringLiteral("/guid.xml"),
                          SafeFileWriter::OwnerOnly, SafeFileWriter::KeepExisting);
    const bool written = writer.open() && writer.write("fresh") && writer.commit();
    fprintf(stderr, "unlisted folder: written=%d error=%s unnamed files refused=%d\n", written,
            qPrintable(writer.errorString()), FileCalls::unnamedFilesRefused());
    if (qgetenv("CORVEX_TEST_REFUSE_UNNAMED_FILES") == "1" && FileCalls::unnamedFilesRefused() == 0)
        return 4;
    return written ? 0 : 1;
}

// The scenario this program runs as a child; main() runs it instead of the tests.
int runChild()
{
    const QByteArray scenario = FailingDisk::childScenario();
    int code = 2;
    if (scenario == "full-disk-write")
        code = fullDiskWrite();
    else if (scenario == "full-disk-database")
        code = fullDiskDatabase();
    else if (scenario == "write-until-killed")
        code = writeUntilKilled();
    else if (scenario == "kill-in-transaction")
        code = killInTransaction();
    else if (scenario == "write-unlisted")
        code = writeUnlisted();
    fflush(stderr);
    return code;
}

} // namespace

class TestCoreFileGuard : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs a child scenario to its end; its exit code.
    static int runChild(const QByteArray &scenario, const QString &folder, bool ownMounts,
                        const QProcessEnvironment &environment = QProcessEnvironment())
    {
        QProcess child;
        child.setProcessEnvironment(environment);
        FailingDisk::startChild(child, scenario, folder, ownMounts);
        if (!child.waitForFinished(60000))
            return -1;
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }
    // Starts a child scenario, waits for its "ready" and kills it.
    static bool killChildWhenReady(const QByteArray &scenario, const QString &folder, int afterMs)
    {
        QProcess child;
        FailingDisk::startChild(child, scenario, folder, false);
        if (!child.waitForReadyRead(30000) || !child.readAll().startsWith("ready"))
            return false;
        QThread::msleep(afterMs);
        child.kill();
        return child.waitForFinished(10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600) == 0);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(TestProgramFolder::writeTo(path(QStringLiteral("small")), "12345"));
        QVERIFY(QFile::link(path(QStringLiteral("pipe")), path(QStringLiteral("link-to-pipe"))));
    }

    // Only a regular file within the limit is opened, and a pipe with no writer never holds the caller.
    void readersTakeRegularFilesOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qulonglong>("limit");
        QTest::addColumn<FileCheck>("expected");
        QTest::newRow("regular file") << "small" << 5ULL << FileCheck::Ok;
        QTest::newRow("a byte over the limit") << "small" << 4ULL << FileCheck::TooLarge;
        QTest::newRow("missing") << "none" << 100ULL << FileCheck::Missing;
        QTest::newRow("folder") << "folder" << 100ULL << FileCheck::NotRegular;
        QTest::newRow("named pipe") << "pipe" << 100ULL << FileCheck::NotRegular;
        QTest::newRow("link to a named pipe") << "link-to-pipe" << 100ULL << FileCheck::NotRegular;
        QTest::newRow("character device") << "/dev/zero" << 100ULL << FileCheck::NotRegular;
    }
    void readersTakeRegularFilesOnly()
    {
        QFETCH(QString, name);
        QFETCH(qulonglong, limit);
        QFETCH(FileCheck, expected);
        const std::string file = QFile::encodeName(name.startsWith(QLatin1Char('/')) ? name : path(name)).toStdString();
        RegularFile input;
        QCOMPARE(input.open(file, limit), expected);
        QCOMPARE(input.isOpen(), expected == FileCheck::Ok);
        QCOMPARE(RegularFile::check(file, limit), expected);
        std::string bytes;
        QCOMPARE(input.readAll(bytes), expected == FileCheck::Ok);
        if (expected == FileCheck::Ok)
            QCOMPARE(bytes, std::string("12345"));
    }

    // Settings and key files through the XML document: a pipe is refused at once, not waited on.
    void xmlDocumentRefusesSpecialFiles()
    {
        for (const QString &name :
             {path(QStringLiteral("pipe")), path(QStringLiteral("folder")), QStringLiteral("/dev/null")}) {
            XmlDocument document;
            QVERIFY2(!document.load(QFile::encodeName(name).constData()), qPrintable(name));
        }
    }

    // A write that fails at its last flush (the disk full) leaves the old file and no temporary one, and says so.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("small, held in the buffer until the commit") << 2000;
        QTest::newRow("larger than the buffer") << 200000;
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, bytes);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("settings.xml"));
        QVERIFY(TestProgramFolder::writeTo(target, kOldBytes));
        QString error;
        {
            FailingDisk::FileSizeLimit limit(1000);
            QVERIFY(!SafeFileWriter::writeFile(target, QByteArray(bytes, 'n'), &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestProgramFolder::readFrom(target), kOldBytes);
        QCOMPARE(FailingDisk::leftovers(folder.path(), {QStringLiteral("settings.xml")}), QStringList());

        XmlDocument document;
        QVERIFY(document.setDocument(QByteArray("<a>" + QByteArray(bytes, 'x') + "</a>").constData()));
        {
            FailingDisk::FileSizeLimit limit(1000);
            QVERIFY(!document.save(QFile::encodeName(target).constData()));
        }
        QCOMPARE(TestProgramFolder::readFrom(target), kOldBytes);
        QCOMPARE(FailingDisk::leftovers(folder.path(), {QStringLiteral("settings.xml")}), QStringList());
    }

    // A device or a pipe in the target's place is not swapped for a plain file.
    void writerReplacesRegularFilesOnly()
    {
        QVERIFY(!SafeFileWriter::writeFile(path(QStringLiteral("pipe")), "x"));
        QVERIFY(!SafeFileWriter::writeFile(path(QStringLiteral("folder")), "x"));
        QVERIFY(QFileInfo(path(QStringLiteral("pipe"))).exists());
        QVERIFY(SafeFileWriter::writeFile(path(QStringLiteral("new")), "fresh"));
        QCOMPARE(TestProgramFolder::readFrom(path(QStringLiteral("new"))), QByteArray("fresh"));
    }

    void writerKeepingFilesWritesNewOnesOnly_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("appearsWhileWritten");
        QTest::addColumn<bool>("unnamedFiles");
        for (bool unnamed : {true, false}) {
            // A folder without unnamed files takes the new file under a hidden name until it is complete.
            const char *folder = unnamed ? "" : ", folder without unnamed files";
            for (bool late : {false, true}) {
                const char *when = late ? "made while the file is written" : "there at the start";
                QTest::addRow("file %s%s", when, folder) << "file" << late << unnamed;
                QTest::addRow("link to another file, %s%s", when, folder) << "link" << late << unnamed;
                QTest::addRow("link to nothing, %s%s", when, folder) << "dangling link" << late << unnamed;
            }
        }
    }
    // A writer that keeps what is there writes a new file or nothing: whatever stands at the name, or comes there
    // before the written file is swapped in, stays as it was, and nothing is left beside it.
    void writerKeepingFilesWritesNewOnesOnly()
    {
        QFETCH(QString, there);
        QFETCH(bool, appearsWhileWritten);
        QFETCH(bool, unnamedFiles);
        FileCalls::refuseUnnamedFiles(!unnamedFiles);
        const auto restore = qScopeGuard([] { FileCalls::refuseUnnamedFiles(false); });
        const int refusedBefore = FileCalls::unnamedFilesRefused();
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("guid.xml"));
        const QString other = folder.filePath(QStringLiteral("other.xml"));
        QVERIFY(TestProgramFolder::writeTo(other, kOldBytes));
        const auto place = [&] {
            if (there == QLatin1String("file"))
                return TestProgramFolder::writeTo(target, kOldBytes);
            return QFile::link(there == QLatin1String("link") ? other : folder.filePath(QStringLiteral("none")),
                               target);
        };
        SafeFileWriter fresh(folder.filePath(QStringLiteral("fresh.xml")), SafeFileWriter::OwnerOnly,
                             SafeFileWriter::KeepExisting);
        QVERIFY(fresh.open() && fresh.write("fresh") && fresh.commit());
        QCOMPARE(TestProgramFolder::readFrom(folder.filePath(QStringLiteral("fresh.xml"))), QByteArray("fresh"));
        QCOMPARE(QFile::permissions(folder.filePath(QStringLiteral("fresh.xml")))
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());

        if (!appearsWhileWritten)
            QVERIFY(place());
        SafeFileWriter writer(target, SafeFileWriter::OwnerOnly, SafeFileWriter::KeepExisting);
        const bool opened = writer.open();
        QCOMPARE(opened, appearsWhileWritten);
        if (opened) {
            QVERIFY(writer.write("new content"));
            QVERIFY(place());
            QVERIFY(!writer.commit());
        }
        QVERIFY(writer.targetExisted());
        QCOMPARE(TestProgramFolder::readFrom(other), kOldBytes);
        const QFileInfo kept(target);
        QCOMPARE(kept.isSymLink(), there != QLatin1String("file"));
        if (there == QLatin1String("file"))
            QCOMPARE(TestProgramFolder::readFrom(target), kOldBytes);
        QCOMPARE(
            FailingDisk::leftovers(
                folder.path(), {QStringLiteral("guid.xml"), QStringLiteral("other.xml"), QStringLiteral("fresh.xml")}),
            QStringList());
        // The writer met the folder as it was meant to.
        QCOMPARE(FileCalls::unnamedFilesRefused() > refusedBefore, !unnamedFiles);
    }

    void writerKeepingFilesWritesIntoAnUnlistedFolder_data()
    {
        QTest::addColumn<bool>("unnamedFiles");
        QTest::newRow("unnamed files") << true;
        QTest::newRow("folder without unnamed files") << false;
    }
    // A folder others drop files into may be written to but not listed: a new file goes in all the same, whole.
    void writerKeepingFilesWritesIntoAnUnlistedFolder()
    {
        QFETCH(bool, unnamedFiles);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CORVEX_TEST_REFUSE_UNNAMED_FILES"), QLatin1String(unnamedFiles ? "0" : "1"));
        QTemporaryDir root;
        QVERIFY(QFile::setPermissions(
            root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        const QString folder = root.filePath(QStringLiteral("drop"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0333), 0);
        const int code = runChild("write-unlisted", folder, false, environment);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        QCOMPARE(code, 0);
        QCOMPARE(TestProgramFolder::readFrom(folder + QStringLiteral("/guid.xml")), QByteArray("fresh"));
        QCOMPARE(FailingDisk::leftovers(folder, {QStringLiteral("guid.xml")}), QStringList());
    }

    // A real full disk: a small tmpfs in the child's own mount namespace.
    void fullDiskKeepsTheOldFile()
    {
        if (!FailingDisk::canMount())
            QSKIP("mounting a tmpfs needs root and unshare");
        QTemporaryDir folder;
        QCOMPARE(runChild("full-disk-write", folder.path(), true), 0);
    }

    // A writer killed at any moment leaves the old file or the new one, and no partial file. The new file is
    // written unnamed and linked under a temporary name just before the rename that swaps it in: a kill between
    // those two calls (no system call does both) leaves that complete copy, never anything else.
    void killedWriterLeavesNoTemporaryFile()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("report.csv"));
        const QByteArray written(4 * 1024 * 1024, 'r');
        QVERIFY(TestProgramFolder::writeTo(target, kOldBytes));
        for (int round = 0; round < 4; ++round) {
            QVERIFY(killChildWhenReady("write-until-killed", folder.path(), 50 + 70 * round));
            for (const QString &left : FailingDisk::leftovers(folder.path(), {QStringLiteral("report.csv")})) {
                QVERIFY2(left.startsWith(QLatin1String("report.csv.")), qPrintable(left));
                QVERIFY2(TestProgramFolder::readFrom(folder.filePath(left)) == written, qPrintable(left));
                QVERIFY(QFile::remove(folder.filePath(left)));
            }
            const QByteArray content = TestProgramFolder::readFrom(target);
            QVERIFY(content == kOldBytes || content == written);
        }
    }

    // Damaged databases are not opened over: the user is asked first (the page does), the bytes stay as they
    // were, and only a fresh start moves them aside.
    void damagedDatabaseIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("random bytes") << QByteArray("random") << true;
        QTest::newRow("cut short") << QByteArray("truncated") << true;
        QTest::newRow("a folder in its place") << QByteArray("folder") << true;
        QTest::newRow("empty file: a new database") << QByteArray("empty") << false;
    }
    void damagedDatabaseIsKeptAside()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, damaged);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("DeviceInfoDB.db"));
        QByteArray bytes;
        if (kind == "random") {
            for (int i = 0; i < 8192; ++i)
                bytes.append(char((i * 7919 + 13) % 251));
        } else if (kind == "truncated") {
            DatabaseHandler *database = DatabaseHandler::instance();
            QVERIFY(database->openDatabase(file));
            QVERIFY(database->saveUpdateFileInfo(packageRows(400, 200)));
            database->closeDatabase();
            bytes = TestProgramFolder::readFrom(file);
            QVERIFY(bytes.size() > 40000);
            bytes.truncate(bytes.size() / 2);
        }
        if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("DeviceInfoDB.db")));
        else
            QVERIFY(TestProgramFolder::writeTo(file, bytes));

        DatabaseHandler *database = DatabaseHandler::instance();
        QCOMPARE(database->openDatabase(file), !damaged);
        QCOMPARE(database->isDamaged(), damaged);
        if (!damaged) {
            QVERIFY(database->isTableEmpty());
            database->closeDatabase();
            return;
        }
        QVERIFY(!database->isOpen());
        QVERIFY(database->lastError().contains(QLatin1String("damaged")));
        if (kind != "folder")
            QCOMPARE(TestProgramFolder::readFrom(file), bytes);

        QString keptAs;
        QVERIFY2(database->setDamagedAside(&keptAs), qPrintable(database->lastError()));
        QVERIFY(database->isOpen());
        QVERIFY(!database->isDamaged());
        QVERIFY(keptAs.startsWith(file + QStringLiteral(".damaged-")));
        if (kind != "folder")
            QCOMPARE(TestProgramFolder::readFrom(keptAs), bytes);
        QVERIFY(database->isTableEmpty());
        QVERIFY(database->saveUpdateFileInfo(packageRows(3)));
        database->closeDatabase();
    }

    // A writer killed inside a transaction leaves a journal; the next start rolls it back and removes it.
    void staleJournalIsRolledBack()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("DeviceInfoDB.db"));
        QVERIFY(killChildWhenReady("kill-in-transaction", folder.path(), 0));
        QVERIFY(QFileInfo::exists(file + QStringLiteral("-journal")));
        DatabaseHandler *database = DatabaseHandler::instance();
        QVERIFY2(database->openDatabase(file), qPrintable(database->lastError()));
        QMap<QString, QString> paths;
        QVERIFY(database->getUpdateFilePaths(paths));
        QCOMPARE(paths.size(), 10);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
        database->closeDatabase();
    }

    // A database on a full disk: the log and the last error name the full disk, not the rollback after it.
    void fullDatabaseNamesTheCause()
    {
        if (!FailingDisk::canMount())
            QSKIP("mounting a tmpfs needs root and unshare");
        QTemporaryDir folder;
        QCOMPARE(runChild("full-disk-database", folder.path(), true), 0);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (!FailingDisk::childScenario().isEmpty())
        return runChild();
    TestCoreFileGuard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_core_file_guard.moc"
