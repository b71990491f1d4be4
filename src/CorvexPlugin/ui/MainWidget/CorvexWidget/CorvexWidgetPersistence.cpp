// The jobs that move many records between the device table and the database. The database work runs on the Qt
// Concurrent pool in one transaction; every change of the table is handed to the GUI thread, and signalStopChase
// follows the last of them. Only what the database has taken is shown or removed.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Common/Device/DeviceResult.h"
#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"
#include "kalui/TreeViewItem.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtConcurrent>

#include <memory>
#include <utility>

namespace CorvexPlugin {

namespace {

constexpr int kOfflineStartDelayMs = 10;
constexpr int kJobStartDelayMs = 5;
constexpr int kCountIntervalMs = 1000;

// What an offline add stored: new rows, rewritten rows and the records the database refused.
struct OfflineAddResult
{
    QVector<DeviceInfo> added;
    QVector<DeviceInfo> updated;
    QVector<DeviceInfo> failed;
};

// Table rows built on a job's thread, so that the GUI thread only inserts them. Rows never handed to the table
// (the page went first) are deleted with the last owner.
using BuiltRows = std::shared_ptr<QList<kalui::TreeViewItem *>>;

BuiltRows buildRows(const QVector<DeviceInfo> &records)
{
    return BuiltRows(new QList<kalui::TreeViewItem *>(DeviceListModel::reloadRows(records)),
                     [](QList<kalui::TreeViewItem *> *rows) {
                         qDeleteAll(*rows);
                         delete rows;
                     });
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
        QElapsedTimer clock;
        clock.start();
        int count = rowCount;
        for (const DeviceInfo &device : devices) {
            if (adding && !database->isDeviceExist(device.ip, device.port)) {
                DeviceInfo stored = device;
                stored.id = 0;
                int newId = -1;
                if (database->insertDevice(stored, &newId)) {
                    stored.id = newId;
                    result.added.append(stored);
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
        QVector<DeviceInfo> stored;
        if (rebuild)
            database->getSolution(stored);
        const BuiltRows reloaded = buildRows(stored);
        QMetaObject::invokeMethod(this, [this, result, rebuild, reloaded]() {
            if (rebuild) {
                applyFill(std::exchange(*reloaded, {}));
            } else {
                for (const DeviceInfo &device : result.added)
                    m_model->addDevice(device);
                for (const DeviceInfo &device : result.updated)
                    m_model->updateDevice(device);
            }
            for (const DeviceInfo &device : result.failed)
                reportStoreFailure(device);
            emit signalStopChase();
        }, Qt::QueuedConnection);
    });
}

void CorvexWidget::startDeleteJob()
{
    // Rows and identifiers are read here, bottom-up, so the rows still to remove keep their numbers.
    QVector<QPair<int, int>> rows;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->index(row, DeviceListModel::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked)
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
            // The view learns of the removals once, when the models are chained again.
            m_filterProxy->setSourceModel(nullptr);
            for (int row : removed)
                m_model->removeDeviceRow(row);
            renumberRows("%06d");
            chainModels();
            if (refused > 0)
                ShareTools::debugMessage(
                    QStringLiteral("CorvexWidget: %1 devices were not deleted from the database").arg(refused));
            emit signalStopChase();
        }, Qt::QueuedConnection);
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
            applyFill(std::exchange(*rows, {}));
            emit signalStopChase();
        }, Qt::QueuedConnection);
    });
}

void CorvexWidget::applyFill(const QList<kalui::TreeViewItem *> &rows)
{
    m_filterProxy->setSourceModel(nullptr);
    m_model->Clear();
    m_model->insertReloadedRows(rows);
    chainModels();
}

void CorvexWidget::renumberRows(const char *format)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->itemAt(row, DeviceListModel::IdColumn)
            ->SetData(DeviceListModel::IdColumn, Qt::DisplayRole, QString::asprintf(format, row + 1));
}

} // namespace CorvexPlugin
