/*
 * Keeps device records and firmware package rows in one SQLite file, reached through a single
 * named connection that several threads share. A public operation locks m_mutex, checks that the
 * database is open, waits until no other thread owns a transaction, then runs a cached prepared
 * statement and hands its rows to a callback. Credentials are enciphered before the lock is taken
 * and deciphered row by row while reading. transaction() makes the calling thread the owner, and
 * commit(), rollback() or closeDatabase() gives the turn back and wakes the waiting threads.
 * openDatabase() has to succeed before any statement runs.
 */
#include "DatabaseHandler.h"

#include "Cipher/CredentialCipher.h"

#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace CorvexPlugin {

const char *const DatabaseHandler::kConnectionName = "deviceInfoConnection";

namespace {

// SQLite does not enforce the varchar lengths, so longer enciphered texts fit. Because ID is the
// integer primary key it is also the row id, which is what lets insertDevice read a new ID through
// lastInsertId().
const QString kCreateDeviceTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS DeviceInfo_Table (ID integer primary key, IP varchar(20), Port varchar(20), "
    "UserName varchar(20), Password varchar(40), SerialNo varchar(100), DeviceName varchar(40), "
    "Software varchar(40), DevicePort varchar(20), UpgradeState integer, ErrorCode integer, DeviceClass integer)");
// Rows that exist before the column is added hold NULL in it, which readDevice reports as class
// -1.
const QString kAddDeviceClass = QStringLiteral("ALTER  TABLE DeviceInfo_Table ADD COLUMN DeviceClass int");
// saveUpdateFileInfo creates this table, not createSchema, so getUpdateFilePaths returns false on
// a new database until the first save. The column names, spelling included, must match the INSERT
// there.
const QString kCreateUpdateFileTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS UpdateFileInfo_Table (firmWareCode varchar(100) primary key, "
    "deviceType varchar(20), deviceTypeIndex varchar(20), devicePlatformIndex varchar(20), departmentNo varchar(20), "
    "languageType varchar(20), property varchar(20), firmWareVersion varchar(20), frimWareBuildTime varchar(20), "
    "customCode varchar(20), updateType varchar(20), codeVersion varchar(20), flag varchar(20), path varchar(100))");

// A text of the table as stored; a column that is empty or NULL is "not set".
bool isUnset(const QVariant &value)
{
    // A stored 0 counts as set, because its text is "0".
    return value.isNull() || value.toString().isEmpty();
}

// Numbers are bound as text. SQLite's column affinity turns "7" back into the integer 7 for
// integer columns such as ID, and keeps it as text in varchar columns such as Port.
QString number(int value)
{
    return QString::number(value);
}

} // namespace

DatabaseHandler::~DatabaseHandler()
{
    closeDatabase();
}

// Returns false so that callers can end with "return fail(...)". It takes only m_errorMutex, so it
// works whether or not the caller holds m_mutex.
bool DatabaseHandler::fail(const QString &error)
{
    QMutexLocker locker(&m_errorMutex);
    m_lastError = error;
    return false;
}

// The text is shared by all threads and a success does not clear it, so it means something only
// right after a call that failed.
QString DatabaseHandler::lastError() const
{
    QMutexLocker locker(&m_errorMutex);
    return m_lastError;
}

bool DatabaseHandler::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_open;
}

// A second open returns false without recording an error, so lastError() keeps its earlier text.
bool DatabaseHandler::openDatabase(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    if (m_open)
        return false;
    return openConnection(path);
}

