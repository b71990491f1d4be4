// Every command of the device page reached the way a user reaches it: the tool-bar button or menu entry clicked
// with the mouse in the running window, the panel that slides in filled with plausible values and confirmed, and
// what the simulated devices hold afterwards. Every command the window answers must be raised by some control
// and have its chain here.
#include "WindowControls.h"
#include "WindowFleet.h"
#include "LoopbackSubnets.h"

#include "Database/DatabaseHandler.h"
#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/BaseWidget/BaseWidget.h"
#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"
#include "ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.h"
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "LoopbackHttpsServer.h"
#include "Ovrin.h"
#include "OvrinCopyRecords.h"
#include "OvrinIpChannelRecords.h"
#include "OvrinNetworkRecords.h"
#include "SimulatorFixture.h"
#include "areas/upgrade/FirmwareImage.h"
#include "kalui/CheckBox.h"
#include "kalui/ComboBox.h"
#include "kalui/HeaderView.h"
#include "kalui/ItemDataRole.h"
#include "kalui/TableDelegate.h"
#include "kalui/TableView.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Chains-Pass1";
const std::string kCode = "CAMCODE-C";
const uint32_t kOldVersion = 0x05040005;
const uint32_t kNewVersion = 0x05050001;
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";
const char *const kOverlays = "/ORDAL/System/Video/inputs/channels/1/overlays";

// The fleet by name: kind and address. "spare" is not in the table at start: the add-device chain adds it.
struct Member
{
    const char *name;
    const char *kind;
    const char *address;
};
const Member kFleet[] = {
    {"cam1", "camera", LoopbackSubnet::text(1)},      {"cam2", "camera", LoopbackSubnet::text(2)},
    {"nvr", "recorder", LoopbackSubnet::text(3)},     {"acs", "accessController", LoopbackSubnet::text(4)},
    {"door", "doorStation", LoopbackSubnet::text(5)}, {"indoor", "indoorStation", LoopbackSubnet::text(6)},
    {"spare", "camera", LoopbackSubnet::text(7)}};

// One command from its control to the devices.
struct Chain
{
    enum Step { Clicked, PanelOpened, Confirmed };
    int code = 0;
    QStringList ticked;                   // the rows ticked before the click, by fleet name
    QString panel;                        // the panel that slides in; empty: the command runs at once
    std::function<void()> prepare;        // device state before the click
    std::function<bool(QString *)> click; // a control other than the tool bar's
    std::function<void(QWidget *)> fill;  // the panel's values, and its confirmation
    std::function<bool()> done;           // what the devices (or the table) hold afterwards
    std::function<void(QWidget *)> after; // tidying up what the run leaves open
    QString broken;                       // why the chain fails today, and at which step
    Step brokenAt = Clicked;
};

} // namespace

class TestMainwindowControls : public QObject, public WindowFleet
{
    Q_OBJECT

private:
    QMap<QString, Chain> m_chains;
    QStringList m_order;
    QString m_plateRow; // the licence-plate list names its device by address and HTTP port
    QString m_image;
    QString m_copyTarget; // the template copy's target camera

    CorvexToolBar *toolBar() const { return page()->toolBar(); }
    static const char *address(const QString &name)
    {
        for (const Member &member : kFleet) {
            if (name == QLatin1String(member.name))
                return member.address;
        }
        return nullptr;
    }
    int rowOf(const QString &name)
    {
        if (name == QLatin1String("plates"))
            return page()->findDeviceRow(m_plateRow, sdkPort(address(QStringLiteral("cam1"))));
        return page()->findDeviceRow(QLatin1String(address(name)), sdkPort(address(name)));
    }
    void tickOnly(const QStringList &names)
    {
        QVector<int> rows;
        for (const QString &name : names)
            rows << rowOf(name);
        for (int row = 0; row < model()->rowCount(); ++row)
            PageFixture::tick(model(), row, rows.contains(row));
        // The tool bar and its menus follow the ticks once the page has counted them.
        QCoreApplication::processEvents();
    }
    DeviceInfo device(const char *address)
    {
        DeviceInfo info = PageFixture::device(QLatin1String(address), sdkPort(address));
        info.userName = QLatin1String(kUser);
        info.password = QLatin1String(kPassword);
        return info;
    }

