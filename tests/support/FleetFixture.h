#pragma once

// What the window and page tests against simulated devices share: the program folder, the simulator on loopback
// and the window (or the page alone), brought up in one call with the devices in the table. Only for tests that
// link CorvexPluginUi and DevsimObjects. A test class derives from QObject first, then from this (or WindowFleet).
#include "DiscoverySimulatorFixture.h"
#include "PageFixture.h"
#include "RequestLimits.h"
#include "SimulatorFixture.h"
#include "WindowFixture.h"

#include "Database/DatabaseHandler.h"
#include "Ovrin.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/MainWindow.h"

#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct FleetOptions
{
    enum class Host { Window, Page };
    // How the devices reach the table: not at all, logged in on import, or stored without a login.
    enum class Rows { None, LoggedIn, Stored };

    Host host = Host::Window;
    Rows rows = Rows::LoggedIn;
    int tableRows = -1;             // only the first addresses go into the table; -1: all of them
    std::vector<std::string> kinds; // by address; the missing ones are cameras
    std::string user = "admin";
    bool discovery = false; // the discovery library finds the fleet on loopback
    int threads = 8;        // the page's task and upgrade threads
    int upgradeThreads = 16;
    bool answerDialogs = true; // message boxes answer 1, recorded into `asked`
    QStringList *asked = nullptr;
    TestProgramFolder *home = nullptr; // instead of m_home, for a test that makes its own later
    // Set before anything starts, after the roomy request limits (RequestLimits.h), which a case about a device that
    // never answers replaces with short ones.
    std::vector<std::pair<const char *, QByteArray>> environment;
    std::function<void(std::vector<devsim::FleetEntry> &)> adjust; // the entries before the start
    std::function<void()> beforeHost;                              // runs with the fleet up, before the window
    std::function<void(CorvexPlugin::DeviceInfo &)> adjustRow;     // each record before it goes into the table
};

class FleetFixture
{
public:
    // The record the table keeps of a simulated device (a login the device takes, stored on line).
    CorvexPlugin::DeviceInfo row(const QString &address, const QString &password, const std::string &user = "admin")
    {
        CorvexPlugin::DeviceInfo info = PageFixture::device(address,
                                                            m_simulator.device(address.toStdString())->sdkPort());
        info.userName = QString::fromStdString(user);
        info.password = password;
        return info;
    }

    // The login of every simulated device alone (address, SDK port, user and password), as a task takes it.
    QVector<CorvexPlugin::DeviceInfo> logins(const QString &password, const std::string &user = "admin")
    {
        QVector<CorvexPlugin::DeviceInfo> devices;
        for (const auto &device : m_simulator.devices())
            devices.append(login(*device, password, user));
        return devices;
    }
    static CorvexPlugin::DeviceInfo login(const devsim::Device &device, const QString &password,
                                          const std::string &user = "admin")
    {
        CorvexPlugin::DeviceInfo info;
        info.ip = QString::fromStdString(device.address());
        info.port = device.sdkPort();
        info.userName = QString::fromStdString(user);
        info.password = password;
        return info;
    }

protected:
    TestProgramFolder m_home;
    devsim::Simulator m_simulator;
    std::unique_ptr<CorvexPlugin::MainWindow> m_window;
    std::unique_ptr<CorvexPlugin::CorvexWidget> m_page; // with Host::Page
    QString m_fleetError;

    // The program folder, the simulator with one device an address (the password for `user`), the window shown
    // (or the page) with its table read, and the devices in it; false with m_fleetError set when a step fails.
    bool startFleet(const QStringList &addresses, const QString &password, const FleetOptions &options = {})
    {
        m_fleetError.clear();
        RequestLimits::roomy();
        for (const auto &variable : options.environment)
            qputenv(variable.first, variable.second);
        TestProgramFolder &home = options.home ? *options.home : m_home;
        if (!PageFixture::prepareHome(home, options.threads, options.upgradeThreads))
            return fail(QStringLiteral("the program folder could not be prepared"));
        if (options.answerDialogs)
            PageFixture::answerDialogs(1, options.asked);
        if (!startSimulator(addresses, password, options))
            return false;
        if (options.beforeHost)
            options.beforeHost();
        if (!startHost(options.host))
            return false;
        const int count = options.tableRows < 0 ? addresses.size() : options.tableRows;
        if (options.rows == FleetOptions::Rows::None || count == 0)
            return true;
        QVector<CorvexPlugin::DeviceInfo> devices;
        for (int i = 0; i < count; ++i) {
            devices.append(row(addresses.at(i), password, options.user));
            devices.back().offlineAdd = options.rows == FleetOptions::Rows::Stored;
            if (options.adjustRow)
                options.adjustRow(devices.back());
        }
        return addRows(devices, options.rows);
    }
    // For cleanupTestCase: the window or page, the stored devices and the simulator go.
    void stopFleet()
    {
        const bool page = m_page != nullptr;
        m_page.reset();
        WindowFixture::close(m_window);
        if (page)
            OVRIN_Cleanup();
        m_simulator.stop();
    }
    // For init: every device back to its fleet's state.
    void resetDevices()
    {
        for (const auto &device : m_simulator.devices())
            m_simulator.resetDevice(*device);
    }

    CorvexPlugin::CorvexWidget *page() const { return m_window ? m_window->corvexWidget() : m_page.get(); }
    CorvexPlugin::DeviceListModel *model() const { return page()->deviceModel(); }
    int sdkPort(const char *address) { return m_simulator.device(address)->sdkPort(); }

private:
    bool fail(const QString &why)
    {
        m_fleetError = why;
        return false;
    }
    bool startSimulator(const QStringList &addresses, const QString &password, const FleetOptions &options)
    {
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 0; i < addresses.size(); ++i) {
            const std::string kind = size_t(i) < options.kinds.size() ? options.kinds[size_t(i)] : "camera";
            fleet.push_back(
                SimulatorFixture::entry(addresses.at(i).toStdString(), kind, {{options.user, password.toStdString()}}));
        }
        if (options.adjust)
            options.adjust(fleet);
        std::string error;
        const bool started = options.discovery ? DiscoverySimulatorFixture::start(m_simulator, fleet, error)
                                               : SimulatorFixture::start(m_simulator, fleet, -1, error);
        return started || fail(QString::fromStdString(error));
    }
    bool startHost(FleetOptions::Host host)
    {
        if (host == FleetOptions::Host::Page) {
            if (!OVRIN_Init())
                return fail(QStringLiteral("the device library did not start"));
            m_page = std::make_unique<CorvexPlugin::CorvexWidget>();
        } else {
            if (!WindowFixture::show(m_window))
                return fail(QStringLiteral("the window was not shown"));
        }
        page()->onInitModel();
        return true;
    }
    // Rows stored without a login are in the table at once; logged-in ones once every login has ended.
    bool addRows(const QVector<CorvexPlugin::DeviceInfo> &devices, FleetOptions::Rows rows)
    {
        const int expected = model()->rowCount() + devices.size();
        page()->importDevice(devices);
        if (rows == FleetOptions::Rows::LoggedIn)
            (void)QTest::qWaitFor([&] { return model()->rowCount() == expected; }, 20000);
        return model()->rowCount() == expected
            || fail(QStringLiteral("%1 rows in the table, not %2").arg(model()->rowCount()).arg(expected));
    }
};
