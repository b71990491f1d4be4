/*
 * Exercises the tool bar and its menus from outside, by driving them and then checking enabled
 * states and recorded signals. Most tests build their own widgets, feed a ticked-row count and a
 * category list into them, find buttons or entries by their texts, and compare the results through
 * QSignalSpy. The setup file loaded through the ConfigureManager singleton is shared by the whole
 * run, so a test that loads another translator value has to load 0 again afterwards. Expected
 * command codes are written as plain numbers, which makes a renumbered enum show up as a failure.
 */
#include "ToolbarTestSupport.h"

#include "TestProgramFolder.h"

#include "Configure/ConfigureManager.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/GeneralParaMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/MoreMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/NetworkProtocalMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/SystemConfigMenu.h"
#include "ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.h"

#include "kalui/SearchEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using namespace CorvexPlugin;

// The data columns carry this type through Qt's meta-type system. The macro specialises a template
// at global scope, so it has to stay outside the unnamed namespace below.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Reference list for the enabling checks: enabledButtons() walks it in this order, so expected
// lists must keep the same order to compare equal. Each text has to match a button's text exactly.
const QStringList kButtons{"Refresh", "Add",          "Delete",     "Check upgrade", "Upgrade",       "Upgrade report",
                           "Corvex",  "Device Check", "Export CSV", "Add IPC",       "System Config", "More"};

// Searches all descendants of the bar, not just its direct children, and returns the first whose
// whole text matches, so "Upgrade" does not find "Upgrade report". Returns nullptr when there is
// no match; the callers here dereference the result directly, so they may pass only texts that
// exist.
BaseConfigButon *button(CorvexToolBar &bar, const QString &text)
{
    for (BaseConfigButon *candidate : bar.findChildren<BaseConfigButon *>()) {
        if (candidate->buttonText() == text)
            return candidate;
    }
    return nullptr;
}

// The enabled buttons, in the tool bar's order.
QStringList enabledButtons(CorvexToolBar &bar)
{
    QStringList enabled;
    // Walking kButtons instead of the widget tree keeps the result independent of the order in
    // which the buttons were created.
    for (const QString &text : kButtons) {
        if (button(bar, text)->isEnabled())
            enabled << text;
    }
    return enabled;
}

// Takes the list by value, so kButtons itself stays untouched. Whole strings are compared and the
// order of the rest is kept: removing "Corvex" and "Add IPC" from the twelve names leaves ten,
// while removing "Upgrade" leaves "Check upgrade" and "Upgrade report" in place.
QStringList without(QStringList texts, const QStringList &removed)
{
    for (const QString &text : removed)
        texts.removeAll(text);
    return texts;
}

// Overwrites the same setup.xml each time and reloads the process-wide configuration from it.
// Widgets that depend on the translator value have to be constructed after this call.
bool writeSetup(const TestProgramFolder &folder, int translator)
{
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config><Translator><Value>"
        + QByteArray::number(translator) + "</Value></Translator></Config>\n";
    // The load is skipped when the write fails, so a true result means that both steps succeeded.
    return folder.writeFile(QStringLiteral("setup.xml"), xml)
        && ConfigureManager::instance()->load(folder.filePath(QStringLiteral("setup.xml")));
}

// Casts each number without a range check, which lets a data row pass a value such as -1 as an
// unknown category. An empty input gives an empty list.
QVector<DeviceCategory> categories(const QVector<int> &values)
{
    QVector<DeviceCategory> list;
    for (int value : values)
        list << static_cast<DeviceCategory>(value);
    return list;
}

} // namespace

// Qt Test runs the private slots on a single object, with initTestCase() first. A slot with a
// matching _data slot runs once for each of its rows, so such a test builds fresh widgets every
// time.
class TestToolbarBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enablingByTickedCount();
    void buttonsRaiseTheirCommands();
    void menuEntriesReachTheToolBar_data();
    void menuEntriesReachTheToolBar();
    void moreMenuFollowsCategories_data();
    void moreMenuFollowsCategories();
    void disabledEntryShowsItsToolTip();
    void countEntriesFollowTheTickedCount();
    void languageGates_data();
    void languageGates();
    void exportPopupAndTargetPath();
    void searchTextIsRelayed();
    void withdrawnCommandsStayDisabled();

