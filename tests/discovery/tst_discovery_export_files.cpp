// The files the discovery side exports for a device, its GUID file from the page and its key request from the reset
// panel: four devices whose serials differ only in how "QS-0001" ends (an invisible character, a backslash, a slash,
// an underscore) write four files under four names, an export never takes the place of a file that is there already
// nor writes through a link that comes and goes at its name (also in a folder without unnamed files), and each says
// where its file went, and why a device has none.
#include "ProgramLanguage.h"
#include "DialogTestSupport.h"
#include "DiscoverySimulatorFixture.h"
#include "FileCalls.h"
#include "LoopbackSubnets.h"
#include "PageFixture.h"
#include "PaintedText.h"
#include "TestTime.h"

#include "Common/Device/DeviceResult.h"
#include "controller/QuarnCommon/QuarnExportFile.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnSecurity/QuarnGuidExporter.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/Skin.h"

#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace CorvexPlugin;

namespace {

enum Export { GuidFiles, KeyRequests };

constexpr char kPassword[] = "Start12345";
// The look-alikes are the first devices; then an honest long serial, and the longest a serial can show: 47 bytes
// that are no text, each shown as an escape; then two devices not activated.
constexpr int kDevices = 4;
constexpr int kHonest = kDevices;
constexpr int kLongest = kDevices + 1;
constexpr int kNotActivated = kDevices + 2;
constexpr int kListed = kDevices + 4;

QByteArray serial(int i)
{
    if (i == kHonest)
        return "CVX-C2140-N20230109100000020LONG-TAIL-A1";
    if (i == kLongest)
        return QByteArray(47, '\xff');
    if (i >= kNotActivated)
        return "CVX-NEW-" + QByteArray::number(i);
    const char *const endings[kDevices] = {"\xe2\x80\x8b", "\\u200B", "/u200B", "_u200B"}; // U+200B, then literal
    return QByteArray("QS-0001") + endings[i];
}

QByteArray mac(int i)
{
    return "02:5c:00:00:00:0" + QByteArray::number(i);
}

// A tip line of the widget as the user reads it, "notice: " or "problem: " before its text; empty while hidden.
QString shownTip(const QWidget *widget, const char *name)
{
    const auto *tip = widget->findChild<CorvexPlugin::TipMessageItem *>(QLatin1String(name));
    if (!tip || !tip->isVisibleTo(widget))
        return QString();
    return (tip->isNotice() ? QStringLiteral("notice: ") : QStringLiteral("problem: ")) + tip->text();
}

// A tip line as the user reads it on the screen: the lines painted of it, top to bottom, and whether all of it lies
// within the tip and within the room that holds it (a text painted past either is cut off there).
struct Reading
{
    QStringList lines;
    bool inside = false;
};

Reading readTip(QWidget *room, const char *name)
{
    const auto *tip = room->findChild<CorvexPlugin::TipMessageItem *>(QLatin1String(name));
    if (!tip || !tip->isVisibleTo(room))
        return {};
    QCoreApplication::processEvents();
    const QRectF shown(tip->mapTo(room, QPoint()), tip->size());
    // Whatever is painted on the tip's lines, however far to the right.
    const QRectF lines(shown.left(), shown.top(), 100000, shown.height());
    const QVector<PaintedText::Run> runs = PaintedText::of(room);
    const QRectF bounds = PaintedText::boundsIn(runs, lines);
    return {PaintedText::linesIn(runs, lines),
            !bounds.isNull() && shown.contains(bounds) && QRectF(room->rect()).contains(bounds)};
}

// The characters of a text but its spaces and line ends: what a text broken over lines still shows, in order.
QString inkOf(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Names exports take one after another in a folder of their own, within one minute.
QStringList namesInTurn(const QString &plainName, int count)
{
    QStringList names{plainName};
    const QString stem = plainName.left(plainName.size() - 4);
    for (int number = 2; number <= count; ++number)
        names << stem + QStringLiteral("-%1.xml").arg(number);
    return names;
}

// While it lives, opens of unnamed files fail as in a folder of a file system without them (when `refuse`).
class UnnamedFilesRefused
{
public:
    explicit UnnamedFilesRefused(bool refuse)
        : m_before(FileCalls::unnamedFilesRefused())
    {
        FileCalls::refuseUnnamedFiles(refuse);
    }
    ~UnnamedFilesRefused() { FileCalls::refuseUnnamedFiles(false); }
    UnnamedFilesRefused(const UnnamedFilesRefused &) = delete;
    UnnamedFilesRefused &operator=(const UnnamedFilesRefused &) = delete;
    // Whether a writer met such a folder since.
    bool met() const { return FileCalls::unnamedFilesRefused() > m_before; }

private:
    const int m_before;
};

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
    void takenNamesGetTheNextNumberUpToAHundred_data();
    void takenNamesGetTheNextNumberUpToAHundred();
    void guidNoticeNamesFilesWithANumberFirst_data();
    void guidNoticeNamesFilesWithANumberFirst();
    void guidExportSaysWhyADeviceHasNoFile_data();
    void guidExportSaysWhyADeviceHasNoFile();
    void lastNoticeGoesWhenTheNextExportStarts();
    void exportNeverWritesThroughALink_data();
    void exportNeverWritesThroughALink();
    void exportNoticesReadWholeInTheirRoom_data();
    void exportNoticesReadWholeInTheirRoom();

private:
    // What an export did as the user sees it: the key requests written, in that order (none for GUID files), and
    // what the window then said (the page's message, the panel's notice), one text an export.
    struct Outcome
    {
        QStringList requests;
        QStringList told;
        // How each text read on the screen, and whether the page or panel kept its width.
        QList<Reading> read;
        bool widthKept = true;
    };
    QUARN_DEVICE_INFO_V40 listed(int i) const
    {
        return m_page->getDevice(m_page->model()->rowOf(QString::fromLatin1(mac(i))));
    }
    // Exports for these devices as the window does, into the folder: GUID files in one run of the page, key requests
    // one device after another from one panel.
    Outcome exportFor(Export what, const QList<int> &devices, const QString &folder);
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
    for (int i = 0; i < kListed; ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(LoopbackSubnet::address(i + 1).toStdString(), "camera",
                                                           {{"admin", kPassword}});
        entry.serial = serial(i).toStdString();
        entry.mac = mac(i).toStdString();
        entry.activated = i < kNotActivated;
        fleet.push_back(entry);
    }
    std::string error;
    QVERIFY2(DiscoverySimulatorFixture::start(m_simulator, fleet, error), error.c_str());
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(2000)));
    m_page = std::make_unique<QuarnFuncWidget>();
    QVERIFY(m_page->start());
    QTRY_COMPARE_WITH_TIMEOUT(m_page->model()->rowCount(), kListed, int(TestTime::bound(20000)));
    for (int i = 0; i < kListed; ++i)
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

