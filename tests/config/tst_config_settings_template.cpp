#include "ConfigTestSupport.h"

#include "Public/Csv/SettingsTemplateFile.h"
#include "ui/BaseWidget/GB28181ConfigDialog/GB28181ConfigDialog.h"
#include "ui/BaseWidget/OsdConfigDialog/OsdConfigDialog.h"
#include "ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.h"
#include "ui/BaseWidget/SetVideoParaByExcelDialog/SetVideoParaByExcelDialog.h"
#include "ui/SimpleWidget/SetVideoParaByExcelWidget/SetVideoParaByExcelWidget.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace CorvexPlugin;

namespace {

// One member of the template family: how to build it, its good rows, one with a bad number cell, and what a read
// gave (the first text field with Chinese in it, and the number of records).
struct Member
{
    std::function<QWidget *()> make;
    // Casts the widget down without a check, as chineseField and count do, so these three must be
    // given a widget built by make of the same member.
    std::function<void(QWidget *)> confirm;
    // A SIGNAL() string, so QSignalSpy can look the signal up by name on whichever dialog stands
    // behind the plain QWidget pointer.
    const char *signal;
    // Has exactly as many cells as the cells field says, one of them with Chinese text, so that
    // the encoding kinds can show a wrong decoding.
    QString goodRow;
    QString secondRow;
    // Has the full number of cells, so the refusal comes from one cell's value and not from the
    // row's length.
    QString badCellRow;
    int cells;
    // Uses value(0), which gives a default record and not an access past the end when nothing was
    // read.
    std::function<QString(QWidget *)> chineseField;
    std::function<int(QWidget *)> count;
};

// Builds the table anew on each call. The test data carries only the key, by which readFiles()
// finds its member again.
QMap<QString, Member> members()
{
    QMap<QString, Member> all;
    all[QStringLiteral("parlo")] = {
        [] { return new ParloConfigDialog; },
        [](QWidget *w) { static_cast<ParloConfigDialog *>(w)->onOkButtonClicked(); },
        SIGNAL(signalConfirmParloConfig()),
        QString::fromUtf8("127.0.0.1,8000,admin,pass word ,Yes,127.0.0.9,7661,设备一,key"),
        QString::fromUtf8("127.0.0.2,8000,admin,pw,no,,,,"),
        QString::fromUtf8("127.0.0.1,80a,admin,pw,Yes,,,,"),
        9,
        [](QWidget *w) { return static_cast<ParloConfigDialog *>(w)->getTaskInfoList().value(0).deviceId; },
        [](QWidget *w) { return static_cast<ParloConfigDialog *>(w)->getTaskInfoList().size(); }};
    // The bad row holds 7 in its seventh cell, a well-formed number, so here the column's allowed
    // values are tested and not the number's spelling. The good row ends in a comma because its
    // 21st cell is present but empty.
    all[QStringLiteral("gb28181")] = {
        [] { return new GB28181ConfigDialog; },
        [](QWidget *w) { static_cast<GB28181ConfigDialog *>(w)->onOkButtonClicked(); },
        SIGNAL(signalConfirmGB28181Config()),
        QString::fromUtf8(
            "127.0.0.1,8000,admin,pw,Enable,5060,1,2,3402,3402d,127.0.0.9,5060,u,n,p,3600,60,1,3,通道一,"),
        QString::fromUtf8("127.0.0.2,,admin,pw,,,,,,,,,,,,,,,,,"),
        QString::fromUtf8("127.0.0.1,8000,admin,pw,Enable,5060,7,2,,,,,,,,,,,,,"),
        21,
        [](QWidget *w) { return static_cast<GB28181ConfigDialog *>(w)->getTaskInfoList().value(0).encodingId[0]; },
        [](QWidget *w) { return static_cast<GB28181ConfigDialog *>(w)->getTaskInfoList().size(); }};
    all[QStringLiteral("osd")] = {
        [] { return new OsdConfigDialog; },
        [](QWidget *w) { static_cast<OsdConfigDialog *>(w)->onOkButtonClicked(); },
        SIGNAL(signalConfirmOsdConfig()),
        QString::fromUtf8("127.0.0.1,8000,admin,pw,是,-1,大门,line one,,,,,,,,32*32"),
        QString::fromUtf8("127.0.0.2,8000,admin,pw,1,2,,,,,,,,,,"),
        QString::fromUtf8("127.0.0.1,8000,admin,pw,Yes,all,,,,,,,,,,"),
        16,
        [](QWidget *w) { return static_cast<OsdConfigDialog *>(w)->getTaskInfoList().value(0).channelName; },
        [](QWidget *w) { return static_cast<OsdConfigDialog *>(w)->getTaskInfoList().size(); }};
    return all;
}

QString templateText(const QStringList &rows, const QString &separator = QStringLiteral("\n"))
{
    return (QStringList{QString::fromUtf8("标题 title"), QStringLiteral("a,b,c"), QString()} + rows).join(separator)
        + separator;
}

} // namespace