private:
    // Lives as long as the test object, so initTestCase() and languageGates() rewrite the setup
    // file in one and the same folder.
    TestProgramFolder m_folder;
};

void TestToolbarBar::initTestCase()
{
    // QSignalSpy can only record arguments whose types the meta-type system knows, so both types
    // are registered before any test creates a spy.
    qRegisterMetaType<ToolBarOperateType>();
    qRegisterMetaType<QVector<DeviceCategory>>();
    // Every later test starts from translator 0, for which the menus carry no "GB Align" or
    // "GB28181 Config" entry.
    QVERIFY(writeSetup(m_folder, 0));
}

void TestToolbarBar::enablingByTickedCount()
{
    CorvexToolBar bar(nullptr);
    // Before any selection is reported, nine of the twelve buttons are enabled. This is a state of
    // its own and differs from the one after setSelectedRows(0, {}), which leaves just two.
    QCOMPARE(enabledButtons(bar), without(kButtons, {"Refresh", "Delete", "Check upgrade"}));
    QSignalSpy relayed(&bar, &CorvexToolBar::signalCurrentSelectedRowsChanged);

    bar.setAddIpcEnabled(true);
    // Zero rows switch "Add IPC" off even though it was enabled just before, which is why the flag
    // is set again ahead of the one-row case.
    bar.setSelectedRows(0, {});
    QCOMPARE(enabledButtons(bar), QStringList({"Add", "More"}));

    // One row: "Corvex" needs two devices; "Add IPC" keeps what the page set.
    bar.setAddIpcEnabled(true);
    bar.setSelectedRows(1, categories({0}));
    QCOMPARE(enabledButtons(bar), without(kButtons, {"Corvex"}));
    bar.setAddIpcEnabled(false);
    bar.setSelectedRows(1, categories({0}));
    QCOMPARE(enabledButtons(bar), without(kButtons, {"Corvex", "Add IPC"}));

    bar.setSelectedRows(2, categories({0, 102}));
    QCOMPARE(enabledButtons(bar), without(kButtons, {"Add IPC"}));
    bar.setAddIpcEnabled(true);
    // The count and the category list are separate inputs: seven rows may share one category, so
    // the list can be shorter than the count.
    bar.setSelectedRows(7, categories({0}));
    QCOMPARE(enabledButtons(bar), kButtons);

    // Emitted every time, also for an unchanged count, with the arguments unchanged.
    QCOMPARE(relayed.count(), 5);
    // Index 0 holds the call with zero rows, so indexes 1 and 2 are the two one-row calls and
    // index 3 is the call with two rows.
    QCOMPARE(relayed.at(1).at(0).toInt(), 1);
    QCOMPARE(relayed.at(2).at(0).toInt(), 1);
    QCOMPARE(relayed.at(3).at(1).value<QVector<DeviceCategory>>(), categories({0, 102}));
}

void TestToolbarBar::buttonsRaiseTheirCommands()
{
    CorvexToolBar bar(nullptr);
    bar.setAddIpcEnabled(true);
    // click() does nothing on a disabled button, so the bar first needs a state in which every
    // button is enabled: several rows, with "Add IPC" switched on beforehand.
    bar.setSelectedRows(3, categories({0}));
    QSignalSpy commands(&bar, &CorvexToolBar::signalOperateBtnClicked);
    // "Export CSV", "System Config" and "More" are left out: the first opens a popup, and the
    // menus are tested through their entries.
    const QVector<QPair<QString, int>> expected{{"Refresh", 0},       {"Add", 1},          {"Delete", 2},
                                                {"Check upgrade", 3}, {"Upgrade", 4},      {"Upgrade report", 5},
                                                {"Corvex", 6},        {"Device Check", 7}, {"Add IPC", 8}};
    for (const auto &entry : expected) {
        button(bar, entry.first)->click();
        QCOMPARE(commands.count(), 1);
        // takeFirst() empties the spy again, so the count of 1 in the next round proves that each
        // click raises exactly one command.
        QCOMPARE(commands.takeFirst().at(0).value<ToolBarOperateType>(), static_cast<ToolBarOperateType>(entry.second));
    }
    // Compares pointers: the object name and the visible text have to lead to the same button.
    QCOMPARE(bar.findChild<BaseConfigButon *>(QStringLiteral("ToolsBar_CorvexBtn")), button(bar, "Corvex"));
    // A direct call without a sender raises nothing.
    bar.onOperateBtnClicked();
    QCOMPARE(commands.count(), 0);
}