TestDiscoveryExportFiles::Outcome TestDiscoveryExportFiles::exportFor(Export what, const QList<int> &devices,
                                                                      const QString &folder)
{
    Outcome outcome;
    if (what == GuidFiles) {
        QuarnFuncModel *model = m_page->model();
        for (int row = 0; row < model->rowCount(); ++row)
            PageFixture::tick(model, row, false);
        for (int i : devices)
            PageFixture::tick(model, model->rowOf(QString::fromLatin1(mac(i))));
        QSignalSpy failures(m_page.get(), &QuarnFuncWidget::signalExportGuidFileResult);
        const int width = m_page->width();
        m_page->exportGuidFiles(folder, QLatin1String(kPassword));
        m_page->waitForExports();
        QCoreApplication::processEvents();
        if (!failures.isEmpty())
            qWarning() << "GUID export failed:" << failures.first();
        outcome.told << shownTip(m_page.get(), "guidExportNotice");
        outcome.read << readTip(m_page.get(), "guidExportNotice");
        outcome.widthKept = m_page->width() == width;
        outcome.told.removeAll(QString());
        return outcome;
    }
    // One panel serves every device in turn, as in the window, as high as the window of 1280 x 800 makes it.
    ResetPasswordDialog panel;
    panel.resize(panel.width(), 765);
    panel.show();
    const int width = panel.width();
    for (int i : devices) {
        panel.setDeviceInfo(quarnSerial(listed(i)), true, false, true, true, false, false, 0, 0,
                            QStringLiteral("admin"));
        answerNextFolderDialog(this, folder);
        QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("m_btnExport")), Qt::LeftButton);
        outcome.requests << panel.keyRequestText(); // the request the export fetched
        outcome.told << shownTip(&panel, "keyRequestErrorFrame");
        outcome.read << readTip(&panel, "keyRequestErrorFrame");
        outcome.widthKept = outcome.widthKept && panel.width() == width;
    }
    outcome.told.removeAll(QString());
    return outcome;
}

