/*
 * Shows a recorder's channels on page 0 of a stacked widget and plays one of them on page 1.
 * Channels go into the model, pass through a filter proxy to the view, and a click comes back
 * through the proxy to find the channel. A single PreviewResultWidget does the playing, so each
 * start here is preceded by stopPreview(). The back and close buttons swap with the page, and
 * closing stops the preview before the signal goes out.
 */
#include "ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.h"

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/PreviewChannelInfo.h"
#include "ui/BaseWidget/PreviewDialog/PreviewResultWidget.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ChannelListModel.h"
#include "ui/Common/DeviceList/DeviceListView.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui_ShowChannelDevDialog.h"

#include "kalui/ItemDataRole.h"
#include "kalui/ShareTools.h"
#include "kalui/TableDelegate.h"

#include <QFile>

namespace CorvexPlugin {

ShowChannelDevDialog::ShowChannelDevDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::ShowChannelDevDialog)
{
    m_ui->setupUi(contentWidget());
    initUi();
    initConnection();
}

ShowChannelDevDialog::~ShowChannelDevDialog()
{
    // Deleted by hand so that it goes before m_ui; a deleted QObject leaves its parent's child
    // list, so the base destructor does not delete it again.
    delete m_resultWidget;
    delete m_ui;
}

void ShowChannelDevDialog::initUi()
{
    setTitle(tr("Device Channel"));
    hideBottomBar();
    m_ui->backBtn->hide();
    m_ui->deviceTitleLabel->hide();

    m_channelModel = new ChannelListModel(this);
    m_channelView = new DeviceListView(this);
    m_proxyModel = new MutilColumnFilterProxyModel(this);
    // A view does not own its delegates; the view as their parent frees them.
    m_channelView->setItemDelegate(new kalui::TreeViewWithRightPixmapDelegate(m_channelView));
    m_proxyModel->setSourceModel(m_channelModel);
    m_channelView->setModel(m_proxyModel);
    // Columns can be hidden only once the view has them, hence after setModel(). The model fills
    // these two with empty items.
    m_channelView->setColumnHidden(ChannelListModel::TypeColumn, true);
    m_channelView->setColumnHidden(ChannelListModel::SoftwareColumn, true);
    m_moreDelegate = new kalui::MoreRightPixmapDelegate(m_channelView);
    // Takes precedence over the delegate of the whole view, for this column only.
    m_channelView->setItemDelegateForColumn(ChannelListModel::OperationColumn, m_moreDelegate);
    m_ui->channelListLayout->addWidget(m_channelView);
    m_ui->stackedWidget->setCurrentIndex(0);

    m_resultWidget = new PreviewResultWidget(this);
    m_ui->previewLayout->addWidget(m_resultWidget);

    QFile skin(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (skin.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(skin.readAll()));
}

void ShowChannelDevDialog::initConnection()
{
    CORVEX_CHECK_CONNECT(
        connect(m_channelView, &DeviceListView::signalClicked, this, &ShowChannelDevDialog::onViewClicked));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalBackButtonClicked, this, &ShowChannelDevDialog::onBackToChannelListPage));
    // Cancel and close share one slot, so both ways out stop the preview.
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalCancelButtonClicked, this, &ShowChannelDevDialog::onClosePreview));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalCloseButtonClicked, this, &ShowChannelDevDialog::onClosePreview));
}

int ShowChannelDevDialog::currentPage() const
{
    return m_ui->stackedWidget->currentIndex();
}

void ShowChannelDevDialog::setDeviceInfo(const DeviceInfo &device)
{
    m_ui->deviceTypeLabel->setText(ErrorMessage::getDeviceClassName(device.deviceClass));
    m_ui->ipLabel->setText(device.ip);
}

// Starts the first channel at once but leaves the page as it is; with an empty list nothing is
// started after the stop.
void ShowChannelDevDialog::setChannelInfos(const QVector<PreviewChannelInfo> &channels)
{
    // A view left running from an earlier opening would keep its login.
    m_resultWidget->stopPreview();
    m_channelModel->setChannelInfos(channels);
    if (!channels.isEmpty())
        m_resultWidget->startPreview(channels.first());
}

void ShowChannelDevDialog::showPreview(const PreviewChannelInfo &channel)
{
    m_resultWidget->stopPreview();
    m_ui->stackedWidget->setCurrentIndex(1);
    m_resultWidget->startPreview(channel);
    // On the preview page the back button takes the place of the close button;
    // onBackToChannelListPage() reverses both calls.
    hideCloseButton();
    showBackButton();
}

void ShowChannelDevDialog::onViewClicked(const QModelIndex &index, int role)
{
    // The click carries a proxy index. With rows filtered out, view row 0 may be model row 3, and
    // channelInfoAt() expects the model row.
    const QModelIndex source = m_proxyModel->mapToSource(index);
    // Only the image of the Operation cell starts a preview; a click reported with another role or
    // column is ignored.
    if (!source.isValid() || source.row() >= m_channelModel->rowCount() || role != kalui::PixmapButtonRole1
        || source.column() != ChannelListModel::OperationColumn)
        return;
    showPreview(m_channelModel->channelInfoAt(source.row()));
}

void ShowChannelDevDialog::onBackToChannelListPage()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    m_resultWidget->stopPreview();
    showCloseButton();
    hideBackButton();
}

void ShowChannelDevDialog::onClosePreview()
{
    // Stopped before the signal, so the preview has been told to end by the time a receiver closes
    // the panel.
    m_resultWidget->stopPreview();
    emit signalCloseWindow();
}

} // namespace CorvexPlugin
