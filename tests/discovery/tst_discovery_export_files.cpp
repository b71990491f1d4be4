// The files the discovery side exports for a device, its GUID file from the page and its key request from the reset
// panel: four devices whose serials differ only in how "QS-0001" ends (an invisible character, a backslash, a slash,
// an underscore) write four files, and an export never takes the place of a file that is there already.
#include "DialogTestSupport.h"
#include "DiscoverySimulatorFixture.h"
#include "LoopbackSubnets.h"
#include "PageFixture.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"

#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

enum Export { GuidFiles, KeyRequests };

constexpr char kPassword[] = "Start12345";
constexpr int kDevices = 4;

QByteArray serial(int i)
{
    const char *const endings[kDevices] = {"\xe2\x80\x8b", "\\u200B", "/u200B", "_u200B"}; // U+200B, then literal
    return QByteArray("QS-0001") + endings[i];
}

QByteArray mac(int i)
{
    return "02:5c:00:00:00:0" + QByteArray::number(i);
}

} // namespace

Q_DECLARE_METATYPE(Export)

class TestDiscoveryExportFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lookAlikesWriteFilesApart_data();
    void lookAlikesWriteFilesApart();
    void exportKeepsAFileThere_data();
    void exportKeepsAFileThere();

private:
    QUARN_DEVICE_INFO_V40 listed(int i) const
    {
        return m_page->getDevice(m_page->model()->rowOf(QString::fromLatin1(mac(i))));
    }
    // Exports for these devices as the window does, into the folder; the key requests written, in that order (none
    // for GUID files).
    QStringList exportFor(Export what, const QList<int> &devices, const QString &folder);
    static QByteArray read(const QString &path);

    TestProgramFolder m_home;
    devsim::Simulator m_simulator;
    std::unique_ptr<QuarnFuncWidget> m_page;
};

void TestDiscoveryExportFiles::initTestCase()
{
    QVERIFY(PageFixture::prepareHome(m_home));
    PageFixture::answerDialogs(0);
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < kDevices; ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(LoopbackSubnet::address(i + 1).toStdString(), "camera",
                                                           {{"admin", kPassword}});
        entry.serial = serial(i).toStdString();
        entry.mac = mac(i).toStdString();
        entry.activated = true;
        fleet.push_back(entry);
    }
    std::string error;
    QVERIFY2(DiscoverySimulatorFixture::start(m_simulator, fleet, error), error.c_str());
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(2000)));
    m_page = std::make_unique<QuarnFuncWidget>();
    QVERIFY(m_page->start());
    QTRY_COMPARE_WITH_TIMEOUT(m_page->model()->rowCount(), kDevices, int(TestTime::bound(20000)));
    for (int i = 0; i < kDevices; ++i)
        QCOMPARE(quarnSerial(listed(i)), serial(i));
}

void TestDiscoveryExportFiles::cleanupTestCase()
{
    m_page->stop();
    m_page.reset();
    m_simulator.stop();
}

QByteArray TestDiscoveryExportFiles::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestDiscoveryExportFiles::exportFor(Export what, const QList<int> &devices, const QString &folder)
{
    QStringList requests;
    if (what == GuidFiles) {
        QuarnFuncModel *model = m_page->model();
        for (int row = 0; row < model->rowCount(); ++row)
            PageFixture::tick(model, row, false);
        for (int i : devices)
            PageFixture::tick(model, model->rowOf(QString::fromLatin1(mac(i))));
        QSignalSpy failures(m_page.get(), &QuarnFuncWidget::signalExportGuidFileResult);
        m_page->exportGuidFiles(folder, QLatin1String(kPassword));
        m_page->waitForExports();
        QCoreApplication::processEvents();
        if (!failures.isEmpty())
            qWarning() << "GUID export failed:" << failures.first();
        return requests;
    }
    // One panel serves every device in turn, as in the window.
    ResetPasswordDialog panel;
    panel.show();
    for (int i : devices) {
        panel.setDeviceInfo(quarnSerial(listed(i)), true, false, true, true, false, false, 0, 0,
                            QStringLiteral("admin"));
        answerNextFolderDialog(this, folder);
        QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("m_btnExport")), Qt::LeftButton);
        requests << panel.keyRequestText(); // the request the export fetched
    }
    return requests;
}

void TestDiscoveryExportFiles::lookAlikesWriteFilesApart_data()
{
    QTest::addColumn<Export>("what");
    QTest::newRow("GUID files") << GuidFiles;
    QTest::newRow("key requests") << KeyRequests;
}

// Each of the four devices has a file of its own holding its own export, readable by the owner only.
void TestDiscoveryExportFiles::lookAlikesWriteFilesApart()
{
    QFETCH(Export, what);
    QTemporaryDir folder;
    const QStringList requests = exportFor(what, {0, 1, 2, 3}, folder.path());
    const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), kDevices);
    QSet<QByteArray> contents;
    for (const QFileInfo &file : files) {
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        contents.insert(read(file.filePath()));
    }
    if (what == KeyRequests) {
        QSet<QByteArray> expected;
        for (int i = 0; i < kDevices; ++i) {
            QVERIFY(requests.at(i).toUtf8().startsWith("QRNKEY-" + serial(i) + '-'));
            expected.insert(requests.at(i).toUtf8());
        }
        QCOMPARE(contents, expected);
    } else {
        QCOMPARE(contents.size(), kDevices); // each device's GUID data is its own
        for (const QByteArray &guid : qAsConst(contents))
            QCOMPARE(guid.size(), 128);
    }
}

void TestDiscoveryExportFiles::exportKeepsAFileThere_data()
{
    QTest::addColumn<Export>("what");
    QTest::newRow("GUID file") << GuidFiles;
    QTest::newRow("key request") << KeyRequests;
}

// A file that is there under the name an export would take (another device's, from a folder that does not tell
// letter case apart, say) stays as it is; the export goes into a file of its own beside it.
void TestDiscoveryExportFiles::exportKeepsAFileThere()
{
    QFETCH(Export, what);
    const QByteArray other = "another device's export";
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The name holds the minute: both exports must fall into the same one.
        const QString minute = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
        QTemporaryDir folder;
        QDir files(folder.path());
        exportFor(what, {0}, folder.path());
        const QStringList first = files.entryList(QDir::Files);
        QCOMPARE(first.size(), 1);
        const QString taken = files.filePath(first.first());
        QFile replaced(taken);
        QVERIFY(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate) && replaced.write(other) == other.size());
        replaced.close();
        const QStringList requests = exportFor(what, {0}, folder.path());
        if (QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm")) != minute)
            continue;
        QCOMPARE(read(taken), other);
        QStringList written = files.entryList(QDir::Files);
        written.removeOne(first.first());
        QCOMPARE(written.size(), 1);
        const QByteArray exported = read(files.filePath(written.first()));
        if (what == KeyRequests)
            QCOMPARE(exported, requests.first().toUtf8());
        else
            QCOMPARE(exported.size(), 128);
        return;
    }
    QFAIL("the minute turned during every attempt");
}

QTEST_MAIN(TestDiscoveryExportFiles)
#include "tst_discovery_export_files.moc"