void TestDiscoveryExportFiles::lookAlikesWriteFilesApart_data()
{
    QTest::addColumn<Export>("what");
    QTest::newRow("GUID files") << GuidFiles;
    QTest::newRow("key requests") << KeyRequests;
}

// Each of the four devices has a file of its own, under its own serial's name, holding its own export, readable by
// the owner only.
void TestDiscoveryExportFiles::lookAlikesWriteFilesApart()
{
    QFETCH(Export, what);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The names hold the minute: the four exports must fall into one.
        const QDateTime minute = QDateTime::currentDateTime();
        QTemporaryDir folder;
        const QStringList requests = exportFor(what, {0, 1, 2, 3}, folder.path()).requests;
        if (QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"))
            != minute.toString(QStringLiteral("yyyyMMddhhmm")))
            continue;
        const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), kDevices);
        QSet<QByteArray> contents;
        for (const QFileInfo &file : files) {
            QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
            contents.insert(read(file.filePath()));
        }
        // Four names, each its own serial's, none with a number because a look-alike's file had the name first.
        QSet<QString> names;
        for (int i = 0; i < kDevices; ++i)
            names.insert(QuarnExportFile::name(serial(i), minute));
        QCOMPARE(names.size(), kDevices);
        const QStringList written = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(QSet<QString>(written.begin(), written.end()), names);
        if (what == KeyRequests) {
            for (int i = 0; i < kDevices; ++i) {
                QVERIFY(requests.at(i).toUtf8().startsWith("QRNKEY-" + serial(i) + '-'));
                QCOMPARE(read(QDir(folder.path()).filePath(QuarnExportFile::name(serial(i), minute))),
                         requests.at(i).toUtf8());
            }
        } else {
            QCOMPARE(contents.size(), kDevices); // each device's GUID data is its own
            for (const QByteArray &guid : qAsConst(contents))
                QCOMPARE(guid.size(), 128);
        }
        return;
    }
    QFAIL("the minute turned during every attempt");
}

void TestDiscoveryExportFiles::exportKeepsAFileThere_data()
{
    QTest::addColumn<Export>("what");
    QTest::addColumn<QString>("language");
    // <folder>, <name> the export took, <taken> the name that was taken.
    QTest::addColumn<QString>("toldFirst");
    QTest::addColumn<QString>("toldAgain");
    QTest::newRow("GUID file")
        << GuidFiles << "en"
        << "notice: GUID files exported to <folder>: 1 written.\n<name>"
        << "notice: GUID files exported to <folder>: 1 written.\n<name>: the name <taken> was taken, so \"-2\" was "
           "added.";
    QTest::newRow("key request")
        << KeyRequests << "en"
        << "notice: Key request exported as <name>."
        << "notice: Key request exported as <name>: the name <taken> was taken, so \"-2\" was added.";
    QTest::newRow("GUID file, Chinese")
        << GuidFiles << "zh_CN"
        << "notice: GUID文件已导出到<folder>：写入 1 个。\n<name>"
        << "notice: GUID文件已导出到<folder>：写入 1 个。\n<name>：名称<taken>已被占用，因此加上了“-2”。";
    QTest::newRow("key request, Chinese") << KeyRequests << "zh_CN"
                                          << "notice: 密钥申请已导出为<name>。"
                                          << "notice: 密钥申请已导出为<name>：名称<taken>已被占用，因此加上了“-2”。";
}

