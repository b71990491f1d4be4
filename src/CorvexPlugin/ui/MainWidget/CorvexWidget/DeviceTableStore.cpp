#include "ui/MainWidget/CorvexWidget/DeviceTableStore.h"

#include "ui/MainWidget/CorvexWidget/SliceRunner.h"
#include "ui/Common/BackgroundJob.h"

#include "Common/Device/DeviceFacts.h"
#include "Cipher/DESetupKeyManager.h"
#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/DeviceListModel.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace CorvexPlugin {

namespace {

constexpr int kOfflineStartDelayMs = 10;
constexpr int kJobStartDelayMs = 5;
constexpr int kCountIntervalMs = 1000;
// Rows added, rewritten or removed per piece of a sliced table change: at least kRowsPerPiece, and a big change in
// about kPiecesPerChange pieces, since each piece costs the view's proxies one pass over the table.
constexpr int kRowsPerPiece = 1000;
constexpr int kPiecesPerChange = 16;

size_t rowsPerPiece(size_t rows)
{
    return std::max(size_t(kRowsPerPiece), rows / kPiecesPerChange);
}

// What an offline add stored: new rows, rewritten rows and the records the database refused.
struct OfflineAddResult
{
    QVector<DeviceInfo> added;
    QVector<DeviceInfo> updated;
    QVector<DeviceInfo> failed;
};

// Table rows built on a job's thread, so that the GUI thread only inserts them.
std::shared_ptr<DeviceListModel::Rows> buildRows(const QVector<DeviceInfo> &records)
{
    return std::make_shared<DeviceListModel::Rows>(DeviceListModel::reloadRows(records));
}

// Ends a job's transaction; false (and rolled back) when the commit fails.
bool finishTransaction(DatabaseHandler *database, bool inTransaction)
{
    if (!inTransaction || database->commit())
        return true;
    ShareTools::debugMessage(QStringLiteral("DeviceTableStore: commit failed: %1").arg(database->lastError()));
    database->rollback();
    return false;
}

// Whether the database holds an address: the addresses are read once; when that fails, each is asked for.
class StoredAddresses
{
public:
    explicit StoredAddresses(DatabaseHandler *database)
        : m_database(database)
        , m_read(database->getDeviceAddresses(m_addresses))
    {
    }
    bool contains(const DeviceInfo &device) const
    {
        return m_read ? m_addresses.contains(qMakePair(device.ip, device.port))
                      : m_database->isDeviceExist(device.ip, device.port);
    }
    void insert(const DeviceInfo &device) { m_addresses.insert(qMakePair(device.ip, device.port)); }

private:
    DatabaseHandler *m_database;
    QSet<QPair<QString, int>> m_addresses;
    bool m_read;
};

} // namespace

