// The one-key run's upgrade step on the page: the devices its import added are upgraded on the page's second
// engine and each one's end is reported; a method that upgrades nothing still ends every device.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"

#include "Common/Device/DeviceResult.h"

#include "Ovrin.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"
#include "areas/upgrade/FirmwareImage.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Demo12345";
const std::string kCode = "CAMCODE-F";
const uint32_t kOldVersion = 0x05040005;
const uint32_t kNewVersion = 0x05050001;
constexpr int kDevices = 3;

QString address(int i)
{
    return LoopbackSubnet::address(i + 1);
}

} // namespace

class TestPageFastconfig : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    QVector<DeviceInfo> m_devices;
    QString m_image;

    FastConfigSettings upgradeSettings(int method) const
    {
        FastConfigSettings settings;
        settings.adminPassword = QString::fromLatin1(kPassword);
        settings.afterAdd.upgrade.enabled = true;
        settings.afterAdd.upgrade.method = method;
        settings.afterAdd.upgrade.path = m_image;
        settings.afterAdd.upgrade.maxUpgradeNumber = kDevices;
        return settings;
    }
    // The ends reported for the run's devices, by address.
    static QMap<QString, bool> ends(const QSignalSpy &finished)
    {
        QMap<QString, bool> byAddress;
        for (const QList<QVariant> &end : finished)
            byAddress.insert(end.at(0).toString(), end.at(2).toBool());
        return byAddress;
    }

