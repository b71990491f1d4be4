// The discovery page's side panels in the main window against the in-process simulator, driven as a user would:
// activation of factory-new devices (the password, then security questions), a network change, a password reset
// by the typed key of the QR request, and a default-password restore with a wrong code; runs over a device that
// refuses end by naming how many succeeded and failed, the failure in the error list.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "ReadableRows.h"
#include "WindowControls.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/DiscoveryResponder.h"
#include "areas/discovery/DiscoveryStation.h"
#include "areas/discovery/ResetKey.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"
#include "ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.h"
#include "ui/Common/DeviceList/TicksOutOfSight.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "Ovrin.h"
#include "kalui/ChaseImageDialog.h"
#include "kalui/PushButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char kFirst[] = "Start12345";
const char kSecret[] = "panel-secret";

struct Fleet
{
    const char *address;
    const char *serial;
    bool activated;
};
const Fleet kFleet[] = {{LoopbackSubnet::text(1), "QP930001", false}, {LoopbackSubnet::text(2), "QP930002", false},
                        {LoopbackSubnet::text(3), "QP930003", true},  {LoopbackSubnet::text(4), "QP930004", true},
                        {LoopbackSubnet::text(5), "QP930005", false}, {LoopbackSubnet::text(6), "QP930006", false}};
const char kRefusing[] = "QP930006"; // refuses every operation

} // namespace

class TestMainwindowDiscoveryPanels : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    QStringList m_tips;
    int m_answer = 1; // what message boxes answer

    QuarnFuncWidget *page() const { return m_window->quarnFuncWidget(); }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }
    QWidget *openPanel() const
    {
        auto *panel = qobject_cast<QWidget *>(m_window->panelAnimation()->targetObject());
        return panel && panel->isVisible() ? panel : nullptr;
    }
    int rowOf(const char *serial)
    {
        for (int row = 0; row < page()->model()->rowCount(); ++row) {
            if (quarnText(page()->getDevice(row).serialNumber) == QLatin1String(serial))
                return row;
        }
        return -1;
    }
    // Ticks exactly the devices named.
    void tickOnly(std::initializer_list<const char *> serials)
    {
        QuarnFuncModel *model = page()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            PageFixture::tick(model, row, false);
        for (const char *serial : serials)
            PageFixture::tick(model, rowOf(serial));
    }
    template <typename T = QLineEdit>
    static T *field(QObject *panel, const char *name)
    {
        return panel->findChild<T *>(QLatin1String(name));
    }
    bool logsIn(const QString &address, const char *password)
    {
        const devsim::Device *device = m_simulator.device(address.toStdString());
        if (!device)
            return false;
        const int user = OVRIN_Login_V30(address.toLatin1().constData(), device->sdkPort(), "admin", password, nullptr);
        if (user >= 0)
            OVRIN_Logout(user);
        return user >= 0;
    }
    devsim::DiscoveryResponder &responder(const char *address)
    {
        return devsim::DiscoveryArea::station(*m_simulator.device(address))->responder();
    }
    // The error list's rows of one address.
    int errorRowsOf(const QString &address) const
    {
        ErrorModel *errors = m_window->errorWidget()->errorModel();
        int rows = 0;
        for (int row = 0; row < errors->rowCount(); ++row)
            rows += errors->index(row, ErrorModel::IpColumn).data().toString() == address;
        return rows;
    }
    // The tool bar's button of the command, clicked; the panel it slides in.
    template <typename Panel>
    Panel *openFromToolBar(QuarnOperateType command)
    {
        BaseConfigButon *button = page()->toolBar()->button(command);
        if (!button || !button->isEnabled())
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        auto *panel = m_window->findChild<Panel *>();
        if (openPanel() != panel || !QTest::qWaitFor([this] { return settled(); }))
            return nullptr;
        return panel;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void activationThenSecurityQuestions();
    void networkChangeOfOneDevice();
    void batchChangeGivesConsecutiveAddresses();
    void passwordResetByTypedKey();
    void restoreWithWrongCodeNamesTheReason();
    void hiddenTicksAreNamedBeforeARun();
    void cutAndCoveredTicksAreNamed_data();
    void cutAndCoveredTicksAreNamed();
    void activationCountsTheRefusingDevice();
    void networkChangeCountsTheRefusingDevice();
};