DeviceTableStore::DeviceTableStore(DeviceListModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_slices(new SliceRunner(this))
    , m_job(std::make_unique<BackgroundJob<void>>())
{
    CORVEX_CHECK_CONNECT(connect(m_model, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &topLeft, const QModelIndex &, const QVector<int> &roles) {
                                     if (topLeft.column() == DeviceListModel::CheckColumn
                                         && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                                         scheduleCheckRecount();
                                 }));
}

DeviceTableStore::~DeviceTableStore()
{
    // A job still running would hand its result to a store that is gone.
    waitForJob();
}

void DeviceTableStore::runJob(const std::function<void()> &work)
{
    // One job at a time: a job dropped unwaited could outlive the store.
    waitForJob();
    m_job->start(this, [work](const JobCancel &) { work(); });
}

void DeviceTableStore::waitForJob()
{
    m_job->wait();
}

void DeviceTableStore::scheduleCheckRecount()
{
    // Ticking every row is one recount, not one per row.
    if (m_recountPending)
        return;
    m_recountPending = true;
    QTimer::singleShot(0, this, [this]() {
        m_recountPending = false;
        emit signalCheckRecount();
    });
}

bool DeviceTableStore::installCredentialKey()
{
    // A key made new while the database already holds devices leaves their credentials unreadable: remembered
    // here and told once the stored devices are known.
    m_keyCreated = !QFile::exists(kalui::GetTargetPathFile(QStringLiteral("DESetup.xml")));
    m_keyInstalled = DESetupKeyManager::instance()->installKey();
    m_keyCreated = m_keyCreated && m_keyInstalled;
    return m_keyInstalled;
}

int DeviceTableStore::findRow(const QString &ip, int port) const
{
    return m_model->lastRowOf(ip, port);
}

bool DeviceTableStore::isStored(const QString &ip, int port) const
{
    return DatabaseHandler::instance()->isDeviceExist(ip, port);
}

// An offline record says how to log in, not what the device is: a device the table shows keeps what was read from
// it, and its upgrade column stays.
DeviceInfo DeviceTableStore::withKnownIdentity(const DeviceInfo &record) const
{
    const int row = m_model->lastRowOf(record.ip, record.port);
    if (row < 0)
        return record;
    const DeviceInfo known = m_model->deviceInfoAt(row);
    DeviceInfo merged = record;
    DeviceFacts::takeIdentity(merged, known);
    if (!known.newVersion.isEmpty())
        merged.newVersion = known.newVersion;
    if (!known.packageUrl.isEmpty())
        merged.packageUrl = known.packageUrl;
    merged.hasIpChannel = known.hasIpChannel;
    if (!known.devicePort.isEmpty())
        merged.devicePort = known.devicePort;
    merged.onlineUpgradeState = -1;
    return merged;
}

void DeviceTableStore::startOfflineAdd(const QVector<DeviceInfo> &records, bool adding)
{
    const int rowCount = m_model->rowCount();
    QVector<DeviceInfo> devices;
    devices.reserve(records.size());
    for (const DeviceInfo &record : records)
        devices.append(withKnownIdentity(record));
    runJob([this, devices, adding, rowCount]() {
        QThread::msleep(kOfflineStartDelayMs);
        DatabaseHandler *database = DatabaseHandler::instance();
        const bool rebuild = devices.size() >= kDirectInsertBound;
        OfflineAddResult result;
        const bool inTransaction = database->transaction();
        StoredAddresses stored(database);
        QElapsedTimer clock;
        clock.start();
        int count = rowCount;
        for (const DeviceInfo &device : devices) {
            if (adding && !stored.contains(device)) {
                DeviceInfo record = device;
                record.id = 0;
                int newId = -1;
                if (database->insertDevice(record, &newId)) {
                    record.id = newId;
                    result.added.append(record);
                    stored.insert(record);
                    ++count;
                } else {
                    result.failed.append(device);
                }
            } else if (database->updateDevice(device)) {
                result.updated.append(device);
            } else {
                result.failed.append(device);
            }
            if (rebuild && clock.elapsed() > kCountIntervalMs) {
                clock.restart();
                QMetaObject::invokeMethod(
                    this, [this, count]() { emit signalDeviceCount(count); }, Qt::QueuedConnection);
            }
        }
        if (!finishTransaction(database, inTransaction)) {
            result.added.clear();
            result.updated.clear();
            result.failed = devices;
        }
        QVector<DeviceInfo> records;
        if (rebuild)
            database->getSolution(records);
        const BuiltRows reloaded = buildRows(records);
        QMetaObject::invokeMethod(
            this,
            [this, result, rebuild, reloaded]() {
                const auto finish = [this, failed = result.failed]() {
                    for (const DeviceInfo &device : failed)
                        emit signalStoreFailed(device);
                    emit signalJobFinished();
                };
                if (rebuild)
                    refillInSlices(reloaded, finish);
                else
                    applyAddInSlices(result.added, result.updated, finish);
            },
            Qt::QueuedConnection);
    });
}

void DeviceTableStore::applyAddInSlices(const QVector<DeviceInfo> &added, const QVector<DeviceInfo> &updated,
                                        const std::function<void()> &done)
{
    // New rows first, then the rewritten ones, as the records were stored.
    auto next = std::make_shared<int>(0);
    m_slices->start(
        [this, added, updated, next]() {
            const int at = (*next)++;
            if (at < added.size())
                m_model->addDevice(added.at(at));
            else if (at - added.size() < updated.size())
                m_model->updateDevice(updated.at(at - added.size()));
            return *next < added.size() + updated.size();
        },
        done);
}

void DeviceTableStore::refillInSlices(const BuiltRows &rows, const std::function<void()> &done)
{
    // The view stays attached: each slice costs it one insertion, and the window shows the rows as they come.
    m_model->clear();
    emit signalDeviceCount(int(rows->size()));
    auto next = std::make_shared<size_t>(0);
    const size_t piece = rowsPerPiece(rows->size());
    m_slices->start(
        [this, rows, next, piece]() {
            const size_t end = std::min(rows->size(), *next + piece);
            m_model->appendRows(rows->begin() + long(*next), rows->begin() + long(end));
            *next = end;
            return end < rows->size();
        },
        done);
}

void DeviceTableStore::startDelete()
{
    // Rows and identifiers are read here, bottom-up, so the rows still to remove keep their numbers.
    QVector<QPair<int, int>> rows;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->isChecked(row))
            rows.append(
                {row, m_model->index(row, DeviceListModel::IdColumn).data(DeviceListModel::DatabaseIdRole).toInt()});
    }
    runJob([this, rows]() {
        QThread::msleep(kJobStartDelayMs);
        DatabaseHandler *database = DatabaseHandler::instance();
        const bool inTransaction = database->transaction();
        QVector<int> removed;
        for (const auto &row : rows) {
            if (database->deleteDevice(row.second))
                removed.append(row.first);
        }
        if (!finishTransaction(database, inTransaction))
            removed.clear();
        const int refused = rows.size() - removed.size();
        QMetaObject::invokeMethod(
            this,
            [this, removed, refused]() {
                removeInSlices(removed, [this, refused]() {
                    if (refused > 0)
                        ShareTools::debugMessage(
                            QStringLiteral("DeviceTableStore: %1 devices were not deleted from the database")
                                .arg(refused));
                    emit signalJobFinished();
                });
            },
            Qt::QueuedConnection);
    });
}

