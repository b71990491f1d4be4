// The files the discovery side exports for a device, its GUID file from the page and its key request from the reset
// panel: four devices whose serials differ only in how "QS-0001" ends (an invisible character, a backslash, a slash,
// an underscore) write four files under four names, an export never takes the place of a file that is there already
// nor writes through a link that comes and goes at its name, and each says where its file went.
#include "ProgramLanguage.h"
#include "DialogTestSupport.h"
#include "DiscoverySimulatorFixture.h"
#include "LoopbackSubnets.h"
#include "PageFixture.h"
#include "PaintedText.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnExportFile.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnSecurity/QuarnGuidExporter.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/Skin.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace CorvexPlugin;

namespace {

enum Export { GuidFiles, KeyRequests };

constexpr char kPassword[] = "Start12345";
// The look-alikes are the first devices; then an honest long serial, and the longest a serial can show: 47 bytes
// that are no text, each shown as an escape.
constexpr int kDevices = 4;
constexpr int kHonest = kDevices;
constexpr int kLongest = kDevices + 1;
constexpr int kListed = kDevices + 2;

QByteArray serial(int i)
{
    if (i == kHonest)
        return "CVX-C2140-N20230109100000020LONG-TAIL-A1";
    if (i == kLongest)
        return QByteArray(47, '\xff');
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
    void takenNamesGetTheNextNumberUpToAHundred();
    void manyGuidFilesNameThoseWithANumberFirst();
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
        entry.activated = true;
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

// Exports of one serial within one minute take its name, then the name with "-2", "-3" ... "-100" before ".xml",
// each holding its own bytes; the 101st writes nothing and leaves every file as it was.
void TestDiscoveryExportFiles::takenNamesGetTheNextNumberUpToAHundred()
{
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
    }
    const QByteArray last = "export 101";
    QVERIFY(!QuarnExportFile::write(folder.path(), "QS-0001", when, last.constData(), last.size()).ok());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 100);
    for (int n = 1; n <= 100; ++n)
        QCOMPARE(read(QDir(folder.path()).filePath(names.at(n - 1))), bytes(n));
}

// A GUID export of many devices names the files that took a number first, then others up to three, and counts the
// rest.
void TestDiscoveryExportFiles::manyGuidFilesNameThoseWithANumberFirst()
{
    QuarnGuidExportResult result;
    result.folder = QStringLiteral("/exports");
    const QList<int> numbers{0, 0, 2, 0, 3};
    QStringList names;
    for (int i = 0; i < numbers.size(); ++i) {
        names << QStringLiteral("QS-%1-202612160905%2.xml")
                     .arg(i + 1, 4, 10, QLatin1Char('0'))
                     .arg(numbers.at(i) ? QStringLiteral("-%1").arg(numbers.at(i)) : QString());
        result.files.append({result.folder + QLatin1Char('/') + names.last(), numbers.at(i)});
    }
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onGuidExportFinished", Qt::DirectConnection,
                                      Q_ARG(CorvexPlugin::QuarnGuidExportResult, result)));
    QCOMPARE(shownTip(m_page.get(), "guidExportNotice").split(QLatin1Char('\n')),
             (QStringList{
                 QStringLiteral("notice: GUID files exported to /exports: 5 written."),
                 QStringLiteral("QS-0003-202612160905-2.xml: the name QS-0003-202612160905.xml was taken, so \"-2\" "
                                "was added."),
                 QStringLiteral("QS-0005-202612160905-3.xml: the name QS-0005-202612160905.xml was taken, so \"-3\" "
                                "was added."),
                 QStringLiteral("QS-0001-202612160905.xml"), QStringLiteral("... and 2 more.")}));
}

// Another local process flips a symbolic link at the name an export is about to take, pointing at a file outside
// the export folder, again and again while exports run: no export is ever written through the link, and each lands
// in a regular file of the folder that holds its own bytes.
void TestDiscoveryExportFiles::exportNeverWritesThroughALink()
{
    constexpr int kRounds = 3000;
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("exports")));
    const QString folder = root.filePath(QStringLiteral("exports"));
    const QString decoy = root.filePath(QStringLiteral("decoy.xml"));
    const QByteArray decoyBytes = "a file outside the export folder";
    QVERIFY(TestProgramFolder::writeTo(decoy, decoyBytes));
    const QDateTime start(QDate(2026, 12, 16), QTime(9, 5));
    // A minute of its own for each round: the name the round's export tries first.
    std::vector<QByteArray> links;
    for (int round = 0; round < kRounds; ++round)
        links.push_back(QFile::encodeName(
            QDir(folder).filePath(QuarnExportFile::name("QS-0001", start.addSecs(60 * qint64(round))))));

    std::atomic<int> current{0};
    std::atomic_bool stop{false};
    std::thread flipper([&] {
        const QByteArray target = QFile::encodeName(decoy);
        while (!stop) {
            const QByteArray &link = links[size_t(current.load())];
            struct stat info
            { };
            // Only its own link goes again: a name that holds an export is left alone.
            if (::symlink(target.constData(), link.constData()) == 0 && ::lstat(link.constData(), &info) == 0
                && S_ISLNK(info.st_mode))
                ::unlink(link.constData());
        }
    });
    QStringList faults;
    int besideTheLink = 0;
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    for (; round < kRounds && clock.elapsed() < TestTime::bound(30000) && faults.size() < 10; ++round) {
        current = round;
        const QByteArray bytes = "export " + QByteArray::number(round);
        const QuarnExportFile::Written written = QuarnExportFile::write(
            folder, "QS-0001", start.addSecs(60 * qint64(round)), bytes.constData(), bytes.size());
        struct stat info
        { };
        const QByteArray path = QFile::encodeName(written.path);
        if (!written.ok())
            faults << QStringLiteral("round %1 wrote nothing").arg(round);
        else if (QFileInfo(written.path).absolutePath() != QDir(folder).absolutePath()
                 || ::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            faults << QStringLiteral("round %1: %2 is no regular file of the folder").arg(round).arg(written.path);
        else if (read(written.path) != bytes)
            faults << QStringLiteral("round %1: %2 holds other bytes").arg(round).arg(written.path);
        besideTheLink += written.number > 0;
        if (read(decoy) != decoyBytes)
            faults << QStringLiteral("round %1 wrote through the link").arg(round);
        TestProgramFolder::writeTo(decoy, decoyBytes);
    }
    stop = true;
    flipper.join();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(round >= 500, qPrintable(QStringLiteral("%1 rounds").arg(round)));
    // The link stood at the name while some exports ran, which then took the next name.
    QVERIFY(besideTheLink > 0);
    // One file a round, and nothing beside them.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
             round);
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
// serial there can be is longer than the room and goes on over the next lines.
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
    // The longest serial once, the honest one twice: the second time with the number added.
    for (int device : {kLongest, kHonest, kHonest}) {
        const Outcome outcome = exportFor(what, {device}, folder.path());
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
