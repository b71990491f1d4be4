/*
 * Switches between registered input pages and collects the records of the one in front. setPages()
 * comes first, then enterMode() records the current mode, and a confirm goes to that mode's page
 * for checking and reading. The collected records remain available to subclasses until a later
 * successful add() replaces them.
 */
#include "ui/BaseWidget/AddPagesDialog.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QFile>
#include <QVBoxLayout>

namespace CorvexPlugin {

namespace {
// The address, address-range and port-range pages take the focus when they come to the front.
constexpr int kLastTypedMode = 2;
} // namespace

AddPagesDialog::AddPagesDialog(QWidget *parent)
    : BaseWidget(parent)
{
}

// The container must not have a layout yet. Adding a page to the layout also makes the container
// its parent.
void AddPagesDialog::setPages(QWidget *container, const QMap<int, QWidget *> &pages)
{
    m_pages = pages;
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : qAsConst(m_pages))
        layout->addWidget(widget);
}

AddDevicePage *AddPagesDialog::page(int mode) const
{
    // A cross-cast from the widget side to the page contract. An unregistered mode, or a widget
    // without the contract, gives null.
    return dynamic_cast<AddDevicePage *>(m_pages.value(mode));
}

// The mode must be registered, as the page is used without a null test.
void AddPagesDialog::enterMode(int mode)
{
    for (QWidget *widget : qAsConst(m_pages))
        widget->hide();
    AddDevicePage *contract = page(mode);
    // With AddIpcDialog's numbers, modes 0 to 2 ask for the focus, while 3, 6 and 7 do not.
    if (mode <= kLastTypedMode)
        contract->setInputFocus();
    m_pages.value(mode)->show();
    contract->resetTips();
    m_mode = mode;
}

void AddPagesDialog::resetPageTips(const QList<int> &modes)
{
    for (int mode : modes)
        page(mode)->resetTips();
}

void AddPagesDialog::loadStyleSheet()
{
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
}

void AddPagesDialog::onConfirmButtonClicked()
{
    // A page that fails or yields nothing has shown its reason; the earlier records are not announced again.
    AddDevicePage *current = page(m_mode);
    if (!current || !current->checkInput(QPoint(0, 0)) || !add())
        return;
    emit signalImportDevice();
}

bool AddPagesDialog::add()
{
    AddDevicePage *current = page(m_mode);
    if (!current)
        return false;
    // Filled separately so that a page returning false leaves the earlier records intact. The
    // return value decides, not the number of records.
    QVector<DeviceInfo> devices;
    if (!current->getDeviceList(devices))
        return false;
    m_deviceList = devices;
    return true;
}

} // namespace CorvexPlugin
