// Upgrade images on their way to a device: only a regular file is read (a named pipe never blocks the call), and
// the image is sent from the file as it goes, so an upgrade needs no memory the size of the image.
#include "FailingDisk.h"
#include "TestTime.h"
#include "SimulatorFixture.h"

#include <Ovrin.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kAddress = "127.0.79.1";
constexpr const char *kUser = "admin";
constexpr const char *kPassword = "Image-Pass1";
constexpr qint64 kImageBytes = 128LL * 1024 * 1024;

long virtualKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLong();
    return -1;
}

// Child: logs in, then sends a 128 MiB image with 48 MiB of address space to spare.
int upgradeWithLittleMemory()
{
    const QByteArray port = qgetenv("CORVEX_TEST_PORT");
    const QByteArray image = qgetenv("CORVEX_TEST_FOLDER") + "/image.dav";
    OVRIN_Init();
    const int userId = OVRIN_Login_V30(kAddress, port.toUShort(), kUser, kPassword, nullptr);
    if (userId < 0)
        return 3;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(virtualKilobytes() + 48 * 1024) * 1024;
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return 4;
    const int handle = OVRIN_Upgrade(userId, 0, 0, image.constData());
    fprintf(stderr, "upgrade handle %d, error %d\n", handle, OVRIN_GetLastError());
    return handle >= 0 ? 0 : 1;
}

} // namespace

class TestDeviceImage : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;
    QTemporaryDir m_dir;
    int m_userId = -1;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        std::string error;
        const devsim::FleetEntry camera = SimulatorFixture::entry(kAddress, "camera", {{kUser, kPassword}});
        QVERIFY2(SimulatorFixture::start(m_simulator, {camera}, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
        m_userId = OVRIN_Login_V30(kAddress, m_simulator.device(kAddress)->sdkPort(), kUser, kPassword, nullptr);
        QVERIFY(m_userId >= 0);
    }
    void cleanupTestCase()
    {
        OVRIN_Logout(m_userId);
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    // A named pipe, a device or a folder as the image: refused at once with "cannot open the file".
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("named pipe") << m_dir.filePath(QStringLiteral("pipe"));
        QTest::newRow("character device") << QStringLiteral("/dev/zero");
        QTest::newRow("folder") << m_dir.path();
    }
    void specialFilesAreRefused()
    {
        QFETCH(QString, path);
        const QByteArray name = QFile::encodeName(path);
        if (path.endsWith(QLatin1String("pipe")) && !QFileInfo::exists(path))
            QVERIFY(mkfifo(name.constData(), 0600) == 0);
        const int userId = m_userId;
        QFuture<int> call = QtConcurrent::run([userId, name] { return OVRIN_Upgrade(userId, 0, 0, name.constData()); });
        QElapsedTimer clock;
        clock.start();
        while (!call.isFinished() && clock.elapsed() < TestTime::bound(5000))
            QTest::qWait(20);
        const bool alone = call.isFinished();
        while (!call.isFinished()) {
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            QTest::qWait(20);
        }
        QVERIFY2(alone, "the upgrade call blocked");
        QCOMPARE(call.result(), -1);
    }

    // An image larger than the memory the process may still take goes out whole: it is never read into memory.
    void imageIsSentFromTheFile()
    {
        QFile image(m_dir.filePath(QStringLiteral("image.dav")));
        QVERIFY(image.open(QIODevice::WriteOnly));
        QVERIFY(image.resize(kImageBytes));
        image.close();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CORVEX_TEST_PORT"),
                           QString::number(m_simulator.device(kAddress)->sdkPort()));
        environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        FailingDisk::startChild(child, "upgrade-little-memory", m_dir.path(), false);
        QVERIFY(child.waitForFinished(90000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (FailingDisk::childScenario() == "upgrade-little-memory")
        return upgradeWithLittleMemory();
    TestDeviceImage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_device_image.moc"