// The caller holds m_mutex. The path is remembered because setDamagedAside renames that file and
// opens the same path again.
bool DatabaseHandler::openConnection(const QString &path)
{
    dropPreparedQueries();
    m_path = path;
    m_damaged = false;
    const QFileInfo info(path);
    // A folder in the file's place counts as damage, not as a plain open failure, so that
    // setDamagedAside may rename it too.
    if (info.exists() && !info.isFile()) {
        m_damaged = true;
        qDebug().noquote() << "DatabaseHandler: the device database" << path << "is no file";
        return fail(QStringLiteral("the device database is damaged: it is no file"));
    }
    // The file holds enciphered credentials: the owner alone may read it.
    QFile file(path);
    // The file is created empty first so that its permissions are narrowed before SQLite writes
    // anything into it. SQLite accepts a file of zero length as a new database.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnectionName));
    m_db.setHostName(QStringLiteral("localhost"));
    m_db.setDatabaseName(path);
    // Covers locks held by other connections to the file, for up to 5 seconds. Waiting for a
    // transaction of this handler is limited separately by kTurnTimeoutMs.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    QString problem;
    // SQLite opens a file without reading its content, so a successful open() proves little;
    // checkHealth makes the first real read.
    const bool opened = m_db.open();
    const Health health = opened ? checkHealth(problem) : Health::Unusable;
    if (health != Health::Good) {
        const QString error = opened ? problem : m_db.lastError().text();
        // Only real damage sets the flag. A locked or unreadable file leaves it false, and
        // setDamagedAside then refuses to move a file that may be intact.
        m_damaged = health == Health::Damaged;
        // Qt wants every query and every QSqlDatabase copy gone before removeDatabase, or it warns
        // that the connection is still in use. Hence the order: drop the statements, close, reset
        // m_db, remove the name.
        dropPreparedQueries();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
        m_open = false;
        qDebug().noquote() << "DatabaseHandler: cannot use the device database" << path << ":" << error;
        return fail(QStringLiteral("%1 the device database: %2")
                        .arg(m_damaged ? QStringLiteral("damaged") : QStringLiteral("cannot open"), error));
    }
    m_open = true;
    createSchema();
    return true;
}

// The first read also rolls back a journal a killed writer left; the quick check then reads every page. Only what
// SQLite calls no database or a malformed one is damage; a locked or unreadable file is not.
DatabaseHandler::Health DatabaseHandler::checkHealth(QString &problem)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB.
    static const QStringList damageCodes{QStringLiteral("11"), QStringLiteral("26")};
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        problem = query.lastError().text();
        return damageCodes.contains(query.lastError().nativeErrorCode()) ? Health::Damaged : Health::Unusable;
    }
    QStringList answers;
    while (query.next())
        answers << query.value(0).toString();
    // The check answers with the single row "ok" when it finds nothing wrong, otherwise with a row
    // per problem, of which the first becomes the error text. No row at all also counts as damage.
    if (answers == QStringList{QStringLiteral("ok")})
        return Health::Good;
    problem = answers.isEmpty() ? QStringLiteral("no answer to the integrity check") : answers.first();
    return Health::Damaged;
}

bool DatabaseHandler::isDamaged() const
{
    QMutexLocker locker(&m_mutex);
    return m_damaged;
}

// Works only after an open that failed with damage. If the rename fails, m_damaged stays set and
// the call can be repeated. keptAs is filled as soon as the file has moved, even if opening the
// fresh database then fails.
bool DatabaseHandler::setDamagedAside(QString *keptAs)
{
    QMutexLocker locker(&m_mutex);
    if (m_open || !m_damaged)
        return false;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    // The stamp is exact to the second, so a name already taken gets "-2", then "-3" and so on; an
    // earlier kept file is not overwritten.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QDir().rename(m_path, aside))
        return fail(QStringLiteral("the damaged device database cannot be renamed"));
    // The journal has to move along: SQLite looks for "<name>-journal" beside the database, and
    // one left behind could be rolled back into the fresh file. Under the new name it still
    // belongs to the damaged file.
    const QString journal = m_path + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QDir().rename(journal, aside + QStringLiteral("-journal"));
    qDebug().noquote() << "DatabaseHandler: the damaged device database is kept as" << aside;
    if (keptAs)
        *keptAs = aside;
    return openConnection(m_path);
}

// Also forgets the damage, so setDamagedAside refuses after a close. Without a valid connection
// nothing else needs undoing.
void DatabaseHandler::closeDatabase()
{
    QMutexLocker locker(&m_mutex);
    m_damaged = false;
    if (!m_db.isValid())
        return;
    dropPreparedQueries();
    // An unfinished transaction is rolled back whichever thread owns it; that thread's later
    // commit() fails.
    if (m_transactionOwner)
        m_db.rollback();
    m_transactionOwner = nullptr;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
    m_open = false;
    // Woken threads find no owner, leave the loop in waitForTurn and fail there because m_open is
    // now false.
    m_turn.wakeAll();
}