void TestMainwindowDiscoveryPanels::initTestCase()
{
    // Busy spinners run; message boxes are answered with OK and their texts kept.
    PageFixture::answerDialogsKeepingTexts(&m_answer, &m_tips);
    FleetOptions options;
    options.rows = FleetOptions::Rows::None;
    options.discovery = true;
    options.answerDialogs = false;
    options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
        for (size_t i = 0; i < fleet.size(); ++i) {
            devsim::FleetEntry &entry = fleet[i];
            entry.serial = kFleet[i].serial;
            entry.mac = std::string("02:93:00:00:00:0") + kFleet[i].serial[7];
            entry.activated = kFleet[i].activated;
            Json::Value discovery;
            discovery["resetKeySecret"] = kSecret;
            if (kFleet[i].serial == std::string("QP930004"))
                discovery["supportFlags"] = 0x04; // no key, GUID or question reset: the default password instead
            if (kFleet[i].serial == std::string(kRefusing))
                discovery["deny"] = true;
            entry.areaMembers["discovery"] = discovery;
        }
    };
    QStringList addresses;
    for (const Fleet &device : kFleet)
        addresses << QLatin1String(device.address);
    QVERIFY2(startFleet(addresses, QLatin1String(kFirst), options), qPrintable(m_fleetError));
    QTRY_COMPARE_WITH_TIMEOUT(page()->model()->rowCount(), int(std::size(kFleet)), 15000);
}

void TestMainwindowDiscoveryPanels::cleanupTestCase()
{
    stopFleet();
}

void TestMainwindowDiscoveryPanels::activationThenSecurityQuestions()
{
    QVERIFY(m_window->isQuarnCommandAvailable(QuarnOperateType::Active));
    tickOnly({"QP930001", "QP930002"});
    emit page()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::Active);
    auto *panel = m_window->findChild<ActiveDialog *>();
    QCOMPARE(openPanel(), panel);
    QTRY_VERIFY(settled());
    // Both support the cloud service and have it off: the box is offered, unticked.
    QVERIFY(field<QCheckBox>(panel, "checkBoxTessio")->isVisible());
    QVERIFY(!field<QCheckBox>(panel, "checkBoxTessio")->isChecked());
    QCOMPARE(field<QStackedWidget>(panel, "stackedWidget")->currentIndex(), 0);

    field(panel, "m_lineEditNewPassword")->setText(QStringLiteral("Activ12345"));
    field(panel, "m_lineEditConfirmPassword")->setText(QStringLiteral("Activ12345"));
    m_tips.clear();
    emit panel->signalConfirmButtonClicked();
    // The run ends with its result in sight.
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("Activation finished: 2 succeeded.")), qPrintable(m_tips.first()));
    // The run is over: the panel stayed and offers the reset methods the devices have.
    QCOMPARE(openPanel(), panel);
    QCOMPARE(field<QStackedWidget>(panel, "stackedWidget")->currentIndex(), 1);
    auto *modes = field<QComboBox>(panel, "m_cmbSecurityMode");
    QCOMPARE(modes->count(), 2);
    // It says why it is there: the devices offer a way back to a forgotten password, and which.
    auto *hint = field<QLabel>(panel, "m_labelSecurityHint");
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("The activated devices can have a forgotten admin password reset later. To prepare that, "
                            "export their GUID files into a folder or set three security questions. Cancel skips "
                            "this step."));
    QVERIFY(logsIn(LoopbackSubnet::address(1), "Activ12345"));
    QVERIFY(logsIn(LoopbackSubnet::address(2), "Activ12345"));

    modes->setCurrentIndex(modes->findData(1));
    field(panel, "m_lineEditAnswer1")->setText(QStringLiteral("one"));
    field(panel, "m_lineEditAnswer2")->setText(QStringLiteral("two"));
    field(panel, "m_lineEditAnswer3")->setText(QStringLiteral("three"));
    emit panel->signalConfirmButtonClicked();
    QTRY_VERIFY(settled());
    QVERIFY(!openPanel());
    QVERIFY(!m_window->isBusy());
    QCOMPARE(responder(LoopbackSubnet::text(1)).toJson()["questionCount"].asInt(), 3);
    QCOMPARE(responder(LoopbackSubnet::text(2)).toJson()["questionCount"].asInt(), 3);
    // Closed, the panel keeps no password.
    QVERIFY(panel->getPassword().isEmpty());
}

