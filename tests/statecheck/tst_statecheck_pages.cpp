// The check pages offscreen: parameters and their tips, the port form, the report path, the tiles, the details
// panel, the port page's buttons and the report file's bytes.
#include "StateRecords.h"

#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/CorvexFunctions/NetworkCheckWidget.h"
#include "ui/CorvexFunctions/PingModel.h"
#include "ui/CorvexFunctions/PortCheckWidget.h"
#include "ui/CorvexFunctions/PortConfigWidget.h"
#include "ui/CorvexFunctions/PortModel.h"
#include "ui/CorvexFunctions/ReportWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStatusWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateCheckWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateChectItem.h"

#include "TestProgramFolder.h"

#include "kalui/ItemDataRole.h"
#include "kalui/ModalAnswer.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"
#include "kalui/TableView.h"
#include "kalui/TargetPath.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace CorvexPlugin;
using namespace StateRecords;

namespace {

// Only a visible tip counts. A hidden one reads as an empty string, so a test expects "" when no
// tip may show.
QString tipText()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Reads the four number labels in row order, hidden rows included, so the list has four entries
// for each tile. The labels are found by object name and used without a null check, so renaming
// one in the form crashes the test.
QStringList counts(StateChectItem *tile)
{
    QStringList texts;
    for (int i = 1; i <= 4; ++i)
        texts << tile->findChild<QLabel *>(QStringLiteral("item%1NumberLabel").arg(i))->text();
    return texts;
}

int visibleRows(StateChectItem *tile)
{
    int rows = 0;
    // isVisibleTo asks whether the row would show if the tile did. Plain isVisible would be false
    // for each row here, because tilesShowCounts never shows its page.
    for (int i = 1; i <= 4; ++i)
        rows += tile->findChild<QFrame *>(QStringLiteral("item%1Frame").arg(i))->isVisibleTo(tile) ? 1 : 0;
    return rows;
}

// A file that cannot be opened gives the same empty result as an empty file. It is opened without
// the Text flag, so the \r\n line ends reach the comparison unchanged.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs initTestCase first, then the other slots, with one run per row where a _data slot
// exists. Each test builds its own widgets. What carries over between tests is m_home, m_tips and
// the application-wide tool tip.
class TestStatecheckPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void networkParameters_data();
    void networkParameters();
    void pingFailureShowsInRows();
    void portForm();
    void portFormClosesOnDeactivation();
    void reportPath_data();
    void reportPath();
    void tilesShowCounts();
    void detailsPanelPages();
    void channelPageSortsClientsByCount();
    void portPageButtons();
    void reportFileBytes();
    void reportWriteFailures();

private:
    TestProgramFolder m_home;
    // Counts the dialogs passed to the modal answer function. It is not reset between tests, so a
    // test must compare it with a value taken beforehand.
    int m_tips = 0;
};

void TestStatecheckPages::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Each dialog handed to this function is counted and answered with 1, the value of
    // QDialog::Accepted. The lambda captures this, so it must not be called once the test object
    // is gone.
    kalui::SetModalAnswerFunction([this](QDialog *) {
        ++m_tips;
        return 1;
    });
}

void TestStatecheckPages::networkParameters_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("size");
    // A result of -1 stands for a refused value, and an empty tip for no tip at all.
    QTest::addColumn<int>("periodResult");
    QTest::addColumn<int>("sizeResult");
    QTest::addColumn<QString>("tip");
    // Blanks around the number are ignored, so "  30 " gives 30. The size sits on its upper limit.
    QTest::newRow("blanks around") << "  30 "
                                   << "65500" << 30 << 65500 << "";
    QTest::newRow("largest") << "1440"
                             << "1" << 1440 << 1 << "";
    // The period is refused but the size is fine. As the size is read second, this row also shows
    // that a good size leaves the period's tip standing.
    QTest::newRow("empty period") << ""
                                  << "100" << -1 << 100 << "continue time ranges [1~1440].";
    QTest::newRow("zero period") << "0"
                                 << "100" << -1 << 100 << "continue time ranges [1~1440].";
    QTest::newRow("empty size") << "5"
                                << "" << 5 << -1 << "package size ranges [1~65500].";
    // Both getters raise a tip. The size is read last, so its text replaces the one for the
    // period.
    QTest::newRow("both bad") << ""
                              << "0" << -1 << -1 << "package size ranges [1~65500].";
}