// Runs with m_mutex held. CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a table
// without DeviceClass has to be found through its column list and altered.
void DatabaseHandler::createSchema()
{
    if (!runLocked(kCreateDeviceTable, {}))
        return;
    bool hasDeviceClass = false;
    const bool listed = runLocked(
        QStringLiteral("PRAGMA table_info(DeviceInfo_Table)"), {}, [&](const QSqlQuery &query) {
            if (query.value(QStringLiteral("name")).toString() == QLatin1String("DeviceClass"))
                hasDeviceClass = true;
        });
    // When the columns cannot be listed the ALTER is tried anyway; if the column is already there,
    // the statement fails and is logged.
    if (!listed || !hasDeviceClass)
        runLocked(kAddDeviceClass, {});
}

// The caller holds m_mutex. The wait releases it while sleeping, which lets the owning thread run
// its statements and commit, and takes it again before returning. The owner itself passes straight
// through.
bool DatabaseHandler::waitForTurn()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    while (m_transactionOwner && m_transactionOwner != self) {
        // The limit of 30000 ms applies to one wait. A thread that is woken but finds yet another
        // owner starts a new wait with the full limit.
        if (!m_turn.wait(&m_mutex, kTurnTimeoutMs))
            return fail(QStringLiteral("the device database is busy with another transaction"));
    }
    // Checked again here because the database may have been closed while this thread slept.
    return m_open || fail(QStringLiteral("the device database is not open"));
}

// The pointer leads into m_prepared and holds only until that hash next changes, so a caller must
// be done with one statement before it prepares another.
QSqlQuery *DatabaseHandler::preparedQuery(const QString &sql, QString &error)
{
    auto found = m_prepared.find(sql);
    if (found != m_prepared.end())
        return &found.value();
    QSqlQuery query(m_db);
    // Rows are read once, in order: a kept statement must not hold on to every row it has read.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        error = query.lastError().text();
        return nullptr;
    }
    // The cache is emptied whole, not entry by entry: with 64 texts kept, the 65th new one clears
    // them all and is then stored alone. The new query is a local object at this point and
    // survives the clearing.
    if (m_prepared.size() >= kMaxPreparedQueries)
        m_prepared.clear();
    return &m_prepared.insert(sql, query).value();
}

void DatabaseHandler::dropPreparedQueries()
{
    m_prepared.clear();
}

QSqlQuery *DatabaseHandler::execLocked(const QString &sql, const QVariantList &values)
{
    QString error;
    QSqlQuery *query = preparedQuery(sql, error);
    if (query) {
        // Values go to the question marks by position, so their order must follow the SQL text.
        for (int i = 0; i < values.size(); ++i)
            query->bindValue(i, values.at(i));
        if (query->exec())
            return query;
        error = query->lastError().text();
        query->finish();
    }
    // Only the first failure inside the owner's transaction is kept, because later ones are often
    // mere consequences of it. commit() and rollback() report it.
    if (m_transactionOwner == QThread::currentThreadId() && m_transactionFailure.isEmpty())
        m_transactionFailure = error;
    qDebug().noquote() << "DatabaseHandler::query is sql: " + sql;
    qDebug().noquote() << "DatabaseHandler::query is error: " + error;
    fail(error);
    return nullptr;
}

// The reader runs for each row while m_mutex is held and the statement is active. It must not call
// a public operation of the handler, since the mutex is not recursive and the thread would block
// itself.
bool DatabaseHandler::runLocked(const QString &sql, const QVariantList &values, const RowReader &reader)
{
    QSqlQuery *query = execLocked(sql, values);
    if (!query)
        return false;
    if (reader) {
        while (query->next())
            reader(*query);
    }
    // Resets the statement but keeps it prepared. A SELECT left active would go on holding its
    // read lock on the file.
    query->finish();
    return true;
}

bool DatabaseHandler::run(const QString &sql, const QVariantList &values, const RowReader &reader)
{
    QMutexLocker locker(&m_mutex);
    if (!m_open)
        return fail(QStringLiteral("the device database is not open"));
    if (!waitForTurn())
        return false;
    return runLocked(sql, values, reader);
}

