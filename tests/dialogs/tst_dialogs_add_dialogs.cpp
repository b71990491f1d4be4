/*
 * Drives the two add dialogs and the two camera pickers as a user would: it clicks radio buttons,
 * presses Return and fills edits found by object name. A confirm runs the check of the chosen
 * page; when it passes, the dialog keeps the devices and emits signalImportDevice, and
 * getDeviceList reads the kept list. A refused confirm shows a tip, emits nothing and leaves the
 * last list in place. The pickers are also built on their own, to test the order and the fields of
 * the records they hand over.
 */
#include "DialogTestSupport.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/BaseWidget/AddIpcDialog/DeviceListWidget.h"
#include "ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.h"
#include "ui/BaseWidget/AddIpcDialog/IpcQuarnListModel.h"
#include "ui/BaseWidget/AddIpcDialog/QuarnListWidget.h"
#include "ui/Common/DeviceList/DeviceListView.h"

#include "kalui/CheckBox.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"
#include "kalui/RadioButton.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// Derives the texts from the name, so a compared value tells which record and which field it came
// from: name "A" gives user-A, pass-A and SN-A. pickerModelCells relies on the "pass-" prefix to
// find a password in a cell.
DeviceInfo candidate(const QString &ip, const QString &name)
{
    DeviceInfo device;
    device.ip = ip;
    device.port = 8000;
    device.deviceName = name;
    device.software = QStringLiteral("V5.0");
    device.serialNo = QStringLiteral("SN-") + name;
    device.userName = QStringLiteral("user-") + name;
    device.password = QStringLiteral("pass-") + name;
    return device;
}

// Only the address varies; port, user and password always hold valid values. An empty address
// therefore makes the address check the one that fails. Port 8123 and user "op" differ from the
// page's starting values, 8000 and admin, so a kept text can be told from a default one.
void fillSinglePage(QWidget *dialog, const QString &ip)
{
    auto *page = dialog->findChild<SingleIPWidget *>();
    edit(page, "editIP")->setText(ip);
    edit(page, "editPort")->setText(QStringLiteral("8123"));
    edit(page, "editUserName")->setText(QStringLiteral("op"));
    edit(page, "editPassword")->setText(QStringLiteral("pw"));
}

// Column 0 carries the check box. The state is set in the model without a mouse click, so the
// picker need not be on screen; the row must exist, as item() gives null for an empty place.
void tick(QStandardItemModel *model, int row)
{
    model->item(row, 0)->setCheckState(Qt::Checked);
}

// Keeps the order of the devices, so a comparison with its result tests the order as well as the
// addresses.
QStringList ips(const QVector<DeviceInfo> &devices)
{
    QStringList list;
    for (const DeviceInfo &device : devices)
        list << device.ip;
    return list;
}

// Gives null when the dialog has no button of that name, and the callers use the result unchecked:
// a renamed button ends the run with a crash instead of a failed comparison.
kalui::RadioButton *radio(QWidget *dialog, const char *name)
{
    return dialog->findChild<kalui::RadioButton *>(QLatin1String(name));
}

} // namespace

class TestDialogsAddDialogs : public QObject
{
    Q_OBJECT

private slots:
    void addDeviceOpensOnSinglePage();
    void addDeviceConfirmPaths();
    void addDeviceModes();
    void addDeviceFilePages();
    void addIpcPages();
    void addIpcConfirm();
    void managedPickerOrder();
    void discoveredPickerChecks_data();
    void discoveredPickerChecks();
    void discoveredPickerOrder();
    void pickerModelCells();
    void chineseTexts();
};