void TestToolbarBar::menuEntriesReachTheToolBar_data()
{
    // Picks the menu to search: true for the system config menu, false for the "More" menu.
    QTest::addColumn<bool>("system");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QVector<int>>("ticked");
    QTest::addColumn<int>("code");
    QTest::newRow("reboot") << true << QStringList{"Reboot"} << QVector<int>{0} << 10;
    QTest::newRow("restore") << true << QStringList{"Retore"} << QVector<int>{0} << 11;
    QTest::newRow("wiper on") << true << QStringList{"Wiper", "Open"} << QVector<int>{0} << 13;
    QTest::newRow("wiper off") << true << QStringList{"Wiper", "Close"} << QVector<int>{0} << 14;
    QTest::newRow("timing") << true << QStringList{"Timing"} << QVector<int>{0} << 15;
    QTest::newRow("bin file") << true << QStringList{"Bin File Config"} << QVector<int>{0} << 16;
    QTest::newRow("cert") << true << QStringList{"Download Cert"} << QVector<int>{0} << 17;
    // Paths with several parts go through sub-menus, and findEntry() goes one level deeper for
    // each part. The texts must equal the untranslated ones in the code, spelling included.
    QTest::newRow("osd left") << false << QStringList{"General Parameter Config", "OSD Alignment", "Left Align"}
                              << QVector<int>{0} << 18;
    QTest::newRow("osd right") << false << QStringList{"General Parameter Config", "OSD Alignment", "Right Align"}
                               << QVector<int>{0} << 19;
    QTest::newRow("osd input") << false << QStringList{"General Parameter Config", "OSD Input"} << QVector<int>{0}
                               << 21;
    QTest::newRow("video") << false << QStringList{"General Parameter Config", "video param"} << QVector<int>{0} << 22;
    QTest::newRow("plates") << false << QStringList{"General Parameter Config", "traffic Plate List"} << QVector<int>{0}
                            << 23;
    QTest::newRow("upnp on") << false << QStringList{"Network Protocal Config", "Upnp", "Open"} << QVector<int>{0}
                             << 24;
    QTest::newRow("upnp off") << false << QStringList{"Network Protocal Config", "Upnp", "Close"} << QVector<int>{0}
                              << 25;
    QTest::newRow("cgi") << false << QStringList{"Network Protocal Config", "CGI"} << QVector<int>{0} << 26;
    QTest::newRow("onvif") << false << QStringList{"Network Protocal Config", "onvif"} << QVector<int>{0} << 27;
    QTest::newRow("ordal") << false << QStringList{"Network Protocal Config", "ORDAL Config"} << QVector<int>{0} << 28;
    QTest::newRow("parlo") << false << QStringList{"Network Protocal Config", "parlo"} << QVector<int>{0} << 31;
    // The same entry raises different codes depending on the ticked categories: {0, 102} gives 33,
    // while {14, 16, 0} in the next row gives 34.
    QTest::newRow("acs") << false << QStringList{"DeviceParametersSettings"} << QVector<int>{0, 102} << 33;
    QTest::newRow("intercom") << false << QStringList{"DeviceParametersSettings"} << QVector<int>{14, 16, 0} << 34;
    QTest::newRow("app") << false << QStringList{"APPIssuedPYECIeQYMO"} << QVector<int>{15} << 35;
}

