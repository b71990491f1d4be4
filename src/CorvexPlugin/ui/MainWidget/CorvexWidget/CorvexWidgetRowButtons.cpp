// The buttons of a table row: a recorder's channels, the device's web page, preview and upgrade hand-overs.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Common/Device/DeviceFacts.h"
#include "Common/Device/RecorderChannels.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "Ovrin.h"
#include "RemoteConfigLogin.h"

#include "kalui/ItemDataRole.h"

#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/SpinnerWork.h"
#include "ui/Common/UrlOpener.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

#include <QUrl>

#include <memory>

namespace CorvexPlugin {

namespace {

// These values go out with signalViewClicked, so a changed number changes what its receivers get.
enum ViewCode { ViewUpgrade = 1, ViewPreview = 2, ViewChannels = 3 };

const char *const kErrorIcon = ":/CorvexFunc/Public/Image/Public/error.png";

} // namespace

// Leads an index of the view back to its row in the table model, through the search proxy first
// and the filter proxy second. Sorting, search and filters make the two rows differ, so a view row
// must not be used on m_model directly.
int CorvexWidget::sourceRowOf(const QModelIndex &viewIndex) const
{
    // mapToSource expects an index of its own proxy, so an index of another model is turned away
    // here with -1.
    if (!viewIndex.isValid() || viewIndex.model() != m_searchProxy)
        return -1;
    const QModelIndex source = m_filterProxy->mapToSource(m_searchProxy->mapToSource(viewIndex));
    return source.isValid() ? source.row() : -1;
}

// Column and button role together choose the action, since the same role stands for different
// buttons in different columns: PixmapButtonRole1 opens the channels, the remote configuration or
// the cancel question. Other pairs do nothing.
void CorvexWidget::onViewClicked(const QModelIndex &index, int role)
{
    const int row = sourceRowOf(index);
    if (row < 0)
        return;
    if (index.column() == DeviceListModel::ChannelColumn && role == kalui::PixmapButtonRole1) {
        onChannelButton(row);
    } else if (index.column() == DeviceListModel::OperationColumn && role == kalui::PixmapButtonRole1) {
        showRemoteConfig(row);
    } else if (index.column() == DeviceListModel::OperationColumn && role == kalui::PixmapButtonRole2) {
        // Checked before the ticks are touched, so a click during a run leaves the ticked rows as
        // they are.
        if (isUpgrading())
            return;
        // The upgrade works on ticked devices, so this row has to be the only ticked one before
        // the signal goes out.
        checkOnlyRow(row);
        emit signalViewClicked(ViewUpgrade);
    } else if (index.column() == DeviceListModel::OperationColumn && role == kalui::PixmapButtonRole3) {
        // The device and its row are stored before the signal, so a receiver that asks the page
        // for them finds this row's.
        m_currentDevice = m_model->deviceInfoAt(row);
        m_currentRow = row;
        emit signalViewClicked(ViewPreview);
    } else if (index.column() == DeviceListModel::OperationColumn && role == kalui::PixmapButtonRole4) {
        openWebPage(row);
    } else if (index.column() == DeviceListModel::ConfigStatusColumn && role == kalui::PixmapButtonRole1) {
        cancelRowUpgrade(row);
    }
}

void CorvexWidget::checkOnlyRow(int row)
{
    // Runs over the table model and not the view, so rows hidden by the search or a filter lose
    // their ticks too.
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_model->setData(m_model->index(i, DeviceListModel::CheckColumn), i == row ? Qt::Checked : Qt::Unchecked,
                         Qt::CheckStateRole);
}

void CorvexWidget::onChannelButton(int row)
{
    // Set for each device, also for one that is no recorder: that one becomes the current device
    // and the only ticked row, and then the method ends.
    m_currentDevice = m_model->deviceInfoAt(row);
    m_currentRow = row;
    checkOnlyRow(row);
    if (m_currentDevice.recorderType != 2)
        return;
    // The work gets a copy of the record, so it reads neither the page nor its members while the
    // spinner runs.
    const DeviceInfo recorder = m_currentDevice;
    m_channels = SpinnerWork::run<QVector<PreviewChannelInfo>>(this,
                                                               [recorder] { return RecorderChannels::read(recorder); });
    // The flag follows from what was just read and goes into the table before any signal. With no
    // channel it is false and the dialog for adding one is asked for; with three it is true and
    // the channel view is opened.
    m_currentDevice.hasIpChannel = !m_channels.isEmpty();
    m_model->updateDevice(m_currentDevice);
    if (m_channels.isEmpty())
        emit signalOperateBtnClickedShowDlg(AddIpc);
    else
        emit signalViewClicked(ViewChannels);
}

void CorvexWidget::showRemoteConfig(int row)
{
    // Paired with signalDisCover at the end. There is no return between the two; one added there
    // would leave the cover up.
    emit signalNeedCover();
    const DeviceInfo device = m_model->deviceInfoAt(row);
    // The login, which an off-line device holds for its whole connect time-out, is made behind the spinner. It is
    // closed again when the window has been closed, also when it could not be shown.
    using Login = std::shared_ptr<Sorvik::RemoteConfigLogin>;
    // The login is held by a shared pointer, so the work can hand it over without copying the
    // session. It ends with the last holder, at the latest when this method returns.
    const Login login = SpinnerWork::run<Login>(this, [device] {
        return std::make_shared<Sorvik::RemoteConfigLogin>(device.ip, quint16(device.port), device.userName,
                                                           device.password);
    });
    if (!login->show(this)) {
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: remote configuration of %1:%2 failed, error %3")
                                     .arg(device.ip)
                                     .arg(device.port)
                                     .arg(login->lastError()));
        // The reason as the result rows give it: an unreachable device says so.
        TipDialogWithButtom::showInfo(
            QLatin1String(kErrorIcon),
            ErrorMessage::withReason(tr("Show remote configuration fail"), login->lastError()), this);
    }
    emit signalDisCover();
}

void CorvexWidget::openWebPage(int row)
{
    const DeviceInfo device = m_model->deviceInfoAt(row);
    // The port is asked behind the spinner: a device that does not answer holds it for its whole time-out.
    const int port = SpinnerWork::run<int>(this, [device] { return DeviceFacts::webPort(device); });
    // The scheme is fixed as http; only the port comes from the device.
    const QUrl url(QStringLiteral("http://%1:%2").arg(device.ip).arg(port), QUrl::TolerantMode);
    if (!UrlOpener::open(url))
        TipDialogWithButtom::showInfo(
            QLatin1String(kErrorIcon),
            tr("The web page %1 could not be opened: no web browser was found.").arg(url.toString()), this);
}

} // namespace CorvexPlugin