// Reopening starts on the single-address page, empties address and password, keeps port and user.
void TestDialogsAddDialogs::addDeviceOpensOnSinglePage()
{
    AddDeviceDialog dialog;
    dialog.resetAndShow();
    QCOMPARE(dialog.title(), QStringLiteral("Add to Device List"));
    fillSinglePage(&dialog, QStringLiteral("10.0.0.1"));
    // Leaves the single-address page before the dialog is hidden; without this step the return to
    // that page on reopening would prove nothing.
    radio(&dialog, "radioBatchImport")->click();
    QCOMPARE(dialog.mode(), int(AddDeviceDialog::CsvMode));
    // isHidden() asks whether the page itself was hidden, while isVisible() further down also
    // needs the dialog to be on screen.
    QVERIFY(dialog.findChild<SingleIPWidget *>()->isHidden());

    dialog.hide();
    dialog.resetAndShow();
    QCOMPARE(dialog.mode(), int(AddDeviceDialog::SingleIPMode));
    QVERIFY(radio(&dialog, "radioIP")->isChecked());
    auto *page = dialog.findChild<SingleIPWidget *>();
    QVERIFY(page->isVisible());
    QCOMPARE(edit(page, "editIP")->text(), QString());
    QCOMPARE(edit(page, "editPassword")->text(), QString());
    QCOMPARE(edit(page, "editPort")->text(), QStringLiteral("8123"));
    QCOMPARE(edit(page, "editUserName")->text(), QStringLiteral("op"));
    // The button exists in the dialog but is not shown on the page it opens with.
    QVERIFY(!radio(&dialog, "radioTessio")->isVisible());
}

// One spy counts through the whole test, so the numbers add up: 1 after Return, 2 after the
// button, and still 2 after the refused confirm.
void TestDialogsAddDialogs::addDeviceConfirmPaths()
{
    AddDeviceDialog dialog;
    dialog.resetAndShow();
    QSignalSpy imported(&dialog, &AddDeviceDialog::signalImportDevice);
    fillSinglePage(&dialog, QStringLiteral("10.0.0.1"));

    // Return in a field confirms like the button.
    QTest::keyClick(edit(dialog.findChild<SingleIPWidget *>(), "editIP"), Qt::Key_Return);
    QCOMPARE(imported.count(), 1);
    QVector<DeviceInfo> devices;
    dialog.getDeviceList(devices);
    QCOMPARE(ips(devices), QStringList{"10.0.0.1"});
    QCOMPARE(devices[0].port, 8123);

    fillSinglePage(&dialog, QStringLiteral("10.0.0.2"));
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    dialog.getDeviceList(devices);
    QCOMPARE(ips(devices), QStringList{"10.0.0.2"});

    // A failing check shows the page's tip, emits nothing and keeps the last list.
    fillSinglePage(&dialog, QString());
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    QCOMPARE(shownTips(&dialog), QStringList{"ipErrorFrame: The IP address cannot be empty."});
    dialog.getDeviceList(devices);
    QCOMPARE(ips(devices), QStringList{"10.0.0.2"});

    // Opening again hides the tip.
    dialog.hide();
    dialog.resetAndShow();
    QVERIFY(shownTips(&dialog).isEmpty());
}

// Walks one range from the port page to the records: 8000 to 8002 gives three devices, as both
// ends count. It then makes a tip appear and changes the mode to see what a page keeps and what it
// drops.
void TestDialogsAddDialogs::addDeviceModes()
{
    AddDeviceDialog dialog;
    dialog.resetAndShow();
    QSignalSpy imported(&dialog, &AddDeviceDialog::signalImportDevice);
    radio(&dialog, "radioPortSegment")->click();
    auto *ports = dialog.findChild<PortSegmentWidget *>();
    QVERIFY(ports->isVisible());
    edit(ports, "editIP")->setText(QStringLiteral("10.1.2.3"));
    edit(ports, "editStartPort")->setText(QStringLiteral("8000"));
    edit(ports, "editEndPort")->setText(QStringLiteral("8002"));
    edit(ports, "editPassword")->setText(QStringLiteral("pw"));
    // A single box on the page stands for the whole range: each of the three records must carry
    // the mark.
    ports->findChild<kalui::CheckBox *>(QStringLiteral("offlineAddCheckBox"))->setChecked(true);
    QTest::keyClick(edit(ports, "editEndPort"), Qt::Key_Return);
    QCOMPARE(imported.count(), 1);
    QVector<DeviceInfo> devices;
    dialog.getDeviceList(devices);
    QCOMPARE(devices.size(), 3);
    for (const DeviceInfo &device : devices)
        QVERIFY(device.offlineAdd);

    QString ip, user, password;
    int start = 0, end = 0;
    // Reads the range back as two numbers, apart from the list of records built from it.
    QVERIFY(dialog.getPortSegmentParameters(ip, start, end, user, password));
    QCOMPARE(start, 8000);
    QCOMPARE(end, 8002);

    // Entering a mode hides the tips of the page entered.
    edit(ports, "editIP")->clear();
    // With the address emptied, the confirm leaves exactly one tip on the page, which the change
    // to the IP range page and back must remove.
    dialog.confirmButton()->click();
    QCOMPARE(shownTips(ports).size(), 1);
    radio(&dialog, "radioIPSegment")->click();
    radio(&dialog, "radioPortSegment")->click();
    QVERIFY(shownTips(ports).isEmpty());
    // Only the tips go with a change of mode; the start port typed earlier is still there.
    QCOMPARE(edit(ports, "editStartPort")->text(), QStringLiteral("8000"));
}