void TestToolbarBar::menuEntriesReachTheToolBar()
{
    QFETCH(bool, system);
    QFETCH(QStringList, path);
    QFETCH(QVector<int>, ticked);
    QFETCH(int, code);
    CorvexToolBar bar(nullptr);
    // The selection is applied before the entry is looked up and triggered, because it decides
    // both whether the entry is enabled and which code "DeviceParametersSettings" raises.
    bar.setSelectedRows(ticked.size(), categories(ticked));
    QSignalSpy commands(&bar, &CorvexToolBar::signalOperateBtnClicked);
    QMenu *menu = system ? static_cast<QMenu *>(bar.systemConfigMenu()) : static_cast<QMenu *>(bar.moreMenu());
    QAction *entry = findEntry(menu, path);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    entry->trigger();
    // Exactly one signal must arrive at the bar, so an entry connected twice on its way there
    // would fail here.
    QCOMPARE(commands.count(), 1);
    QCOMPARE(int(commands.at(0).at(0).value<ToolBarOperateType>()), code);
}

void TestToolbarBar::moreMenuFollowsCategories_data()
{
    QTest::addColumn<QVector<int>>("ticked");
    // Mode 0 goes with a disabled "DeviceParametersSettings" entry, modes 1 and 2 with an enabled
    // one.
    QTest::addColumn<int>("mode");
    // Enabled states of "General Parameter Config", "Network Protocal Config", "DeviceParametersSettings" and
    // the app download entry.
    QTest::addColumn<QVector<bool>>("enabled");
    QTest::newRow("none") << QVector<int>{} << 0 << QVector<bool>{false, false, false, false};
    QTest::newRow("encoding") << QVector<int>{0} << 0 << QVector<bool>{true, true, false, false};
    // Category 0 does not spoil the mode: with 102 it still gives 1, and with 14 and 16 it still
    // gives 2.
    QTest::newRow("encoding and access") << QVector<int>{0, 102} << 1 << QVector<bool>{true, true, true, false};
    QTest::newRow("stations and encoding") << QVector<int>{14, 16, 0} << 2 << QVector<bool>{true, true, true, true};
    QTest::newRow("door station") << QVector<int>{15} << 2 << QVector<bool>{false, true, true, true};
    // Mixing 102 with 16 falls back to mode 0, yet the app download entry stays enabled, because
    // one ticked 16 is enough for it. The three rows below pair 102 with values that enable
    // neither entry.
    QTest::newRow("access and indoor") << QVector<int>{102, 16} << 0 << QVector<bool>{false, true, false, true};
    QTest::newRow("access and panel") << QVector<int>{102, 101} << 0 << QVector<bool>{false, true, false, false};
    QTest::newRow("access and radar") << QVector<int>{102, 106} << 0 << QVector<bool>{false, true, false, false};
    QTest::newRow("access and unknown") << QVector<int>{102, -1} << 0 << QVector<bool>{false, true, false, false};
}

void TestToolbarBar::moreMenuFollowsCategories()
{
    QFETCH(QVector<int>, ticked);
    QFETCH(int, mode);
    QFETCH(QVector<bool>, enabled);
    MoreMenu menu(nullptr);
    QSignalSpy commands(&menu, &MoreMenu::signalOperateTriggerd);
    // Emitting the menu's own signal feeds it a selection directly, so this test needs no tool
    // bar.
    emit menu.signalCurrentSelectedRowsChanged(ticked.size(), categories(ticked));
    QCOMPARE(menu.devParamMode(), mode);
    // The static function has to reach the same mode from the list alone, without any menu state.
    QCOMPARE(MoreMenu::devParamModeFor(categories(ticked)), mode);
    const QStringList entries{"General Parameter Config", "Network Protocal Config", "DeviceParametersSettings",
                              "APPIssuedPYECIeQYMO"};
    for (int i = 0; i < entries.size(); ++i)
        QVERIFY2(findEntry(&menu, {entries.at(i)})->isEnabled() == enabled.at(i), qPrintable(entries.at(i)));
    // Both tool tips are checked for every row, so they have to be present whether the entry is
    // enabled or not.
    QCOMPARE(findEntry(&menu, {"DeviceParametersSettings"})->toolTip(), QStringLiteral("SelectSameDevice"));
    QCOMPARE(findEntry(&menu, {"APPIssuedPYECIeQYMO"})->toolTip(), QStringLiteral("This Functio just for Indoor"));
    // In mode 0 the entry raises nothing even when triggered directly.
    menu.onDevParamConfig();
    QCOMPARE(commands.count(), mode == 0 ? 0 : 1);
}