void TestMainwindowDiscoveryPanels::networkChangeOfOneDevice()
{
    tickOnly({"QP930003"});
    emit page()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::ModifyNetwork);
    auto *panel = m_window->findChild<ModifyNetParamDialog *>();
    QCOMPARE(openPanel(), panel);
    QTRY_VERIFY(settled());
    QCOMPARE(field(panel, "m_lineEditIpAddress")->text(), LoopbackSubnet::address(3));
    QCOMPARE(field(panel, "m_lineEditSerialNumber")->text(), QStringLiteral("QP930003"));
    field(panel, "m_lineEditIpAddress")->setText(LoopbackSubnet::address(13));
    field(panel, "m_lineEditAdminPassword")->setText(QString::fromLatin1(kFirst));
    m_tips.clear();
    emit panel->signalConfirmButtonClicked();
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("Network parameters modified: 1 succeeded.")),
             qPrintable(m_tips.first()));
    QTRY_VERIFY(settled());
    QVERIFY(!openPanel());
    // The device moved and discovery reports it at its new address.
    QTRY_COMPARE_WITH_TIMEOUT(quarnText(page()->getDevice(rowOf("QP930003")).ipv4Address), LoopbackSubnet::address(13),
                              10000);
    QVERIFY(logsIn(LoopbackSubnet::address(13), kFirst));
    QVERIFY(panel->getAdminPassword().isEmpty());
}

void TestMainwindowDiscoveryPanels::batchChangeGivesConsecutiveAddresses()
{
    tickOnly({"QP930001", "QP930002"});
    emit page()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::ModifyNetwork);
    auto *panel = m_window->findChild<ModifyNetParamDialog *>();
    QCOMPARE(openPanel(), panel);
    QTRY_VERIFY(settled());
    QVERIFY(field(panel, "m_lineEditStartIp")->isVisible());
    QVERIFY(!field(panel, "m_lineEditIpAddress")->isVisible());
    // The devices report no IPv6 settings, so their gateways stay as they are.
    QVERIFY(!field(panel, "m_lineEditGateway")->isEnabled());
    field(panel, "m_lineEditStartIp")->setText(LoopbackSubnet::address(21));
    field(panel, "m_lineEditSubnetMask")->setText(QStringLiteral("255.0.0.0"));
    field(panel, "m_lineEditPort")->setText(QStringLiteral("18000"));
    field(panel, "m_lineEditHttpPort")->setText(QStringLiteral("18080"));
    field(panel, "m_lineEditAdminPassword")->setText(QStringLiteral("Activ12345"));
    m_tips.clear();
    emit panel->signalConfirmButtonClicked();
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("Network parameters modified: 2 succeeded.")),
             qPrintable(m_tips.first()));
    QTRY_VERIFY(settled());
    QVERIFY(!openPanel());
    QSet<QString> moved;
    QTRY_VERIFY_WITH_TIMEOUT((moved = {quarnText(page()->getDevice(rowOf("QP930001")).ipv4Address),
                                       quarnText(page()->getDevice(rowOf("QP930002")).ipv4Address)})
                                 == (QSet<QString>{LoopbackSubnet::address(21), LoopbackSubnet::address(22)}),
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getDevice(rowOf("QP930001")).port, 18000, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page()->getDevice(rowOf("QP930002")).port, 18000, 10000);
    QVERIFY(logsIn(LoopbackSubnet::address(21), "Activ12345"));
    QVERIFY(logsIn(LoopbackSubnet::address(22), "Activ12345"));
}