// A file that is there under the name an export would take (another device's, from a folder that does not tell
// letter case apart, say) stays as it is; the export goes into a file of its own beside it, and the window says
// which, and why its name has a number.
void TestDiscoveryExportFiles::exportKeepsAFileThere()
{
    QFETCH(Export, what);
    QFETCH(QString, language);
    QFETCH(QString, toldFirst);
    QFETCH(QString, toldAgain);
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    const QByteArray other = "another device's export";
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The name holds the minute: both exports must fall into the same one.
        const QString minute = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm"));
        QTemporaryDir folder;
        QDir files(folder.path());
        const Outcome first = exportFor(what, {0}, folder.path());
        const QStringList firstNames = files.entryList(QDir::Files);
        QCOMPARE(firstNames.size(), 1);
        const QString taken = files.filePath(firstNames.first());
        QFile replaced(taken);
        QVERIFY(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate) && replaced.write(other) == other.size());
        replaced.close();
        const Outcome again = exportFor(what, {0}, folder.path());
        if (QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmm")) != minute)
            continue;
        QCOMPARE(read(taken), other);
        QStringList written = files.entryList(QDir::Files);
        written.removeOne(firstNames.first());
        QCOMPARE(written.size(), 1);
        // The second takes the name with "-2" before ".xml".
        QCOMPARE(written.first(), namesInTurn(firstNames.first(), 2).last());
        const QByteArray exported = read(files.filePath(written.first()));
        if (what == KeyRequests)
            QCOMPARE(exported, again.requests.first().toUtf8());
        else
            QCOMPARE(exported.size(), 128);
        const auto filled = [&](QString text, const QString &name) {
            return text.replace(QLatin1String("<folder>"), folder.path())
                .replace(QLatin1String("<name>"), name)
                .replace(QLatin1String("<taken>"), firstNames.first());
        };
        QCOMPARE(first.told, QStringList{filled(toldFirst, firstNames.first())});
        QCOMPARE(again.told, QStringList{filled(toldAgain, written.first())});
        return;
    }
    QFAIL("the minute turned during every attempt");
}

void TestDiscoveryExportFiles::takenNamesGetTheNextNumberUpToAHundred_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("unnamed files") << true;
    QTest::newRow("folder without unnamed files") << false;
}

// Exports of one serial within one minute take its name, then the name with "-2", "-3" ... "-100" before ".xml",
// each holding its own bytes; the 101st writes nothing, says that every name was taken, and leaves every file as it
// was. A folder without unnamed files takes each under a hidden name first and keeps none of those.
void TestDiscoveryExportFiles::takenNamesGetTheNextNumberUpToAHundred()
{
    QFETCH(bool, unnamedFiles);
    const UnnamedFilesRefused folderKind(!unnamedFiles);
    QTemporaryDir folder;
    const QDateTime when(QDate(2026, 12, 16), QTime(9, 5));
    const QStringList names = namesInTurn(QStringLiteral("QS-0001-202612160905.xml"), 100);
    QCOMPARE(names.mid(0, 3),
             (QStringList{QStringLiteral("QS-0001-202612160905.xml"), QStringLiteral("QS-0001-202612160905-2.xml"),
                          QStringLiteral("QS-0001-202612160905-3.xml")}));
    const auto bytes = [](int n) { return "export " + QByteArray::number(n); };
    for (int n = 1; n <= 100; ++n) {
        const QuarnExportFile::Written written = QuarnExportFile::write(folder.path(), "QS-0001", when,
                                                                        bytes(n).constData(), bytes(n).size());
        QCOMPARE(written.path, QDir(folder.path()).filePath(names.at(n - 1)));
        QCOMPARE(written.number, n == 1 ? 0 : n);
        QCOMPARE(written.plainName(), names.first());
        QVERIFY(!written.namesTaken);
    }
    const QByteArray last = "export 101";
    const QuarnExportFile::Written refused = QuarnExportFile::write(folder.path(), "QS-0001", when, last.constData(),
                                                                    last.size());
    QVERIFY(!refused.ok());
    QVERIFY(refused.namesTaken);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 100);
    for (int n = 1; n <= 100; ++n)
        QCOMPARE(read(QDir(folder.path()).filePath(names.at(n - 1))), bytes(n));
    QCOMPARE(folderKind.met(), !unnamedFiles);

    // A folder that is not there is no name taken.
    const QuarnExportFile::Written failed = QuarnExportFile::write(folder.filePath(QStringLiteral("gone")), "QS-0001",
                                                                   when, "x", 1);
    QVERIFY(!failed.ok());
    QVERIFY(!failed.namesTaken);
}

