// Devices added or refreshed through real logins show on line: the rows' offline roles, the record read back and
// the states the table paints, against rows built the way the table builds an on-line and an off-line device. A
// package server whose certificate is refused is named on the rows whose online check needed it.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "LoopbackHttpsServer.h"

#include "Common/Device/DeviceResult.h"
#include "ui/Common/ErrorList/ErrorModel.h"

#include "ui/MainWidget/CorvexWidget/CorvexDelegate.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "Ovrin.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"

#include "kalui/TableView.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Demo12345";
constexpr int kDevices = 4;

QString address(int i)
{
    return LoopbackSubnet::address(i + 1);
}

} // namespace

class TestPageOnline : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    QVector<DeviceInfo> m_devices;
    // One row as the table shows a device that is on line, one as it shows one that is not.
    DeviceListModel m_reference;

    DeviceListModel *model() const { return m_page->deviceModel(); }
    int rowOf(const DeviceInfo &device) const { return m_page->findDeviceRow(device.ip, device.port); }

    // What the page's own delegate paints into one cell of `source`.
    QImage paintCell(const QAbstractItemModel *source, int row, int column) const
    {
        QAbstractItemView *view = m_page->tableView()->GetTableView();
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = QRect(0, 0, 220, 36);
        option.state = QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        view->itemDelegate()->paint(&painter, option, source->index(row, column));
        return image;
    }
    // The row looks like the reference row `referenceRow` in the status columns and the offline roles.
    bool looksLike(const DeviceInfo &device, int referenceRow) const
    {
        const int row = rowOf(device);
        if (row < 0)
            return false;
        const bool offline = referenceRow == 1;
        const QModelIndex serial = model()->index(row, DeviceListModel::SerialColumn);
        const QModelIndex status = model()->index(row, DeviceListModel::DeviceStatusColumn);
        if (serial.data(DeviceListModel::OfflineRole).toInt() != int(offline)
            || status.data(DeviceListModel::OfflineShownRole).toInt() != int(offline)
            || model()->deviceInfoAt(row).online == offline) {
            qWarning() << device.ip << "offline roles" << serial.data(DeviceListModel::OfflineRole)
                       << status.data(DeviceListModel::OfflineShownRole);
            return false;
        }
        for (int column : {int(DeviceListModel::ConfigStatusColumn), int(DeviceListModel::DeviceStatusColumn)}) {
            if (paintCell(model(), row, column) != paintCell(&m_reference, referenceRow, column)) {
                qWarning() << device.ip << "column" << column << "painted unlike the reference";
                return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        FleetOptions options;
        options.host = FleetOptions::Host::Page;
        options.rows = FleetOptions::Rows::None;
        QStringList addresses;
        for (int i = 0; i < kDevices; ++i)
            addresses << address(i);
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        m_devices = logins(QLatin1String(kPassword));
        m_page->setCheckOnlineUpgrade(false);
        // A freshly added device: nothing known of newer firmware, logged in or not.
        for (bool online : {true, false}) {
            DeviceInfo reference = PageFixture::device(QStringLiteral("127.0.0.%1").arg(online ? 1 : 2), 8000);
            reference.online = online;
            m_reference.addDevice(reference);
        }
        QVERIFY(paintCell(&m_reference, 0, DeviceListModel::DeviceStatusColumn)
                != paintCell(&m_reference, 1, DeviceListModel::DeviceStatusColumn));
    }
    void cleanupTestCase() { stopFleet(); }

    void addedDevicesShowOnLine()
    {
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->importDevice(m_devices);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(model()->rowCount(), kDevices);
        for (const DeviceInfo &device : qAsConst(m_devices))
            QVERIFY2(looksLike(device, 0), qPrintable(device.ip));
    }

    // A refresh keeps the devices that answer on line and greys the one that does not.
    void refreshKeepsAnsweringDevicesOnLine()
    {
        std::string error;
        const DeviceInfo &silent = m_devices.at(1);
        QVERIFY(SimulatorFixture::setFaults(m_simulator, silent.ip.toStdString(), R"({"offline": true})", error));
        PageFixture::tickAll(model());
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->refresh();
        QCOMPARE(errors.count(), 1);
        for (const DeviceInfo &device : qAsConst(m_devices))
            QVERIFY2(looksLike(device, &device == &silent ? 1 : 0), qPrintable(device.ip));
        // Back on line: the next refresh finds every device answering.
        QVERIFY(SimulatorFixture::setFaults(m_simulator, silent.ip.toStdString(), R"({"offline": false})", error));
        errors.clear();
        m_page->refresh();
        QCOMPARE(errors.count(), 0);
        for (const DeviceInfo &device : qAsConst(m_devices))
            QVERIFY2(looksLike(device, 0), qPrintable(device.ip));
    }

    // The online check of an add asks a package server whose certificate is not trusted: every device that
    // needed it gets a row that says so; the devices themselves are added.
    void refusedPackageServerNamedOnTheRows()
    {
        LoopbackHttpsServer server;
        QVERIFY(server.start());
        const QByteArray host = "127.0.0.1:" + QByteArray::number(server.serverPort());
        QVERIFY(m_home.writeFile(QStringLiteral("ConfigTool.xml"),
                                 "<ConfigTool><UpgradeThread>16</UpgradeThread><Server>" + host
                                     + "</Server><OverseasServer>" + host + "</OverseasServer></ConfigTool>"));
        m_page->setCheckOnlineUpgrade(true);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->importDevice(m_devices.mid(0, 2));
        m_page->setCheckOnlineUpgrade(false);
        QVERIFY(PageFixture::prepareHome(m_home));
        QCOMPARE(errors.count(), 2);
        ErrorModel rows;
        for (const QList<QVariant> &row : qAsConst(errors)) {
            QCOMPARE(row.at(2).toInt(), int(KindFileStage));
            QCOMPARE(row.at(5).toInt(), int(CodePackageServerRefused));
            rows.addErrorRow(row.at(0).toString(), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt(),
                             row.at(4).toInt(), row.at(5).toInt());
        }
        QCOMPARE(rows.item(0, ErrorModel::DetailsColumn)->text(),
                 QStringLiteral("The package server's certificate was refused."));
        QVERIFY(server.requests().isEmpty());
        for (const DeviceInfo &device : m_devices.mid(0, 2))
            QVERIFY2(looksLike(device, 0), qPrintable(device.ip));
    }

    void lookAlikeSerialsReadApart_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("short") << QByteArray("CVX-REAL-0001");
        QTest::newRow("longer than the column") << QByteArray("CVX-REAL-" + QByteArray(28, '7') + "-0001");
    }
    // Two devices report serials that differ by an invisible character at the end, one of them as the device logs in
    // again: the rows read apart wherever the table shows the serial (the cell as the column paints it, its tool
    // tip, the stored record, the export), each in visible characters only.
    void lookAlikeSerialsReadApart()
    {
        QFETCH(QByteArray, serial);
        const QVector<DeviceInfo> pair = m_devices.mid(2, 2);
        setSerial(pair[0], serial);
        setSerial(pair[1], serial + "\xe2\x80\x8b"); // U+200B
        PageFixture::tickOnly(m_page.get(), pair);
        m_page->refresh();
        QString shown[2];
        for (int i = 0; i < 2; ++i) {
            const QModelIndex cell = model()->index(rowOf(pair[i]), DeviceListModel::SerialColumn);
            shown[i] = cell.data().toString();
            QVERIFY2(std::all_of(shown[i].cbegin(), shown[i].cend(), [](QChar c) { return c > ' ' && c < '\x7f'; }),
                     qPrintable(shown[i]));
            QVERIFY(shown[i].startsWith(QLatin1String(serial)));
            QTextDocument tip;
            tip.setHtml(cell.data(Qt::ToolTipRole).toString());
            QCOMPARE(tip.toPlainText(), shown[i]);
        }
        QVERIFY(shown[0] != shown[1]);
        QVERIFY(paintSerial(rowOf(pair[0])) != paintSerial(rowOf(pair[1])));

        QVector<DeviceInfo> stored;
        QVERIFY(DatabaseHandler::instance()->getSolution(stored));
        for (int i = 0; i < 2; ++i) {
            const auto record = std::find_if(stored.cbegin(), stored.cend(),
                                             [&](const DeviceInfo &device) { return device.ip == pair[i].ip; });
            QVERIFY(record != stored.cend());
            QCOMPARE(record->serialNo, shown[i]);
        }
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("devices.csv"));
        QVERIFY(m_page->exportCsv(file));
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(exported.readAll());
        QVERIFY(!text.contains(QChar(0x200B)));
        QStringList serials; // the last field of each ticked row's line
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
            serials << line.trimmed().section(QLatin1Char(','), -1).remove(QLatin1Char('"'));
        serials.sort();
        QCOMPARE(serials, (QStringList{shown[0], shown[1]}));
    }

private:
    void setSerial(const DeviceInfo &device, const QByteArray &serial)
    {
        devsim::DeviceState &state = m_simulator.device(device.ip.toStdString())->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        state.entry().serial = serial.toStdString();
        state.forgetRecords(OVRIN_GET_DEVICECFG);
    }
    // The serial cell of a row as the table paints it: its delegate, the view's text options, the column's width.
    QImage paintSerial(int row) const
    {
        QTableView *view = m_page->tableView()->GetTableView();
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.textElideMode = view->textElideMode();
        option.rect = QRect(0, 0, view->columnWidth(DeviceListModel::SerialColumn), 36);
        option.state = QStyle::State_Enabled;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QModelIndex cell = model()->index(row, DeviceListModel::SerialColumn);
        view->itemDelegate(cell)->paint(&painter, option, cell);
        return image;
    }
};

QTEST_MAIN(TestPageOnline)
#include "tst_page_online.moc"