void TestMainwindowDiscoveryPanels::passwordResetByTypedKey()
{
    tickOnly({"QP930003"});
    emit page()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::ResetPassword);
    auto *panel = m_window->findChild<ResetPasswordDialog *>();
    QCOMPARE(openPanel(), panel);
    QTRY_VERIFY(settled());
    QCOMPARE(panel->deviceSerial(), QStringLiteral("QP930003"));
    const QString request = panel->keyRequestText();
    QVERIFY(request.startsWith(QLatin1String("QRNKEY-")));
    field<QRadioButton>(panel, "m_radioBtnManualInput")->setChecked(true);
    field(panel, "inputPathEdit")->setText(QString::fromStdString(devsim::resetKeyFor(kSecret, request.toStdString())));
    field(panel, "m_lineEditNewPassword")->setText(QStringLiteral("Reset12345"));
    field(panel, "m_lineEditConfirmPassword")->setText(QStringLiteral("Reset12345"));
    m_tips.clear();
    emit panel->signalConfirmButtonClicked();
    QVERIFY2(panel->lastResetSucceeded(), qPrintable(panel->lastResultText()));
    QCOMPARE(m_tips.size(), 1);
    QTRY_VERIFY(settled());
    QVERIFY(!openPanel());
    QVERIFY(logsIn(LoopbackSubnet::address(13), "Reset12345"));
    QVERIFY(!logsIn(LoopbackSubnet::address(13), kFirst));
}

void TestMainwindowDiscoveryPanels::restoreWithWrongCodeNamesTheReason()
{
    tickOnly({"QP930004"});
    emit page()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::ResetPassword);
    auto *panel = m_window->findChild<RestorePasswordDialog *>();
    QCOMPARE(openPanel(), panel);
    QTRY_VERIFY(settled());
    QCOMPARE(panel->deviceSerial(), QStringLiteral("QP930004"));
    field(panel, "m_lineEditSecurityCode")->setText(QStringLiteral("WRONG-CODE"));
    m_tips.clear();
    emit panel->signalConfirmButtonClicked();
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("Restore password failed.\nDevice deny.")),
             qPrintable(m_tips.first()));
    QTRY_VERIFY(settled());
    QVERIFY(!openPanel());
    QVERIFY(logsIn(LoopbackSubnet::address(4), kFirst));
}

// Ticks the search hides are named before a run that changes devices; declined, nothing opens.
void TestMainwindowDiscoveryPanels::hiddenTicksAreNamedBeforeARun()
{
    // Tall enough that all six rows show whole, wherever discovery placed the ticked ones: only the filter hides them.
    const QSize before = m_window->size();
    const QSize tall(1400, 1200);
    m_window->resize(tall);
    QuarnFuncView *view = page()->view();
    QTRY_VERIFY(view->viewport()->mapTo(m_window.get(), QPoint(0, view->viewport()->height())).y() <= tall.height());
    QTRY_VERIFY(view->viewport()->height() >= int(std::size(kFleet) + 1) * view->rowHeight(0));
    // One ticked device, hidden: named in the singular.
    tickOnly({"QP930004"});
    page()->toolBar()->setSearchText(QStringLiteral("QP930003"));
    QCOMPARE(page()->hiddenCheckedCount(), 1);
    m_tips.clear();
    m_answer = 0;
    page()->toolBar()->button(QuarnOperateType::ModifyNetwork)->click();
    m_answer = 1;
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("1 device is ticked, and it is out of sight. Go on with it?")),
             qPrintable(m_tips.first()));
    QVERIFY(!openPanel());
    page()->toolBar()->setSearchText(QString());

    tickOnly({"QP930003", "QP930004"});
    page()->toolBar()->setSearchText(QStringLiteral("QP930003"));
    QCOMPARE(page()->checkedCount(), 2);
    QCOMPARE(page()->hiddenCheckedCount(), 1);
    BaseConfigButon *modify = page()->toolBar()->button(QuarnOperateType::ModifyNetwork);
    QVERIFY(modify->isEnabled());

    m_tips.clear();
    m_answer = 0;
    modify->click();
    m_answer = 1;
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("2 devices are ticked, 1 of them out of sight. Go on with all 2?")),
             qPrintable(m_tips.first()));
    QVERIFY(!openPanel());
    QVERIFY(!m_window->isBusy());

    // Agreed: the panel opens for both devices.
    m_tips.clear();
    modify->click();
    QCOMPARE(m_tips.size(), 1);
    auto *panel = m_window->findChild<ModifyNetParamDialog *>();
    QCOMPARE(openPanel(), panel);
    QTRY_VERIFY(settled());
    QVERIFY(field(panel, "m_lineEditStartIp")->isVisible());
    m_window->onCancelButtonClicked();
    QTRY_VERIFY(settled() && !openPanel());

    // Every tick in sight: no question.
    page()->toolBar()->setSearchText(QString());
    QCOMPARE(page()->hiddenCheckedCount(), 0);
    m_tips.clear();
    modify->click();
    QVERIFY(m_tips.isEmpty());
    QCOMPARE(openPanel(), panel);
    m_window->onCancelButtonClicked();
    QTRY_VERIFY(settled() && !openPanel());
    m_window->resize(before);
}