private slots:
    void initTestCase()
    {
        FleetOptions options;
        options.host = FleetOptions::Host::Page;
        options.rows = FleetOptions::Rows::None;
        options.environment = {{"CORVEX_ROLVANE_POLL_MS", "50"},
                               {"CORVEX_ROLVANE_RETRY_MS", "100"},
                               {"CORVEX_ROLVANE_REBOOT_WAIT_MS", "2500"}};
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            for (devsim::FleetEntry &entry : fleet) {
                entry.versionWord = kOldVersion;
                entry.firmwareCode = kCode;
                entry.faults.areaFaults["flashKBps"] = 4096;
                entry.faults.areaFaults["rebootMs"] = 200;
            }
        };
        options.beforeHost = [this] {
            const std::string image = devsim::FirmwareImage::build(kCode, kNewVersion, 0, 64 * 1024);
            QVERIFY(m_home.writeFile(QStringLiteral("camera.dav"), QByteArray(image.data(), int(image.size()))));
            m_image = m_home.filePath(QStringLiteral("camera.dav"));
        };
        QStringList addresses;
        for (int i = 0; i < kDevices; ++i)
            addresses << address(i);
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QVERIFY(!m_image.isEmpty());
        m_devices = logins(QLatin1String(kPassword));
    }
    void cleanupTestCase() { stopFleet(); }

    // A method that upgrades nothing (local upgrade) ends each device at once, not upgraded, with one error row.
    void methodWithoutUpgradeEndsEveryDevice()
    {
        QSignalSpy finished(m_page.get(), &CorvexWidget::signalFastConfigFinished);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->setFastConfigParam(upgradeSettings(4));
        m_page->importDevice(m_devices);
        QTRY_COMPARE(finished.count(), kDevices);
        QCOMPARE(errors.count(), kDevices);
        for (bool ok : ends(finished))
            QVERIFY(!ok);
        QVERIFY(!m_page->fastConfigFlag());
    }

    // The online method with no package server configured: each device is added unchecked and ends not upgraded,
    // with a row that says why.
    void onlineStepWithoutPackageServerSaysWhy()
    {
        QSignalSpy finished(m_page.get(), &CorvexWidget::signalFastConfigFinished);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->setFastConfigParam(upgradeSettings(0));
        m_page->setCheckOnlineUpgrade(true);
        m_page->importDevice(m_devices);
        m_page->setCheckOnlineUpgrade(false);
        QTRY_COMPARE(finished.count(), kDevices);
        for (bool ok : ends(finished))
            QVERIFY(!ok);
        QCOMPARE(errors.count(), kDevices);
        for (const QList<QVariant> &error : errors) {
            QCOMPARE(error.at(2).toInt(), 6); // upgrade
            QCOMPARE(error.at(3).toInt(), 4); // no package
            QCOMPARE(error.at(5).toInt(), int(CodeNoPackageServer));
        }
        QVERIFY(!m_page->fastConfigFlag());
        for (int i = 0; i < kDevices; ++i) {
            devsim::DeviceState &state = m_simulator.device(address(i).toStdString())->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            QCOMPARE(state.entry().versionWord, kOldVersion);
        }
    }

    // A run whose package check gave each device a cause (the package server refused the connection) but whose
    // online step never came, then an online run without a package server: each device's row names this run's
    // reason, never the cause left over from the earlier run.
    void causesOfAnEarlierRunAreNotShown()
    {
        const QString settingsPath = m_home.filePath(QStringLiteral("ConfigTool.xml"));
        QFile settingsFile(settingsPath);
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        const QByteArray settings = settingsFile.readAll();
        settingsFile.close();
        // An address of this test's own block that no device takes: the connection is refused.
        const QByteArray refusing = LoopbackSubnet::address(250).toLatin1() + ":8080";
        QVERIFY(m_home.writeFile(QStringLiteral("ConfigTool.xml"),
                                 "<ConfigTool><Server>" + refusing + "</Server><OverseasServer>" + refusing
                                     + "</OverseasServer></ConfigTool>"));

        QSignalSpy finished(m_page.get(), &CorvexWidget::signalFastConfigFinished);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->setFastConfigParam(upgradeSettings(4));
        m_page->setCheckOnlineUpgrade(true);
        m_page->importDevice(m_devices);
        m_page->setCheckOnlineUpgrade(false);
        QTRY_COMPARE(finished.count(), kDevices);
        QCOMPARE(errors.count(), kDevices);
        for (const QList<QVariant> &error : errors)
            QCOMPARE(error.at(5).toInt(), int(CodeNotSupported)); // the step that upgrades nothing
        QVERIFY(m_home.writeFile(QStringLiteral("ConfigTool.xml"), settings));

        finished.clear();
        errors.clear();
        m_page->setFastConfigParam(upgradeSettings(0));
        m_page->setCheckOnlineUpgrade(true);
        m_page->importDevice(m_devices);
        m_page->setCheckOnlineUpgrade(false);
        QTRY_COMPARE(finished.count(), kDevices);
        QCOMPARE(errors.count(), kDevices);
        for (const QList<QVariant> &error : errors) {
            QCOMPARE(error.at(2).toInt(), 6); // upgrade
            QCOMPARE(error.at(3).toInt(), 4); // no package
            QCOMPARE(error.at(5).toInt(), int(CodeNoPackageServer));
        }
        QVERIFY(!m_page->fastConfigFlag());
    }

    // A file upgrade: every added device ends upgraded, once, and runs the new firmware.
    void fileUpgradeUpgradesTheAddedDevices()
    {
        QSignalSpy finished(m_page.get(), &CorvexWidget::signalFastConfigFinished);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->setFastConfigParam(upgradeSettings(1));
        m_page->importDevice(m_devices);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), kDevices, 30000);
        QCOMPARE(errors.count(), 0);
        const QMap<QString, bool> byAddress = ends(finished);
        QCOMPARE(byAddress.size(), kDevices);
        for (bool ok : byAddress)
            QVERIFY(ok);
        for (int i = 0; i < kDevices; ++i) {
            devsim::DeviceState &state = m_simulator.device(address(i).toStdString())->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            QCOMPARE(state.entry().versionWord, kNewVersion);
        }
        QTest::qWait(300);
        QCOMPARE(finished.count(), kDevices);
    }
};

QTEST_MAIN(TestPageFastconfig)
#include "tst_page_fastconfig.moc"
