// The general parameter commands driven from the window as a user would: the command, the panel that slides in,
// the panel confirmed with set values, the batch run over the ticked rows, and what the simulated devices hold
// afterwards; an unreachable device ends in a failed row and an error row; the template copy over three devices.
#include "WindowFleet.h"
#include "LoopbackSubnets.h"

#include "ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.h"
#include "ui/BaseWidget/CGIDialog/CGIDialog.h"
#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"
#include "ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.h"
#include "ui/BaseWidget/OsdConfigDialog/OsdConfigDialog.h"
#include "ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/MainWindow.h"

#include "Ovrin.h"
#include "OvrinCopyRecords.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"
#include "kalui/CheckBox.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Params-Pass1";
// The integrate document holds the CGI and ONVIF blocks: prepare steps and the preset test write
// it, and the done checks of those two commands read it back.
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";
const char *const kOverlays = "/ORDAL/System/Video/inputs/channels/1/overlays";
const char *const kPlateList = "/ORDAL/Traffic/channels/1/licensePlateAuditData";
// commandRunsOnTheDevices ticks the first two at most; the third takes part in the template copy.
// The prepare steps write to all three.
const char *const kCameras[] = {LoopbackSubnet::text(1), LoopbackSubnet::text(2), LoopbackSubnet::text(3)};
// Has to stay last in the list given to startFleet, because the adjust step puts the last fleet
// entry off line.
const char *const kOffline = LoopbackSubnet::text(9);

// One command from the tool bar to the devices.
struct Case
{
    int code = 0;
    QString panel;                          // the panel that slides in; empty: the command runs at once
    // May be left empty; it is tested before the call. The same holds for after.
    std::function<void()> prepare;          // device state before the command
    // Called whenever a panel opens, so a case with a panel name must set it.
    std::function<void(QWidget *)> fill;    // the panel's values
    // Called without a test for every healthy device, so each case must set it.
    std::function<bool(const char *)> done; // what a healthy device holds afterwards
    std::function<void(QWidget *)> after;   // the panel after the run
};

} // namespace

// Table-driven: buildCases describes each command as a Case, commandRunsOnTheDevices_data turns
// the cases into test rows, and commandRunsOnTheDevices takes one through panel, run and checks.
// The preset and template-copy tests follow the same order of tick, command and panel without a
// Case.
class TestMainwindowParams : public QObject, public WindowFleet
{
    Q_OBJECT

private:
    // Keyed by the name that is also the test row's name. Filled at the end of initTestCase, which
    // QtTest runs before it asks for the data rows.
    QMap<QString, Case> m_cases;
    QString m_plateRow; // the address text of the plate-list row (address and HTTP port)

    // A row is found by address text and SDK port together. The first camera has two rows with the
    // same port, told apart by the text alone.
    int rowOf(const QString &ip, int port) const { return page()->findDeviceRow(ip, port); }
    // Takes a plain address and so never finds the plate-list row, whose text also carries the
    // HTTP port; use the other overload with m_plateRow for that.
    int rowOf(const char *address) { return rowOf(QLatin1String(address), sdkPort(address)); }

    // Sets the tick of every row one way or the other, so no tick of an earlier test stays; an
    // empty list unticks the whole table.
    void tickOnly(const QVector<int> &rows)
    {
        for (int row = 0; row < model()->rowCount(); ++row)
            PageFixture::tick(model(), row, rows.contains(row));
    }
    // An OSD template row naming the device, every channel, with a channel name and the first line.
    QString osdRow(const char *address)
    {
        // "Gate" and "North" are the values the "OSD texts" case looks for on the device
        // afterwards, so change them in both places. User and password go in through one arg call,
        // so a percent sign in the user name would not be taken for the password's place.
        return QStringLiteral("%1,%2,%3,%4,Yes,-1,Gate,North,,,,,,,,32*32")
            .arg(QLatin1String(address))
            .arg(sdkPort(address))
            .arg(QLatin1String(kUser), QLatin1String(kPassword));
    }