// Needs no m_mutex, and its callers run it before locking. The two outputs are assigned only when
// both texts were enciphered, so a failure leaves them untouched and nothing is written.
bool DatabaseHandler::credentialTexts(const DeviceRecord &device, QString &userName, QString &password)
{
    CredentialCipher *cipher = CredentialCipher::instance();
    std::string storedUser;
    std::string storedPassword;
    if (!cipher->encryptText(storedUser, device.userName.toUtf8().toStdString())
        || !cipher->encryptText(storedPassword, device.password.toUtf8().toStdString())) {
        const QString reason = cipher->blockReason();
        qDebug().noquote() << "DatabaseHandler: a credential cannot be enciphered; the device is not written";
        return fail(QStringLiteral("credentials cannot be enciphered%1")
                        .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
    }
    userName = QString::fromStdString(storedUser);
    password = QString::fromStdString(storedPassword);
    return true;
}

// For example {80, 8000} becomes "80,8000".
QString DatabaseHandler::portListText(const QVector<int> &ports)
{
    QStringList parts;
    for (int port : ports)
        parts.append(number(port));
    return parts.join(QLatin1Char(','));
}

// Empty parts are kept so that positions stay the same, and a part that is no number reads as 0:
// "80,,443" gives {80, 0, 443}. An empty text has one empty part and gives {0}, not an empty list.
QVector<int> DatabaseHandler::parsePortList(const QString &text)
{
    QVector<int> ports;
    for (const QString &part : text.split(QLatin1Char(','), Qt::KeepEmptyParts))
        ports.append(part.toInt());
    return ports;
}

bool DatabaseHandler::insertDevice(const DeviceRecord &device, int *newId)
{
    QString userName;
    QString password;
    if (!credentialTexts(device, userName, password))
        return false;
    // Does the work of run() itself, because run() finishes the statement before the new row id
    // could be read.
    QMutexLocker locker(&m_mutex);
    if (!m_open)
        return fail(QStringLiteral("the device database is not open"));
    if (!waitForTurn())
        return false;
    // A NULL ID makes SQLite number the row itself, so concurrent inserts never collide.
    const QVariant id = device.id > 0 ? QVariant(number(device.id)) : QVariant(QString());
    // UpgradeState and ErrorCode are not in the list and start as NULL, whatever the record holds;
    // readDevice then reports state 4 and getErrorCode gives -1.
    QSqlQuery *query = execLocked(
        QStringLiteral("INSERT INTO DeviceInfo_Table (ID, IP, Port, UserName, Password, SerialNo, DeviceName, "
                       "Software, DevicePort, DeviceClass) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, device.ip, number(device.port), userName, password, device.serialNo, device.deviceName, device.software,
         portListText(device.devicePort), number(device.deviceClass)});
    if (!query)
        return false;
    if (newId) {
        // The row id is read while the statement is still active; a finished one no longer reports it.
        const QVariant assigned = query->lastInsertId();
        *newId = device.id > 0 ? device.id : (assigned.isValid() ? assigned.toInt() : -1);
    }
    query->finish();
    return true;
}

// Rows are found by IP and port, not by ID. The class, the port list and the upgrade columns stay
// as they are. True means that the statement ran, even if no row matched.
bool DatabaseHandler::updateDevice(const DeviceRecord &device)
{
    QString userName;
    QString password;
    if (!credentialTexts(device, userName, password))
        return false;
    return run(
        QStringLiteral("UPDATE DeviceInfo_Table SET UserName = ?, Password = ?, SerialNo = ?, DeviceName = ?, "
                       "Software = ? WHERE IP = ? AND Port = ?"),
        {userName, password, device.serialNo, device.deviceName, device.software, device.ip, number(device.port)});
}

// The WHERE uses the old IP but the record's own port, so only the IP can move: a row stored under
// another port is not matched.
bool DatabaseHandler::updateDeviceAddress(const DeviceRecord &device, const QString &oldAddress)
{
    QString userName;
    QString password;
    if (!credentialTexts(device, userName, password))
        return false;
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET IP = ?, Port = ?, UserName = ?, Password = ?, SerialNo = ?, "
                              "DeviceName = ?, Software = ? WHERE IP = ? AND Port = ?"),
               {device.ip, number(device.port), userName, password, device.serialNo, device.deviceName, device.software,
                oldAddress, number(device.port)});
}

// Writes the comma-separated list in DevicePort; the Port column, which helps to identify the row,
// is not touched.
bool DatabaseHandler::updateDevicePort(int id, const QVector<int> &ports)
{
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET DevicePort = ? WHERE ID = ?"),
               {portListText(ports), number(id)});
}

bool DatabaseHandler::deleteDevice(int id)
{
    return run(QStringLiteral("DELETE FROM DeviceInfo_Table WHERE ID = ?"), {number(id)});
}

bool DatabaseHandler::deleteAllDevices()
{
    return run(QStringLiteral("delete from DeviceInfo_Table"), {});
}

