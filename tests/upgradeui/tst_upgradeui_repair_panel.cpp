// The repair panel against simulated devices waiting in their boot loaders, all on loopback.
#include "ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.h"
#include "ui/BaseWidget/FixUpdateDialog/FixUpdateView.h"
#include "ui/BaseWidget/FixUpdateDialog/RepairModel.h"

#include "HeaderDrag.h"
#include "LoopbackSubnets.h"
#include "PaintedText.h"
#include "ProgramLanguage.h"
#include "SimulatorFixture.h"
#include "TestProgramFolder.h"
#include "areas/upgrade/FirmwareImage.h"

#include "kalui/ModalAnswer.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"
#include "kalui/Skin.h"
#include "ui/Tips/TipMessageItem.h"

#include <Ovrin.h>

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

using CorvexPlugin::FixUpdateDialog;
using CorvexPlugin::RepairModel;

class TestUpgradeuiRepairPanel : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_folder;
    quint16 m_ubootPort = 0;

    static UBootRequest request(uint8_t lastByte, const char *ip, const char *code, uint8_t multicast)
    {
        UBootRequest value{};
        const uint8_t mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, lastByte};
        std::memcpy(value.mac, mac, 6);
        std::strcpy(value.deviceName, "BL");
        std::strcpy(value.serialNumber, "SERIAL");
        std::strcpy(value.ip, ip);
        std::strcpy(value.deviceCode, code);
        value.multicast = multicast;
        return value;
    }
    static QString cell(RepairModel *model, int row, int column) { return model->item(row, column)->text(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_ubootPort = LoopbackSubnet::port(0);
        qputenv("CORVEX_OVRIX_UBOOT_PORT", QByteArray::number(m_ubootPort));
        qputenv("CORVEX_OVRIX_TFTP_IDLE_MS", "1500");
        qputenv("CORVEX_OVRIX_TFTP_RETRY_MS", "200");
        qputenv("CORVEX_UBOOT_LOCAL_ADDRESS", "127.0.0.1");
    }
    void cleanup() { kalui::SetModalAnswerFunction(nullptr); }

    void modelRows();
    void stripesBelowTheRows();
    void serialsReadWholeToPickFrom_data();
    void serialsReadWholeToPickFrom();
    void upgradeStateStaysInSight_data();
    void upgradeStateStaysInSight();
    void repairsSimulatedBootLoaderDevices();
    void checksInputInOrder();
    void refusesAnImageOverTheLimit();
};

void TestUpgradeuiRepairPanel::modelRows()
{
    RepairModel model;
    QVERIFY(model.addDevice(request(0x0a, "", "CODE", 2)));
    QVERIFY(!model.addDevice(request(0x0a, "127.0.0.9", "OTHER", 1)));
    QVERIFY(model.addDevice(request(0x1b, "127.0.0.2", "AZZZZZZZZZZZB", 1)));
    UBootRequest lookalike = request(0x1c, "127.0.0.3", "ZZZZZZZZZZ", 1);
    std::strcpy(lookalike.serialNumber, "SERIAL\xe2\x80\x8b");
    QVERIFY(model.addDevice(lookalike));
    QCOMPARE(model.rowCount(), 3);
    // A serial reads apart from a look-alike's, as on the discovery page.
    QCOMPARE(cell(&model, 0, RepairModel::SerialColumn), QStringLiteral("SERIAL"));
    QCOMPARE(cell(&model, 2, RepairModel::SerialColumn), QStringLiteral("SERIAL\\u200B"));
    QCOMPARE(cell(&model, 0, RepairModel::IpColumn), QStringLiteral("0.0.0.0"));
    QCOMPARE(cell(&model, 0, RepairModel::MacColumn), QStringLiteral("0a:1b:2c:3d:4e:0a"));
    QCOMPARE(cell(&model, 0, RepairModel::MulticastColumn), QStringLiteral("0"));
    QCOMPARE(cell(&model, 1, RepairModel::IdColumn), QStringLiteral("002"));
    QCOMPARE(cell(&model, 1, RepairModel::ManualPathColumn), QStringLiteral("Yes, double click here"));
    QCOMPARE(model.item(1, RepairModel::ManualPathColumn)->data(RepairModel::ManualPathRole).toInt(), 1);
    QCOMPARE(cell(&model, 2, RepairModel::ManualPathColumn), QStringLiteral("No"));
    QCOMPARE(model.item(0, RepairModel::CheckColumn)->checkState(), Qt::Checked);
    QVERIFY(model.item(0, RepairModel::IpColumn)->isEditable());
    QVERIFY(!model.item(0, RepairModel::MacColumn)->isEditable());
}