void TestStatecheckPages::networkParameters()
{
    QFETCH(QString, period);
    QFETCH(QString, size);
    QFETCH(int, periodResult);
    QFETCH(int, sizeResult);
    QFETCH(QString, tip);
    NetworkCheckWidget page;
    page.show();
    // The values of an untouched page: 5 for the period, and the largest allowed size.
    QCOMPARE(page.getTestTime(), 5);
    QCOMPARE(page.getPacketSize(), 65500);
    // The tool tip is shared by the whole application, so one left by an earlier row could be
    // taken for this row's.
    QToolTip::hideText();
    // Set as typed text would be, past the validators.
    page.findChild<QLineEdit *>(QStringLiteral("edtTestTime"))->setText(period);
    page.findChild<QLineEdit *>(QStringLiteral("edtPacketSzie"))->setText(size);
    // The period must be read before the size: the "both bad" row expects the tip of the later
    // call.
    QCOMPARE(page.getTestTime(), periodResult);
    QCOMPARE(page.getPacketSize(), sizeResult);
    QCOMPARE(tipText(), tip);
}

void TestStatecheckPages::pingFailureShowsInRows()
{
    // A device that could not be pinged at all (no ICMP permission, no such name) says so in its row.
    NetworkCheckWidget page;
    // Emitting the page's own signals stands in for finished pings, so no echo is sent. Result
    // rows follow the order of this list.
    page.setDeviceInfo({device(1, "127.0.0.1"), device(2, "127.0.0.2")});
    // The reason passed here does not appear in getPingResult, which gives the same fixed text in
    // all three result columns.
    emit page.signalCheckNetworkError(device(1, "127.0.0.1"), QStringLiteral("ICMP echo is not permitted"));
    emit page.signalCheckNetworkSuccess(device(2, "127.0.0.2"), 0, 3);
    QCOMPARE(page.getPingResult(),
             QStringList({"127.0.0.1,Detection failed,Detection failed,Detection failed", "127.0.0.2,0,3,0.00%"}));
}

void TestStatecheckPages::portForm()
{
    PortConfigWidget form;
    QSignalSpy sent(&form, &PortConfigWidget::signalConfigPort);
    // Three ports are too few for the four fields, so the call returns false, yet the device id is
    // already taken over.
    QVERIFY(!form.setPorts(4, {"1", "2", "3"}));
    QCOMPARE(form.deviceId(), 4);
    // Extra ports are no error: the first four fill the fields and "99" is dropped.
    QVERIFY(form.setPorts(7, {"8000", "554", "23", "80", "99"}));
    form.resetAndShow();
    // This order is also the order of the ports in the emitted vector.
    QLineEdit *fields[] = {form.findChild<QLineEdit *>(QStringLiteral("onePortLineEdit")),
                           form.findChild<QLineEdit *>(QStringLiteral("twoPortLineEdit")),
                           form.findChild<QLineEdit *>(QStringLiteral("threePortLineEdit")),
                           form.findChild<QLineEdit *>(QStringLiteral("fourPortLineEdit"))};
    QCOMPARE(fields[3]->text(), QStringLiteral("80"));
    form.onConfimBtnClicked();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 7);
    QCOMPARE(sent.at(0).at(1).value<QVector<int>>(), (QVector<int>{8000, 554, 23, 80}));
    QVERIFY(!form.isVisible());

    form.resetAndShow();
    QToolTip::hideText();
    // Two fields are bad at once, one empty and one zero. Nothing is sent, and the form stays open
    // so the input can be corrected.
    fields[1]->setText(QString());
    fields[2]->setText(QStringLiteral("0"));
    form.onConfimBtnClicked();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(tipText(), QStringLiteral("port ranges [1~65535]."));
    QVERIFY(form.isVisible());

    // The blanks are harmless and 65535 is the highest port, so the refusal below comes from 65536
    // alone, one past the limit.
    fields[1]->setText(QStringLiteral(" 65535 "));
    fields[2]->setText(QStringLiteral("65536"));
    form.onConfimBtnClicked();
    QCOMPARE(sent.size(), 1);
    fields[2]->setText(QStringLiteral("23"));
    form.onConfimBtnClicked();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).at(1).value<QVector<int>>(), (QVector<int>{8000, 65535, 23, 80}));
}