void TestDiscoveryExportFiles::guidNoticeNamesFilesWithANumberFirst_data()
{
    QTest::addColumn<QString>("language");
    // The numbers added to the files' names, in device order (0: none), and the devices not activated.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("notActivated");
    QTest::addColumn<QStringList>("told");
    const QString taken3 = QStringLiteral(
        "QS-0003-202612160905-2.xml: the name QS-0003-202612160905.xml was taken, so \"-2\" was added.");
    const QString taken5 = QStringLiteral(
        "QS-0005-202612160905-3.xml: the name QS-0005-202612160905.xml was taken, so \"-3\" was added.");
    QTest::newRow("five files") << "en" << QList<int>{0, 0, 2, 0, 3} << QStringList()
                                << QStringList{QStringLiteral("notice: GUID files exported to /exports: 5 written."),
                                               taken3, taken5, QStringLiteral("QS-0001-202612160905.xml"),
                                               QStringLiteral("... and 2 more.")};
    QTest::newRow("four files") << "en" << QList<int>{0, 0, 2, 0} << QStringList()
                                << QStringList{QStringLiteral("notice: GUID files exported to /exports: 4 written."),
                                               taken3, QStringLiteral("QS-0001-202612160905.xml"),
                                               QStringLiteral("QS-0002-202612160905.xml"),
                                               QStringLiteral("... and 1 more.")};
    QTest::newRow("three files, all named")
        << "en" << QList<int>{0, 0, 2} << QStringList()
        << QStringList{QStringLiteral("notice: GUID files exported to /exports: 3 written."), taken3,
                       QStringLiteral("QS-0001-202612160905.xml"), QStringLiteral("QS-0002-202612160905.xml")};
    const QStringList asleep{QStringLiteral("127.0.0.11"), QStringLiteral("127.0.0.12"), QStringLiteral("127.0.0.13"),
                             QStringLiteral("127.0.0.14"), QStringLiteral("127.0.0.15"), QStringLiteral("127.0.0.16"),
                             QStringLiteral("127.0.0.17")};
    QTest::newRow("one not activated") << "en" << QList<int>{0} << QStringList(asleep.mid(0, 1))
                                       << QStringList{
                                              QStringLiteral("notice: GUID files exported to /exports: 1 written."),
                                              QStringLiteral("Not activated, so not exported (1): 127.0.0.11."),
                                              QStringLiteral("QS-0001-202612160905.xml")};
    QTest::newRow("five not activated, none written")
        << "en" << QList<int>() << QStringList(asleep.mid(0, 5))
        << QStringList{QStringLiteral("notice: GUID files exported to /exports: 0 written."),
                       QStringLiteral("Not activated, so not exported (5): 127.0.0.11, 127.0.0.12, 127.0.0.13, "
                                      "127.0.0.14, 127.0.0.15.")};
    QTest::newRow("seven not activated")
        << "en" << QList<int>{0} << asleep
        << QStringList{QStringLiteral("notice: GUID files exported to /exports: 1 written."),
                       QStringLiteral("Not activated, so not exported (7): 127.0.0.11, 127.0.0.12, 127.0.0.13, "
                                      "127.0.0.14, 127.0.0.15 and 2 more."),
                       QStringLiteral("QS-0001-202612160905.xml")};
    QTest::newRow("seven not activated, Chinese")
        << "zh_CN" << QList<int>{0, 2} << asleep
        << QStringList{
               QStringLiteral("notice: GUID文件已导出到/exports：写入 2 个。"),
               QStringLiteral("未激活，未导出（7 台）：127.0.0.11、127.0.0.12、127.0.0.13、127.0.0.14、127.0.0.15，"
                              "另有 2 台。"),
               QStringLiteral("QS-0002-202612160905-2.xml：名称QS-0002-202612160905.xml已被占用，因此加上了“-2”。"),
               QStringLiteral("QS-0001-202612160905.xml")};
}

