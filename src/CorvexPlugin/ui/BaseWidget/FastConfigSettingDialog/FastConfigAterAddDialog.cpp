/*
 * Collects optional device configuration steps: a row of tabs with check boxes picks the steps,
 * and a stacked page per tab holds its form. Tab constant, m_tabs entry and page index are one and
 * the same number, so all three orders must agree. Ticking a tab enables its form and settles
 * which other boxes may be ticked, since the upgrade excludes the rest. Stored values come in
 * through setAfterAddSettings; to read them out, isInputValid has to run before
 * getAfterAddSettings, because the check also reads the video file.
 */
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"

#include "ui_FastConfigAterAddDialog.h"

#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"
#include "ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.h"
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"
#include "ui/BaseWidget/UpgradeDialog/UpgradeDialog.h"
#include "ui/SimpleWidget/CGIWidget/CGIWidget.h"
#include "ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.h"
#include "ui/SimpleWidget/SetVideoParaByExcelWidget/SetVideoParaByExcelWidget.h"

#include "kalui/ShareTools.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

namespace CorvexPlugin {

namespace {

constexpr int kVideoFieldWidth = 118;
enum RadioId { OpenId = 0, CloseId = 1 };

// An embedded form lives inside the page, not in a window of its own.
void embed(QWidget *form, QLayout *layout)
{
    form->setWindowFlags(Qt::Widget);
    layout->addWidget(form);
}

} // namespace

FastConfigAterAddDialog::FastConfigAterAddDialog(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FastConfigAterAddDialog)
{
    m_ui->setupUi(this);
    // Creates the tabs that initConnection connects; with no slots connected yet, the first page
    // and selection are set here without running them.
    initUi();
    initConnection();
}

FastConfigAterAddDialog::~FastConfigAterAddDialog()
{
    delete m_ui;
}

void FastConfigAterAddDialog::initUi()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->upgradePage);
    // Indexed by tab constant in the loop below, so a text out of place would label the wrong tab.
    const QString texts[TabCount] = {tr("Update"),
                                     tr("Restore the default parameters"),
                                     tr("Configuration through ORDAL protocol"),
                                     tr("Corvex of video parameters through Excel"),
                                     tr("Windshield wiper"),
                                     tr("ONVIF configuration"),
                                     tr("CGI configuration"),
                                     tr("UPnP configuration")};
    for (int tab = 0; tab < TabCount; ++tab) {
        m_tabs[tab] = new TabButton(this);
        m_tabs[tab]->setText(texts[tab]);
        m_ui->tabLayout->addWidget(m_tabs[tab]);
    }
    m_tabs[UpgradeTab]->setSelected(true);
    m_currentTab = m_tabs[UpgradeTab];

    embedForms();

    m_ui->wiperCloseRadioButton->setChecked(true);
    // A group per pair keeps the wiper and UPnP choices independent, even where the buttons share
    // a parent.
    m_wiperGroup = new QButtonGroup(this);
    m_wiperGroup->addButton(m_ui->wiperOpenRadioButton, OpenId);
    m_wiperGroup->addButton(m_ui->wiperCloseRadioButton, CloseId);
    m_ui->upnpCloseRadioButton->setChecked(true);
    m_upnpGroup = new QButtonGroup(this);
    m_upnpGroup->addButton(m_ui->upnpOpenRadioButton, OpenId);
    m_upnpGroup->addButton(m_ui->upnpCloseRadioButton, CloseId);

    for (int tab = 0; tab < TabCount; ++tab) {
        for (QWidget *form : formsOf(tab))
            form->setEnabled(false);
    }
}