void TestStatecheckPages::portFormClosesOnDeactivation()
{
    PortConfigWidget form;
    QSignalSpy sent(&form, &PortConfigWidget::signalConfigPort);
    form.setPorts(1, {"1", "2", "3", "4"});
    form.resetAndShow();
    // The event is sent by hand, so the test does not depend on another window taking the focus.
    // sendEvent delivers it before returning and does not take ownership, so a stack object will
    // do.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &deactivate);
    QVERIFY(!form.isVisible());
    // Closing this way drops the input and does not confirm it.
    QCOMPARE(sent.size(), 0);
}

void TestStatecheckPages::reportPath_data()
{
    QTest::addColumn<QString>("name");
    // An empty ending means that getReportPath must return an empty path.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("tip");
    // A null name leaves the field as the page filled it, so this row checks the default name.
    QTest::newRow("default") << QString() << "/report.csv"
                             << "";
    QTest::newRow("blanks") << "   "
                            << ""
                            << "The name is invalid";
    // The extension is appended without looking for an existing one, so "report.csv" becomes
    // "report.csv.csv".
    QTest::newRow("extension kept") << "report.csv"
                                    << "/report.csv.csv"
                                    << "";
    QTest::newRow("trimmed") << "  daily "
                             << "/daily.csv"
                             << "";
    // One row for each forbidden character, with the name itself as the row's tag.
    for (const char *bad : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
        QTest::newRow(bad) << bad << ""
                           << "The name contains illegal character";
}

void TestStatecheckPages::reportPath()
{
    QFETCH(QString, name);
    QFETCH(QString, ending);
    QFETCH(QString, tip);
    ReportWidget page;
    page.show();
    // The test is for null, not for empty: only the default row skips setText.
    if (!name.isNull())
        page.findChild<QLineEdit *>(QStringLiteral("reportNameLineEdit"))->setText(name);
    QToolTip::hideText();
    const QString path = page.getReportPath();
    if (ending.isEmpty()) {
        QVERIFY(path.isEmpty());
    } else {
        QVERIFY2(path.endsWith(ending), qPrintable(path));
        QVERIFY(path.startsWith(kalui::GetTargetPath()));
    }
    QCOMPARE(tipText(), tip);

    // A folder chosen without a trailing separator still gets one.
    auto *folders = page.findChild<kalui::PathComboBox *>(QStringLiteral("reportPathComboBox"));
    folders->addItem(QStringLiteral("/tmp/reports"));
    // The added folder is the last entry, at count() - 1. It must be made current before the path
    // is read.
    folders->setCurrentIndex(folders->count() - 1);
    page.findChild<QLineEdit *>(QStringLiteral("reportNameLineEdit"))->setText(QStringLiteral("x"));
    QCOMPARE(page.getReportPath(), QStringLiteral("/tmp/reports/x.csv"));
}

void TestStatecheckPages::tilesShowCounts()
{
    StateCheckWidget page;
    StateChectItem *disk = page.tile(HddState);
    StateChectItem *resource = page.tile(ResourceUse);
    StateChectItem *channel = page.tile(ChannelState);
    // A tile hides the rows it has no use for: disks use four, resources three and channels two.
    QCOMPARE(visibleRows(disk), 4);
    QCOMPARE(visibleRows(resource), 3);
    QCOMPARE(visibleRows(channel), 2);
    QCOMPARE(counts(disk), QStringList({"/", "/", "/", "/"}));
    // A negative count shows as "/", while zero is a real count: 0, 1000, -1, -7 become "0",
    // "1000", "/", "/".
    page.setHddState(0, 1000, -1, -7);
    page.setResourceState(1, 2, 3);
    page.setChannelState(0, 0);
    QCOMPARE(counts(disk), QStringList({"0", "1000", "/", "/"}));
    QCOMPARE(counts(resource), QStringList({"1", "2", "3", "/"}));
    QCOMPARE(counts(channel), QStringList({"0", "0", "/", "/"}));
    page.resetState();
    QCOMPARE(counts(resource), QStringList({"/", "/", "/", "/"}));

    QSignalSpy details(&page, &StateCheckWidget::signalShowDetailsWidget);
    channel->findChild<QPushButton *>(QStringLiteral("detailsPushButton"))->click();
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.at(0).at(0).value<StateItem>(), ChannelState);
}