    void buildCases();

private slots:
    void initTestCase()
    {
        // The devices are stored without a login; the plate list names the address with the HTTP port.
        FleetOptions options;
        options.rows = FleetOptions::Rows::Stored;
        // Runs on the fleet entries before the devices are used; back() is kOffline only because
        // that address is passed last.
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            fleet.back().faults.offline = true;
            // Numbers the MAC addresses from 1, so the four entries end in 01 to 04. The leading
            // zero is part of the fixed text, so this works for up to nine entries.
            int index = 1;
            for (devsim::FleetEntry &entry : fleet)
                entry.mac = "02:00:00:00:95:0" + std::to_string(index++);
        };
        QVERIFY2(startFleet({kCameras[0], kCameras[1], kCameras[2], kOffline}, QLatin1String(kPassword), options),
                 qPrintable(m_fleetError));
        // Read after startFleet, since the port comes from the simulated device.
        m_plateRow =
            QStringLiteral("%1:%2").arg(QLatin1String(kCameras[0])).arg(m_simulator.device(kCameras[0])->httpPort());
        // A second row for the first camera: same SDK port, but "address:HTTP port" as its address
        // text. The licence-plate case ticks this row and checks the camera behind it.
        DeviceInfo plates = PageFixture::device(m_plateRow, sdkPort(kCameras[0]));
        plates.offlineAdd = true;
        plates.userName = QLatin1String(kUser);
        plates.password = QLatin1String(kPassword);
        page()->importDevice({plates});
        // Four stored devices and the imported plate row; the wait gives the import time to reach
        // the table.
        QTRY_COMPARE(model()->rowCount(), 5);
        buildCases();
    }
    void cleanupTestCase() { stopWindow(); }
    // Runs before each data row. Done checks such as "imports == 1" compare exact counts, and
    // "configuration file" runs twice, so what the first run left must be gone before the second.
    void init() { resetDevices(); }

    // The other tests hand the command code straight to the page instead of clicking a button, so
    // whether window and tool bar offer the command is asked here.
    void everyCommandIsOffered()
    {
        for (int code : {ParamConfig, BinFileConfig, OsdAlignLeft, OsdAlignRight, OsdAlignGB, OsdInput, VideoParam,
                         TrafficPlateList, UpnpOpen, UpnpClose, CgiConfig, OnvifConfig}) {
            QVERIFY2(m_window->isCommandAvailable(code), qPrintable(QString::number(code)));
            QVERIFY(page()->toolBar()->isCommandAvailable(ToolBarOperateType(code)));
        }
    }

    void commandRunsOnTheDevices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("offline"); // the unreachable device is ticked (or named) too
        // The eleven cases give one row each and seven of them a second one with the unreachable
        // device, eighteen rows in all.
        for (const QString &name : m_cases.keys()) {
            QTest::newRow(qPrintable(name)) << name << false;
            // These names repeat the keys given in buildCases. A key renamed there alone loses its
            // off-line row here without any failure.
            if (name == QLatin1String("configuration file") || name == QLatin1String("CGI")
                || name == QLatin1String("OSD texts") || name == QLatin1String("UPnP on")
                || name == QLatin1String("video parameters") || name == QLatin1String("ONVIF")
                || name == QLatin1String("OSD left"))
                QTest::newRow(qPrintable(name + QStringLiteral(", one device off line"))) << name << true;
        }
    }
    // Ticks the devices, sets their starting state, gives the command, fills and confirms the
    // panel if there is one, then checks row states, error rows and what the devices hold. The
    // starting state comes before the command because the CGI and ONVIF panels read the devices
    // when they open.
    void commandRunsOnTheDevices()
    {
        QFETCH(QString, name);
        QFETCH(bool, offline);
        // value() returns a copy, which the const reference keeps alive to the end of the test.
        const Case &run = m_cases.value(name);
        const bool plateList = run.code == TrafficPlateList;
        // The healthy devices of the run, by their row address.
        QVector<QPair<QString, const char *>> healthy;
        // First the text the row is found by, then the plain address the simulator knows the
        // device by; they differ for the plate list alone.
        if (plateList)
            healthy = {{m_plateRow, kCameras[0]}};
        else
            healthy = {{QLatin1String(kCameras[0]), kCameras[0]}, {QLatin1String(kCameras[1]), kCameras[1]}};
        QVector<int> rows;
        for (const auto &device : healthy)
            rows << rowOf(device.first, sdkPort(device.second));
        if (offline)
            rows << rowOf(kOffline);
        // A device missing from the table gives -1; without this check tickOnly would pass over it
        // silently and fewer devices would run.
        QVERIFY(!rows.contains(-1));
        tickOnly(rows);
        if (run.prepare)
            run.prepare();
        // The OSD texts come from the template, which names the same devices.
        if (run.code == OsdInput) {
            QStringList templateRows{osdRow(kCameras[0]), osdRow(kCameras[1])};
            if (offline)
                templateRows << osdRow(kOffline);
            m_home.writeFile(QStringLiteral("osd.csv"), templateText(templateRows));
        }

        // Set up before the command, so that error rows raised at any point of the run are caught.
        RowSpy errors(page(), &CorvexWidget::signalShowError);
        // The tool bar's command, through the page to the window.
        page()->onOperateBtnClickedShowDlg(ToolBarOperateType(run.code));
        QWidget *panel = openPanel();
        // Compares the full class name, namespace included. For the OSD alignment and UPnP cases
        // run.panel is empty, so this also checks that no panel opened. The static_casts in the
        // after steps rely on this comparison.
        QCOMPARE(panel ? QString::fromLatin1(panel->metaObject()->className()) : QString(), run.panel);
        if (panel) {
            // The panel has to finish sliding in before it is filled, as some fill steps click
            // with the mouse at a widget's position.
            QTRY_VERIFY(settled());
            run.fill(panel);
            confirm(panel);
        }
        // The run has ended when the confirmation returns; the panel may still be sliding out.
        QTRY_VERIFY(settled());
        QVERIFY(!m_window->isBusy());
        // Hidden but not deleted: the after steps still read from it.
        if (panel)
            QVERIFY(panel->isHidden());

        // Both are checked: the row's state tells what the window reports, done tells what really
        // reached the device.
        for (const auto &device : healthy) {
            QCOMPARE(PageFixture::state(model(), rowOf(device.first, sdkPort(device.second))),
                     int(CorvexWidget::StateSucceeded));
            QVERIFY2(run.done(device.second), device.second);
        }
        if (offline) {
            QCOMPARE(PageFixture::state(model(), rowOf(kOffline)), int(CorvexWidget::StateFailed));
            QVERIFY(!errors.isEmpty());
        }
        // Several error rows are accepted, but each must name the unreachable device; an error
        // about a healthy one fails here, also in runs where no device is off line.
        for (const QList<QVariant> &error : errors)
            QCOMPARE(error.at(0).toString(), QLatin1String(kOffline));
        // The cases that set after all have a panel, so the pointer is not null here.
        if (run.after)
            run.after(panel);
    }

    // The CGI and ONVIF panels come preset with the ticked devices' common state, read from the devices.
    void panelsPresetFromTheDevices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QVector<bool>>("enabled"); // per ticked device
        QTest::addColumn<int>("shown");
        QTest::newRow("CGI on everywhere") << int(CgiConfig) << QByteArray("CGI") << QStringLiteral("cgiCheckBox")
                                           << QVector<bool>{true, true} << int(Qt::Checked);
        QTest::newRow("CGI on one of two") << int(CgiConfig) << QByteArray("CGI") << QStringLiteral("cgiCheckBox")
                                           << QVector<bool>{true, false} << int(Qt::PartiallyChecked);
        QTest::newRow("ONVIF on everywhere")
            << int(OnvifConfig) << QByteArray("ONVIF") << QStringLiteral("onvifCheckBox") << QVector<bool>{true, true}
            << int(Qt::Checked);
        // The device with the block switched on is the second here and the first in the CGI row,
        // so a preset taken from one device alone would not pass both.
        QTest::newRow("ONVIF on one of two")
            << int(OnvifConfig) << QByteArray("ONVIF") << QStringLiteral("onvifCheckBox") << QVector<bool>{false, true}
            << int(Qt::PartiallyChecked);
    }
    // Gives each ticked device its own integrate document, opens the panel and reads the box at
    // once: the preset must be in place as soon as the panel is open. Nothing is confirmed, the
    // panel is cancelled.
    void panelsPresetFromTheDevices()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, block);
        QFETCH(QString, box);
        QFETCH(QVector<bool>, enabled);
        tickOnly({rowOf(kCameras[0]), rowOf(kCameras[1])});
        // With block "CGI" and enabled {true, false}, the first camera gets
        // <CGI><enable>true</enable></CGI> and the second the same with false.
        for (int i = 0; i < enabled.size(); ++i)
            setDocument(kCameras[i], kIntegrate,
                        integrateDocument("<" + block + "><enable>" + (enabled[i] ? "true" : "false") + "</enable></"
                                          + block + ">\n"));
        page()->onOperateBtnClickedShowDlg(ToolBarOperateType(code));
        QWidget *panel = openPanel();
        QVERIFY(panel);
        // QTEST compares with the "shown" column of the current data row, which is why that column
        // is not fetched above.
        QTEST(int(child<kalui::CheckBox>(panel, qPrintable(box))->checkState()), "shown");
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled());
        QVERIFY(!m_window->isBusy());
    }

    // The template device's chosen group reaches the other ticked devices; the template itself is not written;
    // an unreachable target fails alone.
    void templateCopyFromTheWindow()
    {
        tickOnly({rowOf(kCameras[0]), rowOf(kCameras[1]), rowOf(kCameras[2]), rowOf(kOffline)});
        // The first of the ticked rows is expected to be the panel's template; its address is
        // taken from here, so the test does not depend on the table's order of the cameras.
        const QVector<DeviceRowInfo> ticked = page()->getCheckedDeviceRows();
        const QByteArray templateAddress = ticked.first().device.ip.toLatin1();
        QByteArray ntp = record(templateAddress.constData(), OVRIN_GET_NTPCFG, 0);
        // Ten bytes replaced by a text of ten characters, so the record keeps its size. The new
        // address makes the template differ from the targets; otherwise equal records at the end
        // would prove no copy.
        ntp.replace(8, 10, "127.0.0.77");
        setRecord(templateAddress.constData(), OVRIN_GET_NTPCFG, 0, ntp);

        RowSpy errors(page(), &CorvexWidget::signalShowError);
        page()->onOperateBtnClickedShowDlg(ParamConfig);
        auto *panel = qobject_cast<CorvexDialog *>(openPanel());
        QVERIFY(panel);
        QCOMPARE(panel->getTemplateIndex(), ticked.first().row);
        QTRY_VERIFY(settled());
        kalui::CheckBox *ntpBox = nullptr;
        // Found by its visible text, not by object name, so a changed label ends in the check
        // below.
        for (kalui::CheckBox *box : panel->findChildren<kalui::CheckBox *>()) {
            if (box->text() == QLatin1String("NTP"))
                ntpBox = box;
        }
        QVERIFY(ntpBox && ntpBox->isEnabled());
        ntpBox->setChecked(true);
        confirm(panel);
        QTRY_VERIFY(settled());
        QVERIFY(!m_window->isBusy());
        QVERIFY(panel->isHidden());

        for (const char *address : kCameras) {
            // Compares the characters, as one side is a QByteArray. An idle row shows that the run
            // did not treat the template as a target.
            if (templateAddress == address) {
                QCOMPARE(PageFixture::state(model(), rowOf(address)), int(CorvexWidget::StateIdle));
                continue;
            }
            QCOMPARE(PageFixture::state(model(), rowOf(address)), int(CorvexWidget::StateSucceeded));
            // The whole record is compared, not just the changed address.
            QCOMPARE(record(address, OVRIN_GET_NTPCFG, 0), ntp);
        }
        QCOMPARE(PageFixture::state(model(), rowOf(kOffline)), int(CorvexWidget::StateFailed));
        // Exactly one error row here, where commandRunsOnTheDevices accepts more.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QLatin1String(kOffline));
    }

    // Nothing ticked: the template copy shows no panel and leaves the cover down.
    void templateCopyWithoutTickedRows()
    {
        tickOnly({});
        page()->onOperateBtnClickedShowDlg(ParamConfig);
        QVERIFY(!openPanel());
        QVERIFY(!m_window->isBusy());
    }
};