void FastConfigAterAddDialog::embedForms()
{
    m_upgradeDialog = new UpgradeDialog(this);
    m_upgradeDialog->hideTitleBar();
    m_upgradeDialog->hideBottomBar();
    m_upgradeDialog->hideAfterUpgradeOptions();
    m_upgradeDialog->setLocalUpgradeVisible(false);
    embed(m_upgradeDialog, m_ui->upgradeLayout);

    m_restoreDialog = new RestoreDefaultDialog(this);
    embed(m_restoreDialog, m_ui->restoreDefaultParamLayout);
    m_restoreDialog->setBottomVisible(false);
    m_restoreDialog->setTitleVisible(false);
    m_restoreDialog->setObjectName(QStringLiteral("AddDeviceSet_RestoreDefaultDlg"));
    m_restoreDialog->hideRebootOption();

    m_ordalDialog = new OrdalDialog(this);
    embed(m_ordalDialog, m_ui->ordalLayout);
    m_ordalDialog->hideBottomBar();
    m_ordalDialog->hideTitleBar();

    m_videoWidget = new SetVideoParaByExcelWidget(false, this);
    embed(m_videoWidget, m_ui->excelLayout);
    m_videoWidget->hideConfirmButton();
    m_videoWidget->setObjectName(QStringLiteral("AddDeviceSet_ExcelConfigWidget"));
    m_videoWidget->setAutoClose(false);
    // The first rule matches by the object name set above, so the two have to be changed together
    // or the widget loses its borderless look.
    m_videoWidget->setStyleSheet(QStringLiteral("QWidget#AddDeviceSet_ExcelConfigWidget{border: none;} "
                                                "QPushButton{border: 1px solid #cccccc; border-radius: 2px;}"));
    m_videoWidget->setFieldWidth(kVideoFieldWidth);
    m_videoWidget->setShadow(false);

    m_onvifDialog = new OnvifSettingDialog(this);
    embed(m_onvifDialog, m_ui->onvifLayout);
    m_onvifDialog->hideBottomBar();
    m_onvifDialog->hideTitleBar();

    m_cgiWidget = new CGIWidget(false, this);
    m_cgiWidget->setObjectName(QStringLiteral("AddDeviceSet_CGIWidget"));
    embed(m_cgiWidget, m_ui->cigLayout);
    m_cgiWidget->hideConfirmButton();
    m_cgiWidget->setAutoClose(false);
    m_cgiWidget->setShadow(false);
}

void FastConfigAterAddDialog::initConnection()
{
    for (TabButton *tab : m_tabs) {
        CORVEX_CHECK_CONNECT(
            connect(tab, &TabButton::signalTabButtonClicked, this, &FastConfigAterAddDialog::onTabButtonClicked));
        CORVEX_CHECK_CONNECT(connect(tab, &TabButton::signalCheckBoxStateChanged, this,
                                     &FastConfigAterAddDialog::onCheckBoxStateChanged));
    }
    // Connected after initUi has chosen the first page, so that choice sends no signal;
    // lastFocusWidget gives the value for it.
    CORVEX_CHECK_CONNECT(
        connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &FastConfigAterAddDialog::onResetTabOrder));
}

// Names the widgets a tab's check box enables: a whole form, or the two radio buttons where the
// page has no form. An unknown number gives an empty list, so the callers' loops do nothing.
QList<QWidget *> FastConfigAterAddDialog::formsOf(int tab) const
{
    switch (tab) {
    case UpgradeTab:
        return {m_upgradeDialog};
    case RestoreTab:
        return {m_restoreDialog};
    case OrdalTab:
        return {m_ordalDialog};
    case VideoTab:
        return {m_videoWidget};
    case WiperTab:
        return {m_ui->wiperOpenRadioButton, m_ui->wiperCloseRadioButton};
    case OnvifTab:
        return {m_onvifDialog};
    case CgiTab:
        return {m_cgiWidget};
    case UpnpTab:
        return {m_ui->upnpOpenRadioButton, m_ui->upnpCloseRadioButton};
    default:
        return {};
    }
}

// Finds the tab by address. Null or a foreign sender gives -1, on which the slots return without
// doing anything.
int FastConfigAterAddDialog::tabIndex(const QObject *tab) const
{
    for (int index = 0; index < TabCount; ++index) {
        if (m_tabs[index] == tab)
            return index;
    }
    return -1;
}

int FastConfigAterAddDialog::currentTab() const
{
    return tabIndex(m_currentTab);
}

