#pragma once

#include "kalui/UiSingleton.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// Reads the device list of the desktop client's own database, in either of its two table layouts.
// The file is opened read-only on a connection of its own, so neither the file nor other connections
// are touched. GUI thread only.
class ClientDatabaseImporter : public kalui::UiSingleton<ClientDatabaseImporter>
{
    friend class kalui::UiSingleton<ClientDatabaseImporter>;

public:
    enum Layout { CurrentLayout = 0, OlderLayout = 1 };

    // False when a database is already open or the file cannot be opened.
    bool openDatabase(const QString &path);
    void closeDatabase();
    bool isOpen() const { return m_open; }
    int layout() const { return m_layout; }
    // Appends one record per device row; false when nothing is open or the table cannot be read.
    bool importDevices(QVector<DeviceInfo> &devices);

private:
    ClientDatabaseImporter() = default;
    ~ClientDatabaseImporter() = default;

    bool importCurrentLayout(QVector<DeviceInfo> &devices);
    bool importOlderLayout(QVector<DeviceInfo> &devices);

    int m_layout = CurrentLayout;
    QSqlDatabase m_database;
    bool m_open = false;
};

} // namespace CorvexPlugin
