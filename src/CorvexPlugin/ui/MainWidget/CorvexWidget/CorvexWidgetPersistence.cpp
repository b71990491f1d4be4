// The jobs that move many records between the device table and the database. The database work runs on the Qt
// Concurrent pool in one transaction; every change of the table is handed to the GUI thread (big ones in slices
// between turns of the event loop), and signalStopChase follows the last of them. Only what the database has taken
// is shown or removed.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "ui/MainWidget/CorvexWidget/SliceRunner.h"

#include "Common/Device/DeviceResult.h"
#include "Database/DatabaseHandler.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <QtConcurrent>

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
using BuiltRows = std::shared_ptr<DeviceListModel::Rows>;

BuiltRows buildRows(const QVector<DeviceInfo> &records)
{
    return std::make_shared<DeviceListModel::Rows>(DeviceListModel::reloadRows(records));
}

// Ends a job's transaction; false (and rolled back) when the commit fails.
bool finishTransaction(DatabaseHandler *database, bool inTransaction)
{
    if (!inTransaction || database->commit())
        return true;
    ShareTools::debugMessage(QStringLiteral("CorvexWidget: commit failed: %1").arg(database->lastError()));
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

void CorvexWidget::startOfflineAddJob(const QVector<DeviceInfo> &devices)
{
    const bool adding = m_adding;
    const int rowCount = m_model->rowCount();
    m_job = QtConcurrent::run([this, devices, adding, rowCount]() {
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
                QMetaObject::invokeMethod(this, [this, count]() { onSetDeviceNumber(count); }, Qt::QueuedConnection);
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
        QMetaObject::invokeMethod(this, [this, result, rebuild, reloaded]() {
            const auto finish = [this, failed = result.failed]() {
                for (const DeviceInfo &device : failed)
                    reportStoreFailure(device);
                emit signalStopChase();
            };
            if (rebuild)
                refillInSlices(reloaded, finish);
            else
                applyAddInSlices(result.added, result.updated, finish);
        }, Qt::QueuedConnection);
    });
}

void CorvexWidget::applyAddInSlices(const QVector<DeviceInfo> &added, const QVector<DeviceInfo> &updated,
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

void CorvexWidget::refillInSlices(const std::shared_ptr<DeviceListModel::Rows> &rows,
                                  const std::function<void()> &done)
{
    // The view stays attached: each slice costs it one insertion, and the window shows the rows as they come.
    m_model->clear();
    onSetDeviceNumber(int(rows->size()));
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

void CorvexWidget::startDeleteJob()
{
    // Rows and identifiers are read here, bottom-up, so the rows still to remove keep their numbers.
    QVector<QPair<int, int>> rows;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->isChecked(row))
            rows.append({row, m_model->index(row, DeviceListModel::IdColumn)
                                  .data(DeviceListModel::DatabaseIdRole)
                                  .toInt()});
    }
    m_job = QtConcurrent::run([this, rows]() {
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
        QMetaObject::invokeMethod(this, [this, removed, refused]() {
            removeInSlices(removed, [this, refused]() {
                if (refused > 0)
                    ShareTools::debugMessage(
                        QStringLiteral("CorvexWidget: %1 devices were not deleted from the database").arg(refused));
                emit signalStopChase();
            });
        }, Qt::QueuedConnection);
    });
}

void CorvexWidget::removeInSlices(const QVector<int> &bottomUpRows, const std::function<void()> &done)
{
    // The view learns of the removals once, when the models are chained again. Rows go from the bottom up, so
    // the rows still to remove keep their numbers.
    m_filterProxy->setSourceModel(nullptr);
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
            chainModels();
            done();
        });
}

void CorvexWidget::startFillJob()
{
    m_job = QtConcurrent::run([this]() {
        QThread::msleep(kJobStartDelayMs);
        QVector<DeviceInfo> records;
        DatabaseHandler::instance()->getSolution(records);
        const BuiltRows rows = buildRows(records);
        QMetaObject::invokeMethod(this, [this, rows]() {
            refillInSlices(rows, [this]() { emit signalStopChase(); });
        }, Qt::QueuedConnection);
    });
}

} // namespace CorvexPlugin