class TestConfigSettingsTemplate : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void readFiles_data();
    void readFiles();
    void cellConversions_data();
    void cellConversions();
    void videoRows_data();
    void videoRows();
    void videoPanelEmbedded();
    void pathChecks_data();
    void pathChecks();
    void exportTemplate();

private:
    // File names repeat between data rows, for example good.csv for each member, so a row's write
    // has to replace what an earlier row left.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

void TestConfigSettingsTemplate::readFiles_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("records");     // -1: refused, no signal
    QTest::addColumn<QString>("message"); // part of the error line when refused
    for (const QString &member : members().keys()) {
        auto row = [&](const char *kind, int records, const char *message) {
            QTest::addRow("%s %s", qPrintable(member), kind) << member << kind << records << message;
        };
        row("good", 1, "");
        row("bom-crlf", 1, "");
        row("gbk", 1, "");
        row("utf16", 1, "");
        row("blank-lines", 2, "");
        row("bad-cell", -1, "Line 5, column");
        row("short-row", -1, "Line 4: ");
        row("exported", -1, "The file is not correct.");
    }
}

void TestConfigSettingsTemplate::readFiles()
{
    QFETCH(QString, member);
    QFETCH(QString, kind);
    QFETCH(int, records);
    QFETCH(QString, message);
    const Member m = members().value(member);
    // section() counts from 0 and includes both ends, so this leaves one cell too few: for the 9
    // cells of parlo it takes fields 0 to 7, which are 8.
    QString shortRow = m.goodRow.section(QLatin1Char(','), 0, m.cells - 2);
    // All eight files are built for each data row and one is picked by kind. In blank-lines,
    // neither the empty line nor the one with only blanks may count as a record or as a short row.
    const QMap<QString, QByteArray> bytes{
        {QStringLiteral("good"), templateText({m.goodRow}).toUtf8()},
        {QStringLiteral("bom-crlf"), "\xEF\xBB\xBF" + templateText({m.goodRow}, QStringLiteral("\r\n")).toUtf8()},
        {QStringLiteral("gbk"), encoded(templateText({m.goodRow}), "GBK")},
        {QStringLiteral("utf16"), encoded(templateText({m.goodRow}), "UTF-16")},
        {QStringLiteral("blank-lines"),
         templateText({m.goodRow, QString(), QStringLiteral("  \t"), m.secondRow}).toUtf8()},
        {QStringLiteral("bad-cell"), templateText({m.goodRow, m.badCellRow}).toUtf8()},
        {QStringLiteral("short-row"), templateText({shortRow, m.goodRow}).toUtf8()},
        {QStringLiteral("exported"), templateText({}).toUtf8()}};
    std::unique_ptr<QWidget> dialog(m.make());
    setPath(dialog.get(), file(kind + QStringLiteral(".csv"), bytes.value(kind)));
    QSignalSpy confirmed(dialog.get(), m.signal);
    m.confirm(dialog.get());
    if (records < 0) {
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(m.count(dialog.get()), 0);
        QVERIFY2(shownErrors(dialog.get()).join(QLatin1Char('\n')).contains(message),
                 qPrintable(shownErrors(dialog.get()).join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(m.count(dialog.get()), records);
    const QString chinese = m.chineseField(dialog.get());
    // One known character is enough: 4E00 is in the parlo and gb28181 rows, 5927 in the osd row.
    // Text decoded with the wrong codec would lose them.
    QVERIFY2(chinese.contains(QChar(0x4E00)) || chinese.contains(QChar(0x5927)) || chinese.contains(QChar(0x8BBE)),
             qPrintable(chinese));
}

void TestConfigSettingsTemplate::cellConversions_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("expected"); // "port enable password serverPort" or "refused"
    // Nine empty cells. An unset number or yes/no cell becomes -1, which keeps it apart from a
    // real 0 or a no.
    QTest::newRow("defaults") << QStringLiteral(",,,,,,,,") << QStringLiteral("-1 -1 [] -1");
    QTest::newRow("blanks kept in text") << QStringLiteral("a,8000,u, p ,YES ,,1,,")
                                         << QStringLiteral("8000 1 [ p ] 1");
    QTest::newRow("number with blanks") << QStringLiteral("a, 8000 ,u,p,no,, 7661,,")
                                        << QStringLiteral("8000 0 [p] 7661");
    QTest::newRow("chinese no") << QString::fromUtf8("a,1,u,p,否,,,,") << QStringLiteral("1 0 [p] -1");
    QTest::newRow("quoted comma") << QStringLiteral("a,1,u,\"p,q\",true,,,,") << QStringLiteral("1 1 [p,q] -1");
    QTest::newRow("letters in number") << QStringLiteral("a,80a,u,p,,,,,") << QStringLiteral("refused");
    // 70000 is a valid whole number but lies above 65535, the highest port.
    QTest::newRow("port out of range") << QStringLiteral("a,70000,u,p,,,,,") << QStringLiteral("refused");
    QTest::newRow("unknown yes/no word") << QStringLiteral("a,1,u,p,maybe,,,,") << QStringLiteral("refused");
}

void TestConfigSettingsTemplate::cellConversions()
{
    QFETCH(QString, row);
    QFETCH(QString, expected);
    const SettingsTemplateFile::Row parsed{3, SettingsTemplateFile::splitCells(row)};
    // Guards the test data: with a miscounted comma the row would no longer test the cell it is
    // meant for.
    QCOMPARE(parsed.cells.size(), ParloConfigDialog::CellCount);
    ParloTaskInfo info;
    const QStringList problems = ParloConfigDialog::parseTaskInfo(parsed, info);
    if (expected == QLatin1String("refused")) {
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().startsWith(QStringLiteral("Line 3, column")));
        return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char(';'))));
    QCOMPARE(QStringLiteral("%1 %2 [%3] %4").arg(info.port).arg(info.enable).arg(info.password).arg(info.serverPort),
             expected);
}