// Return in the path box confirms; spreadsheet records are always added offline.
void TestDialogsAddDialogs::addDeviceFilePages()
{
    QTemporaryDir dir;
    // Created before the dialog, so that the message about the unreadable workbook further down is
    // recorded and can be asked for.
    ModalRecorder modal;
    AddDeviceDialog dialog;
    dialog.resetAndShow();
    QSignalSpy imported(&dialog, &AddDeviceDialog::signalImportDevice);

    radio(&dialog, "radioBatchImport")->click();
    auto *csv = dialog.findChild<CsvDeviceWidget *>();
    const QString csvPath = dir.filePath(QStringLiteral("devices.csv"));
    QVERIFY(csv->exportTemplateTo(csvPath));
    auto *csvBox = csv->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"));
    csvBox->setEditText(csvPath);
    QTest::keyClick(csvBox, Qt::Key_Return); // the box has the focus and hands keys to its line edit
    QCOMPARE(imported.count(), 1);
    QVector<DeviceInfo> devices;
    dialog.getDeviceList(devices);
    QCOMPARE(ips(devices), QStringList{"10.17.137.113"});
    // No offline box was ticked on the CSV page, so the record is not marked. The spreadsheet
    // record below is marked although no box was ticked for it either.
    QVERIFY(!devices[0].offlineAdd);

    radio(&dialog, "radioExcel")->click();
    QCOMPARE(dialog.mode(), int(AddDeviceDialog::ExcelMode));
    auto *excel = dialog.findChild<ExcelDeviceWidget *>();
    const QString xlsxPath = dir.filePath(QStringLiteral("devices.xlsx"));
    QVERIFY(excel->exportTemplateTo(xlsxPath));
    // The box is looked up from the page, not from the dialog: the CSV page has a box of the same
    // object name, and a search through the whole dialog could return that one.
    excel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(xlsxPath);
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    dialog.getDeviceList(devices);
    QCOMPARE(ips(devices), QStringList{"10.19.151.100"});
    QVERIFY(devices[0].offlineAdd);

    // A workbook that does not open is reported and changes nothing.
    excel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(csvPath);
    // The path now leads to the CSV file written above. It exists, so the path check passes and
    // the failure comes from opening it as a workbook.
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    QVERIFY(modal.showed(QStringLiteral("Failed to open the file.")));
    dialog.getDeviceList(devices);
    QCOMPARE(ips(devices), QStringList{"10.19.151.100"});

    // Reopening empties the file paths.
    dialog.hide();
    dialog.resetAndShow();
    // csvBox belongs to a page that was not in front when the dialog closed, so reopening must
    // empty more than the current page.
    QCOMPARE(csvBox->currentText(), QString());
}

// Tells two things apart for this dialog: a change of mode keeps the typed texts, while reset()
// empties them. The range page stays the same object throughout, so its pointer remains valid
// after the dialog is hidden and shown again.
void TestDialogsAddDialogs::addIpcPages()
{
    AddIpcDialog dialog;
    dialog.reset();
    dialog.resetAndShow();
    QCOMPARE(dialog.title(), QStringLiteral("Add IPC"));
    // The "OffLine add" boxes are hidden on every add page of this dialog.
    for (const kalui::CheckBox *box : dialog.findChildren<kalui::CheckBox *>())
        QVERIFY(box->isHidden());

    radio(&dialog, "radioIPSegment")->click();
    auto *range = dialog.findChild<IPSegmentWidget *>();
    edit(range, "editStartIP")->setText(QStringLiteral("10.1.2.3"));
    radio(&dialog, "radioPortSegment")->click();
    radio(&dialog, "radioIPSegment")->click();
    QCOMPARE(edit(range, "editStartIP")->text(), QStringLiteral("10.1.2.3"));

    // Puts the dialog on the CSV page before it closes, so that finding the single-address mode
    // afterwards is a real change.
    radio(&dialog, "radioBatchImport")->click();
    dialog.hide();
    dialog.reset();
    dialog.resetAndShow();
    QCOMPARE(dialog.mode(), int(AddIpcDialog::SingleIPMode));
    QVERIFY(radio(&dialog, "radioIP")->isChecked());
    QCOMPARE(edit(range, "editStartIP")->text(), QString());
}