// Keeps the upgrade and the other steps exclusive. Ticking ONVIF and then CGI disables the upgrade
// box; unticking ONVIF leaves it disabled, as CGI is still ticked, and unticking CGI too enables
// it again. Ticking the upgrade disables the other boxes until it is unticked.
void FastConfigAterAddDialog::onCheckBoxStateChanged(int state)
{
    const int tab = tabIndex(sender());
    if (tab < 0)
        return;
    const bool ticked = state == Qt::Checked;
    for (QWidget *form : formsOf(tab))
        form->setEnabled(ticked);
    if (tab == UpgradeTab) {
        for (int other = RestoreTab; other < TabCount; ++other)
            m_tabs[other]->setCheckBoxEnabled(!ticked);
        if (!ticked)
            m_tabs[UpgradeTab]->setTipVisible(false);
    } else {
        if (ticked)
            m_tabs[UpgradeTab]->setCheckBoxEnabled(false);
        else if (hasCheck(tab) || tab == RestoreTab)
            m_tabs[tab]->setTipVisible(false);
        if (ticked && tab == WiperTab)
            (m_ui->wiperOpenRadioButton->isChecked() ? m_ui->wiperOpenRadioButton : m_ui->wiperCloseRadioButton)
                ->setFocus();
    }
    // Worked out over all other tabs rather than from this change, because several of these steps
    // can be ticked together.
    bool otherTicked = false;
    for (int other = RestoreTab; other < TabCount; ++other)
        otherTicked = otherTicked || m_tabs[other]->isChecked();
    // Holds when the upgrade itself was ticked as well, since its own box must stay usable for
    // unticking.
    if (!otherTicked)
        m_tabs[UpgradeTab]->setCheckBoxEnabled(true);
}

// These four are also the ones validateTab tests and isInputValid loops over; a tab gaining a
// check has to be added in all three places.
bool FastConfigAterAddDialog::hasCheck(int tab) const
{
    return tab == UpgradeTab || tab == OrdalTab || tab == VideoTab || tab == OnvifTab;
}

// Tabs without a check pass. Callers ask for ticked tabs, and the video case does more than test:
// it loads the values that getAfterAddSettings later hands out.
bool FastConfigAterAddDialog::validateTab(int tab)
{
    switch (tab) {
    case UpgradeTab:
        return m_upgradeDialog->isInputValid();
    case OrdalTab:
        return m_ordalDialog->isInputValid();
    case VideoTab:
        // The file is read here, so that a file without a settings row is refused on this page.
        return m_videoWidget->readFile();
    case OnvifTab:
        return m_onvifDialog->isInputValid();
    default:
        return true;
    }
}

// Goes on after a failure, so each ticked tab among the four gets its mark set or cleared. If the
// ORDAL and video forms both fail, video is recorded first and ORDAL then replaces it, so the
// ORDAL page is opened.
bool FastConfigAterAddDialog::isInputValid()
{
    int firstFailed = TabCount;
    // Against the column order, so that the focus ends on the failing tab that comes first.
    for (int tab : {OnvifTab, VideoTab, OrdalTab, UpgradeTab}) {
        if (!m_tabs[tab]->isChecked())
            continue;
        const bool valid = validateTab(tab);
        m_tabs[tab]->setTipVisible(!valid);
        if (!valid) {
            m_tabs[tab]->setFocus();
            firstFailed = tab;
        }
    }
    if (firstFailed == TabCount)
        return true;
    // The failing tab need not be the current one, so all selections are cleared before one is
    // set.
    for (TabButton *tab : m_tabs)
        tab->setSelected(false);
    m_tabs[firstFailed]->setSelected(true);
    m_currentTab = m_tabs[firstFailed];
    // Switches the page directly instead of through showTab, so resetAndShow does not run on the
    // form that failed.
    m_ui->stackedWidget->setCurrentIndex(firstFailed);
    return false;
}

// Refused in one case: restore is ticked and set to CompleteRestore. Unticked, the chosen type
// does not matter.
bool FastConfigAterAddDialog::isRebootOptionAllowed() const
{
    return !(m_tabs[RestoreTab]->isChecked()
             && m_restoreDialog->getRestoreType() == RestoreDefaultDialog::CompleteRestore);
}

