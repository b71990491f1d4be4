#pragma once

#include <kalui/UiSingleton.h>

#include <QMap>
#include <QMutex>
#include <QString>

namespace CorvexPlugin {

// Address changes of devices (old address -> new address), written by device tasks on worker threads
// and read by the batch page on the GUI thread.
class IPModifyRecord : public kalui::UiSingleton<IPModifyRecord>
{
public:
    void addRecord(const QString &oldAddress, const QString &newAddress);
    // The new address; empty when there is none.
    QString getRecord(const QString &oldAddress) const;
    // Removes the entry; the number removed (0 or 1).
    int removeRecord(const QString &oldAddress);

private:
    friend class kalui::UiSingleton<IPModifyRecord>;
    IPModifyRecord() = default;

    mutable QMutex m_mutex;
    QMap<QString, QString> m_records;
};

} // namespace CorvexPlugin