    bool written(const char *address, uint32_t command, int channel)
    {
        return read(address, [&](devsim::DeviceState &d) { return d.record(command, channel) != nullptr; });
    }
    uint32_t version(const char *address)
    {
        return read(address, [](devsim::DeviceState &d) { return d.entry().versionWord; });
    }
    int category(const QString &name)
    {
        return model()->index(rowOf(name), DeviceListModel::TypeColumn).data(DeviceListModel::DeviceClassRole).toInt();
    }
    // The row read afresh from its device with the tool bar's Refresh.
    void refreshRow(const QString &name)
    {
        tickOnly({name});
        QString why;
        QVERIFY2(WindowControls::click(WindowControls::route(toolBar(), Refresh), &why), qPrintable(why));
        QTRY_COMPARE(category(name), int(DeviceCategoryEncoding));
        QTRY_VERIFY(!m_window->isBusy());
    }
    int upgradeStatus(const QString &name)
    {
        return model()
            ->index(rowOf(name), DeviceListModel::ConfigStatusColumn)
            .data(DeviceListModel::StatusCodeRole)
            .toInt();
    }
    QString templateRow(const char *address, const QString &rest)
    {
        return QStringLiteral("%1,%2,%3,%4,")
                   .arg(QLatin1String(address))
                   .arg(sdkPort(address))
                   .arg(QLatin1String(kUser), QLatin1String(kPassword))
            + rest;
    }