void TestUpgradeuiRepairPanel::stripesBelowTheRows()
{
    for (int rows : {3, 4}) {
        RepairModel model;
        for (int i = 0; i < rows; ++i)
            model.addDevice(request(static_cast<uint8_t>(i), "127.0.0.1", "C", 0));
        FixUpdateView view;
        view.setAlternatingRowColors(true);
        view.setModel(&model);
        view.verticalHeader()->setDefaultSectionSize(FixUpdateView::RowHeight);
        view.horizontalHeader()->hide();
        view.resize(400, 400);
        const QImage image = view.viewport()->grab().toImage();
        const QColor below = image.pixelColor(200, rows * FixUpdateView::RowHeight + 5);
        QCOMPARE(below.name(), rows == 3 ? QStringLiteral("#f5f5f5") : QStringLiteral("#ffffff"));
    }
}

void TestUpgradeuiRepairPanel::serialsReadWholeToPickFrom_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << "en";
    QTest::newRow("chinese") << "zh_CN";
}

// The panel as it opens, with the program's look, in English and in Chinese: serials that differ only at the end
// read whole on one line, each cell its own text, its tool tip the same; the serial column narrowed by hand shows
// both ends of each serial on one line.
void TestUpgradeuiRepairPanel::serialsReadWholeToPickFrom()
{
    QFETCH(QString, language);
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    QVERIFY(kalui::LoadSkin());
    FixUpdateDialog panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const char *const serials[] = {"CVX-C2140-N20230109100000020LONG-TAIL-A1-RP",
                                   "CVX-C2140-N20230109100000020LONG-TAIL-A2-RP",
                                   "CVX-C2140-N20230109100000020LONG-TAIL-A\xe2\x80\x8b"
                                   "1-RP",
                                   "CVX-C2140-N20230109100000020LONG-TAIL/A1-RP"};
    RepairModel *model = panel.model();
    for (const char *serial : serials) {
        UBootRequest device = request(uint8_t(model->rowCount()), "127.0.0.5", "C", 0);
        std::strcpy(device.serialNumber, serial);
        QVERIFY(model->addDevice(device));
    }
    auto *view = panel.findChild<FixUpdateView *>();
    QVERIFY(view);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column : {RepairModel::SerialColumn, RepairModel::MacColumn}) {
            const QString shown = cell(model, row, column);
            const PaintedText::Cell painted = PaintedText::cell(view, model->index(row, column));
            QCOMPARE(painted.lines, QStringList{shown});
            QVERIFY(painted.inside);
            QTextDocument tip;
            tip.setHtml(model->index(row, column).data(Qt::ToolTipRole).toString());
            QCOMPARE(tip.toPlainText(), shown);
        }
    }

    HeaderDrag::sectionEdge(view->horizontalHeader(), RepairModel::SerialColumn, 95);
    QCOMPARE(view->columnWidth(RepairModel::SerialColumn), 95);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString shown = cell(model, row, RepairModel::SerialColumn);
        const QStringList lines = PaintedText::cell(view, model->index(row, RepairModel::SerialColumn)).lines;
        QVERIFY2(PaintedText::bothEnds(lines, shown), qPrintable(lines.join(QStringLiteral(" / "))));
    }
    qApp->setStyleSheet(QString());
}

void TestUpgradeuiRepairPanel::upgradeStateStaysInSight_data()
{
    serialsReadWholeToPickFrom_data();
}