// A GUID export of many devices names the files that took a number first, then others up to three, and counts the
// rest; it counts and names the ticked devices it passed over because they are not activated.
void TestDiscoveryExportFiles::guidNoticeNamesFilesWithANumberFirst()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, notActivated);
    QFETCH(QStringList, told);
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    QuarnGuidExportResult result;
    result.folder = QStringLiteral("/exports");
    result.notActivated = notActivated;
    for (int i = 0; i < numbers.size(); ++i) {
        const QString name = QStringLiteral("QS-%1-202612160905%2.xml")
                                 .arg(i + 1, 4, 10, QLatin1Char('0'))
                                 .arg(numbers.at(i) ? QStringLiteral("-%1").arg(numbers.at(i)) : QString());
        result.files.append({result.folder + QLatin1Char('/') + name, numbers.at(i)});
    }
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onGuidExportFinished", Qt::DirectConnection,
                                      Q_ARG(CorvexPlugin::QuarnGuidExportResult, result)));
    QCOMPARE(shownTip(m_page.get(), "guidExportNotice").split(QLatin1Char('\n')), told);
}

void TestDiscoveryExportFiles::guidExportSaysWhyADeviceHasNoFile_data()
{
    QTest::addColumn<QString>("language");
    // <folder>, <name> the file written, <asleep1>, <asleep2> the addresses of the devices not activated.
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("reason");
    QTest::newRow("en") << "en"
                        << "problem: GUID files exported to <folder>: 1 written, 1 failed. The failures are listed "
                           "in the error list.\nNot activated, so not exported (2): <asleep1>, <asleep2>.\n<name>"
                        << "Not written: this minute's file name and \"-2\" to \"-100\" were all taken.";
    QTest::newRow("Chinese") << "zh_CN"
                             << "problem: GUID文件已导出到<folder>：写入 1 个，失败 1 台。失败详情见错误列表。\n"
                                "未激活，未导出（2 台）：<asleep1>、<asleep2>。\n<name>"
                             << "未写入：本分钟的文件名及“-2”至“-100”均已被占用。";
}

// Of four ticked devices, one has every name its file may take in this minute taken already, and two are not
// activated: the first is listed as an error that says the names were taken, the others are counted and named in
// the notice, which adds up to the devices ticked.
void TestDiscoveryExportFiles::guidExportSaysWhyADeviceHasNoFile()
{
    QFETCH(QString, language);
    QFETCH(QString, told);
    QFETCH(QString, reason);
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    QTemporaryDir folder;
    // The minute the export falls into and the next: the export takes a few seconds at most.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (const QDateTime &minute : {now, now.addSecs(60)})
        taken << namesInTurn(QuarnExportFile::name(serial(kHonest), minute), 100);
    for (const QString &name : qAsConst(taken))
        QVERIFY(TestProgramFolder::writeTo(QDir(folder.path()).filePath(name), "another export"));
    QSignalSpy failures(m_page.get(), &QuarnFuncWidget::signalExportGuidFileResult);
    const Outcome outcome = exportFor(GuidFiles, {0, kHonest, kNotActivated, kNotActivated + 1}, folder.path());

    QStringList written = QDir(folder.path()).entryList(QDir::Files);
    for (const QString &name : qAsConst(taken))
        written.removeOne(name);
    QCOMPARE(written.size(), 1);
    QVERIFY(written.first().startsWith(quarnShown(serial(0))));
    // The devices passed over are named in the order of the table.
    QList<int> asleep{kNotActivated, kNotActivated + 1};
    const auto row = [this](int i) { return m_page->model()->rowOf(QString::fromLatin1(mac(i))); };
    std::sort(asleep.begin(), asleep.end(), [&row](int a, int b) { return row(a) < row(b); });
    told.replace(QLatin1String("<folder>"), folder.path())
        .replace(QLatin1String("<name>"), written.first())
        .replace(QLatin1String("<asleep1>"), LoopbackSubnet::address(asleep.at(0) + 1))
        .replace(QLatin1String("<asleep2>"), LoopbackSubnet::address(asleep.at(1) + 1));
    QCOMPARE(outcome.told, QStringList{told});

    QCOMPARE(failures.size(), 1);
    const QList<QVariant> failure = failures.first();
    QCOMPARE(failure.at(0).toString(), LoopbackSubnet::address(kHonest + 1));
    QCOMPARE(failure.at(4).toInt(), int(CodeExportNamesTaken));
    ErrorModel errors;
    errors.addQuarnErrorRow(failure.at(0).toString(), failure.at(1).toInt(), failure.at(2).toInt(),
                            failure.at(3).toInt(), failure.at(4).toInt());
    QCOMPARE(errors.index(0, ErrorModel::DetailsColumn).data().toString(), reason);
}