// Confirms from four pages in turn with one dialog and one spy. The count rises to 1 with the
// single address and to 2 with the picked devices; the refused confirms in between and after leave
// it where it was.
void TestDialogsAddDialogs::addIpcConfirm()
{
    AddIpcDialog dialog;
    dialog.setDeviceList({candidate("10.0.0.3", "C"), candidate("10.0.0.2", "B"), candidate("10.0.0.1", "A")});
    dialog.reset();
    dialog.resetAndShow();
    QSignalSpy imported(&dialog, &AddIpcDialog::signalImportDevice);

    fillSinglePage(&dialog, QStringLiteral("10.0.0.9"));
    QTest::keyClick(edit(dialog.findChild<SingleIPWidget *>(), "editIP"), Qt::Key_Return);
    QCOMPARE(imported.count(), 1);
    QVector<DeviceInfo> cameras;
    // Starts at -1 so that the 0 checked below must have been written by getDeviceList.
    int count = -1;
    dialog.getDeviceList(cameras, count);
    QCOMPARE(count, 0);
    QCOMPARE(ips(cameras), QStringList{"10.0.0.9"});
    QVERIFY(!cameras[0].offlineAdd);

    radio(&dialog, "radioDeviceList")->click();
    QCOMPARE(dialog.mode(), int(AddIpcDialog::DeviceListMode));
    // Nothing is ticked yet, so the confirm is refused with a tip and the count stays at 1.
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 1);
    QCOMPARE(shownTips(&dialog), QStringList{"selectedErrorFrame: Please select a device at least."});

    auto *picker = dialog.findChild<DeviceListWidget *>();
    tick(picker->model(), 2);
    tick(picker->model(), 0);
    QVERIFY(shownTips(&dialog).isEmpty());
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    dialog.getDeviceList(cameras, count);
    QCOMPARE(ips(cameras), (QStringList{"10.0.0.1", "10.0.0.3"}));

    radio(&dialog, "radioquarn")->click();
    // This page was given no devices, so there is nothing to tick and the confirm is refused;
    // reset() then removes the tip.
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    dialog.reset();
    QVERIFY(shownTips(&dialog).isEmpty());

    // A CSV file the reader refuses shows its reason; the cameras of the last confirm are not handed over again.
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("open-quote.csv"));
    QFile file(csvPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Ip,Port,Admin,Password\n\"10.0.0.7,8000,admin,pw\n");
    // Closing writes out the buffered bytes; the dialog opens the same path on its own and must
    // find the whole file.
    file.close();
    radio(&dialog, "radioBatchImport")->click();
    auto *csv = dialog.findChild<CsvDeviceWidget *>();
    csv->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(csvPath);
    dialog.confirmButton()->click();
    QCOMPARE(imported.count(), 2);
    QCOMPARE(shownTips(&dialog), QStringList{"errorFrame: A quoted field of the file is not closed."});
    dialog.getDeviceList(cameras, count);
    QCOMPARE(ips(cameras), (QStringList{"10.0.0.1", "10.0.0.3"}));
}