// Runs as a row reader under m_mutex. It looks columns up by name, so the statement must select
// all of them.
DeviceRecord DatabaseHandler::readDevice(const QSqlQuery &query) const
{
    const CredentialCipher *cipher = CredentialCipher::instance();
    auto decipher = [cipher](const QVariant &stored) {
        std::string plain;
        // A credential that does not decipher becomes an empty text, so one bad value does not
        // cost the caller the rest of the record.
        if (!cipher->decryptText(plain, stored.toString().toStdString()))
            return QString();
        return QString::fromUtf8(plain.data(), static_cast<int>(plain.size()));
    };
    DeviceRecord device;
    device.id = query.value(QStringLiteral("ID")).toString().toInt();
    device.ip = query.value(QStringLiteral("IP")).toString();
    device.port = query.value(QStringLiteral("Port")).toString().toInt();
    device.userName = decipher(query.value(QStringLiteral("UserName")));
    device.password = decipher(query.value(QStringLiteral("Password")));
    device.serialNo = query.value(QStringLiteral("SerialNo")).toString();
    device.deviceName = query.value(QStringLiteral("DeviceName")).toString();
    device.software = query.value(QStringLiteral("Software")).toString();
    device.devicePort = parsePortList(query.value(QStringLiteral("DevicePort")).toString());
    const QVariant upgradeState = query.value(QStringLiteral("UpgradeState"));
    // An unset state reads as 4, the same value setUpgradeStateAndErrorCode writes.
    device.upgradeState = isUnset(upgradeState) ? 4 : upgradeState.toString().toInt();
    const QVariant deviceClass = query.value(QStringLiteral("DeviceClass"));
    // An unset class is -1 here, whereas getDeviceClassCount counts it under 0.
    device.deviceClass = isUnset(deviceClass) ? -1 : deviceClass.toString().toInt();
    return device;
}

bool DatabaseHandler::readDevices(const QString &sql, const QVariantList &values, QVector<DeviceRecord> &devices)
{
    // Rows are gathered apart and appended at the end, so a failed query leaves the caller's list
    // unchanged.
    QVector<DeviceRecord> rows;
    if (!run(sql, values, [&](const QSqlQuery &query) { rows.append(readDevice(query)); }))
        return false;
    devices += rows;
    return true;
}

bool DatabaseHandler::getSolution(QVector<DeviceRecord> &devices)
{
    return readDevices(QStringLiteral("select* from DeviceInfo_Table"), {}, devices);
}

bool DatabaseHandler::getDevicesByAddress(const QString &ip, QVector<DeviceRecord> &devices)
{
    return readDevices(QStringLiteral("select* from DeviceInfo_Table WHERE IP = ?"), {ip}, devices);
}

// False means either that rows exist or that the query failed.
bool DatabaseHandler::isTableEmpty()
{
    bool empty = true;
    if (!run(QStringLiteral("select count(*) from DeviceInfo_Table"), {},
             [&](const QSqlQuery &query) { empty = query.value(0).toInt() == 0; }))
        return false;
    return empty;
}

// MAX over an empty table still returns one row, holding NULL, which becomes 0. The reader
// therefore tells an empty table from a failed query, which gives -1; a negative maximum is also
// reported as 0.
int DatabaseHandler::getMaxId()
{
    int maxId = -1;
    if (!run(QStringLiteral("select MAX(ID) from DeviceInfo_Table"), {},
             [&](const QSqlQuery &query) { maxId = query.value(0).isNull() ? 0 : query.value(0).toInt(); }))
        return -1;
    return maxId < 0 ? 0 : maxId;
}

// False covers a failed query as well as a missing device.
bool DatabaseHandler::isDeviceExist(const QString &ip, int port)
{
    bool exists = false;
    if (!run(QStringLiteral("select ID from DeviceInfo_Table WHERE IP = ? AND Port = ? LIMIT 1"), {ip, number(port)},
             [&](const QSqlQuery &) { exists = true; }))
        return false;
    return exists;
}

bool DatabaseHandler::getDeviceAddresses(QSet<QPair<QString, int>> &addresses)
{
    return run(QStringLiteral("select IP, Port from DeviceInfo_Table"), {}, [&](const QSqlQuery &query) {
        addresses.insert(qMakePair(query.value(0).toString(), query.value(1).toInt()));
    });
}