    static void fillLine(QWidget *parent, const char *name, const QString &text)
    {
        if (auto *edit = child<QLineEdit>(parent, name))
            edit->setText(text);
    }
    // A panel that stays open after its run is closed with its own button.
    void closePanel(QWidget *panel)
    {
        auto *base = qobject_cast<BaseWidget *>(panel);
        if (base && base->cancelButton()->isVisible())
            QTest::mouseClick(base->cancelButton(), Qt::LeftButton);
        else
            m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && panel->isHidden());
    }
    void closeStrip()
    {
        auto *close = m_window->sheduleStateBar()->findChild<QAbstractButton *>(QStringLiteral("closBtn"));
        QTRY_VERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!page()->isUpgrading() && toolBar()->isVisible());
    }
    // The filter icon sits at the right-hand end of its header section.
    bool clickHeaderIcon(int section, QString *why)
    {
        auto *header = page()->findChild<kalui::HeaderView *>();
        if (!header) {
            *why = QStringLiteral("the device table has no header");
            return false;
        }
        const QPoint icon(header->sectionViewportPosition(section) + header->sectionSize(section) - 12,
                          header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
        return true;
    }

    // A button of a row's cell, clicked where the table's delegate paints it.
    bool clickRowButton(const QString &name, int column, int role, QString *why)
    {
        return WindowFleet::clickRowButton(QLatin1String(address(name)), column, role, why);
    }

    void add(const QString &name, const Chain &chain)
    {
        m_chains.insert(name, chain);
        m_order << name;
    }
    void buildChains();
    void buildParameterChains();
    void buildDeviceParameterChains();

private slots:
    void initTestCase()
    {
        // Every member but "spare" in the table, logged in on import, so that each row knows its kind as the menus
        // need it.
        FleetOptions options;
        QStringList addresses;
        for (const Member &member : kFleet) {
            addresses << QLatin1String(member.address);
            options.kinds.push_back(member.kind);
        }
        options.tableRows = addresses.size() - 1;
        options.environment = {{"CORVEX_ROLVANE_POLL_MS", "50"},
                               {"CORVEX_ROLVANE_RETRY_MS", "100"},
                               {"CORVEX_ROLVANE_REBOOT_WAIT_MS", "2500"},
                               {"CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit()}};
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            int index = 1;
            for (devsim::FleetEntry &entry : fleet) {
                entry.lockAfterFailures = 1000;
                entry.mac = "02:00:00:00:96:0" + std::to_string(index++);
                entry.faults.areaFaults["rebootMs"] = 300;
            }
            fleet[0].versionWord = kOldVersion;
            fleet[0].firmwareCode = kCode;
            fleet[0].faults.areaFaults["flashKBps"] = 4096;
            fleet[2].analogChannels = 0;
            fleet[2].ipChannels = 4;
        };
        m_simulator.setPackages({{kCode, "", "V5.5.1", "https://127.0.0.1/fw/camera.dav"}});
        m_simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                     LoopbackHttpsServer::keyPath().toStdString());
        // Every entry shows: the national-standard ones only in the Chinese edition. The package server and the
        // certificate folder come from the tool's settings.
        options.beforeHost = [this] {
            QVERIFY(m_home.writeFile(QStringLiteral("Setup.xml"),
                                     "<Setup><Translator><Value>1</Value></Translator>"
                                     "<Thread><Value>8</Value></Thread></Setup>"));
            QVERIFY(m_home.writeFile(
                QStringLiteral("ConfigTool.xml"),
                "<ConfigTool><UpgradeThread>16</UpgradeThread><Server>127.0.0.1:"
                    + QByteArray::number(m_simulator.packageServerPort()) + "</Server><ClientFolder>"
                    + m_home.filePath(QStringLiteral("none")).toUtf8() + "</ClientFolder><CertificateFolder>"
                    + m_home.filePath(QStringLiteral("certificates")).toUtf8() + "</CertificateFolder></ConfigTool>"));
            const std::string image = devsim::FirmwareImage::build(kCode, kNewVersion, 0, 64 * 1024);
            m_image = file(QStringLiteral("camera.dav"), QByteArray(image.data(), int(image.size())));
        };
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QVERIFY(!m_image.isEmpty());
        const int devices = addresses.size() - 1;
        m_plateRow = QStringLiteral("%1:%2")
                         .arg(QLatin1String(kFleet[0].address))
                         .arg(m_simulator.device(kFleet[0].address)->httpPort());
        DeviceInfo plates = device(kFleet[0].address);
        plates.ip = m_plateRow;
        plates.offlineAdd = true;
        page()->importDevice({plates});
        QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), devices + 1, 20000);
        buildChains();
    }
    void cleanupTestCase() { stopWindow(); }
    void init()
    {
        resetDevices();
        PageFixture::answerDialogs(1);
    }

    // The window's command table read whole: each command it answers has a control that raises it and a chain
    // below that drives it.
    void everyAnsweredCommandHasAControl_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 0; code < 64; ++code) {
            if (m_window->isCommandAvailable(code))
                QTest::newRow(qPrintable(QStringLiteral("command %1").arg(code))) << code;
        }
    }
    void everyAnsweredCommandHasAControl()
    {
        QFETCH(int, code);
        QSet<int> raised = WindowControls::raisedCodes(toolBar());
        // The header's filter icons, from the image the model gives their sections.
        const auto headerIcon = [this](int section) {
            return !model()->headerData(section, Qt::Horizontal, kalui::HeaderButtonImageRole).isNull();
        };
        if (headerIcon(DeviceListModel::ModelColumn))
            raised.insert(DeviceTypeFilter);
        if (headerIcon(DeviceListModel::TypeColumn))
            raised.insert(DeviceClassFilter);
        if (code == CusIpConfig)
            QEXPECT_FAIL("", "the window answers 32 (network addresses from a file), but no control raises it",
                         Continue);
        QVERIFY2(raised.contains(code), "no tool-bar button, menu entry or header icon raises it");
        bool chained = false;
        for (const Chain &chain : m_chains)
            chained = chained || chain.code == code;
        if (code == CusIpConfig)
            QEXPECT_FAIL("", "a command no control raises has no chain to drive", Continue);
        QVERIFY2(chained, "no chain below drives it");
    }

    void commandFromItsControl_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : m_order)
            QTest::newRow(qPrintable(name)) << name;
    }
    void commandFromItsControl()
    {
        QFETCH(QString, name);
        const Chain &chain = m_chains[name];
        const auto expectBroken = [&chain](Chain::Step step) {
            return !chain.broken.isEmpty() && chain.brokenAt == step;
        };
        tickOnly(chain.ticked);
        if (chain.prepare)
            chain.prepare();

        QString why;
        const bool clicked = chain.click ? chain.click(&why)
                                         : WindowControls::click(WindowControls::route(toolBar(), chain.code), &why);
        if (expectBroken(Chain::Clicked))
            QEXPECT_FAIL("", qPrintable(chain.broken), Abort);
        QVERIFY2(clicked, qPrintable(why));

        QWidget *panel = nullptr;
        if (!chain.panel.isEmpty()) {
            // A chain that opens nothing is told by the check below.
            (void)QTest::qWaitFor([this] { return openPanel() && settled(); }, 3000);
            panel = openPanel();
            if (expectBroken(Chain::PanelOpened))
                QEXPECT_FAIL("", qPrintable(chain.broken), Abort);
            QCOMPARE(panel ? QString::fromLatin1(panel->metaObject()->className()) : QString(), chain.panel);
            if (chain.fill)
                chain.fill(panel);
            if (QTest::currentTestFailed())
                return;
        }
        // A run that is known not to reach the devices is not waited for long.
        const bool done = QTest::qWaitFor([&chain] { return chain.done(); }, chain.broken.isEmpty() ? 20000 : 3000);
        if (expectBroken(Chain::Confirmed))
            QEXPECT_FAIL("", qPrintable(chain.broken), Abort);
        QVERIFY2(done, "the devices do not hold what the command set");
        if (chain.after)
            chain.after(panel);
        QTRY_VERIFY(settled());
        QVERIFY(!m_window->isBusy());
    }

    // A withdrawn command's button or menu entry stays disabled whatever the ticked rows enable, and comes back
    // when the command is offered again.
    void withdrawnCommandDisablesItsControl_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("tool-bar button") << int(Refresh);
        QTest::newRow("menu entry") << int(Reboot);
        QTest::newRow("sub-menu entry") << int(CgiConfig);
    }
    void withdrawnCommandDisablesItsControl()
    {
        QFETCH(int, code);
        const WindowControls::Route route = WindowControls::route(toolBar(), code);
        QVERIFY(route.isValid());
        const auto enabled = [&route] {
            return route.entries.isEmpty() ? route.button->isEnabled() : route.entries.last()->isEnabled();
        };
        tickOnly({"cam1"});
        QVERIFY(enabled());
        toolBar()->setCommandAvailable(ToolBarOperateType(code), false);
        QVERIFY(!enabled());
        tickOnly({});
        tickOnly({"cam1"});
        QVERIFY(!enabled());
        toolBar()->setCommandAvailable(ToolBarOperateType(code), true);
        QVERIFY(enabled());
    }
};

