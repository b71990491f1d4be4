// Inserts 10,000 devices in one transaction and reads them back with deciphered credentials, printing
// rows per second both ways. Runs in a temporary program folder; CORVEX_BIN_DIR (or ../bin beside the
// benchmark) supplies the key settings.

#include "Cipher/DESetupKeyManager.h"
#include "Database/DatabaseHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace CorvexPlugin;

namespace {

// Builds a throwaway home folder holding copies of the key settings, then runs one pass through
// the key manager and the database handler. The order matters: the home is prepared and named in
// the environment before the installation key is set up, and the key before the database is
// opened. Each password is derived from its row index, so the read-back can recompute the expected
// text instead of keeping the written records. The exit code is 0 only when all the rows match.
constexpr int kDevices = 10000;

bool prepareHome(const QTemporaryDir &home)
{
    QString bin = QString::fromLocal8Bit(qgetenv("CORVEX_BIN_DIR"));
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    const QDir maintain(bin + QStringLiteral("/maintain"));
    if (!QDir(home.path()).mkpath(QStringLiteral("maintain")))
        return false;
    // Lists plain files only, so subfolders are not copied. A missing folder gives an empty list,
    // which the final return reports as failure.
    const QStringList files = maintain.entryList(QDir::Files);
    for (const QString &name : files) {
        if (!QFile::copy(maintain.filePath(name), home.path() + QStringLiteral("/maintain/") + name))
            return false;
    }
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    return !files.isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid() || !prepareHome(home)) {
        std::fprintf(stderr, "cannot prepare a program folder (set CORVEX_BIN_DIR to build/bin)\n");
        return 1;
    }
    if (!DESetupKeyManager::instance()->installKey()) {
        std::fprintf(stderr, "installation key: %s\n", qPrintable(DESetupKeyManager::instance()->error()));
        return 1;
    }
    DatabaseHandler *db = DatabaseHandler::instance();
    if (!db->openDatabase(home.path() + QStringLiteral("/DeviceInfoDB.db"))) {
        std::fprintf(stderr, "open: %s\n", qPrintable(db->lastError()));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    if (!db->transaction())
        return 1;
    for (int i = 0; i < kDevices; ++i) {
        DeviceRecord device;
        device.ip = QStringLiteral("127.%1.%2.%3").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        device.userName = QStringLiteral("admin");
        device.password = QStringLiteral("Pa55word-%1").arg(i);
        device.serialNo = QStringLiteral("SN%1").arg(i, 9, 10, QLatin1Char('0'));
        device.deviceName = QStringLiteral("CAM-2000");
        device.software = QStringLiteral("V5.4.1 build 200101");
        device.deviceClass = 0;
        if (!db->insertDevice(device)) {
            std::fprintf(stderr, "insert: %s\n", qPrintable(db->lastError()));
            db->rollback();
            return 1;
        }
    }
    if (!db->commit())
        return 1;
    // The time covers building the records and the commit as well as the inserts. At least 1 ms is
    // kept because the rate below divides by it.
    const qint64 writeMs = qMax<qint64>(1, timer.elapsed());

    timer.restart();
    QVector<DeviceRecord> devices;
    if (!db->getSolution(devices))
        return 1;
    const qint64 readMs = qMax<qint64>(1, timer.elapsed());
    int good = 0;
    // Compares by position, so a row counts only if it comes back in insertion order with its
    // password intact.
    for (int i = 0; i < devices.size(); ++i)
        good += devices[i].password == QStringLiteral("Pa55word-%1").arg(i) ? 1 : 0;
    db->closeDatabase();

    std::printf("devices: %d written, %d read, %d credentials deciphered correctly\n", kDevices,
                static_cast<int>(devices.size()), good);
    std::printf("insert (one transaction, enciphered): %lld ms, %.0f rows/s\n", static_cast<long long>(writeMs),
                kDevices * 1000.0 / writeMs);
    std::printf("read back (deciphered):               %lld ms, %.0f rows/s\n", static_cast<long long>(readMs),
                devices.size() * 1000.0 / readMs);
    return good == kDevices ? 0 : 1;
}