// Only describes the cases; the functions stored here run later, from commandRunsOnTheDevices.
// They must therefore capture locals of this method by value, as those are gone by then. A QVERIFY
// inside such a function marks the test failed but returns from that function alone, so the test's
// next steps still run.
void TestMainwindowParams::buildCases()
{
    // Replaces the integrate document on all three cameras with one holding just the given blocks.
    auto integrateWith = [this](const QByteArray &blocks) {
        for (const char *address : kCameras)
            setDocument(address, kIntegrate, integrateDocument(blocks));
    };

    Case bin;
    bin.code = BinFileConfig;
    bin.panel = QStringLiteral("CorvexPlugin::BinFileConfigDialog");
    bin.fill = [this](QWidget *panel) {
        setPath(panel, file(QStringLiteral("device.bin"), QByteArray(2048, 'c')));
        // The object name is spelled as the panel has it; the lookup goes by that spelling.
        child<QLineEdit>(panel, "secrectkeyEdit")->setText(QStringLiteral("k3y"));
    };
    // Exactly one import: neither left out nor sent twice.
    bin.done = [this](const char *address) {
        return read(address, [](devsim::DeviceState &d) { return d.configFileImports; }) == 1;
    };
    // The key does not stay in the panel once the run has it.
    bin.after = [](QWidget *panel) { QVERIFY(static_cast<BinFileConfigDialog *>(panel)->getSecretKey().isEmpty()); };
    m_cases.insert(QStringLiteral("configuration file"), bin);

    // Alignment byte 162 of the overlay record, with the device's codes.
    const struct
    {
        const char *name;
        int code;
        char deviceCode;
    } alignments[] = {{"OSD left", OsdAlignLeft, 2}, {"OSD right", OsdAlignRight, 1}, {"OSD GB", OsdAlignGB, 3}};
    for (const auto &alignment : alignments) {
        Case osd;
        osd.code = alignment.code;
        // A copy for the two functions below to hold, since the alignments array ends with this
        // method.
        const char deviceCode = alignment.deviceCode;
        osd.prepare = [this, deviceCode] {
            // Starts from a code other than the wanted one, so done cannot pass without a write:
            // right (1) starts from 2, left (2) and GB (3) start from 1.
            for (const char *address : kCameras)
                setRecordByte(address, OVRIN_GET_OSDPICTURECFG, 1, 162, deviceCode == 1 ? 2 : 1);
        };
        osd.done = [this, deviceCode](const char *address) {
            return record(address, OVRIN_GET_OSDPICTURECFG, 1).at(162) == deviceCode;
        };
        m_cases.insert(QLatin1String(alignment.name), osd);
    }

    Case osdTexts;
    osdTexts.code = OsdInput;
    osdTexts.panel = QStringLiteral("CorvexPlugin::OsdConfigDialog");
    // The path is handed over when the panel is open; the test has written the template there by
    // then.
    osdTexts.fill = [this](QWidget *panel) { setPath(panel, m_home.filePath(QStringLiteral("osd.csv"))); };
    osdTexts.done = [this](const char *address) {
        // The five bytes are "Gate" and its closing zero, so a longer name that merely begins with
        // "Gate" does not pass.
        return document(address, kOverlays).contains("<displayText>North</displayText>")
            && record(address, OVRIN_GET_OSDPICTURECFG, 1).mid(4, 5) == QByteArray("Gate", 5);
    };
    // The template rows hold device passwords: dropped after the run.
    osdTexts.after = [](QWidget *panel) {
        QVERIFY(static_cast<OsdConfigDialog *>(panel)->getTaskInfoList().isEmpty());
    };
    m_cases.insert(QStringLiteral("OSD texts"), osdTexts);

    Case video;
    video.code = VideoParam;
    video.panel = QStringLiteral("CorvexPlugin::SetVideoParaByExcelDialog");
    video.fill = [this](QWidget *panel) {
        // Just two fields are filled: 12 and 4352, the values done looks for in the compression
        // record.
        setPath(panel, file(QStringLiteral("video.csv"), templateText({QStringLiteral(",,,,12,4352,,")})));
    };
    // Frame rate at 12, bitrate at 8.
    video.done = [this](const char *address) {
        // The numbers are stored low byte first and the escapes are octal: \14 is 12, and \0\21 is
        // 0 + 17 * 256 = 4352. The length 4 is given because the texts contain zero bytes.
        const QByteArray compression = record(address, OVRIN_GET_COMPRESSCFG, 1);
        return compression.mid(12, 4) == QByteArray("\14\0\0\0", 4)
            && compression.mid(8, 4) == QByteArray("\0\21\0\0", 4);
    };
    m_cases.insert(QStringLiteral("video parameters"), video);

    Case plates;
    plates.code = TrafficPlateList;
    plates.panel = QStringLiteral("CorvexPlugin::TrafiicPlateListCfgDialog");
    plates.fill = [this](QWidget *panel) {
        const QString path = m_home.filePath(QStringLiteral("plates.xlsx"));
        // The workbook is written first, as both the panel and the done check read this file.
        QVERIFY(TrafiicPlateListCfgDialog::writeTemplateWorkbook(path));
        setPath(panel, path);
    };
    // The device must hold the workbook byte for byte, uploaded exactly once.
    plates.done = [this](const char *address) {
        return document(address, kPlateList)
            == TestProgramFolder::readFrom(m_home.filePath(QStringLiteral("plates.xlsx")))
            && counter(address, "plateListUploads") == 1;
    };
    m_cases.insert(QStringLiteral("licence-plate list"), plates);

    for (const bool open : {true, false}) {
        Case upnp;
        upnp.code = open ? UpnpOpen : UpnpClose;
        // Puts the switch in the opposite position first: "UPnP on" starts from 0 and must end at
        // 1, "UPnP off" the other way round.
        upnp.prepare = [this, open] {
            for (const char *address : kCameras)
                setRecordByte(address, OVRIN_GET_NATCFG, 0, 4, open ? 0 : 1);
        };
        upnp.done = [this, open](const char *address) {
            return record(address, OVRIN_GET_NATCFG, 0).at(4) == char(open ? 1 : 0);
        };
        m_cases.insert(open ? QStringLiteral("UPnP on") : QStringLiteral("UPnP off"), upnp);
    }

    // CGI is off everywhere, so the panel comes with its box clear; ticking it switches CGI on with digest.
    Case cgi;
    cgi.code = CgiConfig;
    cgi.panel = QStringLiteral("CorvexPlugin::CGIDialog");
    // Captures a copy of integrateWith, which is itself a local. The type starts as basic, so
    // digest in done can only come from the run.
    cgi.prepare = [integrateWith] {
        integrateWith("<CGI><enable>false</enable><certificateType>basic</certificateType></CGI>\n");
    };
    cgi.fill = [](QWidget *panel) {
        auto *box = child<kalui::CheckBox>(panel, "cgiCheckBox");
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
    };
    // Expects line breaks between the elements, which the prepared text does not have; the match
    // depends on the exact layout as well as on the values.
    cgi.done = [this](const char *address) {
        return document(address, kIntegrate)
            .contains("<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest</certificateType>");
    };
    m_cases.insert(QStringLiteral("CGI"), cgi);

    // ONVIF off everywhere shows the box clear; the run switches it on and adds a user on every device.
    Case onvif;
    onvif.code = OnvifConfig;
    onvif.panel = QStringLiteral("CorvexPlugin::OnvifSettingDialog");
    onvif.prepare = [integrateWith] { integrateWith("<ONVIF><enable>false</enable></ONVIF>\n"); };
    onvif.fill = [](QWidget *panel) {
        auto *box = child<kalui::CheckBox>(panel, "onvifCheckBox");
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        // Ticked before the user's fields are filled: click() does nothing on a disabled button,
        // so the radio button must be enabled by the time it is clicked.
        child<kalui::CheckBox>(panel, "addUserCheckBox")->setChecked(true);
        child<QAbstractButton>(panel, "operatorUserRadioButton")->click();
        child<QLineEdit>(panel, "userNameLineEdit")->setText(QStringLiteral("viewer1"));
        child<QLineEdit>(panel, "newPasswordLineEdit")->setText(QStringLiteral("Abcdef12"));
        child<QLineEdit>(panel, "confirmPasswordLineEdit")->setText(QStringLiteral("Abcdef12"));
    };
    // Both parts of the panel are checked: the service switched on, and exactly one user added per
    // device.
    onvif.done = [this](const char *address) {
        return document(address, kIntegrate).contains("<ONVIF>\r\n<enable>true</enable>")
            && counter(address, "onvifUsersAdded") == 1;
    };
    // The password typed in must not stay in the panel after the run, as with the key of the
    // configuration file.
    onvif.after = [](QWidget *panel) {
        OnvifSettingInfo info;
        static_cast<OnvifSettingDialog *>(panel)->getOnvifConfig(info);
        QVERIFY(info.password.isEmpty());
    };
    m_cases.insert(QStringLiteral("ONVIF"), onvif);
}

QTEST_MAIN(TestMainwindowParams)
#include "tst_mainwindow_params.moc"