bool DatabaseHandler::transaction()
{
    QMutexLocker locker(&m_mutex);
    if (!m_open)
        return fail(QStringLiteral("the device database is not open"));
    // Has to come before waitForTurn, which lets the owning thread through and so would not stop a
    // nested transaction.
    if (m_transactionOwner == QThread::currentThreadId())
        return fail(QStringLiteral("a transaction is already open in this thread"));
    if (!waitForTurn())
        return false;
    // A new transaction ends the allowance left by a failed commit, so that the next rollback()
    // really acts on the new transaction.
    if (m_failedCommitOwner == QThread::currentThreadId())
        m_failedCommitOwner = nullptr;
    if (!m_db.transaction())
        return fail(m_db.lastError().text());
    m_transactionOwner = QThread::currentThreadId();
    m_transactionFailure.clear();
    return true;
}

bool DatabaseHandler::commit()
{
    QMutexLocker locker(&m_mutex);
    if (!m_open || m_transactionOwner != QThread::currentThreadId())
        return fail(QStringLiteral("no transaction of this thread to commit"));
    const bool ok = m_db.commit();
    QString error;
    if (!ok) {
        // The cause is the first failure inside the transaction (a full disk may end it early, so that the
        // commit itself only finds no transaction).
        error = m_db.lastError().text();
        // Joins both causes, as in "disk is full (commit: no transaction is active)", unless they
        // are the same text.
        if (!m_transactionFailure.isEmpty() && m_transactionFailure != error)
            error = QStringLiteral("%1 (commit: %2)").arg(m_transactionFailure, error);
        // SQLite may keep a transaction open after a failed COMMIT; without this the connection
        // would stay inside it while the handler shows no owner.
        m_db.rollback();
        m_failedCommitOwner = QThread::currentThreadId();
        qDebug().noquote() << "DatabaseHandler: commit failed, the transaction is rolled back:" << error;
    }
    // Ownership ends whether or not the commit worked, otherwise the waiting threads would run
    // into their time limit.
    m_transactionOwner = nullptr;
    m_transactionFailure.clear();
    m_turn.wakeAll();
    return ok || fail(error);
}

bool DatabaseHandler::rollback()
{
    QMutexLocker locker(&m_mutex);
    // After a failed commit the transaction is rolled back already; the error of the commit stays the last one.
    if (m_failedCommitOwner == QThread::currentThreadId() && m_transactionOwner != m_failedCommitOwner) {
        // The allowance serves one call; a second rollback() without a new transaction fails.
        m_failedCommitOwner = nullptr;
        return true;
    }
    if (!m_open || m_transactionOwner != QThread::currentThreadId())
        return fail(QStringLiteral("no transaction of this thread to roll back"));
    const bool ok = m_db.rollback();
    // A failure that ended the transaction early is the cause worth naming, not the rollback's own.
    const QString error = m_transactionFailure.isEmpty() ? m_db.lastError().text() : m_transactionFailure;
    m_transactionOwner = nullptr;
    m_transactionFailure.clear();
    m_turn.wakeAll();
    return ok || fail(error);
}

bool DatabaseHandler::setAllUpgradeState()
{
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET UpgradeState = ?"), {QString(QLatin1String(""))});
}

bool DatabaseHandler::setUpgradeState(const QString &ip, int port, int state)
{
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET UpgradeState = ? WHERE IP = ? AND Port = ?"),
               {number(state), ip, number(port)});
}

bool DatabaseHandler::setAllErrorCode()
{
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET ErrorCode = ?"), {QString(QLatin1String(""))});
}

bool DatabaseHandler::setErrorCode(const QString &ip, int port, int code)
{
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET ErrorCode = ? WHERE IP = ? AND Port = ?"),
               {number(code), ip, number(port)});
}

bool DatabaseHandler::setUpgradeStateAndErrorCode(const QString &ip, int port)
{
    return run(QStringLiteral("UPDATE DeviceInfo_Table SET UpgradeState = ?, ErrorCode = ? WHERE IP = ? AND Port = ?"),
               {number(4), QString(QLatin1String("")), ip, number(port)});
}

// False means a failed query or no such row, and code then keeps its old value. A row without an
// error code gives true and -1.
bool DatabaseHandler::getErrorCode(const QString &ip, int port, int &code)
{
    bool found = false;
    int value = -1;
    if (!run(QStringLiteral("select ErrorCode from DeviceInfo_Table WHERE IP = ? AND Port = ? LIMIT 1"),
             {ip, number(port)}, [&](const QSqlQuery &query) {
                 found = true;
                 value = isUnset(query.value(0)) ? -1 : query.value(0).toString().toInt();
             }))
        return false;
    if (!found)
        return false;
    code = value;
    return true;
}