void TestMainwindowControls::buildChains()
{
    Chain refresh;
    refresh.code = Refresh;
    refresh.ticked = QStringList{"cam2"};
    refresh.prepare = [this] {
        read(address("cam2"), [](devsim::DeviceState &d) { return d.entry().versionWord = 0x05070003; });
    };
    refresh.done = [this] {
        return PageFixture::text(model(), rowOf("cam2"), DeviceListModel::SoftwareColumn).startsWith("V5.7.3");
    };
    add(QStringLiteral("refresh"), refresh);

    Chain addDevice;
    addDevice.code = AddDevice;
    addDevice.panel = QStringLiteral("CorvexPlugin::AddDeviceDialog");
    addDevice.prepare = [this] {
        if (rowOf("spare") >= 0) {
            tickOnly({"spare"});
            page()->deleteDevice();
        }
    };
    addDevice.fill = [this](QWidget *panel) {
        child<QAbstractButton>(panel, "radioIP")->click();
        QWidget *single = panel->findChild<SingleIPWidget *>();
        QVERIFY(single);
        fillLine(single, "editIP", QLatin1String(address("spare")));
        fillLine(single, "editPort", QString::number(sdkPort(address("spare"))));
        fillLine(single, "editUserName", QLatin1String(kUser));
        fillLine(single, "editPassword", QLatin1String(kPassword));
        confirm(panel);
    };
    // The serial number in the row is the one the device gave at login.
    addDevice.done = [this] {
        const int row = rowOf("spare");
        return row >= 0
            && PageFixture::text(model(), row, DeviceListModel::SerialColumn)
            == QString(QStringLiteral("SER") + LoopbackSubnet::address(7))
            && model()->deviceInfoAt(row).online;
    };
    add(QStringLiteral("add device"), addDevice);

    // The confirmation is answered yes; nothing reaches the device.
    Chain remove;
    remove.code = DeleteDevice;
    remove.ticked = QStringList{"spare"};
    remove.prepare = [this] {
        if (rowOf("spare") < 0) {
            page()->importDevice({device(address("spare"))});
            QTRY_VERIFY_WITH_TIMEOUT(rowOf("spare") >= 0, 10000);
            tickOnly({"spare"});
        }
    };
    remove.done = [this] { return rowOf("spare") < 0; };
    add(QStringLiteral("delete"), remove);

    // The package server knows a newer package for the camera's firmware code.
    Chain checkUpgrade;
    checkUpgrade.code = CheckUpgrade;
    checkUpgrade.ticked = QStringList{"cam1"};
    checkUpgrade.done = [this] { return upgradeStatus("cam1") == int(DeviceListModel::NeedUpgrade); };
    add(QStringLiteral("check upgrade"), checkUpgrade);

    Chain upgrade;
    upgrade.code = Upgrade;
    upgrade.ticked = QStringList{"cam1"};
    upgrade.panel = QStringLiteral("CorvexPlugin::UpgradeDialog");
    upgrade.fill = [this](QWidget *panel) {
        QTest::mouseClick(child<QRadioButton>(panel, "fileRadioButton"), Qt::LeftButton);
        setPath(panel, m_image);
        confirm(panel);
    };
    upgrade.done = [this] {
        return version(address("cam1")) == kNewVersion && upgradeStatus("cam1") == int(DeviceListModel::UpgradeSuccess);
    };
    upgrade.after = [this](QWidget *) { closeStrip(); };
    add(QStringLiteral("upgrade"), upgrade);
    // The row's own Upgrade button ticks that row alone.
    Chain rowUpgrade = upgrade;
    rowUpgrade.ticked = QStringList{"cam2"};
    rowUpgrade.click = [this](QString *why) {
        return clickRowButton("cam1", DeviceListModel::OperationColumn, kalui::PixmapButtonRole2, why);
    };
    rowUpgrade.done = [this, done = upgrade.done] { return page()->getCheckedDevices().size() == 1 && done(); };
    add(QStringLiteral("upgrade from its row"), rowUpgrade);

    // The report lists the ticked device with the version it reported.
    Chain report;
    report.code = UpgradeReport;
    report.ticked = QStringList{"cam2"};
    report.panel = QStringLiteral("CorvexPlugin::UpgradeReportDialog");
    report.done = [this] {
        auto *panel = m_window->findChild<UpgradeReportDialog *>();
        const QString bytes = QString::fromLocal8Bit(panel->reportBytes());
        return bytes.contains(QLatin1String(address("cam2")))
            && bytes.contains(PageFixture::text(model(), rowOf("cam2"), DeviceListModel::SoftwareColumn));
    };
    report.after = [this](QWidget *panel) { closePanel(panel); };
    add(QStringLiteral("upgrade report"), report);

    // The template device's NTP group reaches the other ticked camera.
    Chain copy;
    copy.code = ParamConfig;
    copy.ticked = QStringList{"cam1", "cam2"};
    copy.panel = QStringLiteral("CorvexPlugin::CorvexDialog");
    // The template is the first ticked row, read when the panel opens: its NTP server is set before the click.
    copy.prepare = [this] {
        const bool first = rowOf("cam1") < rowOf("cam2");
        m_copyTarget = first ? QStringLiteral("cam2") : QStringLiteral("cam1");
        const char *source = address(first ? QStringLiteral("cam1") : QStringLiteral("cam2"));
        QByteArray ntp = record(source, OVRIN_GET_NTPCFG, 0);
        ntp.replace(8, 10, "127.0.0.77");
        setRecord(source, OVRIN_GET_NTPCFG, 0, ntp);
    };
    copy.fill = [this](QWidget *panel) {
        QCOMPARE(static_cast<CorvexDialog *>(panel)->getTemplateIndex(), std::min(rowOf("cam1"), rowOf("cam2")));
        for (kalui::CheckBox *box : panel->findChildren<kalui::CheckBox *>()) {
            if (box->text() == QLatin1String("NTP"))
                QTest::mouseClick(box, Qt::LeftButton);
        }
        confirm(panel);
    };
    copy.done = [this] { return record(address(m_copyTarget), OVRIN_GET_NTPCFG, 0).contains("127.0.0.77"); };
    add(QStringLiteral("template copy"), copy);

    // The state check over the ticked camera counts it answered.
    Chain check;
    check.code = DeviceCheck;
    check.ticked = QStringList{"cam1"};
    check.panel = QStringLiteral("CorvexPlugin::DeviceCheckWidget");
    check.fill = [](QWidget *panel) { confirm(panel); };
    check.done = [this] {
        auto *panel = m_window->findChild<DeviceCheckWidget *>();
        auto *label = panel->findChild<QLabel *>(QStringLiteral("succeedDeviceNumberLabel"));
        return !panel->isChecking() && label && label->text() == QLatin1String("1");
    };
    check.after = [this](QWidget *panel) { closePanel(panel); };
    add(QStringLiteral("device check"), check);

    // A camera typed in by address goes into the recorder's IP channels.
    Chain addIpc;
    addIpc.code = AddIpc;
    addIpc.ticked = QStringList{"nvr"};
    addIpc.panel = QStringLiteral("CorvexPlugin::AddIpcDialog");
    addIpc.fill = [this](QWidget *panel) {
        child<QAbstractButton>(panel, "radioIP")->click();
        QWidget *single = panel->findChild<SingleIPWidget *>();
        QVERIFY(single);
        fillLine(single, "editIP", QLatin1String(address("cam2")));
        fillLine(single, "editPort", QString::number(sdkPort(address("cam2"))));
        fillLine(single, "editUserName", QLatin1String(kUser));
        fillLine(single, "editPassword", QLatin1String(kPassword));
        confirm(panel);
    };
    addIpc.done = [this] { return record(address("nvr"), OVRIN_GET_IPPARACFG, 0).contains(address("cam2")); };
    add(QStringLiteral("add IP camera"), addIpc);
    // A recorder without IP channels offers the same panel from its channel button.
    Chain channelButton = addIpc;
    channelButton.ticked = QStringList{};
    channelButton.click = [this](QString *why) {
        return clickRowButton("nvr", DeviceListModel::ChannelColumn, kalui::PixmapButtonRole1, why);
    };
    add(QStringLiteral("add IP camera from its row"), channelButton);

    // System Config menu.
    Chain reboot;
    reboot.code = Reboot;
    reboot.ticked = QStringList{"cam1"};
    reboot.done = [this] { return read(address("cam1"), [](devsim::DeviceState &d) { return d.reboots; }) == 1; };
    add(QStringLiteral("reboot"), reboot);

    // The restore dialog is accepted with its preset type.
    Chain restore;
    restore.code = RestoreDefault;
    restore.ticked = QStringList{"cam1"};
    restore.done = [this] {
        return read(address("cam1"), [](devsim::DeviceState &d) { return d.restores + d.counters["basicRestores"]; })
            >= 1;
    };
    add(QStringLiteral("restore"), restore);

    for (const bool open : {true, false}) {
        Chain wiper;
        wiper.code = open ? WiperOpen : WiperClose;
        wiper.ticked = QStringList{"cam1"};
        wiper.done = [this] { return counter(address("cam1"), "ptz") == 1; };
        add(open ? QStringLiteral("wiper on") : QStringLiteral("wiper off"), wiper);
    }

    Chain time;
    time.code = SchoolTime;
    time.ticked = QStringList{"cam1"};
    time.done = [this] { return written(address("cam1"), OVRIN_GET_TIMECFG, 0); };
    add(QStringLiteral("time"), time);

    Chain bin;
    bin.code = BinFileConfig;
    bin.ticked = QStringList{"cam1"};
    bin.panel = QStringLiteral("CorvexPlugin::BinFileConfigDialog");
    bin.fill = [this](QWidget *panel) {
        setPath(panel, file(QStringLiteral("device.bin"), QByteArray(2048, 'c')));
        fillLine(panel, "secrectkeyEdit", QStringLiteral("k3y"));
        confirm(panel);
    };
    bin.done = [this] {
        return read(address("cam1"), [](devsim::DeviceState &d) { return d.configFileImports; }) == 1;
    };
    add(QStringLiteral("configuration file"), bin);

    // The certificate file names the device's serial number.
    Chain cert;
    cert.code = DownloadCert;
    cert.ticked = QStringList{"cam1"};
    cert.done = [this] {
        return TestProgramFolder::readFrom(
                   m_home.filePath(QStringLiteral("certificates/") + QLatin1String(address("cam1"))))
            .contains("SER" + LoopbackSubnet::address(1).toLatin1());
    };
    add(QStringLiteral("certificates"), cert);

    buildParameterChains();
    buildDeviceParameterChains();

    // The header's filter icons.
    Chain modelFilter;
    modelFilter.code = DeviceTypeFilter;
    modelFilter.panel = QStringLiteral("CorvexPlugin::DeviceTypeFilterDialog");
    modelFilter.click = [this](QString *why) { return clickHeaderIcon(DeviceListModel::ModelColumn, why); };
    modelFilter.done = [] { return true; };
    modelFilter.after = [this](QWidget *panel) { closePanel(panel); };
    add(QStringLiteral("model filter"), modelFilter);
    Chain classFilter = modelFilter;
    classFilter.code = DeviceClassFilter;
    classFilter.panel = QStringLiteral("CorvexPlugin::DeviceClassFilterDialog");
    classFilter.click = [this](QString *why) { return clickHeaderIcon(DeviceListModel::TypeColumn, why); };
    add(QStringLiteral("class filter"), classFilter);
}