void TestToolbarBar::disabledEntryShowsItsToolTip()
{
    MoreMenu menu(nullptr);
    // A lone category 0 gives mode 0, which disables the entry whose tool tip is wanted.
    emit menu.signalCurrentSelectedRowsChanged(1, categories({0}));
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction *entry = findEntry(&menu, {"DeviceParametersSettings"});
    QVERIFY(!entry->isEnabled());
    // The popup has to be on screen by now, since the entry's rectangle comes from the menu's
    // laid-out geometry.
    const QPoint inside = menu.actionGeometry(entry).center();
    // A tool tip request needs the same point twice: in menu coordinates to find the entry, and in
    // global coordinates to place the tip.
    QHelpEvent help(QEvent::ToolTip, inside, menu.mapToGlobal(inside));
    QVERIFY(QCoreApplication::sendEvent(&menu, &help));
    QVERIFY(help.isAccepted());
    // Retries until the text matches or the timeout expires, so the tip need not be up as soon as
    // the event returns.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("SelectSameDevice"));
    menu.hide();
}

void TestToolbarBar::countEntriesFollowTheTickedCount()
{
    CorvexToolBar bar(nullptr);
    QMenu *more = bar.moreMenu();
    bar.setSelectedRows(0, {});
    // These entries depend on the number of ticked rows: all are disabled at zero and enabled at
    // two. The first and the fourth are sub-menus, checked through the action that opens them.
    const QList<QStringList> countEntries{{"General Parameter Config", "OSD Alignment"},
                                          {"General Parameter Config", "video param"},
                                          {"General Parameter Config", "traffic Plate List"},
                                          {"Network Protocal Config", "Upnp"},
                                          {"Network Protocal Config", "CGI"},
                                          {"Network Protocal Config", "onvif"},
                                          {"Network Protocal Config", "ORDAL Config"}};
    for (const QStringList &path : countEntries)
        QVERIFY2(!findEntry(more, path)->isEnabled(), qPrintable(path.join('/')));
    // Always enabled inside their sub-menus; the sub-menus themselves are closed off.
    QVERIFY(findEntry(more, {"General Parameter Config", "OSD Input"})->isEnabled());
    // isEnabled() reports the entry's own state here, so it can be true although the sub-menu
    // above it is disabled.
    QVERIFY(findEntry(more, {"Network Protocal Config", "parlo"})->isEnabled());
    QVERIFY(findEntry(more, {"General Parameter Config", "OSD Alignment", "Left Align"})->isEnabled());
    bar.setSelectedRows(2, categories({0}));
    for (const QStringList &path : countEntries)
        QVERIFY2(findEntry(more, path)->isEnabled(), qPrintable(path.join('/')));
    for (QAction *entry : bar.systemConfigMenu()->actions())
        QVERIFY(entry->isEnabled());
}