template <class Key>
bool DatabaseHandler::countGroups(const QString &sql, const QVariantList &values, QMap<Key, int> &counts)
{
    // Sums are built apart because several SQL groups can convert to one key: with classes, 2 rows
    // of NULL and 3 rows of 0 give 5 under key 0.
    QMap<Key, int> result;
    if (!run(sql, values, [&](const QSqlQuery &query) {
            // Groups that read as the same key (NULL, '' and 0 as a class) add up.
            result[query.value(0).value<Key>()] += query.value(1).toString().toInt();
        }))
        return false;
    // A key already present in the caller's map gets its count replaced, not increased; other
    // entries stay.
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        counts.insert(it.key(), it.value());
    return true;
}

bool DatabaseHandler::getDeviceNameCount(QMap<QString, int> &counts)
{
    return countGroups(QStringLiteral("select DeviceName ,count(*) from DeviceInfo_Table group by DeviceName"), {},
                       counts);
}

bool DatabaseHandler::getSoftwareCount(const QString &deviceName, QMap<QString, int> &counts)
{
    return countGroups(
        QStringLiteral("select Software ,count(*) from DeviceInfo_Table WHERE DeviceName = ? group by Software"),
        {deviceName}, counts);
}

bool DatabaseHandler::getDeviceClassCount(QMap<int, int> &counts)
{
    // A class that is not set (empty or NULL) counts under 0.
    return countGroups(QStringLiteral("select DeviceClass ,count(*) from DeviceInfo_Table group by DeviceClass"), {},
                       counts);
}

bool DatabaseHandler::getUpdateFilePaths(QMap<QString, QString> &paths)
{
    return run(
        QStringLiteral("select firmWareCode, path from UpdateFileInfo_Table"), {},
        [&paths](const QSqlQuery &query) { paths.insert(query.value(0).toString(), query.value(1).toString()); });
}

// Holds m_mutex from the savepoint to its release and therefore calls runLocked, as run() would
// lock again. Without a transaction owner, this lock alone keeps other threads' statements out of
// the replacement.
bool DatabaseHandler::saveUpdateFileInfo(const QMap<QString, UpdateFileInfo> &rows)
{
    QMutexLocker locker(&m_mutex);
    if (!m_open)
        return fail(QStringLiteral("the device database is not open"));
    if (!waitForTurn())
        return false;
    // A savepoint works inside and outside a transaction of the caller: the table is replaced whole or
    // not at all.
    if (!runLocked(QStringLiteral("SAVEPOINT saveUpdateFileInfo"), {}))
        return false;
    bool ok = runLocked(kCreateUpdateFileTable, {})
        && runLocked(QStringLiteral("DELETE FROM UpdateFileInfo_Table"), {});
    // The code comes from the row, not from the map key, so two entries with the same firmWareCode
    // break the primary key and undo the whole save. An empty map leaves an empty table.
    for (auto it = rows.cbegin(); ok && it != rows.cend(); ++it) {
        const UpdateFileInfo &r = it.value();
        ok = runLocked(QStringLiteral("INSERT INTO UpdateFileInfo_Table (firmWareCode, deviceType, deviceTypeIndex, "
                                      "devicePlatformIndex, departmentNo, languageType, property, firmWareVersion, "
                                      "frimWareBuildTime, customCode, updateType, codeVersion, flag, path) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.firmWareCode, r.deviceType, r.deviceTypeIndex, r.devicePlatformIndex, r.departmentNo,
                        r.languageType, r.property, r.firmWareVersion, r.frimWareBuildTime, r.customCode, r.updateType,
                        r.codeVersion, r.flag, r.path});
    }
    if (!ok) {
        // Saved first, because a failure in the two clean-up statements would overwrite the cause.
        const QString error = lastError();
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it
        // removes that as well. A surrounding transaction of the caller goes on with its earlier
        // work intact.
        runLocked(QStringLiteral("ROLLBACK TO saveUpdateFileInfo"), {});
        runLocked(QStringLiteral("RELEASE saveUpdateFileInfo"), {});
        return fail(error);
    }
    // Outside a transaction this release is the actual commit, so its result decides the outcome.
    // Inside one, the rows last only once the caller commits.
    return runLocked(QStringLiteral("RELEASE saveUpdateFileInfo"), {});
}

} // namespace CorvexPlugin
