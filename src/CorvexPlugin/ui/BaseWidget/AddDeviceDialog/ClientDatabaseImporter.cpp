/*
 * Reads device records out of a SQLite file through one named connection. openDatabase opens the
 * file, probes it for its table layout and stores the result, and importDevices uses that to pick
 * the matching reader. A second file can be opened only after closeDatabase.
 */
#include "ui/BaseWidget/AddDeviceDialog/ClientDatabaseImporter.h"

#include "Common/Device/DeviceInfo.h"

#include <QByteArray>
#include <QSqlQuery>
#include <QVariant>

namespace CorvexPlugin {

namespace {
const QString kConnectionName = QStringLiteral("CorvexClientDatabase");

// Base64 text (standard alphabet) of UTF-8 bytes; text that does not decode gives an empty text.
QString decodeBase64Text(const QString &text)
{
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                                               QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return QString();
    return QString::fromUtf8(result.decoded);
}

DeviceInfo deviceFromRow(const QString &ip, const QString &port, const QString &userName, const QString &password)
{
    DeviceInfo device;
    device.ip = ip;
    // Text that is not a decimal number gives port 0, and the record is still returned.
    device.port = port.toInt(nullptr, 10);
    device.userName = userName;
    device.password = password;
    return device;
}
} // namespace

bool ClientDatabaseImporter::openDatabase(const QString &path)
{
    if (m_open)
        return false;
    // The connection stays registered after a close, so later opens fetch it by name instead of
    // adding it again. Passing false keeps database() from opening it before the new path and
    // options are set.
    m_database = QSqlDatabase::contains(kConnectionName)
        ? QSqlDatabase::database(kConnectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    m_database.setHostName(QStringLiteral("localhost"));
    m_database.setDatabaseName(path);
    // Connect options take effect when the connection opens, so they have to be set before open().
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_database.open()) {
        m_open = false;
        return false;
    }
    m_open = true;

    QSqlQuery query(m_database);
    // The probe has three ways to end in the older layout: the query fails (as when the table is
    // missing), it has no row, or the version is empty. None of them is an error here; a file that
    // fits neither layout is noticed when importDevices cannot select its device table.
    const bool current = query.exec(QStringLiteral("select DatabaseVersion from TCfg_SystemParam")) && query.next()
        && !query.value(0).toString().isEmpty();
    m_layout = current ? CurrentLayout : OlderLayout;
    return true;
}

void ClientDatabaseImporter::closeDatabase()
{
    m_database.close();
    m_open = false;
}

bool ClientDatabaseImporter::importDevices(QVector<DeviceInfo> &devices)
{
    if (!m_open)
        return false;
    return m_layout == CurrentLayout ? importCurrentLayout(devices) : importOlderLayout(devices);
}

bool ClientDatabaseImporter::importCurrentLayout(QVector<DeviceInfo> &devices)
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("select* from TInfo_Device")))
        return false;
    while (query.next()) {
        // Columns are taken by position: 2 is the address, 5 the port, 3 the user name and 4 the
        // password. A table with another column order would fill the wrong fields without an
        // error.
        devices.append(deviceFromRow(query.value(2).toString(), query.value(5).toString(), query.value(3).toString(),
                                     query.value(4).toString()));
    }
    return true;
}

bool ClientDatabaseImporter::importOlderLayout(QVector<DeviceInfo> &devices)
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("select* from EncodeDevice")))
        return false;
    while (query.next()) {
        // Rows with a non-zero number in column 2 are left out. Empty or non-numeric text converts
        // to 0, so such a row is kept.
        if (query.value(2).toString().toInt(nullptr, 10) != 0)
            continue;
        devices.append(deviceFromRow(query.value(3).toString(), query.value(4).toString(),
                                     decodeBase64Text(query.value(5).toString()),
                                     decodeBase64Text(query.value(6).toString())));
    }
    return true;
}

} // namespace CorvexPlugin