// For an unticked step just its enabled flag is written; its other fields keep what the caller
// passed in. Call it after isInputValid, which loads the video values used here.
void FastConfigAterAddDialog::getAfterAddSettings(FastConfigAfterAddSettings &settings)
{
    settings.upgrade.enabled = m_tabs[UpgradeTab]->isChecked();
    if (settings.upgrade.enabled) {
        settings.upgrade.method = m_upgradeDialog->getUpgradeMethod();
        settings.upgrade.path = m_upgradeDialog->getUpgradePath();
        settings.upgrade.maxUpgradeNumber = m_upgradeDialog->getMaxUpgradeNumber();
        settings.upgrade.moduleType = m_upgradeDialog->getModuleType();
        settings.upgrade.moduleNumber = m_upgradeDialog->getModuleNumber();
    }
    settings.restore.enabled = m_tabs[RestoreTab]->isChecked();
    if (settings.restore.enabled)
        settings.restore.restoreType = m_restoreDialog->getRestoreType();
    settings.ordalRequest.enabled = m_tabs[OrdalTab]->isChecked();
    if (settings.ordalRequest.enabled)
        m_ordalDialog->getOrdalConfig(settings.ordalRequest.body, settings.ordalRequest.requestLine,
                                      settings.ordalRequest.bodySource);
    settings.videoPara.enabled = m_tabs[VideoTab]->isChecked();
    if (settings.videoPara.enabled) {
        // The values read when the page was left with Next.
        settings.videoPara.info = m_videoWidget->getVideoParaInfo();
    }
    settings.wiper.enabled = m_tabs[WiperTab]->isChecked();
    if (settings.wiper.enabled)
        settings.wiper.open = m_ui->wiperOpenRadioButton->isChecked();
    settings.onvif.enabled = m_tabs[OnvifTab]->isChecked();
    if (settings.onvif.enabled)
        m_onvifDialog->getOnvifConfig(settings.onvif.info);
    settings.cgi.enabled = m_tabs[CgiTab]->isChecked();
    if (settings.cgi.enabled)
        m_cgiWidget->getCgiConfig(settings.cgi.info);
    settings.upnp.enabled = m_tabs[UpnpTab]->isChecked();
    if (settings.upnp.enabled)
        settings.upnp.open = m_ui->upnpOpenRadioButton->isChecked();
}

// Hands stored values to the forms even for steps that are not enabled, so a step ticked later
// starts from them. Marks from earlier checks are cleared on the four tabs that can have them.
void FastConfigAterAddDialog::setAfterAddSettings(const FastConfigAfterAddSettings &settings)
{
    m_tabs[UpgradeTab]->setChecked(settings.upgrade.enabled);
    m_upgradeDialog->setUpgradeSettings(settings.upgrade.method, settings.upgrade.path,
                                        settings.upgrade.maxUpgradeNumber);
    m_tabs[UpgradeTab]->setTipVisible(false);
    m_restoreDialog->setRestoreType(settings.restore.enabled, settings.restore.restoreType);
    m_tabs[RestoreTab]->setChecked(settings.restore.enabled);
    m_tabs[OrdalTab]->setChecked(settings.ordalRequest.enabled);
    m_ordalDialog->setOrdalConfig(settings.ordalRequest.body, settings.ordalRequest.requestLine,
                                  settings.ordalRequest.bodySource);
    m_tabs[OrdalTab]->setTipVisible(false);
    // The path comes from the widget itself, not from the settings, whose video part is used here
    // just for its enabled flag.
    m_videoWidget->restoreFilePath();
    m_tabs[VideoTab]->setChecked(settings.videoPara.enabled);
    m_tabs[VideoTab]->setTipVisible(false);
    m_tabs[WiperTab]->setChecked(settings.wiper.enabled);
    (settings.wiper.open ? m_ui->wiperOpenRadioButton : m_ui->wiperCloseRadioButton)->setChecked(true);
    m_onvifDialog->setOnvifConfig(settings.onvif.info);
    m_tabs[OnvifTab]->setChecked(settings.onvif.enabled);
    m_tabs[OnvifTab]->setTipVisible(false);
    m_cgiWidget->setCgiConfig(settings.cgi.info);
    m_tabs[CgiTab]->setChecked(settings.cgi.enabled);
    (settings.upnp.open ? m_ui->upnpOpenRadioButton : m_ui->upnpCloseRadioButton)->setChecked(true);
    m_tabs[UpnpTab]->setChecked(settings.upnp.enabled);
}