// The panel as it slides into the window of 1280 x 800, with the program's look: with an ordinary serial listed, and
// with the longest serial a device can send coming while it is shown, every column reads in the panel without
// scrolling, the state column wide enough for its title at least, each serial whole on one line; and the panel
// stays at the window's right edge. Once the devices are gone, it is as wide as it opened.
void TestUpgradeuiRepairPanel::upgradeStateStaysInSight()
{
    QFETCH(QString, language);
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    QVERIFY(kalui::LoadSkin());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QWidget window;
    window.resize(1280, 765);
    auto *panel = new FixUpdateDialog(&window);
    panel->setFixedHeight(window.height());
    panel->move(window.width() - panel->width(), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = panel->findChild<FixUpdateView *>();
    QVERIFY(view);
    QHeaderView *header = view->horizontalHeader();
    QCoreApplication::processEvents();
    const int openedWidth = panel->width();
    const auto inSight = [&]() -> QString {
        QCoreApplication::processEvents();
        if (header->sectionSize(RepairModel::UpgradeStateColumn)
            < header->sectionSizeHint(RepairModel::UpgradeStateColumn))
            return QStringLiteral("the state column is %1 wide")
                .arg(header->sectionSize(RepairModel::UpgradeStateColumn));
        if (view->horizontalScrollBar()->maximum() > 0)
            return QStringLiteral("the table scrolls (%1 steps)").arg(view->horizontalScrollBar()->maximum());
        if (panel->x() < 0 || panel->x() + panel->width() != window.width())
            return QStringLiteral("the panel lies at %1 to %2").arg(panel->x()).arg(panel->x() + panel->width());
        for (int row = 0; row < panel->model()->rowCount(); ++row) {
            const PaintedText::Cell painted = PaintedText::cell(view,
                                                                panel->model()->index(row, RepairModel::SerialColumn));
            if (painted.lines != QStringList{cell(panel->model(), row, RepairModel::SerialColumn)} || !painted.inside)
                return QStringLiteral("the serial reads ") + painted.lines.join(QStringLiteral(" / "));
        }
        return QString();
    };
    UBootRequest ordinary = request(1, "127.0.0.5", "C", 0);
    std::strcpy(ordinary.serialNumber, "CVX-C2346-VZ20230109900000012CVBX");
    QVERIFY(panel->model()->addDevice(ordinary));
    QCOMPARE(inSight(), QString());
    UBootRequest longest = request(2, "127.0.0.6", "C", 0);
    std::memset(longest.serialNumber, 'W', sizeof(longest.serialNumber) - 1);
    QVERIFY(panel->model()->addDevice(longest));
    QCOMPARE(inSight(), QString());
    panel->model()->removeRows(0, panel->model()->rowCount());
    QCOMPARE(panel->width(), openedWidth);
}

void TestUpgradeuiRepairPanel::repairsSimulatedBootLoaderDevices()
{
    const std::string image = devsim::FirmwareImage::build("BL-CODE", 0x05060000, 0, 20 * 1024 + 7);
    const QString imagePath = m_folder.filePath(QStringLiteral("bootloader.dav"));
    QVERIFY(m_folder.writeFile(QStringLiteral("bootloader.dav"), QByteArray(image.data(), int(image.size()))));
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 1; i <= 2; ++i) {
        fleet.push_back(SimulatorFixture::entry("127.0.63." + std::to_string(i), "camera", {{"admin", "Admin12345"}}));
        fleet.back().mac = "0a:1b:2c:00:01:0" + std::to_string(i);
        fleet.back().firmwareCode = "BL-CODE";
        fleet.back().areaMembers["bootLoaderTo"] = "127.0.0.1:" + std::to_string(m_ubootPort);
        fleet.back().areaMembers["bootLoaderMs"] = 200;
        fleet.back().faults.areaFaults["rebootMs"] = 200;
    }

    FixUpdateDialog panel;
    QSignalSpy alarm(&panel, &FixUpdateDialog::signalStartAlarmTip);
    QSignalSpy stopAlarm(&panel, &FixUpdateDialog::signalStopAlarmTip);
    devsim::Simulator simulator;
    std::string error;
    QVERIFY2(SimulatorFixture::start(simulator, fleet, -1, error), error.c_str());
    RepairModel *model = panel.model();
    // Devices call every 200 ms: each is listed once, and the hidden panel raises the alarm once.
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, 10000);
    QTest::qWait(500);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(alarm.count(), 1);

    panel.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(imagePath);
    panel.confirmButton()->click();
    QVERIFY(panel.isUpgrading());
    QCOMPARE(panel.confirmButton()->text(), QStringLiteral("Stop upgrading"));
    // The close button is refused while the run lasts.
    QStringList shown;
    kalui::SetModalAnswerFunction([&shown](QDialog *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            shown << label->text();
        return 1;
    });
    emit panel.signalCloseButtonClicked();
    QVERIFY(shown.contains(QStringLiteral("please stop update at first.")));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isUpgrading(), 15000);
    for (int row = 0; row < 2; ++row)
        QVERIFY2(
            cell(model, row, RepairModel::UpgradeStateColumn).startsWith(QStringLiteral("Upgrade file downloaded")),
            qPrintable(cell(model, row, RepairModel::UpgradeStateColumn)));
    for (const auto &entry : fleet) {
        const devsim::Device *device = simulator.device(entry.address);
        QTRY_VERIFY_WITH_TIMEOUT(
            OVRIN_Login_V30(entry.address.c_str(), device->sdkPort(), "admin", "Admin12345", nullptr) >= 0, 5000);
        devsim::DeviceState &state = simulator.device(entry.address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        QCOMPARE(state.entry().versionWord, 0x05060000u);
    }
    // Refresh empties the table and ends the alarm.
    panel.onSearchFixDevice();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(stopAlarm.count(), 1);
    simulator.stop();
}