// Candidates arrive last device-table row first; picked cameras come out in device-table order.
void TestDialogsAddDialogs::managedPickerOrder()
{
    DeviceListWidget picker;
    picker.setDeviceList({candidate("10.0.0.3", "C"), candidate("10.0.0.2", "B"), candidate("10.0.0.1", "A")});
    QCOMPARE(picker.model()->rowCount(), 3);
    QCOMPARE(picker.model()->item(0, IpcDeviceListModel::IpColumn)->text(), QStringLiteral("10.0.0.3"));
    QVERIFY(!picker.checkInput());
    tick(picker.model(), 2);
    tick(picker.model(), 0);
    QVERIFY(picker.checkInput());
    QVector<DeviceInfo> cameras;
    QVERIFY(picker.getDeviceList(cameras));
    QCOMPARE(ips(cameras), (QStringList{"10.0.0.1", "10.0.0.3"}));
    QCOMPARE(cameras[0].userName, QStringLiteral("user-A"));
    QCOMPARE(cameras[0].password, QStringLiteral("pass-A"));
    QCOMPARE(cameras[0].software, QStringLiteral("V5.0"));
    // Address, login and software version are handed over, but the name and serial number are left
    // empty although the candidate had both.
    QCOMPARE(cameras[0].deviceName, QString());
    QCOMPARE(cameras[0].serialNo, QString());

    // Refilling unticks everything; a row that does not exist gives the default record.
    picker.setDeviceList({candidate("10.0.0.4", "D")});
    // Row 2 and row 0 were ticked before the refill. The new list has one row, and no tick may
    // carry over to it.
    QVERIFY(!picker.checkInput());
    QCOMPARE(picker.model()->deviceAt(5).ip, QString());
    QCOMPARE(picker.model()->deviceAt(5).port, 8000);
}

// An empty tip means that the check must pass. The first row names no edit, since a missing tick
// is not the fault of any edit.
void TestDialogsAddDialogs::discoveredPickerChecks_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("errorEdit");
    QTest::newRow("nothing") << false << ""
                             << ""
                             << "selectedErrorFrame: Please select a device at least." << QString();
    QTest::newRow("user empty") << true << ""
                                << ""
                                << "usernameErrorFrame: User name cannot be empty."
                                << "usernameLineEdit";
    QTest::newRow("password empty") << true << "op"
                                    << ""
                                    << "pwdErrorFrame: Password cannot be empty."
                                    << "pswLineEdit";
    // Three blanks count as a user name: the check refuses only an empty text and does not trim.
    QTest::newRow("blank user passes") << true << "   "
                                       << "pw" << QString() << QString();
}