void TestStatecheckPages::detailsPanelPages()
{
    DetailsWidget panel;
    // Opening a page from outside must also check its button, as a click on that button would.
    panel.showDetailsPage(ResourceUse);
    QCOMPARE(panel.currentPage(), 1);
    QVERIFY(panel.findChild<QPushButton *>(QStringLiteral("resourceBtn"))->isChecked());
    auto *hdd = panel.findChild<QPushButton *>(QStringLiteral("hddStatusBtn"));
    hdd->click();
    QCOMPARE(panel.currentPage(), 0);
    QVERIFY(hdd->isChecked());
    QVERIFY(!panel.findChild<QPushButton *>(QStringLiteral("resourceBtn"))->isChecked());

    // The qualified name is needed: the new variable is already in scope in its own initializer
    // and would hide the function disks().
    auto disks = StateRecords::disks(1);
    setDisk(*disks, 0, 2048, 1024, 0);
    emit panel.signalHddStateSuccess(device(1, "127.0.0.1"), *disks);
    // A device state of 2 is what the hardware error count below picks up.
    auto state = workState(2);
    channel(*state, 0, 1);
    emit panel.signalCheckStateSuccess(device(1, "127.0.0.1"), *state);
    // The failed device is left out of the resource device count, which stays at 1.
    emit panel.signalCheckStateError(device(2, "127.0.0.2"), 7);
    QCOMPARE(panel.hddNormalCount(), 1);
    QCOMPARE(panel.resourceHardwareErrorCount(), 1);
    QCOMPARE(panel.resourceDeviceCount(), 1);
    QCOMPARE(panel.channelRecordingCount(), 1);

    // Every page's refresh button asks for a new state check, except while one runs.
    QSignalSpy refresh(&panel, &DetailsWidget::signalStateCheck);
    // The three pages use the same object name for their button, so findChildren collects them
    // all, those on pages not in front included.
    const QList<QToolButton *> buttons = panel.findChildren<QToolButton *>(QStringLiteral("refreshBtn"));
    QCOMPARE(buttons.size(), 3);
    for (QToolButton *button : buttons)
        button->click();
    QCOMPARE(refresh.size(), 3);
    emit panel.signalCheckingStateChanged(true);
    for (QToolButton *button : buttons)
        QVERIFY(!button->isEnabled());
    emit panel.signalCheckingStateChanged(false);

    panel.clearDetails();
    // One sum covers three counts, since none of them can be negative.
    QCOMPARE(panel.hddNormalCount() + panel.resourceDeviceCount() + panel.channelRecordingCount(), 0);
    QVERIFY(panel.hddStateList().isEmpty());
    QVERIFY(panel.channelStateList().isEmpty());
    QVERIFY(panel.resourceStateMap().isEmpty());
}

