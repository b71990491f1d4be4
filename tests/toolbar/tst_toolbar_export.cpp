/*
 * Tests the CSV export from two sides: the panel that asks for a file name and folder, and the
 * writer that turns rows into bytes. The panel tests find child widgets by object name, fill them,
 * call onConfirm directly and read back messages, field states and the export signal. The writer
 * tests compare exact bytes on disk and pass one file to the device reader. Panels and temporary
 * folders are local to a test, so the tests can run in any order.
 */
#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Csv/CsvFileWriter.h"
#include "ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/MultiStateLineEdit.h"
#include "kalui/PathComboBox.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// widget must stay the first member, because the pointers below are initialised in declaration
// order by searching it. The children belong to widget, and renaming one in the panel means
// renaming it here too.
struct Panel
{
    ExportCsvWidget widget{nullptr};
    kalui::MultiStateLineEdit *name = widget.findChild<kalui::MultiStateLineEdit *>(
        QStringLiteral("m_lineEditFilename"));
    kalui::PathComboBox *folder = widget.findChild<kalui::PathComboBox *>(QStringLiteral("m_lineEditFilepath"));
    TipMessageItem *nameError = widget.findChild<TipMessageItem *>(QStringLiteral("nameErrorFrame"));
    TipMessageItem *pathError = widget.findChild<TipMessageItem *>(QStringLiteral("pathErrorFrame"));

    QString message(TipMessageItem *item) const
    {
        // isVisibleTo ignores whether the panel itself is shown, so folderLengthLimit can read a
        // message from a hidden panel. A hidden item gives a null string, which equals the empty
        // text in the data rows.
        return item->isVisibleTo(&widget) ? item->findChild<QLabel *>(QStringLiteral("textLabel"))->text() : QString();
    }
};

// An existing folder whose path is exactly `length` characters long.
QString folderOfLength(const QString &base, int length)
{
    QString path = base;
    while (path.size() < length) {
        // One place is kept for the slash, and a component stops at 200 characters because common
        // file systems limit a name to about 255. From a 20 character base to 260, the first pass
        // adds 201 characters and the second, with room 38, adds 39.
        const int room = length - path.size() - 1;
        path += QLatin1Char('/') + QString(qMin(room, 200), QLatin1Char('d'));
        // With one character left, room is 0 and a lone slash was added. The length would fit but
        // the path would end in a separator, so the caller gets a null string.
        if (room < 1)
            return QString();
    }
    return QDir().mkpath(path) && path.size() == length ? path : QString();
}

} // namespace

class TestToolbarExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test fills the rows of a test from the slot of the same name plus _data, so both names
    // must change together.
    void panelChecks_data();
    void panelChecks();
    void folderLengthLimit();
    void nameLengthAndReset();
    void closesOnDeactivation();
    void exportBytes_data();
    void exportBytes();
    void exportReadsBack();
    void exportReplacesOrKeepsTheFile();
};

void TestToolbarExport::panelChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("nameMessage");
    QTest::addColumn<QString>("pathMessage");
    const QString exists = QDir::tempPath();
    // Both fields are empty but one message is expected: a bad name ends the check before the
    // folder is looked at.
    QTest::newRow("empty name and folder") << QString() << QString() << "Please input file name." << QString();
    QTest::newRow("root folder") << "devices"
                                 << "/" << QString() << "Please input file path.";
    QTest::newRow("empty folder") << "devices" << QString() << QString() << "The file path is incorrect.";
    QTest::newRow("missing folder") << "devices" << exists + "/no-such-folder-here" << QString()
                                    << "The file path is incorrect.";
    QTest::newRow("odd name passes") << "a:b*c" << exists << QString() << QString();
    QTest::newRow("plain") << "devices" << exists << QString() << QString();
}

