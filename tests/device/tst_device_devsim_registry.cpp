// A second registration of a command number, resource, fleet member, fault or device check is refused; the simulator
// then refuses to start, naming both places.

#include "AreaRegistry.h"
#include "Registry.h"
#include "SimulatorFixture.h"

#include <OvrinCopyRecords.h>

#include <QtTest>

namespace {

// Builds a throwaway command whose reader answers with exactly size zero bytes. The lambda
// captures size by value because it is kept in the spec and runs after this function has returned.
devsim::CommandSpec spec(uint32_t get, uint32_t set, uint32_t size)
{
    return devsim::CommandSpec{get,     set,
                               size,    devsim::Scope::Device,
                               nullptr, [size](const devsim::DeviceState &, int) { return std::string(size, '\0'); },
                               nullptr};
}

devsim::ResourceReply okReply(devsim::DeviceState &, const devsim::ResourceRequest &)
{
    return devsim::ResourceReply();
}

int remote(devsim::DeviceState &, const std::string &)
{
    return 0;
}

// First registrations of this program; each line below a "twice" comment registers the same thing again.
const int kFirstCommandLine = __LINE__ + 1;
DEVSIM_REGISTER_COMMAND(spec(64101, 64102, 8));
// __LINE__ + 1 is the number of the very next line, so the registration must stay directly below
// its constant. A line put between them, here or at kFirstCommandLine, makes
// conflictNamesBothPlaces() look for the wrong place.
const int kSecondCommandLine = __LINE__ + 1;
// Size 16 differs from the 8 of the first registration, so firstRegistrationStays() can tell which
// spec the registry kept.
DEVSIM_REGISTER_COMMAND(spec(64101, 0, 16));             // twice: the read number
// Only 64102 collides; 64103 is otherwise unused in this program. That lets
// firstRegistrationStays() check that a refused spec does not leave its free number behind.
DEVSIM_REGISTER_COMMAND(spec(64103, 64102, 16));         // twice: the write number
DEVSIM_REGISTER_COMMAND(spec(OVRIN_GET_TIMECFG, 0, 24)); // twice: owned by the copy area
DEVSIM_REGISTER_REMOTE_CONTROL(64110, remote);
DEVSIM_REGISTER_REMOTE_CONTROL(64110, remote); // twice
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Test/registry/*", okReply);
DEVSIM_REGISTER_ORDAL("get", "/ORDAL/test/Registry/*", okReply); // twice (names ignore case)
DEVSIM_REGISTER_ORDAL("PUT", "/ORDAL/Test/registry/*", okReply); // another method: fine
DEVSIM_REGISTER_FLEET_MEMBER("registryTestMember", devsim::jsonIsBool());
DEVSIM_REGISTER_FLEET_MEMBER("registryTestMember", devsim::jsonIsBool()); // twice
DEVSIM_REGISTER_FLEET_MEMBER("kind", devsim::jsonIsText());               // the simulator's own
DEVSIM_REGISTER_FAULT("registryTestFault", devsim::jsonIsBool());
DEVSIM_REGISTER_FAULT("registryTestFault", devsim::jsonIsBool()); // twice
DEVSIM_REGISTER_DEVICE_CHECK("registryTestCheck", [](const devsim::FleetEntry &, std::string &) { return true; });
DEVSIM_REGISTER_DEVICE_CHECK("registryTestCheck",
                             [](const devsim::FleetEntry &, std::string &) { return true; }); // twice

QStringList conflicts()
{
    QStringList list;
    for (const std::string &conflict : devsim::registrationConflicts())
        list << QString::fromStdString(conflict);
    return list;
}

// Matches the beginning of a conflict and respects case, so the expected text must spell the name
// as the message does.
bool listed(const QString &start)
{
    for (const QString &conflict : conflicts()) {
        if (conflict.startsWith(start))
            return true;
    }
    return false;
}

} // namespace

class TestDeviceDevsimRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the start of a message up to the colon and space, which keeps a number or
    // name from matching a longer one.
    void secondRegistrationIsRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("read number") << "command 64101: ";
        QTest::newRow("write number") << "command 64102: ";
        QTest::newRow("another area's number") << QString("command %1: ").arg(OVRIN_GET_TIMECFG);
        QTest::newRow("remote control") << "remote-control command 64110: ";
        QTest::newRow("resource") << "device-API resource get /ORDAL/test/Registry/*: ";
        QTest::newRow("fleet member") << "fleet member \"registryTestMember\": ";
        QTest::newRow("simulator's member") << "fleet member \"kind\": ";
        QTest::newRow("fault") << "fault \"registryTestFault\": ";
        QTest::newRow("device check") << "device check \"registryTestCheck\": ";
    }

    // One matching conflict is enough for a row to pass; a failure prints the whole list.
    void secondRegistrationIsRefused()
    {
        QFETCH(QString, what);
        QVERIFY2(listed(what), qPrintable(conflicts().join('\n')));
    }

    void conflictNamesBothPlaces()
    {
        const QString first = QString("tst_device_devsim_registry.cpp:%1 and again at ").arg(kFirstCommandLine);
        const QString again = QString("tst_device_devsim_registry.cpp:%1").arg(kSecondCommandLine);
        const QStringList command = conflicts().filter("command 64101: registered at ");
        QCOMPARE(command.size(), 1);
        // The message has the form "command 64101: registered at <first> and again at <second>".
        // Checking the second place with endsWith() also keeps a line number from matching just
        // the first digits of a longer one.
        QVERIFY2(command.first().contains(first) && command.first().endsWith(again), qPrintable(command.first()));
        // Which of two areas came first depends on the link order; both places are named either way.
        const QStringList time = conflicts().filter(QString("command %1: registered at ").arg(OVRIN_GET_TIMECFG));
        QCOMPARE(time.size(), 1);
        QVERIFY2(time.first().contains("areas/copy/CopyCommands.cpp:")
                     && time.first().contains("tst_device_devsim_registry.cpp:"),
                 qPrintable(time.first()));
        QCOMPARE(conflicts().filter("PUT /ORDAL/Test/registry").size(), 0);
    }

    // The first registration stays in force, whole: the refused spec took neither of its numbers.
    void firstRegistrationStays()
    {
        const devsim::CommandSpec *first = devsim::CommandRegistry::instance().findGet(64101);
        // QVERIFY leaves the test function on failure, so first is not null where it is
        // dereferenced below.
        QVERIFY(first);
        QCOMPARE(first->size, 8u);
        // Compares addresses, not contents: the read number 64101 and the write number 64102 must
        // lead to the same stored spec.
        QCOMPARE(devsim::CommandRegistry::instance().findSet(64102), first);
        QVERIFY(!devsim::CommandRegistry::instance().findGet(64103));
    }

    // The duplicates registered at the top of this file are enough to make start() fail, whatever
    // fleet it is given. The single camera entry is there so that the fleet is not empty.
    void simulatorRefusesToStart()
    {
        devsim::Simulator simulator;
        std::string error;
        const bool started = SimulatorFixture::start(
            simulator, {SimulatorFixture::entry("127.0.9.2", "camera", {{"admin", "Pass-word1"}})}, -1, error);
        QVERIFY(!started);
        QVERIFY2(QByteArray(error.c_str()).startsWith("registered twice: "), error.c_str());
        QVERIFY2(QByteArray(error.c_str()).contains("tst_device_devsim_registry.cpp:"), error.c_str());
    }
};

// Runs the slots without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestDeviceDevsimRegistry)
#include "tst_device_devsim_registry.moc"