void TestMainwindowDiscoveryPanels::cutAndCoveredTicksAreNamed_data()
{
    // The window's size, whether the error list is raised over the page, and how many of the six rows cannot be read.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("spread");
    QTest::addColumn<int>("named");
    QTest::newRow("1400x900: the sixth row cut by the table's edge") << QSize(1400, 900) << false << 1;
    QTest::newRow("1280x800: the fifth row cut by the table's edge") << QSize(1280, 800) << false << 2;
    QTest::newRow("1280x800: the raised list over the whole table") << QSize(1280, 800) << true << 6;
}

// Every device ticked, the rows shown whole above the table's edge and the raised error list are in sight; a row cut
// by either, and those under them, are named before a run, and each row counted in sight reads its address in the
// window.
void TestMainwindowDiscoveryPanels::cutAndCoveredTicksAreNamed()
{
    QFETCH(QSize, size);
    QFETCH(bool, spread);
    QFETCH(int, named);
    const QSize before = m_window->size();
    m_window->resize(size);
    QVERIFY(WindowControls::spreadErrorList(m_window.get(), spread));
    QuarnFuncView *view = page()->view();
    // The page laid out again at the window's size.
    QTRY_VERIFY(view->viewport()->mapTo(m_window.get(), QPoint(0, view->viewport()->height())).y() <= size.height());
    tickOnly({"QP930001", "QP930002", "QP930003", "QP930004", "QP930005", "QP930006"});
    const int edge = view->viewport()->mapFrom(m_window.get(), m_window->errorWidget()->pos()).y();
    int above = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QRect cell = view->visualRect(view->model()->index(row, QuarnFuncModel::CheckColumn));
        above += view->viewport()->rect().contains(cell) && cell.bottom() < edge ? 1 : 0;
    }
    QCOMPARE(int(std::size(kFleet)) - above, named);
    const QList<bool> readable = ReadableRows::of(
        view, QuarnFuncModel::IpColumn, m_window.get(),
        QStringLiteral("discovery-%1x%2").arg(size.width()).arg(size.height()));
    QCOMPARE(ReadableRows::inSightAndRead(
                 readable,
                 [view](int row) {
                     return TicksOutOfSight::count(view, {view->model()->index(row, QuarnFuncModel::CheckColumn)}) == 1;
                 }),
             above);
    QCOMPARE(page()->hiddenCheckedCount(), named);

    m_tips.clear();
    m_answer = 0;
    page()->toolBar()->button(QuarnOperateType::ModifyNetwork)->click();
    m_answer = 1;
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QStringLiteral("6 devices are ticked, %1 of them out of sight.").arg(named)),
             qPrintable(m_tips.first()));
    QVERIFY(!openPanel());
    QVERIFY(WindowControls::spreadErrorList(m_window.get(), false));
    m_window->resize(before);
}