void TestStatecheckPages::channelPageSortsClientsByCount()
{
    ChannelStatusWidget page;
    auto state = workState(0);
    const int clients[] = {1, 6, 0, 2};
    for (int i = 0; i < 4; ++i) {
        OVRIN_CHANNELSTATE_V40 &entry = channel(*state, i, static_cast<uint32_t>(i + 1));
        // The client number comes from the filled address slots: six copied addresses make the 6
        // expected in column 7.
        for (int c = 0; c < clients[i]; ++c)
            std::strcpy(entry.clients[c].address, "127.0.0.5");
    }
    emit page.signalCheckChannelState(device(1, "127.0.0.1"), *state);
    // onSortView is given only the column, so the descending order has to be on the header first.
    page.view()->horizontalHeader()->setSortIndicator(7, Qt::DescendingOrder);
    page.onSortView(7);
    // The order is read from the model and not from the view, so the sort must move the model's
    // rows.
    QStringList order;
    for (int row = 0; row < page.model()->rowCount(); ++row)
        order << page.model()->item(row, 7)->text();
    QCOMPARE(order, QStringList({"6", "2", "1", "0"}));
}

void TestStatecheckPages::portPageButtons()
{
    PortCheckWidget page;
    page.show();
    page.setDeviceInfo({device(11, "127.0.0.11"), device(12, "127.0.0.12")});
    QSignalSpy refresh(&page, &PortCheckWidget::signalRefreshDevice);
    QSignalSpy edited(&page, &PortCheckWidget::signalConfigPort);
    // Row 1 is the second device, so id 12 in the signals proves that the row was mapped to its
    // device.
    const QModelIndex button = page.model()->index(1, 3);
    page.onConfigPort(button, kalui::PixmapButtonRole1);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(refresh.at(0).at(0).toInt(), 12);

    page.onConfigPort(button, kalui::PixmapButtonRole2);
    QVERIFY(page.configWidget()->isVisible());
    QCOMPARE(page.configWidget()->deviceId(), 12);
    // Confirming without an edit sends the ports that the form was opened with.
    page.configWidget()->onConfimBtnClicked();
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.at(0).at(1).value<QVector<int>>(), (QVector<int>{8000, 554, 23, 80}));

    const int tipsBefore = m_tips;
    // While a check runs, each of the two buttons raises a dialog and does nothing else: the tip
    // count grows by two and neither signal is emitted again.
    page.setChecking(true);
    page.onConfigPort(button, kalui::PixmapButtonRole1);
    page.onConfigPort(button, kalui::PixmapButtonRole2);
    QCOMPARE(m_tips, tipsBefore + 2);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(edited.size(), 1);
}