void DeviceTableStore::removeInSlices(const QVector<int> &bottomUpRows, const std::function<void()> &done)
{
    // The view learns of the removals once, when it takes the model again. Rows go from the bottom up, so the rows
    // still to remove keep their numbers.
    emit signalRemovalStarted();
    auto next = std::make_shared<int>(0);
    m_slices->start(
        [this, bottomUpRows, next]() {
            const int count = qMin(kRowsPerPiece, bottomUpRows.size() - *next);
            m_model->removeDeviceRows(bottomUpRows.mid(*next, count));
            *next += count;
            return *next < bottomUpRows.size();
        },
        [this, done]() {
            m_model->renumberRows(kIdDigits);
            emit signalRemovalEnded();
            done();
        });
}

void DeviceTableStore::startFill()
{
    runJob([this]() {
        QThread::msleep(kJobStartDelayMs);
        QVector<DeviceInfo> records;
        DatabaseHandler::instance()->getSolution(records);
        const BuiltRows rows = buildRows(records);
        QMetaObject::invokeMethod(
            this, [this, rows]() { refillInSlices(rows, [this]() { emit signalJobFinished(); }); },
            Qt::QueuedConnection);
    });
}

// A row whose device could not be deleted stays, so the table never shows less than is stored.
bool DeviceTableStore::removeRow(int row, int idDigits)
{
    const int id = m_model->index(row, DeviceListModel::IdColumn).data(DeviceListModel::DatabaseIdRole).toInt();
    if (!DatabaseHandler::instance()->deleteDevice(id)) {
        ShareTools::debugMessage(QStringLiteral("DeviceTableStore: device %1 not deleted: %2")
                                     .arg(id)
                                     .arg(DatabaseHandler::instance()->lastError()));
        return false;
    }
    m_model->removeDeviceRow(row);
    m_model->renumberRows(idDigits);
    emit signalDeviceCount(m_model->rowCount());
    return true;
}

} // namespace CorvexPlugin
