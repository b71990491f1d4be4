/*
 * Builds one result tile and fills it for the state-check item it was made for. The constructor
 * sets up the form and then chooses title, icon and row texts by that item, which stays the same
 * for the tile's life. Later runs change only the counts, through setItemNumbers. A click on the
 * details button comes back out as a signal carrying the item, so a receiver can tell the tiles
 * apart.
 */
#include "ui/CorvexFunctions/StateCheckWidget/StateChectItem.h"

#include "kalui/ShareTools.h"
#include "ui_StateChectItem.h"

#include <QBoxLayout>
#include <QPixmap>

namespace CorvexPlugin {

StateChectItem::StateChectItem(StateItem item, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StateChectItem)
    , m_item(item)
{
    // Signal signatures name the type plainly.
    qRegisterMetaType<StateItem>("StateItem");
    // The form's widgets exist only after this call, and both init methods below reach into them.
    ui->setupUi(this);
    initUi();
    initConnection();
}

StateChectItem::~StateChectItem()
{
    delete ui;
}

void StateChectItem::initUi()
{
    initTitle();
    initLogo();
    initItems();
    // Before the first run each count is negative, so the rows read "/" rather than a misleading
    // 0.
    setItemNumbers(-1, -1, -1, -1);
}

void StateChectItem::initTitle()
{
    switch (m_item) {
    case HddState:
        ui->titleNameLabel->setText(tr("HDD State"));
        break;
    case ResourceUse:
        ui->titleNameLabel->setText(tr("Resource Use"));
        break;
    case ChannelState:
        ui->titleNameLabel->setText(tr("Channel State"));
        break;
    }
}

void StateChectItem::initLogo()
{
    // Indexed by the item's value, so the order here must follow StateItem: 0 disks, 1 resource
    // use, 2 channels. A new item needs its icon at the same position.
    static const char *const icons[] = {":/CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/hddStatus.png",
                                        ":/CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/resource.png",
                                        ":/CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/channelStatus.png"};
    ui->logoLabel->setPixmap(QPixmap(QString::fromLatin1(icons[m_item])));
}

void StateChectItem::initItems()
{
    QStringList texts;
    switch (m_item) {
    case HddState:
        texts << tr("Normally the number of hard disk") << tr("Number is not formatted hard disk")
              << tr("The number of hard disk") << tr("State for other hard disk");
        break;
    case ResourceUse:
        texts << tr("Hardware error on the number of devices") << tr("CPU exception on the number of devices")
              << tr("Resource use normal equipment");
        break;
    case ChannelState:
        texts << tr("Is the video channel") << tr("No video channel");
        break;
    }
    QFrame *frames[] = {ui->item1Frame, ui->item2Frame, ui->item3Frame, ui->item4Frame};
    QLabel *labels[] = {ui->item1Label, ui->item2Label, ui->item3Label, ui->item4Label};
    for (int i = 0; i < 4; ++i) {
        // The number of texts decides how many rows show: four for disks, three for resource use,
        // two for channels. The spare frames are hidden.
        frames[i]->setVisible(i < texts.size());
        if (i < texts.size())
            labels[i]->setText(texts.at(i));
        // In a narrow panel a long text takes the row's free width and wraps there instead of running into its
        // count.
        labels[i]->setWordWrap(true);
        if (auto *row = qobject_cast<QBoxLayout *>(frames[i]->layout())) {
            row->setSpacing(8);
            row->setStretchFactor(labels[i], 1);
            // The gap before the count asks for no width of its own: the text comes first.
            for (int item = 0; item < row->count(); ++item) {
                if (QSpacerItem *gap = row->itemAt(item)->spacerItem())
                    gap->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
            }
            // A layout does not notice a spacer's changed size by itself; without this it would go
            // on using the cached one.
            row->invalidate();
        }
    }
}

void StateChectItem::setItemNumbers(int first, int second, int third, int fourth)
{
    // Hidden rows get their number too, so a tile with two rows still takes four arguments.
    const int counts[] = {first, second, third, fourth};
    QLabel *labels[] = {ui->item1NumberLabel, ui->item2NumberLabel, ui->item3NumberLabel, ui->item4NumberLabel};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(counts[i] < 0 ? QStringLiteral("/") : QString::number(counts[i]));
}

void StateChectItem::initConnection()
{
    CORVEX_CHECK_CONNECT(
        connect(ui->detailsPushButton, &QPushButton::clicked, this, &StateChectItem::onDisplayDetails));
}

void StateChectItem::onDisplayDetails()
{
    emit signalDisplayDetails(m_item);
}

} // namespace CorvexPlugin