void TestToolbarExport::panelChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, nameMessage);
    QFETCH(QString, pathMessage);
    Panel panel;
    QToolButton popupButton;
    popupButton.setCheckable(true);
    panel.widget.setPopupButton(&popupButton);
    panel.widget.resetAndShow();
    QVERIFY(panel.widget.isVisible());
    QSignalSpy exported(&panel.widget, &ExportCsvWidget::signalExportCsv);
    panel.name->setText(name);
    panel.folder->setEditText(folder);
    panel.widget.onConfirm();
    QCOMPARE(panel.message(panel.nameError), nameMessage);
    QCOMPARE(panel.message(panel.pathError), pathMessage);
    // State 3 goes with an unmarked name field and state 1 with the error mark, so the field must
    // agree with its message.
    QCOMPARE(panel.name->lineEditState(), nameMessage.isEmpty() ? 3 : 1);
    QCOMPARE(panel.folder->errorState(), !pathMessage.isEmpty());
    const bool passes = nameMessage.isEmpty() && pathMessage.isEmpty();
    QCOMPARE(exported.count(), passes ? 1 : 0);
    QCOMPARE(panel.widget.isVisible(), !passes);
    QCOMPARE(panel.widget.getFileName(), name);
    QCOMPARE(panel.widget.getFilePath(), folder);
    if (!passes) {
        // Showing the panel again clears the marks.
        panel.widget.resetAndShow();
        QVERIFY(!panel.nameError->isVisibleTo(&panel.widget));
        QVERIFY(!panel.pathError->isVisibleTo(&panel.widget));
        QCOMPARE(panel.name->lineEditState(), 3);
        QVERIFY(!panel.folder->errorState());
    }
}

void TestToolbarExport::folderLengthLimit()
{
    QTemporaryDir base;
    // Both folders really exist, so length alone separates them: 260 characters pass, and 261 fail
    // with the length message rather than the one for a missing folder.
    const QString at260 = folderOfLength(base.path(), 260);
    const QString at261 = folderOfLength(base.path() + QStringLiteral("/x"), 261);
    QVERIFY(!at260.isEmpty() && !at261.isEmpty());
    Panel panel;
    QSignalSpy exported(&panel.widget, &ExportCsvWidget::signalExportCsv);
    panel.name->setText(QStringLiteral("devices"));
    panel.folder->setEditText(at261);
    panel.widget.onConfirm();
    QCOMPARE(panel.message(panel.pathError), QStringLiteral("The file path is too long."));
    QCOMPARE(exported.count(), 0);
    panel.folder->setEditText(at260);
    panel.widget.onConfirm();
    QCOMPARE(exported.count(), 1);
}

void TestToolbarExport::nameLengthAndReset()
{
    Panel panel;
    panel.widget.show();
    QTest::keyClicks(panel.name, QString(33, QLatin1Char('n')));
    QCOMPARE(panel.name->text().size(), 32);
    // The focus clears the name's error mark.
    panel.name->clear();
    panel.widget.onConfirm();
    QVERIFY(panel.nameError->isVisibleTo(&panel.widget));
    // Sent straight to the field, so the result does not depend on the window system giving the
    // test window focus.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(panel.name, &focus);
    QVERIFY(!panel.nameError->isVisibleTo(&panel.widget));
    QCOMPARE(panel.name->lineEditState(), 3);
}

void TestToolbarExport::closesOnDeactivation()
{
    Panel panel;
    QToolButton popupButton;
    popupButton.setCheckable(true);
    panel.widget.setPopupButton(&popupButton);
    panel.name->setText(QStringLiteral("kept"));

    // While the folder chooser is open, losing activation keeps the panel.
    panel.widget.resetAndShow();
    popupButton.setChecked(true);
    // Emitted by hand in place of opening a real chooser: false makes the panel ignore
    // deactivation, and true further down lets it close again.
    emit panel.folder->signalCloseMenuWidget(false);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&panel.widget, &deactivate);
    QVERIFY(panel.widget.isVisible());
    QVERIFY(popupButton.isChecked());

    emit panel.folder->signalCloseMenuWidget(true);
    QCoreApplication::sendEvent(&panel.widget, &deactivate);
    QVERIFY(!panel.widget.isVisible());
    QVERIFY(!popupButton.isChecked());
    // resetAndShow clears the error marks but not the typed name, which survives closing and
    // reopening.
    panel.widget.resetAndShow();
    QCOMPARE(panel.name->text(), QStringLiteral("kept"));

    // Without a pop-up button it still closes.
    Panel alone;
    alone.widget.resetAndShow();
    QCoreApplication::sendEvent(&alone.widget, &deactivate);
    QVERIFY(!alone.widget.isVisible());
}