// Activation of two devices, one of which refuses, from the tool bar's button and the panel's confirm: the run
// ends saying one succeeded and one failed, and the failure is the refusing device's row in the error list.
void TestMainwindowDiscoveryPanels::activationCountsTheRefusingDevice()
{
    tickOnly({"QP930005", kRefusing});
    auto *panel = openFromToolBar<ActiveDialog>(QuarnOperateType::Active);
    QVERIFY(panel);
    field(panel, "m_lineEditNewPassword")->setText(QStringLiteral("Activ12345"));
    field(panel, "m_lineEditConfirmPassword")->setText(QStringLiteral("Activ12345"));
    const int refusedBefore = errorRowsOf(LoopbackSubnet::address(6));
    m_tips.clear();
    QTest::mouseClick(panel->confirmButton(), Qt::LeftButton);
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String(
                 "Activation finished: 1 succeeded, 1 failed. The failures are listed in the error list.")),
             qPrintable(m_tips.first()));
    QCOMPARE(errorRowsOf(LoopbackSubnet::address(6)), refusedBefore + 1);
    QCOMPARE(errorRowsOf(LoopbackSubnet::address(5)), 0);
    QVERIFY(logsIn(LoopbackSubnet::address(5), "Activ12345"));
    QVERIFY(!logsIn(LoopbackSubnet::address(6), "Activ12345"));
    // The activated device goes on to its reset methods; cancelled, the panel slides out.
    QCOMPARE(openPanel(), panel);
    QCOMPARE(field<QStackedWidget>(panel, "stackedWidget")->currentIndex(), 1);
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(settled() && !openPanel());
    QVERIFY(!m_window->isBusy());
}

// A batch network change of the same two: the refusing device keeps its address and is the one failure named.
void TestMainwindowDiscoveryPanels::networkChangeCountsTheRefusingDevice()
{
    tickOnly({"QP930005", kRefusing});
    auto *panel = openFromToolBar<ModifyNetParamDialog>(QuarnOperateType::ModifyNetwork);
    QVERIFY(panel);
    QVERIFY(field(panel, "m_lineEditStartIp")->isVisible());
    field(panel, "m_lineEditStartIp")->setText(LoopbackSubnet::address(31));
    field(panel, "m_lineEditSubnetMask")->setText(QStringLiteral("255.0.0.0"));
    field(panel, "m_lineEditPort")->setText(QStringLiteral("18000"));
    field(panel, "m_lineEditHttpPort")->setText(QStringLiteral("18080"));
    field(panel, "m_lineEditAdminPassword")->setText(QStringLiteral("Activ12345"));
    const int refusedBefore = errorRowsOf(LoopbackSubnet::address(6));
    m_tips.clear();
    QTest::mouseClick(panel->confirmButton(), Qt::LeftButton);
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("Network parameters modified: 1 succeeded, 1 failed. The failures "
                                                   "are listed in the error list.")),
             qPrintable(m_tips.first()));
    QTRY_VERIFY(settled() && !openPanel());
    QCOMPARE(errorRowsOf(LoopbackSubnet::address(6)), refusedBefore + 1);
    QCOMPARE(errorRowsOf(LoopbackSubnet::address(5)), 0);
    // The device that took the change answers at one of the two new addresses; the refusing one stays.
    const QSet<QString> offered{LoopbackSubnet::address(31), LoopbackSubnet::address(32)};
    QTRY_VERIFY_WITH_TIMEOUT(offered.contains(quarnText(page()->getDevice(rowOf("QP930005")).ipv4Address)), 10000);
    QVERIFY(logsIn(quarnText(page()->getDevice(rowOf("QP930005")).ipv4Address), "Activ12345"));
    QCOMPARE(quarnText(page()->getDevice(rowOf(kRefusing)).ipv4Address), LoopbackSubnet::address(6));
}

QTEST_MAIN(TestMainwindowDiscoveryPanels)
#include "tst_mainwindow_discovery_panels.moc"