void TestToolbarBar::languageGates_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<QStringList>("alignEntries");
    QTest::addColumn<QStringList>("networkEntries");
    QTest::newRow("english") << 0 << QStringList{"Left Align", "Right Align"}
                             << QStringList{"Upnp", "CGI", "onvif", "ORDAL Config", "parlo"};
    // Only value 1 adds the two GB entries. Their position counts too, because whole lists are
    // compared: "GB28181 Config" comes before "parlo", not at the end.
    QTest::newRow("chinese") << 1 << QStringList{"Left Align", "Right Align", "GB Align"}
                             << QStringList{"Upnp", "CGI", "onvif", "ORDAL Config", "GB28181 Config", "parlo"};
    // An unlisted value such as 2 has to give the same entries as 0.
    QTest::newRow("other value") << 2 << QStringList{"Left Align", "Right Align"}
                                 << QStringList{"Upnp", "CGI", "onvif", "ORDAL Config", "parlo"};
}

void TestToolbarBar::languageGates()
{
    QFETCH(int, translator);
    QFETCH(QStringList, alignEntries);
    QFETCH(QStringList, networkEntries);
    // Has to come before the menus are constructed, so that they are built with this row's
    // translator value.
    QVERIFY(writeSetup(m_folder, translator));
    OSDAlignMenu align(nullptr);
    NetworkProtocalMenu network(nullptr);
    QCOMPARE(entryTexts(&align), alignEntries);
    QCOMPARE(entryTexts(&network), networkEntries);
    // The GB entries exist just for value 1, so findEntry() would return nullptr for the other
    // rows.
    if (translator == 1) {
        QSignalSpy commands(&align, &OSDAlignMenu::signalOperateTriggerd);
        findEntry(&align, {"GB Align"})->trigger();
        QCOMPARE(int(commands.at(0).at(0).value<ToolBarOperateType>()), 20);
        QSignalSpy networkCommands(&network, &NetworkProtocalMenu::signalOperateTriggerd);
        findEntry(&network, {"GB28181 Config"})->trigger();
        QCOMPARE(int(networkCommands.at(0).at(0).value<ToolBarOperateType>()), 30);
    }
    // Puts the shared configuration back to 0 for the tests that run after this one.
    QVERIFY(writeSetup(m_folder, 0));
}

void TestToolbarBar::exportPopupAndTargetPath()
{
    QWidget window;
    window.resize(1400, 200);
    // Owned by the window through its parent, so it is destroyed together with it and needs no
    // delete.
    auto *bar = new CorvexToolBar(&window);
    bar->resize(1400, 60);
    window.show();
    // The popup's position is compared with global coordinates, so the window has to be on screen
    // before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bar->setSelectedRows(1, categories({0}));
    BaseConfigButon *exportButton = button(*bar, "Export CSV");
    ExportCsvWidget *popup = bar->exportCsvWidget();
    QVERIFY(popup && !popup->isVisible());
    // The second round clicks while the popup is already open: it has to stay visible and the
    // button checked, not toggle shut.
    for (int round = 0; round < 2; ++round) {
        exportButton->click();
        QVERIFY(popup->isVisible());
        QVERIFY(exportButton->isChecked());
        const QPoint corner = exportButton->mapToGlobal(QPoint(0, 0));
        // The popup sits 8 pixels left of the button's left edge and 4 above its bottom edge. With
        // the button's corner at (100, 20) and a height of 40, that is (92, 56).
        QCOMPARE(popup->pos(), QPoint(corner.x() - 8, corner.y() + exportButton->height() - 4));
    }

    QTemporaryDir target;
    QSignalSpy confirmed(bar, &CorvexToolBar::signalExportCsvConfirmButtonClicked);
    // The input fields are found by object name, so renaming one makes findChild() return nullptr
    // here. The path field is a combo box despite its name.
    popup->findChild<QLineEdit *>(QStringLiteral("m_lineEditFilename"))->setText(QStringLiteral("devices"));
    popup->findChild<QComboBox *>(QStringLiteral("m_lineEditFilepath"))->setEditText(target.path());
    popup->onConfirm();
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(!popup->isVisible());
    // The folder and the name are joined with one separator whether or not the folder ends in one.
    QCOMPARE(bar->exportCsvFilePath(), target.path() + QStringLiteral("/devices.csv"));
    // No second confirmation follows: the path is put together from the fields' current contents
    // on every call.
    popup->findChild<QComboBox *>(QStringLiteral("m_lineEditFilepath"))->setEditText(target.path() + '/');
    QCOMPARE(bar->exportCsvFilePath(), target.path() + QStringLiteral("/devices.csv"));
    popup->findChild<QLineEdit *>(QStringLiteral("m_lineEditFilename"))->clear();
    // An empty name is not replaced by a default; just the extension remains after the separator.
    QCOMPARE(bar->exportCsvFilePath(), target.path() + QStringLiteral("/.csv"));
}