void TestToolbarExport::exportBytes_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringList{"1", "DS-X", "127.0.0.1", "8000"} << QByteArray("1,DS-X,127.0.0.1,8000\n");
    QTest::newRow("comma") << QStringList{"4", "Cam, left"} << QByteArray("4,\"Cam, left\"\n");
    // Inner quotes are doubled and the field gets an outer pair, so the two quotes in the input
    // become six in the output. A comma or a line break, even a lone carriage return, also forces
    // the outer pair.
    QTest::newRow("quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\n");
    QTest::newRow("line break") << QStringList{"a\nb", "c\rd"} << QByteArray("\"a\nb\",\"c\rd\"\n");
    QTest::newRow("empty fields") << QStringList{"", ""} << QByteArray(",\n");
    QTest::newRow("utf-8") << QStringList{QStringLiteral("摄像机")} << QStringLiteral("摄像机\n").toUtf8();
    // The explicit lengths keep the NUL, where fromUtf16 would otherwise stop. It is written as
    // U+FFFD, and in the second field it is the comma, not the replacement, that causes the
    // quotes.
    QTest::newRow("NUL") << QStringList{QString::fromUtf16(u"a\0b", 3), QString::fromUtf16(u"\0,", 2)}
                         << QString::fromUtf16(u"a\uFFFDb,\"\uFFFD,\"\n").toUtf8();
}

void TestToolbarExport::exportBytes()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CsvFileWriter::encodeLine(fields), bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(CsvFileWriter::write(path, {{"Index", "DeviceModel"}, fields}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared without text translation, so a byte order mark or a carriage
    // return before the newline would fail here.
    QCOMPARE(file.readAll(), QByteArray("Index,DeviceModel\n") + bytes);
}

// What the export writes, the device-list reader reads back; a NUL comes back as the replacement character.
void TestToolbarExport::exportReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("devices.csv"));
    const QString user = QString::fromUtf16(u"ad\0min", 6);
    // The value ends in a newline, so the reader must carry a quoted field over a line end. The
    // length 14 counts the NUL and the newline but not the literal's terminator.
    const QString password = QString::fromUtf16(u"pass, \"word\"\0\n", 14);
    QVERIFY(CsvFileWriter::write(path, {{"Ip", "Port", "Admin", "Password"}, {"127.0.0.1", "8000", user, password}}));
    CSVController reader;
    QVector<DeviceInfo> devices;
    QVERIFY2(reader.importDevices(devices, path), qPrintable(reader.errorText()));
    // A mismatch leaves the test here, so first() is not reached with an empty list.
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().userName, QString::fromUtf16(u"ad\uFFFDmin"));
    QCOMPARE(devices.first().password, QString::fromUtf16(u"pass, \"word\"\uFFFD\n"));
    QCOMPARE(devices.first().port, 8000);
}

void TestToolbarExport::exportReplacesOrKeepsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is longer than the new, so a write that did not cut the file would leave a
    // visible tail.
    old.write("old,content,that,is,longer\nsecond line\n");
    old.close();
    QVERIFY(CsvFileWriter::write(path, {{"Index"}}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Index\n"));
    file.close();

    QString error;
    // The writer does not create a missing folder; it returns false and fills the optional error
    // text.
    QVERIFY(!CsvFileWriter::write(dir.filePath(QStringLiteral("missing/out.csv")), {{"Index"}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/out.csv"))));
}

QTEST_MAIN(TestToolbarExport)
#include "tst_toolbar_export.moc"