// More, "General Parameter Config" and "Network Protocal Config".
void TestMainwindowControls::buildParameterChains()
{
    // Alignment byte 162 of the overlay record, with the device's codes; the question is answered yes.
    const struct
    {
        const char *name;
        int code;
        char deviceCode;
    } alignments[] = {{"OSD left", OsdAlignLeft, 2}, {"OSD right", OsdAlignRight, 1}, {"OSD GB", OsdAlignGB, 3}};
    for (const auto &alignment : alignments) {
        Chain osd;
        osd.code = alignment.code;
        osd.ticked = QStringList{"cam1"};
        const char deviceCode = alignment.deviceCode;
        osd.prepare = [this, deviceCode] {
            setRecordByte(address("cam1"), OVRIN_GET_OSDPICTURECFG, 1, 162, deviceCode == 1 ? 2 : 1);
        };
        osd.done = [this, deviceCode] {
            return record(address("cam1"), OVRIN_GET_OSDPICTURECFG, 1).at(162) == deviceCode;
        };
        add(QLatin1String(alignment.name), osd);
    }

    Chain osdTexts;
    osdTexts.code = OsdInput;
    osdTexts.ticked = QStringList{"cam1"};
    osdTexts.panel = QStringLiteral("CorvexPlugin::OsdConfigDialog");
    osdTexts.fill = [this](QWidget *panel) {
        setPath(panel,
                file(QStringLiteral("osd.csv"),
                     templateText({templateRow(address("cam1"), QStringLiteral("Yes,-1,Gate,North,,,,,,,,32*32"))})));
        confirm(panel);
    };
    osdTexts.done = [this] {
        return document(address("cam1"), kOverlays).contains("<displayText>North</displayText>");
    };
    // The device record the run reads back must keep the row's kind, or the menus grey out for that row; the
    // device logged in, so it shows on line.
    osdTexts.after = [this](QWidget *) {
        QCOMPARE(category("cam1"), int(DeviceCategoryEncoding));
        const QModelIndex serial = model()->index(rowOf("cam1"), DeviceListModel::SerialColumn);
        QCOMPARE(serial.data(DeviceListModel::OfflineRole).toInt(), 0);
        refreshRow("cam1");
    };
    add(QStringLiteral("OSD texts"), osdTexts);

    // Frame rate 12 and bitrate 4352 (byte value 8 at offset 9).
    Chain video;
    video.code = VideoParam;
    video.ticked = QStringList{"cam1"};
    video.panel = QStringLiteral("CorvexPlugin::SetVideoParaByExcelDialog");
    video.fill = [this](QWidget *panel) {
        setPath(panel, file(QStringLiteral("video.csv"), templateText({QStringLiteral(",,,,12,4352,,")})));
        confirm(panel);
    };
    video.done = [this] {
        return record(address("cam1"), OVRIN_GET_COMPRESSCFG, 1).mid(12, 4) == QByteArray("\14\0\0\0", 4);
    };
    add(QStringLiteral("video parameters"), video);

    Chain plates;
    plates.code = TrafficPlateList;
    // The menu entry needs a ticked camera; the upload goes to the row that names the HTTP port.
    plates.ticked = QStringList{"cam1", "plates"};
    plates.panel = QStringLiteral("CorvexPlugin::TrafiicPlateListCfgDialog");
    plates.fill = [this](QWidget *panel) {
        const QString path = m_home.filePath(QStringLiteral("plates.xlsx"));
        QVERIFY(TrafiicPlateListCfgDialog::writeTemplateWorkbook(path));
        setPath(panel, path);
        confirm(panel);
    };
    plates.done = [this] { return counter(address("cam1"), "plateListUploads") >= 1; };
    add(QStringLiteral("licence-plate list"), plates);

    for (const bool open : {true, false}) {
        Chain upnp;
        upnp.code = open ? UpnpOpen : UpnpClose;
        upnp.ticked = QStringList{"cam1"};
        upnp.prepare = [this, open] { setRecordByte(address("cam1"), OVRIN_GET_NATCFG, 0, 4, open ? 0 : 1); };
        upnp.done = [this, open] { return record(address("cam1"), OVRIN_GET_NATCFG, 0).at(4) == char(open ? 1 : 0); };
        add(open ? QStringLiteral("UPnP on") : QStringLiteral("UPnP off"), upnp);
    }

    Chain cgi;
    cgi.code = CgiConfig;
    cgi.ticked = QStringList{"cam1"};
    cgi.panel = QStringLiteral("CorvexPlugin::CGIDialog");
    cgi.prepare = [this] {
        setDocument(address("cam1"), kIntegrate,
                    integrateDocument("<CGI><enable>false</enable><certificateType>basic</certificateType></CGI>\n"));
    };
    cgi.fill = [](QWidget *panel) {
        QTest::mouseClick(child<kalui::CheckBox>(panel, "cgiCheckBox"), Qt::LeftButton);
        confirm(panel);
    };
    cgi.done = [this] { return document(address("cam1"), kIntegrate).contains("<enable>true</enable>"); };
    add(QStringLiteral("CGI"), cgi);

    Chain onvif;
    onvif.code = OnvifConfig;
    onvif.ticked = QStringList{"cam1"};
    onvif.panel = QStringLiteral("CorvexPlugin::OnvifSettingDialog");
    onvif.prepare = [this] {
        setDocument(address("cam1"), kIntegrate, integrateDocument("<ONVIF><enable>false</enable></ONVIF>\n"));
    };
    onvif.fill = [](QWidget *panel) {
        child<kalui::CheckBox>(panel, "onvifCheckBox")->setChecked(true);
        child<kalui::CheckBox>(panel, "addUserCheckBox")->setChecked(true);
        child<QAbstractButton>(panel, "operatorUserRadioButton")->click();
        fillLine(panel, "userNameLineEdit", QStringLiteral("viewer1"));
        fillLine(panel, "newPasswordLineEdit", QStringLiteral("Abcdef12"));
        fillLine(panel, "confirmPasswordLineEdit", QStringLiteral("Abcdef12"));
        confirm(panel);
    };
    onvif.done = [this] { return counter(address("cam1"), "onvifUsersAdded") == 1; };
    add(QStringLiteral("ONVIF"), onvif);

    Chain ordal;
    ordal.code = OrdalConfig;
    ordal.ticked = QStringList{"cam1"};
    ordal.panel = QStringLiteral("CorvexPlugin::OrdalDialog");
    ordal.fill = [](QWidget *panel) {
        static_cast<OrdalDialog *>(panel)->setOrdalConfig(
            QStringLiteral("<Integrate><CGI><enable>true</enable><certificateType>digest</certificateType></CGI>"
                           "</Integrate>"),
            QStringLiteral("PUT /ORDAL/System/Network/Integrate"), OrdalDialog::TypedXml);
        confirm(panel);
    };
    ordal.done = [this] { return counter(address("cam1"), "integrateWrites") == 1; };
    add(QStringLiteral("device-API request"), ordal);

    Chain gb;
    gb.code = GB28181Config;
    gb.ticked = QStringList{"cam1"};
    gb.panel = QStringLiteral("CorvexPlugin::GB28181ConfigDialog");
    gb.fill = [this](QWidget *panel) {
        setPath(panel,
                file(QStringLiteral("gb28181.csv"),
                     templateText({templateRow(address("cam1"),
                                               QStringLiteral("Enable,5070,0,2,34020000002000000099,3402000099,"
                                                              "127.0.9.9,5080,user,note,sip-secret,7200,30,2,5,"
                                                              "34020000001310000099,"))})));
        confirm(panel);
    };
    gb.done = [this] {
        return read(address("cam1"), [](devsim::DeviceState &d) {
            const std::string *access = d.record(OVRIN_GET_GB28181_ACCESS, 1);
            return access && access->find("34020000002000000099") != std::string::npos;
        });
    };
    add(QStringLiteral("GB28181"), gb);

    Chain parlo;
    parlo.code = ParloConfig;
    parlo.ticked = QStringList{"cam1"};
    parlo.panel = QStringLiteral("CorvexPlugin::ParloConfigDialog");
    parlo.fill = [this](QWidget *panel) {
        setPath(
            panel,
            file(QStringLiteral("parlo.csv"),
                 templateText({templateRow(address("cam1"), QStringLiteral("Yes,127.0.0.9,7661,device-1,key-1"))})));
        confirm(panel);
    };
    parlo.done = [this] { return counter(address("cam1"), "parloWrites") >= 1; };
    add(QStringLiteral("platform access"), parlo);
}

