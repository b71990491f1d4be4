#pragma once

#include "Common/Device/DeviceInfo.h"

#include <QObject>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace CorvexPlugin {

template <typename Result>
class BackgroundJob;
class DeviceListModel;
class SliceRunner;
struct DeviceRow;

// The device table's store: moves records between the database and the table model (fill, offline add, delete)
// and answers which row or stored record an address has. The database work runs as one job at a time on the Qt
// Concurrent pool, in one transaction; the table changes on the GUI thread, big changes in slices between turns of
// the event loop, and signalJobFinished follows the last of them. Only what the database has taken is shown or
// removed. It also keeps whether the stored credentials can still be read, and gathers the model's check changes
// into one recount. Lives on the GUI thread beside the model; it waits for its job before it goes.
class DeviceTableStore : public QObject
{
    Q_OBJECT

public:
    // From this many offline records on the table is rebuilt from the database instead of row by row.
    static constexpr int kDirectInsertBound = 500;
    // Digits of the running number in the ID column.
    static constexpr int kIdDigits = 6;

    explicit DeviceTableStore(DeviceListModel *model, QObject *parent = nullptr);
    ~DeviceTableStore() override;

    // Each job first waits for the one still running.
    void startFill();
    // While adding, a record the database does not hold yet becomes a new row; every other record is rewritten with
    // the record's credentials and flags, keeping the model, serial, version and class the table shows.
    void startOfflineAdd(const QVector<DeviceInfo> &records, bool adding);
    // Deletes the ticked rows.
    void startDelete();
    void waitForJob();

    // Deletes one row's device from the database, then the row, and numbers the rest again with that many digits;
    // false, the row kept, when the database refuses.
    bool removeRow(int row, int idDigits);

    // The last row showing this address and port; -1 when none does.
    int findRow(const QString &ip, int port) const;
    bool isStored(const QString &ip, int port) const;

    // Installs the credential key; false when it could not be.
    bool installCredentialKey();
    // The key is missing or was made new at this start: stored user names and passwords cannot be read.
    bool credentialsLost() const { return !m_keyInstalled || m_keyCreated; }

signals:
    // The last table change of a job is done.
    void signalJobFinished();
    void signalDeviceCount(int count);
    // A record the database did not take.
    void signalStoreFailed(const CorvexPlugin::DeviceInfo &device);
    // Rows leave in slices: the view lets go of the model until signalRemovalEnded.
    void signalRemovalStarted();
    void signalRemovalEnded();
    // The ticks changed; sent once per turn of the event loop however many rows changed.
    void signalCheckRecount();

private:
    using BuiltRows = std::shared_ptr<std::vector<DeviceRow>>;

    // The record with the identity the table shows for its address, when it shows one.
    DeviceInfo withKnownIdentity(const DeviceInfo &record) const;
    // The one place a job is started.
    void runJob(const std::function<void()> &work);
    void scheduleCheckRecount();
    // Replaces the table's rows with rows built off the GUI thread, in slices; done follows the last slice.
    void refillInSlices(const BuiltRows &rows, const std::function<void()> &done);
    // An offline add's new rows, then its rewritten rows, in slices.
    void applyAddInSlices(const QVector<DeviceInfo> &added, const QVector<DeviceInfo> &updated,
                          const std::function<void()> &done);
    // Removes the rows (given bottom-up) in slices and numbers the rest again.
    void removeInSlices(const QVector<int> &bottomUpRows, const std::function<void()> &done);

    DeviceListModel *m_model;
    SliceRunner *m_slices;
    // The running job (one at a time). Each job hands its table change to the GUI thread itself, so a job started
    // right after another never drops the earlier one's change. Held by pointer to keep this header light.
    std::unique_ptr<BackgroundJob<void>> m_job;
    bool m_recountPending = false;
    // The credential key: installed at all, and made new at this start.
    bool m_keyInstalled = false;
    bool m_keyCreated = false;
};

} // namespace CorvexPlugin