void TestToolbarBar::searchTextIsRelayed()
{
    CorvexToolBar bar(nullptr);
    auto *search = bar.findChild<kalui::SearchEdit *>(QStringLiteral("searchLineEdit"));
    QCOMPARE(search->lineEdit()->placeholderText(), QStringLiteral("Filter"));
    // With no text typed yet, the search button starts out disabled.
    QVERIFY(!search->searchButton()->isEnabled());
    QSignalSpy texts(&bar, &CorvexToolBar::signalSearchTextChanged);
    QTest::keyClicks(search->lineEdit(), QStringLiteral("ab"));
    search->lineEdit()->clear();
    // Each change of text is relayed separately: typing "ab" gives "a" and then "ab", and clearing
    // gives an empty string, three signals in all.
    QCOMPARE(texts.count(), 3);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("a"));
    QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral("ab"));
    QCOMPARE(texts.at(2).at(0).toString(), QString());
}

// Supplies main() with the application object that the widgets need. The class is declared in a
// .cpp file with Q_OBJECT, so the generated .moc has to be included at the end.
QTEST_MAIN(TestToolbarBar)
// A withdrawn command stays off whatever the ticked rows enable, its sub-menu too once all its entries are
// withdrawn, and comes back when offered again.
void TestToolbarBar::withdrawnCommandsStayDisabled()
{
    CorvexToolBar bar(nullptr);
    // Commands are withdrawn before any selection arrives, so the later setSelectedRows() call has
    // to respect them. All three alignment codes are listed, although the menu built for
    // translator 0 has no "GB Align" entry.
    for (ToolBarOperateType code : {Upgrade, OsdAlignLeft, OsdAlignRight, OsdAlignGB, UpnpOpen, UpnpClose})
        bar.setCommandAvailable(code, false);
    bar.setSelectedRows(3, categories({0}));
    QMenu *more = bar.moreMenu();
    // "Add IPC" is missing for another reason: it was never switched on through
    // setAddIpcEnabled(), and reporting a selection then turns it off.
    QCOMPARE(enabledButtons(bar), without(kButtons, {"Upgrade", "Add IPC"}));
    QVERIFY(!findEntry(more, {"General Parameter Config", "OSD Alignment"})->isEnabled());
    QVERIFY(!findEntry(more, {"Network Protocal Config", "Upnp"})->isEnabled());
    // A sibling in the same parent menu stays enabled, so withdrawing the alignment codes closes
    // just their own sub-menu.
    QVERIFY(findEntry(more, {"General Parameter Config", "video param"})->isEnabled());
    QSignalSpy commands(&bar, &CorvexToolBar::signalOperateBtnClicked);
    button(bar, "Upgrade")->click();
    QCOMPARE(commands.count(), 0);

    bar.setCommandAvailable(Upgrade, true);
    // One of the two Upnp commands is enough to reopen the sub-menu. Both calls take effect at
    // once, using the three rows reported earlier, without another setSelectedRows().
    bar.setCommandAvailable(UpnpClose, true);
    QVERIFY(button(bar, "Upgrade")->isEnabled());
    QVERIFY(findEntry(more, {"Network Protocal Config", "Upnp"})->isEnabled());
    // Offering a command again does not override the selection rule: with zero rows "Upgrade" is
    // disabled as usual.
    bar.setSelectedRows(0, {});
    QVERIFY(!button(bar, "Upgrade")->isEnabled());
}

#include "tst_toolbar_bar.moc"