// More, "DeviceParametersSettings" and the application package.
void TestMainwindowControls::buildDeviceParameterChains()
{
    Chain acs;
    acs.code = AcsParamConfig;
    acs.ticked = QStringList{"acs"};
    acs.panel = QStringLiteral("CorvexPlugin::AcsParamConfig");
    acs.fill = [](QWidget *panel) {
        child<QTabWidget>(panel, "tabWidget")->setCurrentIndex(3);
        QTest::mouseClick(child<QAbstractButton>(panel, "wideDynaBtn"), Qt::LeftButton);
    };
    acs.done = [this] { return document(address("acs"), "/ORDAL/Image/channels/1/WDR").contains("<mode>auto</mode>"); };
    acs.after = [this](QWidget *panel) { closePanel(panel); };
    add(QStringLiteral("access control"), acs);

    Chain intercom;
    intercom.code = InterComParamConfig;
    intercom.ticked = QStringList{"door"};
    intercom.panel = QStringLiteral("CorvexPlugin::InterComParamDialog");
    intercom.fill = [](QWidget *panel) {
        child<QTabWidget>(panel, "tabWidget")->setCurrentIndex(1);
        auto *mode = child<kalui::ComboBox>(panel, "WDRComboBox");
        mode->setCurrentIndex(mode->findData(QStringLiteral("open")));
        QTest::mouseClick(child<QAbstractButton>(panel, "WDRBtn"), Qt::LeftButton);
    };
    intercom.done = [this] {
        return document(address("door"), "/ORDAL/Image/channels/1/WDR").contains("<mode>open</mode>");
    };
    intercom.after = [this](QWidget *panel) { closePanel(panel); };
    add(QStringLiteral("intercom"), intercom);

    Chain app;
    app.code = AppDownload;
    app.ticked = QStringList{"indoor"};
    app.panel = QStringLiteral("CorvexPlugin::APPDownloadDialog");
    app.fill = [this](QWidget *panel) {
        const std::string image = devsim::FirmwareImage::build(std::string(), 0x01000000, 5, 16 * 1024);
        setPath(panel, file(QStringLiteral("indoor.app"), QByteArray(image.data(), int(image.size()))));
        confirm(panel);
    };
    app.done = [this] { return counter(address("indoor"), "module5.0") == 1; };
    app.after = [this](QWidget *) { closeStrip(); };
    add(QStringLiteral("application package"), app);
}

QTEST_MAIN(TestMainwindowControls)
#include "tst_mainwindow_controls.moc"