void TestConfigSettingsTemplate::videoRows_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected"); // the record after the read, or the refusal
    QTest::newRow("one cell set") << QStringList{QStringLiteral("1,,,,,,,")}
                                  << QStringLiteral("1 -1 -1 -1 -1 -1 -1 -1");
    QTest::newRow("last row wins") << QStringList{QStringLiteral("1,2,3,4,25,4096,0,1"), QString(),
                                                  QStringLiteral("2,,,,,,, ")}
                                   << QStringLiteral("2 -1 -1 -1 -1 -1 -1 -1");
    QTest::newRow("no settings row") << QStringList{QStringLiteral("1,2,3")} << QStringLiteral("Line 4: 3 cells");
    QTest::newRow("byte field too big") << QStringList{QStringLiteral("256,,,,,,,")} << QStringLiteral("255");
    QTest::newRow("letters") << QStringList{QStringLiteral("x,,,,,,,")} << QStringLiteral("not a whole number");
    QTest::newRow("untouched template") << QStringList{} << QStringLiteral("The file is not correct.");
}

void TestConfigSettingsTemplate::videoRows()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    SetVideoParaByExcelDialog dialog;
    setPath(&dialog, file(QStringLiteral("video.csv"), templateText(rows).toUtf8()));
    QSignalSpy confirmed(&dialog, &SetVideoParaByExcelDialog::signalConfirmVideoConfig);
    dialog.onOkButtonClicked();
    const VideoParaInfo v = dialog.getVideoParaInfo();
    const QString record = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                               .arg(v.streamType)
                               .arg(v.resolution)
                               .arg(v.bitrateType)
                               .arg(v.picQuality)
                               .arg(v.videoFrameRate)
                               .arg(v.videoBitrate)
                               .arg(v.videoEncType)
                               .arg(v.smartCodec);
    // Tells a record from a refusal by its text: a record starts with a digit and contains spaces.
    // The expected "255" starts with a digit too but has no space, so it is looked for in the
    // error text.
    if (expected.at(0).isDigit() && expected.contains(QLatin1Char(' '))) {
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(record, expected);
    } else {
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(record, QStringLiteral("-1 -1 -1 -1 -1 -1 -1 -1"));
        QVERIFY2(shownErrors(&dialog).join(QLatin1Char('\n')).contains(expected),
                 qPrintable(shownErrors(&dialog).join(';')));
    }
}

