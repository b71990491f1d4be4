/*
 * Builds the bar's buttons and menus and keeps their enabled state in step with two inputs: the
 * ticked rows and the set of withdrawn commands. Clicks on command buttons are looked up in
 * buttonCommands and leave as codes, while menu choices are forwarded signal to signal. Each
 * selection change runs in a fixed order: entries offered again are enabled, the buttons and the
 * More menu apply the selection, and withdrawn commands are switched off last. A change of
 * availability replays the last selection through the same path.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"

#include "ui_CorvexToolBar.h"

#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CommandTag.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/MoreMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/QFlowLayout.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/SystemConfigMenu.h"
#include "ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.h"

#include "kalui/SearchEdit.h"
#include "kalui/ShareTools.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace CorvexPlugin {

namespace {
const QString kImages = QStringLiteral(":/CorvexFunc/Image/Corvex/");
}

CorvexToolBar::CorvexToolBar(QWidget *parent)
    : kalui::Widget(parent)
    , m_form(new Ui::CorvexToolBar)
{
    // The order matters: setupUi creates the frame and search box that initUi fills, and the
    // button pointers used below and in initConnection are null until initUi has run.
    m_form->setupUi(this);
    initUi();
    m_deleteBtn->setEnabled(false);
    m_refreshBtn->setEnabled(false);
    m_checkUpgradeBtn->setEnabled(false);
    m_upgradeReportBtn->setEnabled(true);
    m_form->searchLineEdit->lineEdit()->setPlaceholderText(tr("Filter"));
    m_form->searchLineEdit->searchButton()->setEnabled(false);
    initConnection();
}

CorvexToolBar::~CorvexToolBar()
{
    // The form is a plain object outside Qt's parent tree, so it needs its own delete; the widgets
    // it set up go with their parents.
    delete m_form;
}

BaseConfigButon *CorvexToolBar::addButton(const QString &text, const QString &image, const QString &disabledImage,
                                          const QString &rightImage, const QString &disabledRightImage)
{
    // An empty right image must stay empty. With the folder put in front it would become
    // ":/CorvexFunc/Image/Corvex/", a path that is no longer empty but names no image.
    auto *button = new BaseConfigButon(text, kImages + image, rightImage.isEmpty() ? QString() : kImages + rightImage,
                                       m_form->frame);
    button->setDisabledStyle(QString(), kImages + disabledImage,
                             disabledRightImage.isEmpty() ? QString() : kImages + disabledRightImage);
    m_flowLayout->addWidget(button);
    return button;
}

void CorvexToolBar::addSeparator(const char *lineName)
{
    // The line sits in a taller holder because the flow layout places whole widgets: 16 pixels of
    // line centred in 32 leave 8 above and 8 below. The object name lets a style sheet address
    // each line.
    auto *holder = new QWidget(m_form->frame);
    holder->setFixedSize(2, 32);
    holder->setStyleSheet(QStringLiteral("background: transparent"));
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(holder);
    line->setObjectName(QLatin1String(lineName));
    line->setFixedSize(1, 16);
    layout->addWidget(line, 0, Qt::AlignCenter);
    m_flowLayout->addWidget(holder);
}

void CorvexToolBar::initUi()
{
    m_flowLayout = new QFlowLayout(0, 20, 6);
    m_refreshBtn = addButton(tr("Refresh"), QStringLiteral("ic_refresh_nor.png"), QStringLiteral("ic_refresh_dis.png"));
    m_addBtn = addButton(tr("Add"), QStringLiteral("ic_add.png"), QStringLiteral("ic_add_dis.png"));
    m_deleteBtn = addButton(tr("Delete"), QStringLiteral("ic_delete_nor.png"), QStringLiteral("ic_delete_dis.png"));
    addSeparator("Line_One");
    m_checkUpgradeBtn = addButton(tr("Check upgrade"), QStringLiteral("ic_bin_nor.png"),
                                  QStringLiteral("ic_bin_dis.png"));
    m_upgradeBtn = addButton(tr("Upgrade"), QStringLiteral("ic_remoteUp_nor.png"),
                             QStringLiteral("ic_remoteUp_dis.png"));
    m_upgradeReportBtn = addButton(tr("Upgrade report"), QStringLiteral("ic_bin_nor.png"),
                                   QStringLiteral("ic_bin_dis.png"));
    addSeparator("Line_Two");
    m_corvexBtn = addButton(tr("Corvex"), QStringLiteral("ic_corvex_nor.png"), QStringLiteral("ic_corvex_dis.png"));
    m_corvexBtn->setObjectName(QStringLiteral("ToolsBar_CorvexBtn"));
    m_deviceCheckBtn = addButton(tr("Device Check"), QStringLiteral("ic_device_nor.png"),
                                 QStringLiteral("ic_device_dis.png"));
    m_exportCsvBtn = addButton(tr("Export CSV"), QStringLiteral("ic_export_nor.png"),
                               QStringLiteral("ic_export_dis.png"));
    m_addIpcBtn = addButton(tr("Add IPC"), QStringLiteral("ic_add_IPC.png"), QStringLiteral("ic_add_IPC dis.png"));
    addSeparator("Line_Four");
    m_systemConfigBtn = addButton(tr("System Config"), QStringLiteral("config.svg"), QStringLiteral("config_dis.svg"),
                                  QStringLiteral("unfold.svg"), QStringLiteral("unfold_dis.svg"));
    m_moreBtn = addButton(tr("More"), QStringLiteral("more_nor.svg"), QStringLiteral("more_dis.svg"),
                          QStringLiteral("unfold.svg"), QStringLiteral("unfold_dis.svg"));

    // Both menus get the bar as parent for two reasons: QToolButton::setMenu takes no ownership,
    // and applyCommandAvailability finds menu entries by searching the bar's children.
    m_systemConfigMenu = new SystemConfigMenu(this);
    m_systemConfigBtn->setMenu(m_systemConfigMenu);
    m_moreMenu = new MoreMenu(this);
    m_moreBtn->setMenu(m_moreMenu);
    m_form->searchLineEdit->setLayoutDirection(Qt::RightToLeft);
    createExportCsvPopup();
    m_exportCsvWidget->setPopupButton(m_exportCsvBtn);
    m_exportCsvBtn->setCheckable(true);
    m_form->frame->setLayout(m_flowLayout);
    // Has to follow the creation of the buttons, since buttonCommands copies the pointers as they
    // are at the call.
    for (const auto &command : buttonCommands())
        CommandTag::set(command.first, {int(command.second)});
}

void CorvexToolBar::createExportCsvPopup()
{
    m_exportCsvWidget = new ExportCsvWidget(this);
    // An ordinary child widget appears together with its parent unless it was hidden explicitly,
    // so this keeps the pop-up closed until showExportCsvPopup opens it.
    m_exportCsvWidget->hide();
    CORVEX_CHECK_CONNECT(connect(m_exportCsvWidget, &ExportCsvWidget::signalExportCsv, this,
                                 &CorvexToolBar::signalExportCsvConfirmButtonClicked));
}

void CorvexToolBar::initConnection()
{
    for (BaseConfigButon *button : {m_addBtn, m_deleteBtn, m_refreshBtn, m_checkUpgradeBtn, m_upgradeBtn,
                                    m_upgradeReportBtn, m_corvexBtn, m_deviceCheckBtn, m_exportCsvBtn, m_addIpcBtn})
        CORVEX_CHECK_CONNECT(connect(button, &QToolButton::clicked, this, &CorvexToolBar::onOperateBtnClicked));
    // The two menu buttons stand for no command of their own. A click only opens the menu, and the
    // chosen entry's code goes straight out through signalOperateBtnClicked without passing
    // onOperateBtnClicked.
    CORVEX_CHECK_CONNECT(connect(m_systemConfigBtn, &QToolButton::clicked, m_systemConfigBtn, &QToolButton::showMenu));
    CORVEX_CHECK_CONNECT(connect(m_systemConfigMenu, &SystemConfigMenu::signalOperateTriggerd, this,
                                 &CorvexToolBar::signalOperateBtnClicked));
    CORVEX_CHECK_CONNECT(connect(m_moreBtn, &QToolButton::clicked, m_moreBtn, &QToolButton::showMenu));
    CORVEX_CHECK_CONNECT(
        connect(m_moreMenu, &MoreMenu::signalOperateTriggerd, this, &CorvexToolBar::signalOperateBtnClicked));
    // This relay is a direct call within one thread, so the menu has finished setting its entries
    // when the emit in setSelectedRows returns. Withdrawing commands after that emit depends on
    // it.
    CORVEX_CHECK_CONNECT(connect(this, &CorvexToolBar::signalCurrentSelectedRowsChanged, m_moreMenu,
                                 &MoreMenu::signalCurrentSelectedRowsChanged));
    CORVEX_CHECK_CONNECT(connect(m_form->searchLineEdit, &kalui::SearchEdit::textChanged, this,
                                 &CorvexToolBar::signalSearchTextChanged));
}

void CorvexToolBar::onOperateBtnClicked()
{
    // sender() is null when the slot is called directly rather than by a signal, and then there is
    // no button to look up.
    const QObject *source = sender();
    if (!source)
        return;
    for (const auto &command : buttonCommands()) {
        if (source == command.first) {
            // A click on a withdrawn command is dropped here as well, and the search still ends
            // because the button has been found.
            if (isCommandAvailable(command.second))
                emit signalOperateBtnClicked(command.second);
            return;
        }
    }
    if (source == m_exportCsvBtn)
        showExportCsvPopup();
}

// The single table that pairs buttons with codes, read for tagging, for clicks and for
// withdrawing. The export button is left out because it opens a pop-up instead of raising a code,
// as are the two menu buttons.
QVector<QPair<BaseConfigButon *, ToolBarOperateType>> CorvexToolBar::buttonCommands() const
{
    return {{m_refreshBtn, Refresh},
            {m_addBtn, AddDevice},
            {m_deleteBtn, DeleteDevice},
            {m_upgradeBtn, Upgrade},
            {m_corvexBtn, ParamConfig},
            {m_deviceCheckBtn, DeviceCheck},
            {m_addIpcBtn, AddIpc},
            {m_checkUpgradeBtn, CheckUpgrade},
            {m_upgradeReportBtn, UpgradeReport}};
}

void CorvexToolBar::setCommandAvailable(ToolBarOperateType code, bool available)
{
    if (available == isCommandAvailable(code))
        return;
    if (available)
        m_unavailable.remove(code);
    else
        m_unavailable.insert(code);
    // The selection logic decides afresh, then the withdrawn commands are switched off again.
    setSelectedRows(m_checkedCount, m_categories);
}

// An entry counts as withdrawn only when all its codes are. An entry tagged with two codes, one of
// them withdrawn, stays usable for the other. No codes at all means false, so untagged actions are
// left alone.
bool CorvexToolBar::isWithdrawn(const QList<int> &codes) const
{
    if (codes.isEmpty())
        return false;
    for (int code : codes) {
        if (!m_unavailable.contains(code))
            return false;
    }
    return true;
}

// Enables only entries that applyCommandAvailability switched off and whose codes are no longer
// all withdrawn. Some entries, such as "OSD Input", do not follow the selection, so nothing else
// would turn them on again.
void CorvexToolBar::restoreOfferedEntries()
{
    for (auto entry = m_withdrawnEntries.begin(); entry != m_withdrawnEntries.end();) {
        if (isWithdrawn(CommandTag::codesOf(*entry))) {
            ++entry;
            continue;
        }
        (*entry)->setEnabled(true);
        // erase returns the next position, which is why the loop header does not advance the
        // iterator itself.
        entry = m_withdrawnEntries.erase(entry);
    }
}

void CorvexToolBar::applyCommandAvailability()
{
    // Leaves no entry behind: with nothing withdrawn, restoreOfferedEntries has already emptied
    // m_withdrawnEntries earlier in the same setSelectedRows call.
    if (m_unavailable.isEmpty())
        return;
    for (const auto &command : buttonCommands()) {
        if (isWithdrawn({int(command.second)}))
            command.first->setEnabled(false);
    }
    // The search is recursive and repeated on each call, so it reaches sub-menu entries and also
    // picks up actions added since the last one. A sub-menu's own entry is judged by the codes of
    // its entries when it has none itself.
    for (QAction *action : findChildren<QAction *>()) {
        if (isWithdrawn(CommandTag::codesOf(action))) {
            action->setEnabled(false);
            m_withdrawnEntries.insert(action);
        }
    }
}

void CorvexToolBar::showExportCsvPopup()
{
    const QPoint topLeft = m_exportCsvBtn->mapToGlobal(QPoint(0, 0));
    const int bottom = topLeft.y() + m_exportCsvBtn->height();
    // With the button at global (100, 50) and 32 pixels high, the pop-up goes to (92, 78),
    // overlapping the button's lower edge by 4 pixels.
    m_exportCsvWidget->move(topLeft.x() - 8, bottom - 4);
    m_exportCsvWidget->resetAndShow();
    // A click on a checkable button flips its state first, so clicking it while checked would
    // leave it unchecked beside an open pop-up.
    m_exportCsvBtn->setChecked(true);
}

void CorvexToolBar::setSelectedRows(int checkedCount, const QVector<DeviceCategory> &categories)
{
    // An entry offered again starts enabled; the selection logic below then has its say.
    restoreOfferedEntries();
    const bool any = checkedCount != 0;
    for (BaseConfigButon *button : {m_refreshBtn, m_deleteBtn, m_checkUpgradeBtn, m_upgradeBtn, m_upgradeReportBtn,
                                    m_deviceCheckBtn, m_exportCsvBtn, m_systemConfigBtn})
        button->setEnabled(any);
    // Needs at least two ticked rows: 0 and 1 disable it, 2 enables it.
    m_corvexBtn->setEnabled(checkedCount != 0 && checkedCount != 1);
    // This method only ever switches the button off. Ticked rows alone do not enable it; that
    // takes a call to setAddIpcEnabled.
    if (!any)
        m_addIpcBtn->setEnabled(false);
    // Kept so that setCommandAvailable can run this method again without a new selection.
    m_checkedCount = checkedCount;
    m_categories = categories;
    emit signalCurrentSelectedRowsChanged(checkedCount, categories);
    applyCommandAvailability();
}

void CorvexToolBar::setAddIpcEnabled(bool enabled)
{
    // Checked here too, because this call comes outside setSelectedRows and no later step would
    // switch a withdrawn command off again.
    m_addIpcBtn->setEnabled(enabled && isCommandAvailable(AddIpc));
}

void CorvexToolBar::setTotalNumberText(const QString &text)
{
    m_form->deviceCountsLabel->setText(text);
}

QString CorvexToolBar::exportCsvFilePath() const
{
    return ExportCsvWidget::joinTargetPath(m_exportCsvWidget->getFilePath(), m_exportCsvWidget->getFileName());
}

} // namespace CorvexPlugin
