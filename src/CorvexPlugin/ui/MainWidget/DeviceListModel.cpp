/*
 * Holds the device table in memory and serves it to views as a flat table model. Each cell value
 * comes from a field of its DeviceRow or, for column and role pairs without a field, from the
 * row's extras, which win on reading. Lookups by address go through m_index, so code that adds,
 * moves or readdresses rows must update it or mark it stale. Devices enter singly through
 * addDevice or in bulk through reloadRows, and later answers reach their rows through
 * updateDevice. Sorting uses separate keys, since the status columns have no text of their own.
 */
#include "ui/MainWidget/DeviceListModel.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/PlainToolTip.h"

#include "kalui/IpTools.h"
#include "kalui/ItemDataRole.h"

#include <QBrush>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <iterator>

namespace CorvexPlugin {

namespace {

const QColor kOnlineColour(0x66, 0x66, 0x66);
const QColor kOfflineColour(0xcc, 0xcc, 0xcc);
// The only recorder type whose channel cell offers a camera button; the others get the disabled
// image.
constexpr int kRecorderType = 2;
constexpr int kOperationButtons = 4;

// Pixmaps are shared: each row hands out a copy of the same implicitly shared image.
QPixmap image(const QString &path)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

// The order must match the texts in buttonData, because one button number indexes both arrays.
const char *const kOperationImages[kOperationButtons] = {
    ":/CorvexFunc/Image/Corvex/ic_setting nor.png",
    ":/CorvexFunc/Image/Corvex/ic_remoteUp nor.png",
    ":/CorvexFunc/Image/Corvex/ic_play nor.png",
    ":/CorvexFunc/Image/Corvex/ic_net nor.png",
};

bool isButtonRole(int role)
{
    // Accepts the image roles and the text roles, and rejects role numbers that lie between the
    // two runs.
    return role >= kalui::PixmapButtonRole1 && role <= kalui::PixmapTextRole4
        && (role <= kalui::PixmapButtonRole4 || role >= kalui::PixmapTextRole1);
}

// The status columns show no text of their own: they sort by the status shown, so that failures, waits, runs
// and successes each stand together (failures first), and a run's bars by their percentage.
int statusGroupKey(int group, int code, bool progress)
{
    // Each group has a band of 1000. The 500 keeps negative codes inside their own band: group 1
    // with code -11 gives 1489, while a bar at 45 percent in group 3 gives 3045.
    return group * 1000 + (progress ? code : 500 + code);
}

int deviceStatusSortKey(int code, bool online)
{
    switch (code) {
    case -1:
        return statusGroupKey(0, code, false);
    case -11:
        return statusGroupKey(1, code, false);
    case -10:
        return statusGroupKey(2, code, false);
    case 101:
        return statusGroupKey(4, code, false);
    case -4:
        // The idle code is split by connection: 5496 on line and 6496 off line, so unreachable
        // devices stand after the reachable ones.
        return statusGroupKey(online ? 5 : 6, code, false);
    default:
        // Any code not named above counts as a percentage and sorts by its value.
        return statusGroupKey(3, code, true);
    }
}

int configStatusSortKey(int code)
{
    switch (code) {
    case -1:
    case -5:
    case -40:
        return statusGroupKey(0, code, false);
    case -2:
        return statusGroupKey(1, code, false);
    case -3:
        return statusGroupKey(2, code, false);
    case -30:
    case -20:
        return statusGroupKey(3, code, false);
    case 101:
        return statusGroupKey(5, code, false);
    case 102:
        return statusGroupKey(6, code, false);
    case -4:
    case DeviceRow::kUnset:
        // An unset status is keyed as -4, so both give 7496 and stand together; using kUnset
        // itself could leave the group's band.
        return statusGroupKey(7, -4, false);
    default:
        return statusGroupKey(4, code, true);
    }
}

} // namespace

const char *const DeviceListModel::kFilterNormalIcon = ":/CorvexTool/Image/Corvex/common_filter nor.png";
const char *const DeviceListModel::kFilterActiveIcon = ":/CorvexTool/Image/Corvex/common_filter sli.png";

DeviceListModel::DeviceListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    initHeader();
}