void TestConfigSettingsTemplate::videoPanelEmbedded()
{
    // The wizard's use: no closing of its own, a read that says whether it worked.
    QWidget page;
    // The page is declared first so that the panel, its child, is destroyed before it. In the
    // other order the page would delete an object that lives on the stack.
    SetVideoParaByExcelWidget panel(false, &page);
    panel.setAutoClose(false);
    panel.show();
    setPath(&panel, file(QStringLiteral("bad.csv"), templateText({}).toUtf8()));
    // This check passes on the path alone; the missing settings row is noticed only by readFile(),
    // which leaves the record at -1.
    QVERIFY(panel.isInputValid());
    QVERIFY(!panel.readFile());
    QCOMPARE(panel.getVideoParaInfo().streamType, -1);
    setPath(&panel, file(QStringLiteral("ok.csv"), templateText({QStringLiteral("3,,,,,,,")}).toUtf8()));
    QSignalSpy confirmed(&panel, &SetVideoParaByExcelWidget::signalConfirmVideoConfig);
    panel.onOkButtonClicked();
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(panel.getVideoParaInfo().streamType, 3);
    QVERIFY(panel.isVisible());
    // Sent by hand, so the result does not depend on the desktop moving the activation. The same
    // event must leave the panel open while auto close is off and hide it once it is on.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&panel, &deactivate);
    QVERIFY(panel.isVisible());
    panel.setAutoClose(true);
    QCoreApplication::sendEvent(&panel, &deactivate);
    QVERIFY(!panel.isVisible());
}

void TestConfigSettingsTemplate::pathChecks_data()
{
    // 0 leaves the path empty, 1 names a missing file, 2 gives a folder, and from 260 on the
    // number is the path length to build.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << 0 << QStringLiteral("The file path cannot be empty.");
    QTest::newRow("261 characters") << 261 << QStringLiteral("The file path is too long.");
    // The complaint is about the content, which proves that a path of exactly 260 characters
    // passed the length check.
    QTest::newRow("260 characters") << 260 << QStringLiteral("The file is not correct.");
    QTest::newRow("missing") << 1 << QStringLiteral("The file path is incorrect.");
    QTest::newRow("folder") << 2 << QStringLiteral("The file path is incorrect.");
}

void TestConfigSettingsTemplate::pathChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    QString path;
    if (kind == 1) {
        path = m_dir.filePath(QStringLiteral("none.csv"));
    } else if (kind == 2) {
        path = m_dir.path();
    } else if (kind >= 260) {
        // An existing (empty) template whose path is exactly 260 characters, and one more.
        QString folder = m_dir.path();
        // Nested folders supply most of the length, because file systems commonly limit a single
        // name to about 255 characters.
        while (folder.size() < 260 - 60)
            folder += QStringLiteral("/dddddddddddddddddddd");
        QVERIFY(QDir().mkpath(folder));
        // The slash and ".csv" take 5 characters. With a folder of 210 and kind 260, 45 letters
        // remain: 210 + 1 + 45 + 4 = 260.
        path = folder + QLatin1Char('/') + QString(kind - folder.size() - 5, QLatin1Char('f')) + QStringLiteral(".csv");
        QCOMPARE(path.size(), kind);
        QVERIFY(writeBytes(path, templateText({}).toUtf8()));
    }
    ParloConfigDialog dialog;
    setPath(&dialog, path);
    dialog.onOkButtonClicked();
    QCOMPARE(shownErrors(&dialog).value(0).section(QLatin1Char('\n'), 0, 0), message);
    // The error line goes when the path field takes the focus.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(dialog.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox")), &focus);
    QVERIFY(shownErrors(&dialog).isEmpty());
}

void TestConfigSettingsTemplate::exportTemplate()
{
    const QString target = m_dir.filePath(QStringLiteral("Template.CSV"));
    // The suffix is expected although the name already ends in ".CSV", so only the lower-case
    // spelling counts as present.
    const QString written = target + QStringLiteral(".csv");
    {
        ModalScript script(1, target);
        ParloConfigDialog dialog;
        dialog.onExpertTemplate();
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Title, header and an empty line each end with a newline, so split() gives a fourth,
        // empty part after the last one.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("Parlo ParaMeters Configuration"));
        QCOMPARE(lines.at(1).count(','), 8);
        QVERIFY(lines.at(2).isEmpty() && lines.at(3).isEmpty());
    }
    QVERIFY(writeBytes(written, "mine"));
    {
        // Replacement declined: the user's file stays.
        ModalScript script(0, written);
        GB28181ConfigDialog dialog;
        dialog.onExpertTemplate();
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("mine"));
    }
    {
        // A target that cannot be written: the warning, and nothing removed.
        const QString folder = m_dir.filePath(QStringLiteral("taken.csv"));
        // A folder cannot be opened as a file whatever rights the test runs with. The inner folder
        // would be gone if the export had cleared the target away.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        ModalScript script(1, folder);
        OsdConfigDialog dialog;
        dialog.onExpertTemplate();
        QVERIFY(script.shown.join(QLatin1Char('\n')).contains(QStringLiteral("Export failed.")));
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    }
}

QTEST_MAIN(TestConfigSettingsTemplate)
#include "tst_config_settings_template.moc"
