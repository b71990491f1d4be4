#include "ui/MainWidget/DeviceListModel.h"

#include "ui/MainWidget/ErrorMessageWidget/ErrorMessage.h"

#include "kalui/IpTools.h"
#include "kalui/ItemDataRole.h"
#include "kalui/TreeViewItem.h"

#include <QPixmap>
#include <QPixmapCache>

namespace CorvexPlugin {

namespace {

const QColor kOnlineColour(0x66, 0x66, 0x66);
const QColor kOfflineColour(0xcc, 0xcc, 0xcc);
constexpr int kRecorderType = 2;

// Pixmaps are shared: each row holds a copy of the same implicitly shared image.
QPixmap image(const QString &path)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap.load(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

} // namespace

const char *const DeviceListModel::kFilterNormalIcon = ":/CorvexTool/Image/Corvex/common_filter nor.png";
const char *const DeviceListModel::kFilterActiveIcon = ":/CorvexTool/Image/Corvex/common_filter sli.png";

DeviceListModel::DeviceListModel(QObject *parent)
    : kalui::TreeViewModel(parent)
{
    initHeader();
}

void DeviceListModel::initHeader()
{
    insertColumns(0, ColumnCount);
    const QStringList headers = {QString(), tr("ID"), tr("DeviceType"), tr("DeviceModel"), tr("IP Address"),
                                 tr("Port"), tr("Channel"), tr("Software Version"), tr("Serial No"),
                                 tr("ConfigurationStatus"), tr("Operation"), tr("DeviceStatus")};
    for (int column = 0; column < ColumnCount; ++column) {
        if (column != CheckColumn)
            setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    setHeaderData(CheckColumn, Qt::Horizontal, QString(), Qt::CheckStateRole);
    setHeaderData(CheckColumn, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
    const QString filter = QString::fromLatin1(kFilterNormalIcon);
    setHeaderData(TypeColumn, Qt::Horizontal, filter, kalui::HeaderButtonImageRole);
    setHeaderData(ModelColumn, Qt::Horizontal, filter, kalui::HeaderButtonImageRole);
}

void DeviceListModel::writeOnlineUpgradeCode(kalui::TreeViewItem *item, int onlineUpgradeState)
{
    switch (onlineUpgradeState) {
    case 0:
        item->SetData(ConfigStatusColumn, StatusCodeRole, int(NotNeedUpgrade));
        break;
    case 1:
        item->SetData(ConfigStatusColumn, StatusCodeRole, int(UnknownUpgrade));
        break;
    case 2:
        item->SetData(ConfigStatusColumn, StatusCodeRole, int(NeedUpgrade));
        break;
    default:
        break;
    }
}

void DeviceListModel::writeIdentity(kalui::TreeViewItem *item, const DeviceInfo &device)
{
    item->SetData(IdColumn, UserNameRole, device.userName);
    item->SetData(IdColumn, PasswordRole, device.password);
    item->SetData(IdColumn, PortListRole, portsToText(device.devicePort));
    item->SetText(TypeColumn, ErrorMessage::getDeviceClassName(device.deviceClass));
    item->SetData(TypeColumn, DeviceClassRole, device.deviceClass);
    item->SetText(ModelColumn, device.deviceName);
    item->SetText(SoftwareColumn, device.software);
    item->SetText(SerialColumn, device.serialNo);
}

kalui::TreeViewItem *DeviceListModel::newRow(const DeviceInfo &device, int number)
{
    auto *item = new kalui::TreeViewItem;
    item->SetCheckBoxState(CheckColumn, Qt::Unchecked);
    item->SetText(IdColumn, QString::asprintf("%06d", number));
    item->SetData(IdColumn, DatabaseIdRole, device.id);
    writeIdentity(item, device);
    item->SetText(IpColumn, device.ip);
    item->SetData(IpColumn, Qt::UserRole, device.ip);
    item->SetData(IpColumn, FullAddressRole, kalui::IPToFullString(device.ip));
    item->SetText(PortColumn, QString::number(device.port));
    item->SetData(ChannelColumn, RecorderTypeRole, device.recorderType);
    item->SetData(SerialColumn, OfflineRole, 0);
    item->SetData(DeviceStatusColumn, StatusCodeRole, int(StatusNone));
    return item;
}

void DeviceListModel::applyLook(kalui::TreeViewItem *item, const DeviceInfo &device)
{
    const QBrush brush(device.online ? kOnlineColour : kOfflineColour);
    for (int column = IdColumn; column < ColumnCount; ++column)
        item->SetForeground(column, brush);
    item->SetData(SerialColumn, OfflineRole, device.online ? 0 : 1);
    item->SetData(DeviceStatusColumn, OfflineShownRole, device.online ? 0 : 1);
    item->SetData(DeviceStatusColumn, StatusCodeRole, int(StatusNone));
    if (!device.online) {
        item->SetData(ChannelColumn, kalui::PixmapButtonRole1, QString());
        for (int role = kalui::PixmapButtonRole1; role <= kalui::PixmapButtonRole4; ++role)
            item->SetData(OperationColumn, role, QString());
        return;
    }
    item->SetData(ConfigStatusColumn, FirmwareCodeRole, device.firmwareCode);
    item->SetData(ConfigStatusColumn, NewVersionRole, device.newVersion);
    item->SetData(ConfigStatusColumn, PackageUrlRole, device.packageUrl);
    item->SetData(ChannelColumn, RecorderTypeRole, device.recorderType);
    if (device.recorderType != kRecorderType) {
        item->SetData(ChannelColumn, kalui::PixmapButtonRole1, image(QStringLiteral(":/CorvexFunc/Image/Corvex/disable dis.png")));
    } else if (device.hasIpChannel) {
        item->SetData(ChannelColumn, kalui::PixmapButtonRole1, image(QStringLiteral(":/CorvexFunc/Image/Corvex/visible nor.png")));
        item->SetData(ChannelColumn, kalui::PixmapTextRole1, tr("Preview channel"));
    } else {
        item->SetData(ChannelColumn, kalui::PixmapButtonRole1, image(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_add_IPC.png")));
        item->SetData(ChannelColumn, kalui::PixmapTextRole1, tr("Add ipc"));
    }
    const struct {
        const char *image;
        QString text;
    } buttons[] = {
        {":/CorvexFunc/Image/Corvex/ic_setting nor.png", tr("Remote Config")},
        {":/CorvexFunc/Image/Corvex/ic_remoteUp nor.png", tr("Upgrade")},
        {":/CorvexFunc/Image/Corvex/ic_play nor.png", tr("Preview")},
        {":/CorvexFunc/Image/Corvex/ic_net nor.png", tr("Log in net")},
    };
    for (int i = 0; i < 4; ++i) {
        item->SetData(OperationColumn, kalui::PixmapButtonRole1 + i, image(QLatin1String(buttons[i].image)));
        item->SetData(OperationColumn, kalui::PixmapTextRole1 + i, buttons[i].text);
    }
}

void DeviceListModel::addDevice(const DeviceInfo &device)
{
    kalui::TreeViewItem *item = newRow(device, rowCount() + 1);
    item->SetData(ConfigStatusColumn, FirmwareCodeRole, device.firmwareCode);
    writeOnlineUpgradeCode(item, device.onlineUpgradeState);
    applyLook(item, device);
    insertRows(rowCount(), QList<kalui::TreeViewItem *>{item});
    emit signalDeviceNum(rowCount());
}

void DeviceListModel::reloadDevices(const QVector<DeviceInfo> &devices)
{
    insertReloadedRows(reloadRows(devices));
}

void DeviceListModel::insertReloadedRows(const QList<kalui::TreeViewItem *> &items)
{
    emit signalDeviceNum(items.size());
    if (!items.isEmpty())
        insertRows(0, items);
}

QList<kalui::TreeViewItem *> DeviceListModel::reloadRows(const QVector<DeviceInfo> &devices)
{
    QList<kalui::TreeViewItem *> items;
    items.reserve(devices.size());
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceInfo &device = devices.at(i);
        kalui::TreeViewItem *item = newRow(device, i + 1);
        item->SetCheckBoxState(CheckColumn, device.upgradeState == 4 ? Qt::Unchecked : Qt::Checked);
        switch (device.upgradeState) {
        case 0:
            item->SetData(ConfigStatusColumn, StatusCodeRole, int(WaitUpgrade));
            break;
        case 1:
        case 2:
            item->SetData(ConfigStatusColumn, StatusCodeRole, int(UpgradeFailure));
            break;
        case 3:
            item->SetData(ConfigStatusColumn, StatusCodeRole, int(UpgradeSuccess));
            break;
        case 4:
            writeOnlineUpgradeCode(item, device.onlineUpgradeState);
            item->SetData(ConfigStatusColumn, FirmwareCodeRole, device.firmwareCode);
            break;
        default:
            break;
        }
        // Devices read from the database count as not logged in until they are refreshed (and the offline look
        // needs no image, which only the GUI thread may load).
        DeviceInfo offline = device;
        offline.online = false;
        applyLook(item, offline);
        items << item;
    }
    return items;
}

void DeviceListModel::updateDevice(const DeviceInfo &device)
{
    QVector<int> rows;
    if (device.rowIndex >= 0) {
        if (device.rowIndex < rowCount())
            rows << device.rowIndex;
    } else {
        for (int row = 0; row < rowCount(); ++row) {
            const kalui::TreeViewItem *item = itemAt(row);
            if (item->text(IpColumn) == device.ip && item->text(PortColumn).toInt() == device.port)
                rows << row;
        }
    }
    for (int row : qAsConst(rows)) {
        kalui::TreeViewItem *item = itemAt(row);
        writeIdentity(item, device);
        writeOnlineUpgradeCode(item, device.onlineUpgradeState);
        item->SetData(ConfigStatusColumn, FirmwareCodeRole, device.firmwareCode);
        applyLook(item, device);
    }
}

void DeviceListModel::updateDeviceIp(const DeviceInfo &device, int row)
{
    kalui::TreeViewItem *item = itemAt(row);
    if (!item)
        return;
    item->SetText(IpColumn, device.ip);
    item->SetData(IpColumn, Qt::UserRole, device.ip);
    item->SetData(IpColumn, FullAddressRole, kalui::IPToFullString(device.ip));
    item->SetText(PortColumn, QString::number(device.port));
}

void DeviceListModel::setIpcDeviceInfo(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras)
{
    if (cameras.isEmpty())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const DeviceInfo device = deviceInfoAt(row);
        if (device.ip == recorder.ip && device.port == recorder.port) {
            setData(index(row, ChannelColumn),
                    image(QStringLiteral(":/CommonSkin/Title/Images/Public/Control/Title/close_click.png")),
                    kalui::PixmapButtonRole1);
            return;
        }
    }
}

DeviceInfo DeviceListModel::deviceInfoAt(int row) const
{
    DeviceInfo device;
    const kalui::TreeViewItem *item = itemAt(row);
    if (!item)
        return device;
    device.id = item->data(IdColumn, DatabaseIdRole).toInt();
    device.ip = item->text(IpColumn);
    device.port = item->text(PortColumn).toInt();
    device.userName = item->data(IdColumn, UserNameRole).toString();
    device.password = item->data(IdColumn, PasswordRole).toString();
    device.devicePort = textToPorts(item->data(IdColumn, PortListRole).toString());
    device.recorderType = item->data(ChannelColumn, RecorderTypeRole).toInt();
    device.serialNo = item->text(SerialColumn);
    device.online = !item->data(SerialColumn, OfflineRole).toBool();
    device.deviceClass = item->data(TypeColumn, DeviceClassRole).toInt();
    device.deviceName = item->text(ModelColumn);
    device.firmwareCode = item->data(ConfigStatusColumn, FirmwareCodeRole).toString();
    device.newVersion = item->data(ConfigStatusColumn, NewVersionRole).toString();
    device.packageUrl = item->data(ConfigStatusColumn, PackageUrlRole).toString();
    device.software = item->text(SoftwareColumn);
    return device;
}

kalui::TreeViewItem *DeviceListModel::itemAt(int row, int column) const
{
    return GetItem(index(row, column));
}

bool DeviceListModel::removeDeviceRow(int row)
{
    return removeRow(row, QModelIndex());
}

QString DeviceListModel::portsToText(const QVector<int> &ports)
{
    QStringList parts;
    for (int port : ports)
        parts << QString::number(port);
    return parts.join(QLatin1Char(','));
}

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

void DeviceListModel::onConfigPort(int id, const QVector<int> &ports)
{
    for (int row = 0; row < rowCount(); ++row) {
        const kalui::TreeViewItem *item = itemAt(row);
        if (item && item->data(IdColumn, DatabaseIdRole).isValid() && item->data(IdColumn, DatabaseIdRole).toInt() == id) {
            setData(index(row, IdColumn), portsToText(ports), PortListRole);
            return;
        }
    }
}

} // namespace CorvexPlugin