// The check goes from tick to user name to password and stops at the first fault. The row
// "nothing" has all three faults, yet only the tip about the tick may show.
void TestDialogsAddDialogs::discoveredPickerChecks()
{
    QFETCH(bool, ticked);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, tip);
    QFETCH(QString, errorEdit);
    QuarnListWidget picker;
    picker.show();
    picker.setDeviceList({candidate("10.0.1.1", "X")});
    if (ticked)
        tick(picker.model(), 0);
    edit(&picker, "usernameLineEdit")->setText(user);
    edit(&picker, "pswLineEdit")->setText(password);
    QCOMPARE(picker.checkInput(), tip.isEmpty());
    QCOMPARE(shownTips(&picker), tip.isEmpty() ? QStringList() : QStringList{tip});
    QCOMPARE(editsInError(&picker), errorEdit.isEmpty() ? QStringList() : QStringList{errorEdit});
    if (!errorEdit.isEmpty()) {
        // A click into the edit at fault must remove both the tip and the error look without
        // another check.
        QTest::mouseClick(edit(&picker, errorEdit.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(shownTips(&picker).isEmpty());
        QVERIFY(editsInError(&picker).isEmpty());
    }
}

// Discovered devices are listed in discovery order; picked cameras come out bottom row first.
void TestDialogsAddDialogs::discoveredPickerOrder()
{
    QuarnListWidget picker;
    picker.setDeviceList({candidate("10.0.1.1", "X"), candidate("10.0.1.2", "Y"), candidate("10.0.1.3", "Z")});
    // The ticks are set from the top row down and the cameras come out from the bottom row up, so
    // the order follows the rows and not the ticking.
    for (int row = 0; row < 3; ++row)
        tick(picker.model(), row);
    // One login is typed for all the picked cameras. It must replace the candidates' own values,
    // so user-X or pass-X in a result would be a fault.
    edit(&picker, "usernameLineEdit")->setText(QStringLiteral("cam"));
    edit(&picker, "pswLineEdit")->setText(QStringLiteral("secret"));
    QVERIFY(picker.checkInput());
    QVector<DeviceInfo> cameras;
    QVERIFY(picker.getDeviceList(cameras));
    QCOMPARE(ips(cameras), (QStringList{"10.0.1.3", "10.0.1.2", "10.0.1.1"}));
    for (const DeviceInfo &camera : cameras) {
        QCOMPARE(camera.userName, QStringLiteral("cam"));
        QCOMPARE(camera.password, QStringLiteral("secret"));
        QCOMPARE(camera.deviceName, QString());
        QCOMPARE(camera.serialNo, QString());
    }
    picker.clearInput();
    QCOMPARE(edit(&picker, "usernameLineEdit")->text(), QString());
    QCOMPARE(edit(&picker, "pswLineEdit")->text(), QString());
}

// Runs the same checks over both picker models and then the one difference between them: the cell
// of the managed model carries the password under a role, the discovered one has no value there.
void TestDialogsAddDialogs::pickerModelCells()
{
    IpcDeviceListModel managed;
    IpcQuarnListModel discovered;
    managed.setDeviceList({candidate("10.0.0.9", "A")});
    discovered.setDeviceList({candidate("10.0.0.9", "A")});
    for (QStandardItemModel *model :
         {static_cast<QStandardItemModel *>(&managed), static_cast<QStandardItemModel *>(&discovered)}) {
        QCOMPARE(model->columnCount(), 6);
        QCOMPARE(model->headerData(0, Qt::Horizontal, 386).toBool(), true);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("IP Address"));
        QCOMPARE(model->headerData(5, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));
        QVERIFY(model->item(0, 0)->isCheckable());
        for (int column = 0; column < 6; ++column) {
            QVERIFY(!model->item(0, column)->isEditable());
            // Credentials never appear as a shown text.
            QVERIFY(!model->item(0, column)->text().startsWith(QStringLiteral("pass-")));
        }
        QCOMPARE(model->item(0, 2)->data(Qt::UserRole).toString(), QStringLiteral("10.0.0.9"));
        QCOMPARE(model->item(0, 2)->data(3266).toString(), QStringLiteral("010.000.000.009"));
        QCOMPARE(model->item(0, 5)->data(3265).toInt(), 7);
        QCOMPARE(model->item(0, 3)->text(), QStringLiteral("8000"));
    }
    QCOMPARE(managed.item(0, 2)->data(3258).toString(), QStringLiteral("pass-A"));
    QVERIFY(!discovered.item(0, 2)->data(3258).isValid());

    DeviceListView view;
    QCOMPARE(view.objectName(), QStringLiteral("Batch_TableView"));
    QVERIFY(!view.showGrid());
}

// The Chinese translation reaches the texts of the code and of the forms.
void TestDialogsAddDialogs::chineseTexts()
{
    QTranslator translator;
    const QString folder = qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations");
    // The name is given without a suffix, as load() tries ".qm" by itself.
    QVERIFY(translator.load(QStringLiteral("CorvexPlugin_dialogs_zh_CN"), folder));
    // Installed before the dialog is built, because the texts of its form are set while it is
    // being constructed.
    QCoreApplication::installTranslator(&translator);
    AddDeviceDialog dialog;
    QCOMPARE(dialog.title(), QStringLiteral("添加到设备列表"));
    QCOMPARE(radio(&dialog, "radioIPSegment")->text(), QStringLiteral("IP段"));
    auto *page = dialog.findChild<SingleIPWidget *>();
    QVERIFY(!page->checkInput(QPoint(0, 0)));
    QCOMPARE(shownTips(page), QStringList{"ipErrorFrame: IP地址不能为空。"});
    page->resetTips();
    edit(page, "editIP")->setText(QStringLiteral("10.0.0.1"));
    // The address is now valid and the port has its starting value, so the emptied user name is
    // the first fault the check meets.
    edit(page, "editUserName")->clear();
    QVERIFY(!page->checkInput(QPoint(0, 0)));
    QCOMPARE(shownTips(page), QStringList{"usernameErrorFrame: 用户名不能为空。"});
    // The CSV reader's reasons are shown by the CSV page.
    QCOMPARE(QCoreApplication::translate("CorvexPlugin::CSVController", "A quoted field of the file is not closed."),
             QStringLiteral("文件中有引号字段未闭合。"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestDialogsAddDialogs)
#include "tst_dialogs_add_dialogs.moc"
