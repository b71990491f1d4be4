/*
 * Shows summary tiles for disks, resource use and channels, with tick boxes that choose which of
 * them are visible. The numbers are pushed in through the setters and nothing is computed here. A
 * tile's request for details is passed on as signalShowDetailsWidget. The tiles are created in
 * initUi, so initConnection has to run after it.
 */
#include "ui/CorvexFunctions/StateCheckWidget/StateCheckWidget.h"

#include "kalui/ShareTools.h"
#include "ui_StateCheckWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateChectItem.h"

namespace CorvexPlugin {

StateCheckWidget::StateCheckWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StateCheckWidget)
{
    ui->setupUi(this);
    initUi();
    initConnection();
}

StateCheckWidget::~StateCheckWidget()
{
    // The loop variable is a reference to the pointer, so setting it to null clears the array
    // entry. The tiles are children of this widget, and deleting them first takes them off its
    // child list.
    for (StateChectItem *&tile : m_tiles) {
        delete tile;
        tile = nullptr;
    }
    delete ui;
}

void StateCheckWidget::initUi()
{
    ui->frame_2->hide();
    // The position in this list is cast to StateItem, so the layouts must stay in the order of
    // that enum's values.
    QBoxLayout *layouts[] = {ui->hddStateVerticalLayout, ui->resourceVerticalLayout, ui->channelVerticalLayout};
    for (int i = 0; i < 3; ++i) {
        m_tiles[i] = new StateChectItem(static_cast<StateItem>(i), this);
        layouts[i]->addWidget(m_tiles[i]);
    }
    selectAllItems();
}

StateChectItem *StateCheckWidget::tile(StateItem item) const
{
    return m_tiles[item];
}

// Ticks the boxes and shows the frames separately, because setCheckState does not emit clicked and
// the handlers that normally show the frames are not run.
void StateCheckWidget::selectAllItems()
{
    for (QCheckBox *box :
         {static_cast<QCheckBox *>(ui->allCheckBox), static_cast<QCheckBox *>(ui->diskCheckBox),
          static_cast<QCheckBox *>(ui->resourceCheckBox), static_cast<QCheckBox *>(ui->channelCheckBox)})
        box->setCheckState(Qt::Checked);
    ui->hddStateFame->setVisible(true);
    ui->resourceFrame->setVisible(true);
    ui->channelStateFrame->setVisible(true);
}

void StateCheckWidget::resetState()
{
    // Passing -1 in all four places marks the numbers as absent, where 0 would read as a result.
    for (StateChectItem *tile : m_tiles)
        tile->setItemNumbers(-1, -1, -1, -1);
    selectAllItems();
}

void StateCheckWidget::setHddState(int normal, int unformatted, int exception, int other)
{
    if (m_tiles[HddState])
        m_tiles[HddState]->setItemNumbers(normal, unformatted, exception, other);
}

void StateCheckWidget::setResourceState(int hardwareError, int cpuAbnormal, int normal)
{
    // This tile has three numbers, so the fourth place is filled with -1; the channel tile fills
    // its last two the same way.
    if (m_tiles[ResourceUse])
        m_tiles[ResourceUse]->setItemNumbers(hardwareError, cpuAbnormal, normal, -1);
}

void StateCheckWidget::setChannelState(int recording, int notRecording)
{
    if (m_tiles[ChannelState])
        m_tiles[ChannelState]->setItemNumbers(recording, notRecording, -1, -1);
}

// Matches the frames to the three boxes, then derives the "all" box from them. With disk and
// channel ticked the count is 2, so it becomes partially checked; 3 gives checked and 0 unchecked.
void StateCheckWidget::onOtherCheckBoxClicked()
{
    const bool disk = ui->diskCheckBox->isChecked();
    const bool resource = ui->resourceCheckBox->isChecked();
    const bool channel = ui->channelCheckBox->isChecked();
    ui->hddStateFame->setVisible(disk);
    ui->resourceFrame->setVisible(resource);
    ui->channelStateFrame->setVisible(channel);
    const int ticked = int(disk) + int(resource) + int(channel);
    ui->allCheckBox->setCheckState(ticked == 3 ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

void StateCheckWidget::onAllCheckBoxClicked()
{
    // Partially checked counts as ticked. Once the box has been set to that state it is tristate,
    // and a click on the empty box moves it to partial first; the call below then turns it into
    // fully checked.
    const bool all = ui->allCheckBox->checkState() != Qt::Unchecked;
    ui->diskCheckBox->setChecked(all);
    ui->resourceCheckBox->setChecked(all);
    ui->channelCheckBox->setChecked(all);
    // setChecked emits no clicked signal, so the frames and the "all" box have to be updated by
    // this explicit call.
    onOtherCheckBoxClicked();
}

void StateCheckWidget::initConnection()
{
    // Using clicked and not a state-change signal means only the user's clicks run the handlers,
    // so the boxes can set one another without a loop.
    CORVEX_CHECK_CONNECT(connect(ui->allCheckBox, &QCheckBox::clicked, this, &StateCheckWidget::onAllCheckBoxClicked));
    CORVEX_CHECK_CONNECT(
        connect(ui->diskCheckBox, &QCheckBox::clicked, this, &StateCheckWidget::onOtherCheckBoxClicked));
    CORVEX_CHECK_CONNECT(
        connect(ui->resourceCheckBox, &QCheckBox::clicked, this, &StateCheckWidget::onOtherCheckBoxClicked));
    CORVEX_CHECK_CONNECT(
        connect(ui->channelCheckBox, &QCheckBox::clicked, this, &StateCheckWidget::onOtherCheckBoxClicked));
    for (StateChectItem *tile : m_tiles)
        CORVEX_CHECK_CONNECT(
            connect(tile, &StateChectItem::signalDisplayDetails, this, &StateCheckWidget::signalShowDetailsWidget));
}

} // namespace CorvexPlugin