void TestStatecheckPages::reportFileBytes()
{
    QTemporaryDir dir;
    DeviceCheckWidget panel;
    DeviceInfo camera = device(1, "127.0.0.1", 8000);
    // The comma forces quotes around the field, and each inner quote is doubled: Cam, "lobby" is
    // written as "Cam, ""lobby""".
    camera.deviceName = QStringLiteral("Cam, \"lobby\"");
    camera.software = QStringLiteral("V5.4.5");
    camera.serialNo = QStringLiteral("SER1");
    DeviceInfo recorder = device(2, "127.0.0.2", 8001);
    recorder.deviceName = QStringLiteral("NVR");
    recorder.software = QStringLiteral("V4.0.0");
    recorder.serialNo = QStringLiteral("SER2");
    // The recorder comes first although its id is higher, because the report keeps the order of
    // this list.
    panel.setDeviceInfo({recorder, camera});

    const QString path = dir.filePath(QStringLiteral("report.csv"));
    QVERIFY(panel.writeReport(path));
    // Before any check, resource rows end after the port, the disk and channel sections hold only
    // their headings, and each device still has a network row.
    QCOMPARE(readAll(path),
             QByteArray("Device Information\r\n"
                        "Device Name,IP Address,Port,Software Version,Serial No\r\n"
                        "NVR,127.0.0.2,8001,V4.0.0,SER2\r\n"
                        "\"Cam, \"\"lobby\"\"\",127.0.0.1,8000,V5.4.5,SER1\r\n"
                        "\r\n"
                        "Resource State\r\n"
                        "IP Address,Port,Device State\r\n"
                        "127.0.0.2,8001\r\n"
                        "127.0.0.1,8000\r\n"
                        "\r\n"
                        "Disk State\r\n"
                        "IP Address,Port,Disk No.,Volume,Free Space,Disk State\r\n"
                        "\r\n"
                        "Channel State\r\n"
                        "IP Address,Port,Channel No.,Signal,Record,Hardware,Bit Rate,Client Number,"
                        "IPC Number,Exceed Max Number\r\n"
                        "\r\n"
                        "Network State\r\n"
                        "IP Address,Lost Package Number,Total Package Number,Proportion\r\n"
                        "127.0.0.2,To be detected,To be detected,To be detected\r\n"
                        "127.0.0.1,To be detected,To be detected,To be detected\r\n"));

    // After a state check of the camera (the recorder failed) and a ping of the camera.
    auto disks = StateRecords::disks(1);
    // Sizes are divided by 1024 for the report: 1536 gives 1.50 GB and 512 gives 0.50 GB.
    setDisk(*disks, 0, 1536, 512, 0);
    emit panel.detailsWidget()->signalHddStateSuccess(camera, *disks);
    auto state = workState(0);
    // The rate is scaled the same way, so 2048 is written as 2.00 Kbps.
    channel(*state, 0, 1).bitRate = 2048;
    emit panel.detailsWidget()->signalCheckStateSuccess(camera, *state);
    emit panel.networkPage()->signalCheckNetworkSuccess(camera, 1, 3);
    // Writing to the same path again must replace the first report, as the single file expected at
    // the end shows.
    QVERIFY(panel.writeReport(path));
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.contains("Resource State\r\nIP Address,Port,Device State\r\n127.0.0.2,8001\r\n"
                           "127.0.0.1,8000,Normal\r\n\r\n"));
    QVERIFY(bytes.contains("Volume,Free Space,Disk State\r\n127.0.0.1,8000,1,1.50 GB,0.50 GB,Normal\r\n\r\n"));
    QVERIFY(bytes.contains("Exceed Max Number\r\n127.0.0.1,8000,1,Normal,Recording,Normal,2.00 Kbps,0,0,No\r\n\r\n"));
    // One echo lost of three gives 33.33%. The recorder was not pinged and keeps its placeholder
    // text.
    QVERIFY(bytes.endsWith("Proportion\r\n127.0.0.2,To be detected,To be detected,To be detected\r\n"
                           "127.0.0.1,1,3,33.33%\r\n"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("textLabel"))->text(), QStringLiteral("Export Report Complete"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.csv")});
}

void TestStatecheckPages::reportWriteFailures()
{
    QTemporaryDir dir;
    DeviceCheckWidget panel;
    panel.setDeviceInfo({device(1, "127.0.0.1")});
    // The call returns true although the folder is missing, so the outcome has to be read from the
    // label.
    QVERIFY(panel.writeReport(dir.filePath(QStringLiteral("no/such/folder/report.csv"))));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("textLabel"))->text(), QStringLiteral("Open the file failed."));
    // A failed export must leave the panel idle, with its button ready for another try.
    QVERIFY(!panel.isChecking());
    QVERIFY(panel.confirmButton()->isEnabled());
    // On Linux /dev/full can be opened but refuses written data with "no space left", which
    // reaches the write failure and not the open failure. Systems without it skip this part.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        QVERIFY(panel.writeReport(QStringLiteral("/dev/full")));
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("textLabel"))->text(), QStringLiteral("Export file failed."));
    }
}

// QTEST_MAIN creates the QApplication before the test object, which the widgets and tool tips
// need.
QTEST_MAIN(TestStatecheckPages)
#include "tst_statecheck_pages.moc"
