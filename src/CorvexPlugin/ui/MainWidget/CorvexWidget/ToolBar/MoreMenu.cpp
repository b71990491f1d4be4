/*
 * Builds the More menu and decides from the categories of the ticked devices which entries can be
 * used. Each selection signal is passed to the two sub-menus and to onSelectionRowChanged, which
 * sets this menu's own entries and stores the parameter mode. A later click on the
 * device-parameter entry reads that mode to choose its code.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/MoreMenu.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/GeneralParaMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/MenuEntries.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/NetworkProtocalMenu.h"

#include "kalui/FixedIconStyle.h"

#include <QHelpEvent>
#include <QToolTip>

namespace CorvexPlugin {

namespace {
const QString kImages = QStringLiteral(":/CorvexFunc/Image/Corvex/");

// Records which kinds occur in a selection, not how many, so order and duplicates make no
// difference and an empty selection leaves all four false.
struct CategoryFlags
{
    bool intercom = false;
    bool accessController = false;
    bool other = false;
    bool encoding = false;
};

CategoryFlags flagsOf(const QVector<DeviceCategory> &categories)
{
    CategoryFlags flags;
    for (DeviceCategory category : categories) {
        switch (category) {
        case DeviceCategoryMasterStation:
        case DeviceCategoryDoorStation:
        case DeviceCategoryIndoorStation:
            flags.intercom = true;
            break;
        case DeviceCategoryAccessController:
            flags.accessController = true;
            break;
        case DeviceCategoryEncoding:
            flags.encoding = true;
            break;
        // A category not named above lands here, and one such device is enough for devParamModeFor
        // to answer NoDevParam.
        default:
            flags.other = true;
            break;
        }
    }
    return flags;
}
} // namespace

MoreMenu::MoreMenu(QWidget *parent)
    : kalui::Menu(parent)
{
    setObjectName(QStringLiteral("More_Menu"));
    setMinimumWidth(220);
    auto *style = new kalui::FixedIconStyle(24);
    // QWidget::setStyle does not take ownership, so the menu is made the style's parent to have it
    // deleted along with the menu.
    style->setParent(this);
    setStyle(style);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    MenuEntries entries(this);
    auto *general = new GeneralParaMenu(this);
    m_generalParaAction = entries.addSubMenu(general, tr("General Parameter Config"), kImages + "ic_common.svg");
    auto *network = new NetworkProtocalMenu(this);
    m_networkProtocalAction = entries.addSubMenu(network, tr("Network Protocal Config"), kImages + "ic_net.svg");
    // Added by hand rather than through addCommand, which binds one fixed code, while this entry
    // raises one of two. It is tagged with both, so the tool bar disables it only when both are
    // withdrawn.
    m_devParamAction = addAction(QIcon(kImages + "ic_net.svg"), tr("DeviceParametersSettings"));
    CommandTag::set(m_devParamAction, {int(AcsParamConfig), int(InterComParamConfig)});
    m_devParamAction->setEnabled(false);
    CORVEX_CHECK_CONNECT(connect(m_devParamAction, &QAction::triggered, this, &MoreMenu::onDevParamConfig));
    m_appDownloadAction = entries.addCommand(tr("APPIssuedPYECIeQYMO"), kImages + "ic_net.svg", AppDownload);
    m_appDownloadAction->setEnabled(false);

    CORVEX_CHECK_CONNECT(connect(this, &MoreMenu::signalCurrentSelectedRowsChanged, general,
                                 &GeneralParaMenu::signalCurrentSelectedRowsChanged));
    CORVEX_CHECK_CONNECT(connect(this, &MoreMenu::signalCurrentSelectedRowsChanged, network,
                                 &NetworkProtocalMenu::signalCurrentSelectedRowsChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &MoreMenu::signalCurrentSelectedRowsChanged, this, &MoreMenu::onSelectionRowChanged));
}

// A door station with an indoor station sets only the intercom flag and gives InterComParam. An
// access controller with a door station sets both flags and gives NoDevParam, as does an empty
// selection.
int MoreMenu::devParamModeFor(const QVector<DeviceCategory> &categories)
{
    const CategoryFlags flags = flagsOf(categories);
    if (flags.accessController && !flags.intercom && !flags.other)
        return AccessControllerParam;
    if (flags.intercom && !flags.accessController && !flags.other)
        return InterComParam;
    return NoDevParam;
}

void MoreMenu::onSelectionRowChanged(int count, const QVector<DeviceCategory> &categories)
{
    Q_UNUSED(count)
    const CategoryFlags flags = flagsOf(categories);
    m_devParamMode = devParamModeFor(categories);
    m_appDownloadAction->setEnabled(flags.intercom);
    m_appDownloadAction->setToolTip(tr("This Functio just for Indoor"));
    // Relies on both usable modes having values above NoDevParam in the enum.
    m_devParamAction->setEnabled(m_devParamMode > NoDevParam);
    m_devParamAction->setToolTip(tr("SelectSameDevice"));
    m_generalParaAction->setEnabled(flags.encoding);
    m_networkProtocalAction->setEnabled(!categories.isEmpty());
}

// The mode comes from the last selection signal. With NoDevParam nothing is emitted.
void MoreMenu::onDevParamConfig()
{
    if (m_devParamMode == AccessControllerParam)
        emit signalOperateTriggerd(AcsParamConfig);
    else if (m_devParamMode == InterComParam)
        emit signalOperateTriggerd(InterComParamConfig);
}

bool MoreMenu::event(QEvent *event)
{
    // Shows the tool tip of the entry under the pointer. The lookup takes a position within the
    // menu and the display a screen position; where there is no entry, the base class handles the
    // event.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (QAction *action = actionAt(help->pos())) {
            QToolTip::showText(help->globalPos(), action->toolTip(), this);
            return true;
        }
    }
    return kalui::Menu::event(event);
}

} // namespace CorvexPlugin
