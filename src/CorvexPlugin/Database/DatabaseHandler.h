#pragma once

#include "Database/DeviceRecord.h"
#include "Database/UpdateFileInfo.h"

#include <kalui/UiSingleton.h>

#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QWaitCondition>

#include <functional>

namespace CorvexPlugin {

// The device database "DeviceInfoDB.db": the device table with enciphered credentials and the table of
// known firmware package files. One connection of its own, used by one thread at a time: every
// statement runs under the handler's mutex, and a transaction belongs to the thread that began it
// (other threads' statements wait for its commit or rollback, at most kTurnTimeoutMs).
class DatabaseHandler : public kalui::UiSingleton<DatabaseHandler>
{
public:
    ~DatabaseHandler();

    // Opens the file (created readable by the owner only) and creates or upgrades the schema.
    // false when already open (nothing changes) or when it cannot be opened.
    // A file that SQLite cannot read as a database (other bytes, cut short, a folder in its place) is left as it
    // is and not opened: isDamaged() then tells it, and setDamagedAside() keeps it under a new name and starts
    // a fresh one (only when the user agrees).
    bool openDatabase(const QString &path);
    void closeDatabase();
    bool isOpen() const;
    bool isDamaged() const;
    // Renames the damaged file (and a journal beside it) to "<name>.damaged-<date time>" and opens a new empty
    // database at the old path; `keptAs` names where the damaged file went.
    bool setDamagedAside(QString *keptAs = nullptr);

    // A new row. A record id of 0 or less lets the database choose a new unique id (returned in
    // newId); a positive id is stored as given. Fails, storing nothing, when a credential cannot be
    // enciphered.
    bool insertDevice(const DeviceRecord &device, int *newId = nullptr);
    // Credentials, serial number, model and software of the rows with the record's IP and port.
    bool updateDevice(const DeviceRecord &device);
    // As updateDevice, also moving the row from oldAddress to the record's IP and port.
    bool updateDeviceAddress(const DeviceRecord &device, const QString &oldAddress);
    bool updateDevicePort(int id, const QVector<int> &ports);
    bool deleteDevice(int id);
    bool deleteAllDevices();
    // Appends one record per row, credentials deciphered (empty when they do not decipher).
    bool getSolution(QVector<DeviceRecord> &devices);
    bool getDevicesByAddress(const QString &ip, QVector<DeviceRecord> &devices);
    bool isTableEmpty();
    // MAX(ID); 0 for an empty table, -1 on failure.
    int getMaxId();
    bool isDeviceExist(const QString &ip, int port);
    // The address and port of every stored device, read in one statement (for checks over many records).
    bool getDeviceAddresses(QSet<QPair<QString, int>> &addresses);

    // A transaction of the calling thread; false when one is already open in this thread or the
    // connection refuses. Other threads wait until commit or rollback.
    bool transaction();
    bool commit();
    bool rollback();

    bool setAllUpgradeState();
    bool setUpgradeState(const QString &ip, int port, int state);
    bool setAllErrorCode();
    bool setErrorCode(const QString &ip, int port, int code);
    bool setUpgradeStateAndErrorCode(const QString &ip, int port);
    // -1 when not set; true when a row was found (code unchanged otherwise).
    bool getErrorCode(const QString &ip, int port, int &code);

    bool getDeviceNameCount(QMap<QString, int> &counts);
    bool getSoftwareCount(const QString &deviceName, QMap<QString, int> &counts);
    bool getDeviceClassCount(QMap<int, int> &counts);

    // Replaces the package table in one transaction: on any failure the old rows stay.
    bool saveUpdateFileInfo(const QMap<QString, UpdateFileInfo> &rows);
    // The package file of every firmware code in the package table, appended to paths.
    bool getUpdateFilePaths(QMap<QString, QString> &paths);

    // Why the last failing operation failed.
    QString lastError() const;

    // The same operations over the plug-in's device record (any type with its field names).
    template <class Device>
    bool insertDevice(const Device &device, int *newId = nullptr)
    {
        return insertDevice(DeviceRecord::fromDevice(device), newId);
    }
    template <class Device>
    bool updateDevice(const Device &device)
    {
        return updateDevice(DeviceRecord::fromDevice(device));
    }
    template <class Device>
    bool updateDeviceAddress(const Device &device, const QString &oldAddress)
    {
        return updateDeviceAddress(DeviceRecord::fromDevice(device), oldAddress);
    }
    template <class Device>
    bool getSolution(QVector<Device> &devices)
    {
        QVector<DeviceRecord> records;
        if (!getSolution(records))
            return false;
        devices.reserve(devices.size() + records.size());
        for (const DeviceRecord &record : records) {
            Device device;
            record.applyTo(device);
            devices.append(device);
        }
        return true;
    }

    static QString portListText(const QVector<int> &ports);
    static QVector<int> parsePortList(const QString &text);

    static const char *const kConnectionName;
    static constexpr unsigned long kTurnTimeoutMs = 30000;

private:
    friend class kalui::UiSingleton<DatabaseHandler>;
    DatabaseHandler() = default;

    using RowReader = std::function<void(const QSqlQuery &)>;
    // Runs one statement with bound values; rows go to reader. Takes the mutex and waits for the
    // connection's turn.
    bool run(const QString &sql, const QVariantList &values, const RowReader &reader = RowReader());
    // The same with the mutex already held and the turn taken.
    bool runLocked(const QString &sql, const QVariantList &values, const RowReader &reader = RowReader());
    // Binds and runs the cached statement for sql; returns it still active (the caller finishes it), or nullptr
    // after logging the failure.
    QSqlQuery *execLocked(const QString &sql, const QVariantList &values);
    // Statements stay prepared across calls; they go before the connection closes.
    QSqlQuery *preparedQuery(const QString &sql, QString &error);
    void dropPreparedQueries();
    bool waitForTurn();
    void createSchema();
    // Runs a "key, count(*) ... group by" statement; on success adds every group to counts.
    template <class Key>
    bool countGroups(const QString &sql, const QVariantList &values, QMap<Key, int> &counts);
    bool credentialTexts(const DeviceRecord &device, QString &userName, QString &password);
    DeviceRecord readDevice(const QSqlQuery &query) const;
    // Runs a "select*" statement; on success appends its rows, credentials deciphered.
    bool readDevices(const QString &sql, const QVariantList &values, QVector<DeviceRecord> &devices);
    bool fail(const QString &error);

    mutable QMutex m_mutex;
    QWaitCondition m_turn;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_prepared;
    static constexpr int kMaxPreparedQueries = 64;
    bool openConnection(const QString &path);
    enum class Health { Good, Damaged, Unusable };
    Health checkHealth(QString &problem);

    bool m_open = false;
    bool m_damaged = false;
    QString m_path;
    Qt::HANDLE m_transactionOwner = nullptr;
    // The first failure inside the running transaction: the cause a later failed commit is reported with.
    QString m_transactionFailure;
    // The thread whose commit failed (and was rolled back), so that its own rollback call after it is no error.
    Qt::HANDLE m_failedCommitOwner = nullptr;
    mutable QMutex m_errorMutex;
    QString m_lastError;
};

} // namespace CorvexPlugin