// The notice of the last export goes as the next one starts: while it runs, nothing says what it wrote.
void TestDiscoveryExportFiles::lastNoticeGoesWhenTheNextExportStarts()
{
    QTemporaryDir folder;
    QVERIFY(!exportFor(GuidFiles, {0}, folder.path()).told.isEmpty());
    QVERIFY(!shownTip(m_page.get(), "guidExportNotice").isEmpty());
    // The export's end reaches the page through its event loop, which does not run before the check.
    m_page->exportGuidFiles(folder.path(), QLatin1String(kPassword));
    const QString whileRunning = shownTip(m_page.get(), "guidExportNotice");
    m_page->waitForExports();
    QCoreApplication::processEvents();
    QCOMPARE(whileRunning, QString());
    QVERIFY(!shownTip(m_page.get(), "guidExportNotice").isEmpty());
}

void TestDiscoveryExportFiles::exportNeverWritesThroughALink_data()
{
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<bool>("toNothing");
    for (bool unnamed : {true, false}) {
        const char *folder = unnamed ? "unnamed files" : "folder without unnamed files";
        QTest::addRow("link to a file outside, %s", folder) << unnamed << false;
        QTest::addRow("link to nothing outside, %s", folder) << unnamed << true;
    }
}

// A symbolic link to a place outside the export folder comes to the name an export is about to take, and goes, at
// every step of the export: before each call by which the export opens, links or renames a file, the link is made or
// taken away, in every pair of such moments (and before the export starts, or never taken away). No export is ever
// written through the link nor takes its place, and each lands in a regular file of the folder that holds its own
// bytes, beside nothing else.
void TestDiscoveryExportFiles::exportNeverWritesThroughALink()
{
    QFETCH(bool, unnamedFiles);
    QFETCH(bool, toNothing);
    // More calls than an export makes when the link holds its first name and it takes the next (four a name at most).
    constexpr int kSteps = 10;
    const UnnamedFilesRefused folderKind(!unnamedFiles);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("exports")));
    const QString folder = root.filePath(QStringLiteral("exports"));
    const QString outside = root.filePath(QStringLiteral("outside.xml"));
    const QByteArray outsideBytes = "a file outside the export folder";
    if (!toNothing)
        QVERIFY(TestProgramFolder::writeTo(outside, outsideBytes));
    const QByteArray target = QFile::encodeName(outside);
    const QDateTime start(QDate(2026, 12, 16), QTime(9, 5));
    QStringList faults;
    int round = 0;
    int lateLinksPassed = 0; // links made after the export looked at the name, which it then left alone
    int mostSteps = 0;
    for (int from = -1; from < kSteps; ++from) {
        for (int to = from + 1; to <= kSteps; ++to, ++round) {
            // A minute of its own for each round: the name the round's export tries first.
            const QDateTime minute = start.addSecs(60 * qint64(round));
            const QByteArray link = QFile::encodeName(QDir(folder).filePath(QuarnExportFile::name("QS-0001", minute)));
            const auto isLink = [&link] {
                struct stat info
                { };
                return ::lstat(link.constData(), &info) == 0 && S_ISLNK(info.st_mode);
            };
            bool made = from < 0 && ::symlink(target.constData(), link.constData()) == 0;
            int step = 0;
            FileCalls::beforeEachCall([&](const char *) {
                if (step == from)
                    made = ::symlink(target.constData(), link.constData()) == 0;
                else if (step == to && made && isLink())
                    made = ::unlink(link.constData()) != 0;
                ++step;
            });
            const QByteArray bytes = "export " + QByteArray::number(round);
            const QuarnExportFile::Written written = QuarnExportFile::write(folder, "QS-0001", minute,
                                                                            bytes.constData(), bytes.size());
            FileCalls::beforeEachCall({});
            mostSteps = std::max(mostSteps, step);
            const QString at = QStringLiteral("link from step %1 to %2: ").arg(from).arg(to);
            struct stat info
            { };
            const QByteArray path = QFile::encodeName(written.path);
            if (!written.ok())
                faults << at + QStringLiteral("nothing written");
            else if (QFileInfo(written.path).absolutePath() != QDir(folder).absolutePath()
                     || ::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
                faults << at + QStringLiteral("%1 is no regular file of the folder").arg(written.path);
            else if (read(written.path) != bytes)
                faults << at + QStringLiteral("%1 holds other bytes").arg(written.path);
            if (toNothing ? QFileInfo::exists(outside) : read(outside) != outsideBytes)
                faults << at + QStringLiteral("written through the link");
            if (made && !isLink())
                faults << at + QStringLiteral("the link was replaced");
            lateLinksPassed += made && from >= 0 && written.number > 0;
            if (made)
                ::unlink(link.constData());
            // One file a round, and nothing beside them.
            const int entries =
                QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size();
            if (entries != round + 1)
                faults << at + QStringLiteral("%1 entries in the folder after %2 exports").arg(entries).arg(round + 1);
            if (faults.size() >= 10)
                break;
            if (!toNothing)
                QVERIFY(TestProgramFolder::writeTo(outside, outsideBytes));
            else
                QFile::remove(outside);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Every round ran its schedule: the exports made fewer calls than there are steps, and links that came after the
    // export had looked at the name stood at it when the export named its file.
    QVERIFY2(mostSteps >= 3 && mostSteps < kSteps, qPrintable(QString::number(mostSteps)));
    QVERIFY(lateLinksPassed > 0);
    QCOMPARE(folderKind.met(), !unnamedFiles);
}

void TestDiscoveryExportFiles::exportNoticesReadWholeInTheirRoom_data()
{
    QTest::addColumn<Export>("what");
    QTest::addColumn<QString>("language");
    QTest::newRow("GUID file") << GuidFiles << "en";
    QTest::newRow("key request") << KeyRequests << "en";
    QTest::newRow("GUID file, Chinese") << GuidFiles << "zh_CN";
    QTest::newRow("key request, Chinese") << KeyRequests << "zh_CN";
}

// What an export says reads whole where it is said, in the page above the discovery table and in the reset panel at
// their sizes in the window: every character of the text is painted, inside the tip, and the page or panel keeps its
// width. The name of a file of an honest long serial reads on one line, the number added or not; one of the longest
// serial there can be is longer than the room and goes on over the next lines. So do the devices passed over.
void TestDiscoveryExportFiles::exportNoticesReadWholeInTheirRoom()
{
    QFETCH(Export, what);
    QFETCH(QString, language);
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    // The program's look, its fonts among it.
    QVERIFY(kalui::LoadSkin());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    m_page->resize(1000, 700);
    m_page->show();
    const auto hide = qScopeGuard([this] { m_page->hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QCOMPARE(m_page->width(), 1000);
    QTemporaryDir folder;
    // The longest serial once, the honest one twice: the second time with the number added; GUID files once more
    // with two ticked devices that are not activated, named in the notice.
    QList<QList<int>> exports{{kLongest}, {kHonest}, {kHonest}};
    if (what == GuidFiles)
        exports.append({kHonest, kNotActivated, kNotActivated + 1});
    for (const QList<int> &devices : qAsConst(exports)) {
        const int device = devices.first();
        const Outcome outcome = exportFor(what, devices, folder.path());
        QCOMPARE(outcome.told.size(), 1);
        QCOMPARE(outcome.read.size(), 1);
        const Reading &reading = outcome.read.first();
        const QString lines = reading.lines.join(QStringLiteral(" / "));
        QVERIFY2(outcome.widthKept, qPrintable(lines));
        QVERIFY2(reading.inside, qPrintable(lines));
        QCOMPARE(inkOf(reading.lines.join(QString())), inkOf(outcome.told.first().section(QLatin1Char(' '), 1)));
        if (device != kHonest)
            continue;
        const QString shown = quarnShown(serial(device));
        for (const QString &name : QDir(folder.path()).entryList({shown + QLatin1Char('*')}, QDir::Files)) {
            if (outcome.told.first().contains(name)) {
                QVERIFY2(std::any_of(reading.lines.begin(), reading.lines.end(),
                                     [&name](const QString &line) { return line.contains(name); }),
                         qPrintable(name + QStringLiteral(" in ") + lines));
            }
        }
    }
}

QTEST_MAIN(TestDiscoveryExportFiles)
#include "tst_discovery_export_files.moc"