void DeviceListModel::initHeader()
{
    // The texts are looked up by column number, so their order must follow the column enumeration,
    // with a placeholder for the check column.
    const QStringList headers = {
        QString(),       tr("ID"),          tr("DeviceType"),       tr("DeviceModel"), tr("IP Address"),
        tr("Port"),      tr("Channel"),     tr("Software Version"), tr("Serial No"),   tr("ConfigurationStatus"),
        tr("Operation"), tr("DeviceStatus")};
    for (int column = 0; column < ColumnCount; ++column) {
        if (column != CheckColumn)
            m_header.set(column, Qt::DisplayRole, headers.at(column));
        m_header.set(column, Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    m_header.set(CheckColumn, Qt::CheckStateRole, QString());
    m_header.set(CheckColumn, kalui::HeaderCheckBoxRole, true);
    const QString filter = QString::fromLatin1(kFilterNormalIcon);
    m_header.set(TypeColumn, kalui::HeaderButtonImageRole, filter);
    m_header.set(ModelColumn, kalui::HeaderButtonImageRole, filter);
}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent must give 0; otherwise a view could take cells
    // for tree nodes.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DeviceListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DeviceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_header.value(section, role);
}

bool DeviceListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // Only a value the header store accepts is announced; a refused one returns false without a
    // signal.
    if (orientation != Qt::Horizontal || !m_header.set(section, role, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags DeviceListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    if (index.column() != CheckColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    // A locked tick loses only ItemIsEnabled, which is enough to stop the user from changing it;
    // setData can still write it.
    if (m_rows[size_t(index.row())].checkEnabled)
        result |= Qt::ItemIsEnabled;
    return result;
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    // An index of a proxy model is refused, since its row number would point at a different device
    // here.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    const DeviceRow &row = m_rows[size_t(index.row())];
    const int column = index.column();
    // Handled before the extras. sortKey may call data again, but with the display role, so the
    // call does not come back here.
    if (role == SortKeyRole)
        return sortKey(row, index);
    // A stored extra hides the field or button that would otherwise be shown, until it is removed.
    if (!row.extras.isEmpty()) {
        const auto extra = row.extras.constFind(DeviceRow::extraKey(column, role));
        if (extra != row.extras.cend())
            return *extra;
    }
    if (role == Qt::DisplayRole) {
        switch (column) {
        case IdColumn:
            // Pads with zeros to the width set by renumberRows: number 7 at width 3 shows as 007.
            return QString::asprintf("%0*d", int(row.numberWidth), row.number);
        case TypeColumn:
            return className(row.deviceClass);
        case ModelColumn:
            return row.deviceName;
        case IpColumn:
            return row.ip;
        case PortColumn:
            return QString::number(row.port);
        case SoftwareColumn:
            return row.software;
        case SerialColumn:
            return row.serialNo;
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole) {
        static const QBrush online(kOnlineColour);
        static const QBrush offline(kOfflineColour);
        return column == CheckColumn ? QVariant() : QVariant(row.online ? online : offline);
    }
    if ((column == ChannelColumn || column == OperationColumn) && isButtonRole(role))
        return buttonData(row, column, role);
    return stateData(row, column, role);
}

// Numbers and states sort by value and the other columns by what they display. As text, 10 would
// stand before 9.
QVariant DeviceListModel::sortKey(const DeviceRow &row, const QModelIndex &index) const
{
    switch (index.column()) {
    case IdColumn:
        return row.number;
    case DeviceStatusColumn:
        return deviceStatusSortKey(row.deviceStatus, row.online);
    case ConfigStatusColumn:
        return configStatusSortKey(row.configStatus);
    default:
        return data(index, Qt::DisplayRole);
    }
}

// Maps each custom role to the field behind it. A pair with no case falls through to an invalid
// value, which views treat as nothing to show.
QVariant DeviceListModel::stateData(const DeviceRow &row, int column, int role) const
{
    switch (column) {
    case CheckColumn:
        return role == Qt::CheckStateRole ? QVariant(int(row.checkState)) : QVariant();
    case IdColumn:
        if (role == DatabaseIdRole)
            return row.id;
        if (role == UserNameRole)
            return row.userName;
        if (role == PasswordRole)
            return row.password;
        if (role == PortListRole)
            return portsToText(row.devicePort);
        break;
    case TypeColumn:
        if (role == DeviceClassRole)
            return row.deviceClass;
        break;
    case IpColumn:
        if (role == Qt::UserRole)
            return row.ip;
        if (role == FullAddressRole)
            return kalui::IPToFullString(row.ip);
        break;
    case ChannelColumn:
        if (role == RecorderTypeRole)
            return row.recorderType;
        break;
    case SerialColumn:
        if (role == OfflineRole)
            return row.online ? 0 : 1;
        // The whole serial where the column shortens it.
        if (role == Qt::ToolTipRole)
            return PlainToolTip::of(row.serialNo);
        break;
    case ConfigStatusColumn:
        // An unset status reads as no value at all, and writeField turns an invalid value back
        // into kUnset, so the state survives a read and write.
        if (role == StatusCodeRole)
            return row.configStatus == DeviceRow::kUnset ? QVariant() : QVariant(row.configStatus);
        if (role == FirmwareCodeRole)
            return row.firmwareCode;
        if (role == NewVersionRole)
            return row.newVersion;
        if (role == PackageUrlRole)
            return row.packageUrl;
        break;
    case DeviceStatusColumn:
        if (role == StatusCodeRole)
            return row.deviceStatus;
        if (role == OfflineShownRole)
            return row.online ? 0 : 1;
        // Three states in one small integer: negative means no value, 0 is false and anything else
        // is true.
        if (role == CopyRunRole)
            return row.copyRun < 0 ? QVariant() : QVariant(row.copyRun != 0);
        break;
    default:
        break;
    }
    return QVariant();
}

// The row buttons follow the row's state: none (an empty image) while the device is off line.
QVariant DeviceListModel::buttonData(const DeviceRow &row, int column, int role) const
{
    const bool isImage = role <= kalui::PixmapButtonRole4;
    // Both runs of roles are mapped to the same button number from 0, so PixmapButtonRole3 and
    // PixmapTextRole3 both give 2. This needs the roles in each run to be consecutive.
    const int button = isImage ? role - kalui::PixmapButtonRole1 : role - kalui::PixmapTextRole1;
    if (!row.online)
        return isImage ? QVariant(QString()) : QVariant();
    if (column == ChannelColumn) {
        // The channel cell has one button; the other button roles give nothing.
        if (button != 0)
            return QVariant();
        if (row.recorderType != kRecorderType)
            return isImage ? QVariant(image(QStringLiteral(":/CorvexFunc/Image/Corvex/disable dis.png"))) : QVariant();
        if (row.hasIpChannel)
            return isImage ? QVariant(image(QStringLiteral(":/CorvexFunc/Image/Corvex/visible nor.png")))
                           : QVariant(tr("Preview channel"));
        return isImage ? QVariant(image(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_add_IPC.png")))
                       : QVariant(tr("Add ipc"));
    }
    if (isImage)
        return image(QLatin1String(kOperationImages[button]));
    const QString texts[kOperationButtons] = {tr("Remote Config"), tr("Upgrade"), tr("Preview"), tr("Log in net")};
    return texts[button];
}

bool DeviceListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return false;
    // setData uses the edit role when the caller names none, so such writes reach the displayed
    // field.
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    DeviceRow &row = m_rows[size_t(index.row())];
    // Fields are tried first. Whatever has no field goes to the extras, where an invalid value
    // removes the entry and so brings the computed value back. A display text written to the type
    // column, for instance, hides the class name.
    if (!writeField(row, index.row(), index.column(), role, value)) {
        const quint32 key = DeviceRow::extraKey(index.column(), role);
        if (value.isValid())
            row.extras.insert(key, value);
        else
            row.extras.remove(key);
    }
    // Sent for every accepted write, even when the value is unchanged, and with the role already
    // mapped from edit to display.
    emit dataChanged(index, index, QVector<int>{role});
    return true;
}

// Writes a value that the row keeps in a field; false for the values kept by column and role.
bool DeviceListModel::writeField(DeviceRow &row, int rowNumber, int column, int role, const QVariant &value)
{
    const bool display = role == Qt::DisplayRole;
    switch (column) {
    case CheckColumn:
        if (role != Qt::CheckStateRole)
            return false;
        row.checkState = qint8(value.toInt());
        return true;
    case IdColumn:
        if (role == DatabaseIdRole)
            row.id = value.toInt();
        else if (role == UserNameRole)
            row.userName = value.toString();
        else if (role == PasswordRole)
            row.password = value.toString();
        else if (role == PortListRole)
            row.devicePort = textToPorts(value.toString());
        else
            return false;
        return true;
    case IpColumn:
    case PortColumn: {
        if (!display)
            return false;
        // The row moves to another address: the index follows it.
        const QString oldIp = row.ip;
        // The old address is taken before the write below, because the index needs it to find the
        // entry to move.
        const int oldPort = row.port;
        if (column == IpColumn)
            row.ip = value.toString();
        else
            row.port = value.toInt();
        m_index.readdressed(oldIp, oldPort, row, rowNumber);
        return true;
    }
    case ModelColumn:
    case SoftwareColumn:
    case SerialColumn: {
        if (!display)
            return false;
        // One write serves three text columns, so the reference must pick the field that belongs
        // to the column.
        QString &field = column == ModelColumn ? row.deviceName
            : column == SoftwareColumn         ? row.software
                                               : row.serialNo;
        field = value.toString();
        return true;
    }
    case ChannelColumn:
        if (role != RecorderTypeRole)
            return false;
        row.recorderType = value.toInt();
        return true;
    case ConfigStatusColumn:
        if (role == StatusCodeRole)
            row.configStatus = value.isValid() ? value.toInt() : DeviceRow::kUnset;
        else if (role == FirmwareCodeRole)
            row.firmwareCode = value.toString();
        else
            return false;
        return true;
    case DeviceStatusColumn:
        // An invalid value becomes 0 here, unlike in the configuration column, where it becomes
        // kUnset.
        if (role == StatusCodeRole)
            row.deviceStatus = value.toInt();
        else if (role == CopyRunRole)
            row.copyRun = qint8(value.isValid() ? int(value.toBool()) : -1);
        else
            return false;
        return true;
    default:
        return false;
    }
}

QString DeviceListModel::className(int deviceClass) const
{
    // The name is looked up on the first request for a class and then served from the cache, as
    // views ask for it on each repaint.
    auto name = m_classNames.constFind(deviceClass);
    if (name == m_classNames.cend())
        name = m_classNames.insert(deviceClass, ErrorMessage::getDeviceClassName(deviceClass));
    return *name;
}

void DeviceListModel::rowChanged(int row)
{
    // The check column is left out because the callers of this do not touch the tick.
    emit dataChanged(index(row, IdColumn), index(row, ColumnCount - 1));
}

// Only states 0, 1 and 2 change the row; with another value the previous configuration status
// stays.
void DeviceListModel::writeOnlineUpgradeCode(DeviceRow &row, int onlineUpgradeState)
{
    switch (onlineUpgradeState) {
    case 0:
        row.configStatus = NotNeedUpgrade;
        break;
    case 1:
        row.configStatus = UnknownUpgrade;
        break;
    case 2:
        row.configStatus = NeedUpgrade;
        break;
    default:
        break;
    }
}

// Leaves out id, number, address and port. Changing the address here would leave m_index pointing
// at the old one.
void DeviceListModel::writeIdentity(DeviceRow &row, const DeviceInfo &device)
{
    row.userName = device.userName;
    row.password = device.password;
    row.devicePort = device.devicePort;
    row.deviceClass = device.deviceClass;
    row.deviceName = device.deviceName;
    row.software = device.software;
    row.serialNo = device.serialNo;
}

DeviceRow DeviceListModel::newRow(const DeviceInfo &device, int number)
{
    DeviceRow row;
    row.number = number;
    row.id = device.id;
    writeIdentity(row, device);
    row.ip = device.ip;
    row.port = device.port;
    row.recorderType = device.recorderType;
    return row;
}

// Sets what depends on whether the device answered and clears the device status. For a device off
// line it returns early, so newVersion, packageUrl, recorderType and hasIpChannel keep what the
// row already had.
void DeviceListModel::applyLook(DeviceRow &row, const DeviceInfo &device)
{
    row.online = device.online;
    row.deviceStatus = StatusNone;
    // The buttons follow the state again, whatever was shown in their place.
    if (!row.extras.isEmpty()) {
        // Without this, an image put in by setIpcDeviceInfo would go on hiding the computed
        // button.
        for (int role = kalui::PixmapButtonRole1; role <= kalui::PixmapTextRole4; ++role) {
            row.extras.remove(DeviceRow::extraKey(ChannelColumn, role));
            row.extras.remove(DeviceRow::extraKey(OperationColumn, role));
        }
    }
    if (!device.online)
        return;
    row.firmwareCode = device.firmwareCode;
    row.newVersion = device.newVersion;
    row.packageUrl = device.packageUrl;
    row.recorderType = device.recorderType;
    row.hasIpChannel = device.hasIpChannel;
}

void DeviceListModel::addDevice(const DeviceInfo &device)
{
    const int at = rowCount();
    DeviceRow row = newRow(device, at + 1);
    // Copied here as well because applyLook skips it for a device that is off line.
    row.firmwareCode = device.firmwareCode;
    writeOnlineUpgradeCode(row, device.onlineUpgradeState);
    applyLook(row, device);
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(std::move(row));
    // The index is given the stored row, as the local one has been moved from.
    m_index.appended(m_rows.back(), at);
    endInsertRows();
    // Sent after endInsertRows, so a receiver that asks the model finds the new row.
    emit signalDeviceNum(rowCount());
}

void DeviceListModel::reloadDevices(const QVector<DeviceInfo> &devices)
{
    insertReloadedRows(reloadRows(devices));
}

void DeviceListModel::insertReloadedRows(Rows rows)
{
    // Sent for an empty list too, so receivers learn of a reload that found nothing.
    emit signalDeviceNum(int(rows.size()));
    if (rows.empty())
        return;
    if (m_rows.empty()) {
        appendRows(rows.begin(), rows.end());
        return;
    }
    beginInsertRows(QModelIndex(), 0, int(rows.size()) - 1);
    // The new rows go in front and shift every existing one, so the index is marked stale instead
    // of being extended.
    m_rows.insert(m_rows.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_index.setStale();
    endInsertRows();
}

// Moves the rows of the range into the model and leaves the sources empty shells. Appending shifts
// no existing row, so the index can be extended row by row.
void DeviceListModel::appendRows(Rows::iterator first, Rows::iterator last)
{
    if (first == last)
        return;
    const int at = rowCount();
    // Qt wants the last row inclusive: 5 rows added to a table of 10 are announced as 10 to 14.
    beginInsertRows(QModelIndex(), at, at + int(std::distance(first, last)) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(first), std::make_move_iterator(last));
    for (int row = at; row < rowCount(); ++row)
        m_index.appended(m_rows[size_t(row)], row);
    endInsertRows();
}

// Only builds rows and touches neither m_rows nor the index, so no model signals are needed.
// Numbers run on from firstNumber: with 101 the third device gets 103.
DeviceListModel::Rows DeviceListModel::reloadRows(const QVector<DeviceInfo> &devices, int firstNumber)
{
    Rows rows;
    rows.reserve(size_t(devices.size()));
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceInfo &device = devices.at(i);
        DeviceRow row = newRow(device, firstNumber + i);
        // State 4 is the only one that comes back unticked; the others belong to an upgrade run.
        row.checkState = qint8(device.upgradeState == 4 ? Qt::Unchecked : Qt::Checked);
        switch (device.upgradeState) {
        case 0:
            row.configStatus = WaitUpgrade;
            break;
        case 1:
        case 2:
            row.configStatus = UpgradeFailure;
            break;
        case 3:
            row.configStatus = UpgradeSuccess;
            break;
        case 4:
            // Only this state shows the result of the online check; the states of a run would be
            // overwritten by it.
            writeOnlineUpgradeCode(row, device.onlineUpgradeState);
            // Must be copied here, because applyLook below gets an offline copy and returns before
            // reaching this field.
            row.firmwareCode = device.firmwareCode;
            break;
        default:
            break;
        }
        // Devices read from the database count as not logged in until they are refreshed.
        DeviceInfo offline = device;
        offline.online = false;
        applyLook(row, offline);
        rows.push_back(std::move(row));
    }
    return rows;
}

// An empty model returns early and spares the views a needless reset. shrink_to_fit asks for the
// memory of a large table to be given back.
void DeviceListModel::clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_index.clear();
    endResetModel();
}

void DeviceListModel::updateDevice(const DeviceInfo &device)
{
    QVector<int> rows;
    // A row number of 0 or more selects that row alone, and one past the end updates nothing. A
    // negative number means that every row with this address and port is updated.
    if (device.rowIndex >= 0) {
        if (device.rowIndex < rowCount())
            rows << device.rowIndex;
    } else {
        rows = m_index.rowsOf(device.ip, device.port, m_rows);
    }
    for (int at : qAsConst(rows)) {
        DeviceRow &row = m_rows[size_t(at)];
        // Identity and status come before applyLook, which may return early, and the single signal
        // follows when the row is complete.
        writeIdentity(row, device);
        writeOnlineUpgradeCode(row, device.onlineUpgradeState);
        row.firmwareCode = device.firmwareCode;
        applyLook(row, device);
        rowChanged(at);
    }
}

void DeviceListModel::updateDeviceIp(const DeviceInfo &device, int row)
{
    if (row < 0 || row >= rowCount())
        return;
    DeviceRow &record = m_rows[size_t(row)];
    const QString oldIp = record.ip;
    const int oldPort = record.port;
    // Both parts change before the index is told, so it moves the entry once and never sees the
    // new address with the old port.
    record.ip = device.ip;
    record.port = device.port;
    m_index.readdressed(oldIp, oldPort, record, row);
    emit dataChanged(index(row, IpColumn), index(row, PortColumn));
}

void DeviceListModel::setIpcDeviceInfo(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras)
{
    // The camera list matters only for being empty or not; its contents are not stored.
    if (cameras.isEmpty())
        return;
    const int row = firstRowOf(recorder.ip, recorder.port);
    if (row >= 0)
        setData(index(row, ChannelColumn),
                image(QStringLiteral(":/CommonSkin/Title/Images/Public/Control/Title/close_click.png")),
                kalui::PixmapButtonRole1);
}

DeviceInfo DeviceListModel::deviceInfoAt(int row) const
{
    DeviceInfo device;
    // A bad row number yields a default DeviceInfo rather than a failure, so callers must check
    // the row themselves if the difference matters.
    if (row < 0 || row >= rowCount())
        return device;
    const DeviceRow &record = m_rows[size_t(row)];
    device.id = record.id;
    device.ip = record.ip;
    device.port = record.port;
    device.userName = record.userName;
    device.password = record.password;
    // The result has exactly four ports or none: a longer list is cut, a shorter one dropped.
    device.devicePort = record.devicePort.size() >= 4 ? record.devicePort.mid(0, 4) : QVector<int>();
    device.recorderType = record.recorderType;
    device.hasIpChannel = record.hasIpChannel;
    device.serialNo = record.serialNo;
    device.online = record.online;
    device.deviceClass = record.deviceClass;
    device.deviceName = record.deviceName;
    device.firmwareCode = record.firmwareCode;
    device.newVersion = record.newVersion;
    device.packageUrl = record.packageUrl;
    device.software = record.software;
    return device;
}

bool DeviceListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The whole range must exist; a range that runs past the end is refused, not shortened.
    if (parent.isValid() || count <= 0 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    // Rows behind the gap move up, so their stored positions no longer hold.
    m_index.setStale();
    endRemoveRows();
    return true;
}

bool DeviceListModel::removeDeviceRow(int row)
{
    return removeRows(row, 1);
}

// Removes scattered rows in one pass under a single model reset, instead of one signal pair and
// one shift per row. Views lose their selection and current cell in a reset.
void DeviceListModel::removeDeviceRows(const QVector<int> &rows)
{
    QVector<bool> gone(rowCount(), false);
    int count = 0;
    for (int row : rows) {
        // Bad numbers and repeats are dropped: 1, 3, 3 and 9 in a table of 5 mark two rows.
        if (row >= 0 && row < rowCount() && !gone.at(row)) {
            gone[row] = true;
            ++count;
        }
    }
    if (count == 0)
        return;
    beginResetModel();
    size_t kept = 0;
    // Kept rows close up in order: with rows 1 and 3 gone, 0, 2 and 4 land at 0, 1 and 2.
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (gone.at(int(row)))
            continue;
        // Skips moving a row onto itself, which could empty its strings and lists.
        if (kept != row)
            m_rows[kept] = std::move(m_rows[row]);
        ++kept;
    }
    m_rows.resize(kept);
    m_index.setStale();
    endResetModel();
}

void DeviceListModel::renumberRows(int digits)
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        // The number follows the current position, not the device, so it must be renewed when rows
        // have changed places or gone.
        m_rows[row].number = int(row) + 1;
        m_rows[row].numberWidth = qint8(digits);
        // A text written over the number earlier would otherwise hide the new one.
        m_rows[row].extras.remove(DeviceRow::extraKey(IdColumn, Qt::DisplayRole));
    }
    if (!m_rows.empty())
        emit dataChanged(index(0, IdColumn), index(rowCount() - 1, IdColumn), QVector<int>{Qt::DisplayRole});
}

int DeviceListModel::firstRowOf(const QString &ip, int port) const
{
    return m_index.firstRow(ip, port, m_rows);
}

int DeviceListModel::lastRowOf(const QString &ip, int port) const
{
    return m_index.lastRow(ip, port, m_rows);
}

bool DeviceListModel::isChecked(int row) const
{
    // A partly checked state does not count as ticked, nor does a row out of range.
    return row >= 0 && row < rowCount() && m_rows[size_t(row)].checkState == Qt::Checked;
}

bool DeviceListModel::isCheckEnabled(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[size_t(row)].checkEnabled;
}

void DeviceListModel::setCheckEnabled(int row, bool enabled)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[size_t(row)].checkEnabled = enabled;
    const QModelIndex cell = index(row, CheckColumn);
    // The empty role list tells views that anything may have changed; item flags have no role of
    // their own to name.
    emit dataChanged(cell, cell, QVector<int>());
}

QString DeviceListModel::portsToText(const QVector<int> &ports)
{
    QStringList parts;
    for (int port : ports)
        parts << QString::number(port);
    return parts.join(QLatin1Char(','));
}

// Reverses portsToText, but keeps four ports at most and gives an empty list for fewer than four
// parts. A part that is not a number becomes 0, so "80,x,443,9000" gives 80, 0, 443 and 9000.
QVector<int> DeviceListModel::textToPorts(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    QVector<int> ports;
    if (parts.size() < 4)
        return ports;
    for (int i = 0; i < 4; ++i)
        ports << parts.at(i).toInt(nullptr, 10);
    return ports;
}

// Finds the row by database id, as its position may have changed, and stops at the first match. An
// unknown id changes nothing.
void DeviceListModel::onConfigPort(int id, const QVector<int> &ports)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rows[size_t(row)].id == id) {
            // Going through setData sends the change signal; the trip through text also applies
            // the four-port rule of textToPorts.
            setData(index(row, IdColumn), portsToText(ports), PortListRole);
            return;
        }
    }
}

} // namespace CorvexPlugin