// Checks the tab being left and then opens the clicked one. Clicking the current tab skips the
// check but still runs showTab, so the form's resetAndShow, where there is one, runs again.
void FastConfigAterAddDialog::onTabButtonClicked()
{
    const int clicked = tabIndex(sender());
    if (clicked < 0)
        return;
    if (m_currentTab && m_currentTab != m_tabs[clicked]) {
        const int current = tabIndex(m_currentTab);
        // Leaving is never refused; a ticked form that does not pass keeps its mark on the tab.
        const bool failed = m_currentTab->isChecked() && hasCheck(current) && !validateTab(current);
        m_currentTab->setSelected(false);
        // Also clears an old mark when the tab is unticked or now passes.
        m_currentTab->setTipVisible(failed);
    }
    m_tabs[clicked]->setSelected(true);
    m_currentTab = m_tabs[clicked];
    showTab(clicked);
}

// The page changes first, which triggers onResetTabOrder and so reports the new last widget. Pages
// without a reset step need no more.
void FastConfigAterAddDialog::showTab(int tab)
{
    m_ui->stackedWidget->setCurrentIndex(tab);
    switch (tab) {
    case UpgradeTab:
        m_upgradeDialog->resetAndShow();
        break;
    case OrdalTab:
        m_ordalDialog->resetAndShow();
        break;
    case OnvifTab:
        m_onvifDialog->resetAndShow();
        break;
    case VideoTab:
        m_videoWidget->resetAndShow();
        break;
    default:
        break;
    }
}

// Gives the widget that ends a page's Tab chain. For the radio pages it is the checked button, as
// Tab stops at just that one in an exclusive group; an unknown page gives null.
QWidget *FastConfigAterAddDialog::lastWidgetOf(int page) const
{
    switch (page) {
    case UpgradeTab:
        return m_upgradeDialog->getLastFocusWidget();
    case RestoreTab:
        return m_restoreDialog->lastFocusWidget();
    case OrdalTab:
        return m_ordalDialog->lastFocusWidget();
    case VideoTab:
        return m_videoWidget->lastFocusWidget();
    case WiperTab:
        return m_ui->wiperCloseRadioButton->isChecked() ? m_ui->wiperCloseRadioButton : m_ui->wiperOpenRadioButton;
    case OnvifTab:
        return m_onvifDialog->lastFocusWidget();
    case CgiTab:
        return m_cgiWidget->lastFocusWidget();
    case UpnpTab:
        return m_ui->upnpCloseRadioButton->isChecked() ? m_ui->upnpCloseRadioButton : m_ui->upnpOpenRadioButton;
    default:
        return nullptr;
    }
}

void FastConfigAterAddDialog::onResetTabOrder(int index)
{
    emit signalLastTabFocusWidget(lastWidgetOf(index));
}

// The upgrade box is disabled while another step is ticked. With ONVIF ticked the chain therefore
// starts at the restore box, which is still enabled, as it is an upgrade tick that disables it.
QWidget *FastConfigAterAddDialog::firstFocusWidget() const
{
    QCheckBox *upgrade = m_tabs[UpgradeTab]->checkBox();
    return upgrade->isEnabled() ? upgrade : m_tabs[RestoreTab]->checkBox();
}

// The end of the chain of the page shown, which is the upgrade page until another tab is clicked.
QWidget *FastConfigAterAddDialog::lastFocusWidget() const
{
    return lastWidgetOf(m_ui->stackedWidget->currentIndex());
}

} // namespace CorvexPlugin