void TestUpgradeuiRepairPanel::checksInputInOrder()
{
    FixUpdateDialog panel;
    auto *path = panel.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"));
    auto *pathTip = panel.findChild<QWidget *>(QStringLiteral("errorFrame"));
    auto *deviceTip = panel.findChild<QWidget *>(QStringLiteral("devErrorFrame"));
    panel.show();
    const struct
    {
        QString path;
        bool pathError;
        bool deviceError;
    } cases[] = {
        {QString(), true, false},
        {QString(261, QLatin1Char('a')), true, false},
        {QString(260, QLatin1Char('a')), false, true},
    };
    for (const auto &check : cases) {
        panel.resetTips();
        path->setEditText(check.path);
        panel.onStartOrStopUpgrade();
        QCOMPARE(pathTip->isVisible(), check.pathError);
        QCOMPARE(deviceTip->isVisible(), check.deviceError);
        QVERIFY(!panel.isUpgrading());
    }
    // A device that calls in arrives ticked: the model tells the panel, which clears the device tip.
    int changed = 0;
    const QMetaObject::Connection watch = QObject::connect(panel.model(), &QStandardItemModel::itemChanged, &panel,
                                                           [&](QStandardItem *item) {
                                                               QCOMPARE(item->column(), int(RepairModel::CheckColumn));
                                                               QCOMPARE(item->checkState(), Qt::Checked);
                                                               ++changed;
                                                           });
    UBootRequest device = request(0x33, "127.0.0.5", "C", 0);
    QVERIFY(panel.model()->addDevice(device));
    QCOMPARE(changed, 1);
    QVERIFY(!deviceTip->isVisible());
    // The same device calling again changes nothing.
    QVERIFY(!panel.model()->addDevice(device));
    QCOMPARE(changed, 1);
    QObject::disconnect(watch);
    panel.model()->item(0, RepairModel::CheckColumn)->setCheckState(Qt::Unchecked);
    panel.onStartOrStopUpgrade();
    QVERIFY(deviceTip->isVisible());
    panel.model()->item(0, RepairModel::CheckColumn)->setCheckState(Qt::Checked);
    QVERIFY(!deviceTip->isVisible());
}

// An image one byte over the limit (a sparse file) is refused at the start with its size and the limit, and no
// device hears of it; an image that fits is then answered on the same device's socket.
void TestUpgradeuiRepairPanel::refusesAnImageOverTheLimit()
{
    const QString hugePath = m_folder.filePath(QStringLiteral("huge.dav"));
    {
        QFile huge(hugePath);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(OVRIX_TFTP_MAX_FILE_BYTES) + 1));
    }
    QVERIFY(m_folder.writeFile(QStringLiteral("small.dav"), QByteArray(4096, 'i')));

    FixUpdateDialog panel;
    panel.show();
    // A device calling from its boot loader on a socket of its own, where any answer would arrive.
    const int device = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    QVERIFY(device >= 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(bind(device, reinterpret_cast<sockaddr *>(&local), sizeof(local)), 0);
    sockaddr_in server = local;
    server.sin_port = htons(m_ubootPort);
    unsigned char datagram[sizeof(UBootDatagramHeader) + sizeof(UBootRequest)];
    ubootEncode(OVRIX_UBOOT_REQUEST, request(0x44, "127.0.0.1", "C", 0), datagram);
    QCOMPARE(sendto(device, datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr *>(&server), sizeof(server)),
             ssize_t(sizeof(datagram)));
    QTRY_COMPARE(panel.model()->rowCount(), 1);

    auto *path = panel.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"));
    auto *pathTip = panel.findChild<CorvexPlugin::TipMessageItem *>(QStringLiteral("pathErrorFrame"));
    path->setEditText(hugePath);
    panel.confirmButton()->click();
    QVERIFY(!panel.isUpgrading());
    QVERIFY(pathTip->isVisible());
    QCOMPARE(pathTip->text(),
             QStringLiteral("The image has 268435457 bytes; a repair image may have at most "
                            "268435456 bytes (256 MiB)."));
    QCoreApplication::processEvents();
    QCOMPARE(cell(panel.model(), 0, RepairModel::UpgradeStateColumn), QString());
    unsigned char answer[sizeof(UBootDatagramHeader) + sizeof(UBootReply) + 1];
    QCOMPARE(recv(device, answer, sizeof(answer), MSG_DONTWAIT), ssize_t(-1));
    QVERIFY(errno == EAGAIN || errno == EWOULDBLOCK);

    path->setEditText(m_folder.filePath(QStringLiteral("small.dav")));
    panel.confirmButton()->click();
    QVERIFY(panel.isUpgrading());
    ssize_t got = -1;
    const auto answered = [&] {
        if (got <= 0)
            got = recv(device, answer, sizeof(answer), MSG_DONTWAIT);
        return got > 0;
    };
    QTRY_VERIFY(answered());
    UBootReply reply{};
    QVERIFY(ubootDecode(OVRIX_UBOOT_REPLY, answer, size_t(got), reply));
    QCOMPARE(reply.mac[5], uint8_t(0x44));
    close(device);
}

QTEST_MAIN(TestUpgradeuiRepairPanel)
#include "tst_upgradeui_repair_panel.moc"
