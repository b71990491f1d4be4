/*
 * Puts the disk, resource and channel pages behind three tab buttons and passes signals between
 * them and the owner. Results travel inward from the panel's signals to the pages' signals and on
 * to their models, while refresh requests travel outward from the pages to signalStateCheck. The
 * numbers 0, 1 and 2 identify disk, resource and channel both as button ids and as stack indexes,
 * so the two must stay in step. The getters forward to the page that holds the data.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.h"

#include "ui_DetailsWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStatusWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/DiskStatusWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResourceStatusWidget.h"

#include "kalui/ShareTools.h"

#include <QButtonGroup>

namespace CorvexPlugin {

DetailsWidget::DetailsWidget(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::DetailsWidget)
{
    // The form is built inside the content area of BaseWidget, not on the panel itself. It must
    // exist before initUi, which fills its layouts.
    ui->setupUi(contentWidget());
    initUi();
    initConnection();
}

DetailsWidget::~DetailsWidget()
{
    // Deletes the Ui struct only; the form's widgets belong to their Qt parents. Deleting the
    // pages here is compatible with that ownership, because a destroyed child leaves its parent's
    // list and is not deleted again.
    delete ui;
    delete m_diskPage;
    m_diskPage = nullptr;
    delete m_resourcePage;
    m_resourcePage = nullptr;
    delete m_channelPage;
    m_channelPage = nullptr;
}

void DetailsWidget::initUi()
{
    setTitle(tr("Device Check"));
    m_diskPage = new DiskStatusWidget(this);
    ui->diskLayout->addWidget(m_diskPage);
    m_resourcePage = new ResourceStatusWidget(this);
    ui->resourceLayout->addWidget(m_resourcePage);
    m_channelPage = new ChannelStatusWidget(this);
    ui->cameraLayout->addWidget(m_channelPage);
    m_buttons = new QButtonGroup(this);
    // Exclusive mode unchecks the previous tab when another is checked. It works on checkable
    // buttons, hence setCheckable below.
    m_buttons->setExclusive(true);
    // The ids given here are what showDetailsPage uses to look up a button, so they must equal the
    // page's index in stackedWidget.
    m_buttons->addButton(ui->hddStatusBtn, 0);
    m_buttons->addButton(ui->resourceBtn, 1);
    m_buttons->addButton(ui->channelStatusBtn, 2);
    for (QPushButton *button : {ui->hddStatusBtn, ui->resourceBtn, ui->channelStatusBtn}) {
        button->setCheckable(true);
        // An auto-default button in a dialog can be triggered by Enter, which would switch the
        // tab.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    hideBottomBar();
    showBackButton();
    hideCloseButton();
}

void DetailsWidget::initConnection()
{
    for (QPushButton *button : {ui->hddStatusBtn, ui->resourceBtn, ui->channelStatusBtn})
        CORVEX_CHECK_CONNECT(connect(button, &QPushButton::clicked, this, &DetailsWidget::onTabBtnClicked));
    // Signals are connected to signals here, so the panel need not know the models: emitting
    // signalHddStateSuccess makes the disk page emit its own signal, which its model handles.
    CORVEX_CHECK_CONNECT(
        connect(this, &DetailsWidget::signalHddStateSuccess, m_diskPage, &DiskStatusWidget::signalCheckDiskState));
    // One work state serves two pages: the resource page takes the device state from it and the
    // channel page gets the same record for its rows.
    CORVEX_CHECK_CONNECT(connect(this, &DetailsWidget::signalCheckStateSuccess, m_resourcePage,
                                 &ResourceStatusWidget::signalCheckResourceState));
    CORVEX_CHECK_CONNECT(connect(this, &DetailsWidget::signalCheckStateSuccess, m_channelPage,
                                 &ChannelStatusWidget::signalCheckChannelState));
    // A refresh on any of the three pages leaves as the same signal without saying which page
    // asked.
    CORVEX_CHECK_CONNECT(
        connect(m_diskPage, &DiskStatusWidget::signalStateCheck, this, &DetailsWidget::signalStateCheck));
    CORVEX_CHECK_CONNECT(
        connect(m_resourcePage, &ResourceStatusWidget::signalStateCheck, this, &DetailsWidget::signalStateCheck));
    CORVEX_CHECK_CONNECT(
        connect(m_channelPage, &ChannelStatusWidget::signalStateCheck, this, &DetailsWidget::signalStateCheck));
    // All three refresh buttons follow the same flag, so switching tabs during a check does not
    // offer an enabled one.
    CORVEX_CHECK_CONNECT(connect(this, &DetailsWidget::signalCheckingStateChanged, m_diskPage,
                                 &DiskStatusWidget::onCheckingStateChanged));
    CORVEX_CHECK_CONNECT(connect(this, &DetailsWidget::signalCheckingStateChanged, m_resourcePage,
                                 &ResourceStatusWidget::onCheckingStateChanged));
    CORVEX_CHECK_CONNECT(connect(this, &DetailsWidget::signalCheckingStateChanged, m_channelPage,
                                 &ChannelStatusWidget::onCheckingStateChanged));
}

// Switches the page and its tab button together. A number outside 0 to 2 is ignored and the
// current page stays; without that test, button(page) would return null for 3 and be dereferenced.
void DetailsWidget::showDetailsPage(int page)
{
    if (page < 0 || page > 2)
        return;
    ui->stackedWidget->setCurrentIndex(page);
    // Needed when the page is chosen by code and not by a click. setChecked does not emit clicked,
    // so onTabBtnClicked is not entered again.
    m_buttons->button(page)->setChecked(true);
}

int DetailsWidget::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

// Shared by the three tab buttons and tells them apart by sender(), which is null when the slot is
// called directly; such a call does nothing.
void DetailsWidget::onTabBtnClicked()
{
    QObject *from = sender();
    if (!from)
        return;
    // The disk button needs no test of its own, because page 0 is the fallback.
    int page = 0;
    if (from == ui->resourceBtn)
        page = 1;
    else if (from == ui->channelStatusBtn)
        page = 2;
    showDetailsPage(page);
}

// Empties the three models through their pages; the page being shown and the tab selection stay as
// they are.
void DetailsWidget::clearDetails()
{
    m_diskPage->clear();
    m_resourcePage->clear();
    m_channelPage->clear();
}

// Like the getters below, reads the live model through its page, so the value grows as results
// arrive and drops to 0 after clearDetails.
int DetailsWidget::hddNormalCount() const
{
    return m_diskPage ? m_diskPage->normalCount() : -1;
}

int DetailsWidget::hddUnformattedCount() const
{
    return m_diskPage ? m_diskPage->unformattedCount() : -1;
}

int DetailsWidget::hddExceptionCount() const
{
    return m_diskPage ? m_diskPage->exceptionCount() : -1;
}

int DetailsWidget::hddOtherCount() const
{
    return m_diskPage ? m_diskPage->otherCount() : -1;
}

QVector<HddStateInfo> DetailsWidget::hddStateList() const
{
    return m_diskPage ? m_diskPage->hddStateList() : QVector<HddStateInfo>();
}

int DetailsWidget::resourceHardwareErrorCount() const
{
    return m_resourcePage ? m_resourcePage->hardwareErrorCount() : -1;
}

int DetailsWidget::resourceCpuAbnormalCount() const
{
    return m_resourcePage ? m_resourcePage->cpuAbnormalCount() : -1;
}

int DetailsWidget::resourceNormalCount() const
{
    return m_resourcePage ? m_resourcePage->normalCount() : -1;
}

int DetailsWidget::resourceDeviceCount() const
{
    return m_resourcePage ? m_resourcePage->deviceCount() : -1;
}

QMap<int, QString> DetailsWidget::resourceStateMap() const
{
    return m_resourcePage ? m_resourcePage->deviceStateMap() : QMap<int, QString>();
}

int DetailsWidget::channelRecordingCount() const
{
    return m_channelPage ? m_channelPage->recordingCount() : -1;
}

int DetailsWidget::channelNotRecordingCount() const
{
    return m_channelPage ? m_channelPage->notRecordingCount() : -1;
}

QVector<ChannelStateInfo> DetailsWidget::channelStateList() const
{
    return m_channelPage ? m_channelPage->channelStateList() : QVector<ChannelStateInfo>();
}

} // namespace CorvexPlugin
