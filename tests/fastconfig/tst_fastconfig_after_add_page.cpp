// The wizard's after-add page: the tabs exclude the upgrade from the other functions, the ticked forms are checked
// in column order, and the page writes back exactly what it is given.
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"

#include "TestProgramFolder.h"

#include "kalui/MultiStateLineEdit.h"
#include "kalui/PathComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace CorvexPlugin;
using Page = FastConfigAterAddDialog;

namespace {

// Drives the page through its real widgets and compares the outcome with the settings structure.
// The helpers find inner widgets by object name, so a widget renamed in the page must be renamed
// here too, and they read tab states back as whole lists. Each test builds its own page, ticks or
// clicks tabs, then asks for validation or moves settings in or out. Ticking a tab (the function
// is wanted) and selecting it (its form is shown) are separate states, and the tests rely on
// keeping them apart.
template <typename T>
T *child(const QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// The press goes to the label inside the tab button, away from its check box, so the tab is
// selected without being ticked. No release follows, so the tab has to react to the press alone.
void clickTab(Page &page, int tab)
{
    QTest::mousePress(page.tabButton(tab)->findChild<QLabel *>(QStringLiteral("textLabel")), Qt::LeftButton);
}

// The stack index is compared directly with the `Page` tab constants, so the stacked forms must
// stay in the same order as the tabs.
int shownPage(const Page &page)
{
    return child<QStackedWidget>(&page, "stackedWidget")->currentIndex();
}

// Returns a list rather than one index, so comparing it with a single tab also proves that the
// previously selected tab was released.
QList<int> selectedTabs(const Page &page)
{
    QList<int> tabs;
    for (int tab = 0; tab < Page::TabCount; ++tab) {
        if (page.tabButton(tab)->isSelected())
            tabs << tab;
    }
    return tabs;
}

// The result is in ascending tab order, so an expected list with several tabs has to be written in
// that order as well.
QList<int> tabsWithTip(const Page &page)
{
    QList<int> tabs;
    for (int tab = 0; tab < Page::TabCount; ++tab) {
        if (page.tabButton(tab)->isTipVisible())
            tabs << tab;
    }
    return tabs;
}

// Fills the device-API form with a request that passes its check.
void fillOrdal(Page &page)
{
    child<QPlainTextEdit>(&page, "xmlTextEdit")->setPlainText(QStringLiteral("<UPnP><enabled>true</enabled></UPnP>"));
    // Method and path share one field, separated by a space. The collecting test expects this same
    // text back unchanged in `requestLine`.
    child<QLineEdit>(&page, "urlLineEdit")->setText(QStringLiteral("PUT /ORDAL/System/Network/UPnP"));
}

} // namespace

// Qt Test runs the private slots one by one in the order they are declared. No slot needs widget
// state from an earlier one, so they can also be run singly.
class TestFastconfigAfterAddPage : public QObject
{
    Q_OBJECT

private:
    // Shared by all slots, but only the refill test writes into it, to give the video form a real
    // file to read.
    TestProgramFolder m_folder;

private slots:
    void newPage();
    void upgradeExcludesTheOthers();
    void tickingDoesNotShow();
    void nextShowsFirstFailingForm();
    void leavingMarksAnUnfinishedForm();
    void rebootOptionFollowsRestore();
    void collectsTickedPartsOnly();
    void refillThenCollectGivesTheSame();
    void focusChainFollowsThePage();
};

// The upgrade form is shown on a new page although nothing is ticked, so code must not take the
// selected tab for an enabled function.
void TestFastconfigAfterAddPage::newPage()
{
    Page page;
    QCOMPARE(shownPage(page), int(Page::UpgradeTab));
    QCOMPARE(selectedTabs(page), QList<int>{Page::UpgradeTab});
    for (int tab = 0; tab < Page::TabCount; ++tab) {
        QVERIFY(!page.tabButton(tab)->isChecked());
        QVERIFY(page.tabButton(tab)->checkBox()->isEnabled());
    }
    // Looking the names up as plain `QWidget` lets one loop cover both radio buttons and embedded
    // forms. The name is passed as the failure message, since the line number alone would not tell
    // which one failed.
    for (const char *name :
         {"wiperOpenRadioButton", "wiperCloseRadioButton", "upnpOpenRadioButton", "upnpCloseRadioButton",
          "AddDeviceSet_CGIWidget", "AddDeviceSet_RestoreDefaultDlg", "AddDeviceSet_ExcelConfigWidget"})
        QVERIFY2(!child<QWidget>(&page, name)->isEnabled(), name);
    // Closed is the starting choice of both pairs. A user who ticks the tab and touches nothing
    // else therefore asks for the function to be switched off.
    QVERIFY(child<QRadioButton>(&page, "wiperCloseRadioButton")->isChecked());
    QVERIFY(child<QRadioButton>(&page, "upnpCloseRadioButton")->isChecked());
    // The embedded forms are parts of the page, never windows of their own.
    for (const char *name :
         {"AddDeviceSet_CGIWidget", "AddDeviceSet_RestoreDefaultDlg", "AddDeviceSet_ExcelConfigWidget"})
        QVERIFY2(!child<QWidget>(&page, name)->isWindow(), name);

    // Collecting from a new page clears every flag and nothing else.
    FastConfigAfterAddSettings settings;
    // The flags start as true and the values below differ from the defaults, so both a flag left
    // untouched and a part overwritten with a fresh default would show up.
    settings.upgrade.enabled = settings.restore.enabled = settings.wiper.enabled = settings.upnp.enabled = true;
    settings.restore.restoreType = 2;
    settings.wiper.open = true;
    settings.ordalRequest.body = QStringLiteral("<a/>");
    page.getAfterAddSettings(settings);
    QVERIFY(!settings.upgrade.enabled && !settings.restore.enabled && !settings.wiper.enabled
            && !settings.upnp.enabled);
    QCOMPARE(settings.restore.restoreType, 2);
    QCOMPARE(settings.wiper.open, true);
    QCOMPARE(settings.ordalRequest.body, QStringLiteral("<a/>"));
}

// The loops run from `RestoreTab` up to `TabCount`, so the upgrade has to stay ahead of
// `RestoreTab` in the enum. A new tab placed before it would not be covered here.
void TestFastconfigAfterAddPage::upgradeExcludesTheOthers()
{
    Page page;
    page.tabButton(Page::UpgradeTab)->setChecked(true);
    for (int tab = Page::RestoreTab; tab < Page::TabCount; ++tab)
        QVERIFY(!page.tabButton(tab)->checkBox()->isEnabled());
    page.tabButton(Page::UpgradeTab)->setChecked(false);
    for (int tab = Page::RestoreTab; tab < Page::TabCount; ++tab)
        QVERIFY(page.tabButton(tab)->checkBox()->isEnabled());

    // Any other tab locks the upgrade until the last of them is unticked.
    page.tabButton(Page::WiperTab)->setChecked(true);
    page.tabButton(Page::CgiTab)->setChecked(true);
    QVERIFY(!page.tabButton(Page::UpgradeTab)->checkBox()->isEnabled());
    QVERIFY(child<QWidget>(&page, "wiperOpenRadioButton")->isEnabled());
    QVERIFY(child<QWidget>(&page, "AddDeviceSet_CGIWidget")->isEnabled());
    // The upgrade's check box is disabled at this point and cannot take the focus, so the chain
    // has to begin at the next tab that can.
    QCOMPARE(page.firstFocusWidget(), static_cast<QWidget *>(page.tabButton(Page::RestoreTab)->checkBox()));
    // The CGI tab is still ticked, which catches a page that frees the upgrade on the first untick
    // instead of looking at what remains. The wiper's own radio buttons follow their tab at once.
    page.tabButton(Page::WiperTab)->setChecked(false);
    QVERIFY(!page.tabButton(Page::UpgradeTab)->checkBox()->isEnabled());
    QVERIFY(!child<QWidget>(&page, "wiperOpenRadioButton")->isEnabled());
    page.tabButton(Page::CgiTab)->setChecked(false);
    QVERIFY(page.tabButton(Page::UpgradeTab)->checkBox()->isEnabled());
    QCOMPARE(page.firstFocusWidget(), static_cast<QWidget *>(page.tabButton(Page::UpgradeTab)->checkBox()));
}

// A click on the check box and a press on the label land in the same tab button but must do
// different things: the first changes only the tick, the second only the shown form.
void TestFastconfigAfterAddPage::tickingDoesNotShow()
{
    Page page;
    page.show();
    QTest::mouseClick(page.tabButton(Page::UpnpTab)->checkBox(), Qt::LeftButton);
    QVERIFY(page.tabButton(Page::UpnpTab)->isChecked());
    QCOMPARE(shownPage(page), int(Page::UpgradeTab));
    clickTab(page, Page::UpnpTab);
    QCOMPARE(shownPage(page), int(Page::UpnpTab));
    QCOMPARE(selectedTabs(page), QList<int>{Page::UpnpTab});
    QCOMPARE(page.currentTab(), int(Page::UpnpTab));
}

// `isInputValid` does more than answer: it marks the failing forms and switches the page to the
// first of them. Calling it can therefore change which tab the user sees.
void TestFastconfigAfterAddPage::nextShowsFirstFailingForm()
{
    Page page;
    page.show();
    // Nothing ticked, or only functions without a form check: valid, and the page stays.
    QVERIFY(page.isInputValid());
    for (int tab : {Page::RestoreTab, Page::WiperTab, Page::CgiTab, Page::UpnpTab})
        page.tabButton(tab)->setChecked(true);
    QVERIFY(page.isInputValid());
    QCOMPARE(shownPage(page), int(Page::UpgradeTab));

    // The video form without a file and the ONVIF form adding a user without a name both fail.
    page.tabButton(Page::VideoTab)->setChecked(true);
    page.tabButton(Page::OnvifTab)->setChecked(true);
    // Without this tick the ONVIF form would pass, as it does in the collecting test, and only the
    // video form would fail.
    child<QCheckBox>(&page, "addUserCheckBox")->setChecked(true);
    QVERIFY(!page.isInputValid());
    // Both tips prove that the check goes on after the first failure, while the page shown is the
    // lower of the two tabs.
    QCOMPARE(tabsWithTip(page), (QList<int>{Page::VideoTab, Page::OnvifTab}));
    QCOMPARE(shownPage(page), int(Page::VideoTab));
    QCOMPARE(selectedTabs(page), QList<int>{Page::VideoTab});
    clickTab(page, Page::CgiTab);
    QCOMPARE(selectedTabs(page), QList<int>{Page::CgiTab});

    // Unticking a tab hides its own mark only.
    page.tabButton(Page::OnvifTab)->setChecked(false);
    QCOMPARE(tabsWithTip(page), QList<int>{Page::VideoTab});
    // The restore tab never had a mark, so unticking it must leave the video mark alone.
    page.tabButton(Page::RestoreTab)->setChecked(false);
    QCOMPARE(tabsWithTip(page), QList<int>{Page::VideoTab});
}

// Moving to another tab runs the check of the ticked form being left. The result is only a mark on
// its tab, which goes away once the form is complete and has been left again.
void TestFastconfigAfterAddPage::leavingMarksAnUnfinishedForm()
{
    Page page;
    page.show();
    page.tabButton(Page::OrdalTab)->setChecked(true);
    clickTab(page, Page::OrdalTab);
    clickTab(page, Page::WiperTab);
    QCOMPARE(shownPage(page), int(Page::WiperTab)); // leaving is never refused
    QCOMPARE(tabsWithTip(page), QList<int>{Page::OrdalTab});
    clickTab(page, Page::OrdalTab);
    fillOrdal(page);
    clickTab(page, Page::WiperTab);
    QVERIFY(tabsWithTip(page).isEmpty());
    // Clicking the tab already shown checks nothing.
    QSignalSpy lastWidget(&page, &Page::signalLastTabFocusWidget);
    // The signal is emitted when the shown tab changes, so a count of zero means the press was
    // ignored before any of the switching work began.
    clickTab(page, Page::WiperTab);
    QCOMPARE(lastWidget.count(), 0);
}

// The reboot option is refused only when two things hold together: the restore tab is ticked and
// the complete restore is chosen. Each step below changes one of them.
void TestFastconfigAfterAddPage::rebootOptionFollowsRestore()
{
    Page page;
    QVERIFY(page.isRebootOptionAllowed());
    child<QRadioButton>(&page, "CompleteRestoreBtn")->setChecked(true);
    QVERIFY(page.isRebootOptionAllowed()); // not ticked
    page.tabButton(Page::RestoreTab)->setChecked(true);
    QVERIFY(!page.isRebootOptionAllowed());
    child<QRadioButton>(&page, "simpleRestoreBtn")->setChecked(true);
    QVERIFY(page.isRebootOptionAllowed());
}

// Six of the eight parts are ticked. The other two, upgrade and video, are given values
// beforehand, so the test can tell a part that was left alone from one that was reset.
void TestFastconfigAfterAddPage::collectsTickedPartsOnly()
{
    Page page;
    page.show();
    for (int tab : {Page::RestoreTab, Page::OrdalTab, Page::WiperTab, Page::OnvifTab, Page::CgiTab, Page::UpnpTab})
        page.tabButton(tab)->setChecked(true);
    child<QRadioButton>(&page, "CompleteRestoreBtn")->setChecked(true);
    fillOrdal(page);
    child<QRadioButton>(&page, "wiperOpenRadioButton")->setChecked(true);
    child<QCheckBox>(&page, "onvifCheckBox")->setChecked(true);
    child<QCheckBox>(&page, "cgiCheckBox")->setChecked(true);
    child<QRadioButton>(&page, "digesrAndBaiscRadioButton")->setChecked(true);
    QVERIFY(page.isInputValid());

    FastConfigAfterAddSettings settings;
    settings.upgrade.path = QStringLiteral("/kept");
    settings.videoPara.info.resolution = 7;
    page.getAfterAddSettings(settings);
    QVERIFY(!settings.upgrade.enabled && !settings.videoPara.enabled);
    QCOMPARE(settings.upgrade.path, QStringLiteral("/kept"));
    QCOMPARE(settings.videoPara.info.resolution, 7);
    QVERIFY(settings.restore.enabled);
    // The complete restore is stored as 2 and the simple one as 1, as the refill test shows with
    // the other button.
    QCOMPARE(settings.restore.restoreType, 2);
    QVERIFY(settings.ordalRequest.enabled);
    QCOMPARE(settings.ordalRequest.requestLine, QStringLiteral("PUT /ORDAL/System/Network/UPnP"));
    QCOMPARE(settings.ordalRequest.body, QStringLiteral("<UPnP><enabled>true</enabled></UPnP>"));
    QCOMPARE(settings.ordalRequest.bodySource, 0);
    QVERIFY(settings.wiper.enabled && settings.wiper.open);
    QVERIFY(settings.onvif.enabled && settings.onvif.info.enable);
    QVERIFY(settings.cgi.enabled && settings.cgi.info.enable);
    QCOMPARE(settings.cgi.info.authType, 1);
    // The UPnP radio buttons were not touched, so `enabled` is true while `open` is false: the
    // first says the function was ticked, the second carries the chosen state.
    QVERIFY(settings.upnp.enabled && !settings.upnp.open);
}

// Saved settings go into a page and are read back into a fresh structure, so each value compared
// must have come through the widgets.
void TestFastconfigAfterAddPage::refillThenCollectGivesTheSame()
{
    // A video file with one row of eight values after its two header lines.
    QVERIFY(m_folder.writeFile(QStringLiteral("video.csv"), "a\nb\n1,2,3,4,5,6,7,8\n"));
    FastConfigAfterAddSettings saved;
    saved.restore.enabled = true;
    saved.restore.restoreType = 1;
    saved.ordalRequest.enabled = true;
    saved.ordalRequest.body = QStringLiteral("<a>1</a>");
    saved.ordalRequest.requestLine = QStringLiteral("PUT /ORDAL/System/a");
    saved.wiper.enabled = true;
    saved.wiper.open = true;
    saved.upnp.enabled = true;
    saved.upnp.open = true;
    saved.cgi.enabled = true;
    saved.cgi.info.enable = true;
    saved.cgi.info.authType = 0;

    Page page;
    page.show();
    // A ticked upgrade disables the other check boxes. Refilling therefore has to clear it as well
    // as tick the saved parts, or the page would end with both sides of the exclusion ticked.
    page.tabButton(Page::UpgradeTab)->setChecked(true); // what was shown before the wizard reopened
    page.setAfterAddSettings(saved);
    QVERIFY(!page.tabButton(Page::UpgradeTab)->isChecked());
    QVERIFY(!page.tabButton(Page::UpgradeTab)->checkBox()->isEnabled());
    QVERIFY(page.tabButton(Page::RestoreTab)->checkBox()->isEnabled());
    QVERIFY(child<QRadioButton>(&page, "simpleRestoreBtn")->isChecked());
    QVERIFY(child<QRadioButton>(&page, "wiperOpenRadioButton")->isChecked());
    QVERIFY(child<QRadioButton>(&page, "upnpOpenRadioButton")->isChecked());
    QVERIFY(child<QWidget>(&page, "upnpOpenRadioButton")->isEnabled());

    FastConfigAfterAddSettings collected;
    page.getAfterAddSettings(collected);
    QCOMPARE(collected.restore.enabled, true);
    QCOMPARE(collected.restore.restoreType, 1);
    QCOMPARE(collected.ordalRequest.body, saved.ordalRequest.body);
    QCOMPARE(collected.ordalRequest.requestLine, saved.ordalRequest.requestLine);
    QCOMPARE(collected.wiper.open, true);
    QCOMPARE(collected.upnp.open, true);
    QCOMPARE(collected.cgi.info.enable, true);
    QCOMPARE(collected.cgi.info.authType, 0);

    // The video form reads its file when the page collects.
    page.tabButton(Page::VideoTab)->setChecked(true);
    // The search starts at the video form, so a path box elsewhere on the page cannot be picked by
    // mistake. The path must be set before the check, because the form fails without a file.
    child<QWidget>(&page, "AddDeviceSet_ExcelConfigWidget")
        ->findChild<kalui::PathComboBox *>()
        ->setEditText(m_folder.filePath(QStringLiteral("video.csv")));
    QVERIFY(page.isInputValid());
    page.getAfterAddSettings(collected);
    QVERIFY(collected.videoPara.enabled);
    // The row holds 1 to 8 in order, so 1 in `streamType` and 8 in `smartCodec` show that the two
    // header lines were skipped and that the first and last columns land in the right fields.
    QCOMPARE(collected.videoPara.info.streamType, 1);
    QCOMPARE(collected.videoPara.info.smartCodec, 8);

    // A default part shows everything off and both radio pairs closed.
    page.setAfterAddSettings(FastConfigAfterAddSettings());
    // The video tab was ticked by hand after the first refill, so this also shows that refilling
    // clears ticks the earlier settings did not set.
    for (int tab = 0; tab < Page::TabCount; ++tab)
        QVERIFY(!page.tabButton(tab)->isChecked());
    QVERIFY(page.tabButton(Page::UpgradeTab)->checkBox()->isEnabled());
    QVERIFY(child<QRadioButton>(&page, "wiperCloseRadioButton")->isChecked());
    QVERIFY(child<QRadioButton>(&page, "upnpCloseRadioButton")->isChecked());
}

// Each change of tab reports the widget that ends the focus chain, so the wizard can link its own
// controls after it. For a radio pair that is the checked button, since the Tab key stops only
// there. The wiper tab is not ticked here, and its disabled button is reported all the same.
void TestFastconfigAfterAddPage::focusChainFollowsThePage()
{
    Page page;
    page.show();
    QSignalSpy lastWidget(&page, &Page::signalLastTabFocusWidget);
    clickTab(page, Page::WiperTab);
    QCOMPARE(lastWidget.count(), 1);
    QCOMPARE(lastWidget.takeFirst().at(0).value<QWidget *>(),
             static_cast<QWidget *>(child<QRadioButton>(&page, "wiperCloseRadioButton")));
    child<QRadioButton>(&page, "wiperOpenRadioButton")->setChecked(true);
    // Going to another tab and back makes the page emit again, because pressing the tab already
    // shown does nothing.
    clickTab(page, Page::CgiTab);
    clickTab(page, Page::WiperTab);
    QCOMPARE(lastWidget.last().at(0).value<QWidget *>(),
             static_cast<QWidget *>(child<QRadioButton>(&page, "wiperOpenRadioButton")));
    QCOMPARE(page.lastFocusWidget(), static_cast<QWidget *>(child<QRadioButton>(&page, "wiperOpenRadioButton")));
}

// The test class is declared in a .cpp, so the moc output has to be included below it for the
// `Q_OBJECT` code to be built.
QTEST_MAIN(TestFastconfigAfterAddPage)
#include "tst_fastconfig_after_add_page.moc"
