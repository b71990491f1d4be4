/*
 * Opens a device in the preview panel: it logs in to count the analog channels, fills the selector
 * and plays the first channel. setDeviceInfo is the entry point and drives readChannelList and
 * addDeviceInfo; later choices arrive through onChangeChannel. The counting login is closed before
 * playback, which makes its own login inside the result widget. A running view must be stopped
 * before another starts, because starting one overwrites the stored play handle.
 */
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"

#include "Common/Device/DeviceLoginGuard.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/PreviewChannelInfo.h"
#include "ui/BaseWidget/PreviewDialog/PreviewResultWidget.h"
#include "ui/Common/SpinnerWork.h"
#include "ui_PreviewDialog.h"

#include "kalui/ShareTools.h"

#include "Ovrin.h"

#include <QFile>

#include <cstring>

namespace CorvexPlugin {

PreviewDialog::PreviewDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::PreviewDialog)
{
    qRegisterMetaType<CorvexPlugin::PreviewChannelInfo>("CorvexPlugin::PreviewChannelInfo");
    m_ui->setupUi(contentWidget());
    // A recorder's camera address is the recorder's own text: shown as written.
    m_ui->ipAdressLabel->setTextFormat(Qt::PlainText);
    hideCloseButton();
    showBackButton();
    hideBottomBar();
    m_resultWidget = new PreviewResultWidget(this);
    m_ui->previewResultLayout->addWidget(m_resultWidget);
    m_resultWidget->setPreviewState(true);
    // The same size that PreviewResultWidget gives its live frame, so change both together. It is
    // a 16:9 area: 608 * 9 / 16 = 342.
    m_resultWidget->setFixedSize(608, 342);
    setTitle(tr("Preview"));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalBackButtonClicked, this, &PreviewDialog::onCloseButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_resultWidget, &PreviewResultWidget::signalChannelControlResult, this,
                                 &PreviewDialog::signalChannelControlResult));
    QFile skin(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (skin.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(skin.readAll()));
}

PreviewDialog::~PreviewDialog()
{
    delete m_ui;
}

void PreviewDialog::setDeviceInfo(const DeviceInfo &device)
{
    m_deviceInfo = device;
    // A view left running would keep its login open under the new one.
    m_resultWidget->stopPreview();
    // The address line names the device opened, whatever its channels turn out to be.
    m_ui->ipAdressLabel->setText(device.ip);
    if (readChannelList(device))
        return;
    // No channel of the device shown before is offered.
    m_selectorVisible = false;
    addDeviceInfo({});
    m_resultWidget->setPreviewState(false);
}

namespace {

// What the panel learns from the device: the login's outcome and its analog channel count.
struct ChannelCount
{
    bool loggedIn = false;
    // Filled only when loggedIn is false.
    int loginError = 0;
    bool read = false;
    // Stays 0 when the read fails, so look at read to tell that apart from a device that reports
    // no analog channels.
    int analogChannels = 0;
};

ChannelCount readChannelCount(const DeviceInfo &device)
{
    ChannelCount count;
    // The same login, with the same local 8-bit texts, as every other device call.
    DeviceLoginGuard login(device);
    if (!login) {
        count.loginError = login.error();
        return count;
    }
    count.loggedIn = true;
    OVRIN_DEVICECFG config;
    std::memset(&config, 0, sizeof config);
    uint32_t returned = 0;
    count.read = OVRIN_GetDVRConfig(login.userId(), OVRIN_GET_DEVICECFG, 1, &config, sizeof config, &returned);
    count.analogChannels = count.read ? config.analogChannelCount : 0;
    // The live view logs in again by itself.
    login.logout();
    return count;
}

} // namespace

// A failed login is reported as a result row for the whole device, whereas a failed read after a
// good login only returns false. On true, addDeviceInfo has already run and playback of the first
// channel has been tried.
bool PreviewDialog::readChannelList(const DeviceInfo &device)
{
    // The work gets its own copy of the device and touches no widget, so it does not depend on the
    // caller's reference or on the panel's state.
    const ChannelCount count = SpinnerWork::run<ChannelCount>(this, [device] { return readChannelCount(device); });
    if (!count.loggedIn) {
        emit signalChannelControlResult(device.ip, device.port, KindLoginFailed, ItemWholeDevice, WholeDeviceChannel,
                                        count.loginError);
        return false;
    }
    if (!count.read)
        return false;

    QMap<int, PreviewChannelInfo> channels;
    // Map keys count from 0 and device channels from 1. Four analog channels give keys 0 to 3,
    // channel numbers 1 to 4 and the entries "Channel 1" to "Channel 4".
    for (int i = 0; i < count.analogChannels; ++i) {
        PreviewChannelInfo channel;
        channel.deviceInfo = device;
        channel.ipAddress = device.ip;
        channel.channelNo = i + 1;
        channels.insert(i, channel);
    }
    // One channel needs no choice; several get the selector.
    m_selectorVisible = channels.size() > 1;
    addDeviceInfo(channels);
    return true;
}

// Expects that no view is running, as setDeviceInfo ensures, since a non-empty map starts one at
// the end.
void PreviewDialog::addDeviceInfo(const QMap<int, PreviewChannelInfo> &channels)
{
    m_ui->selectChannelLabel->setVisible(m_selectorVisible);
    m_ui->channelComboBox->setVisible(m_selectorVisible);
    const bool addressVisible = !m_selectorVisible || !channels.isEmpty();
    m_ui->label_2->setVisible(addressVisible);
    m_ui->ipAdressLabel->setVisible(addressVisible);
    // Applies when an empty map comes in while the selector is still on from an earlier list;
    // setDeviceInfo avoids the case by switching the selector off first.
    if (m_selectorVisible && channels.isEmpty())
        m_resultWidget->setPreviewState(false);

    // Clearing the box and adding its first entry both change the current index. Left connected,
    // onChangeChannel would run during the refill, with index -1 or a half-filled list. Dropping
    // the connection also keeps repeated calls from stacking several.
    disconnect(m_ui->channelComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &PreviewDialog::onChangeChannel);
    m_ui->channelComboBox->clear();
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        m_ui->channelComboBox->addItem(tr("Channel %1").arg(it.key() + 1), QVariant());
        // Each entry carries the full channel record, login data included, so onChangeChannel
        // needs nothing but the index.
        m_ui->channelComboBox->setItemData(m_ui->channelComboBox->count() - 1, QVariant::fromValue(it.value()),
                                           Qt::UserRole);
    }
    CORVEX_CHECK_CONNECT(connect(m_ui->channelComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &PreviewDialog::onChangeChannel));
    if (m_ui->channelComboBox->count() == 0)
        return;
    m_ui->channelComboBox->setCurrentIndex(0);
    const auto first = m_ui->channelComboBox->itemData(0, Qt::UserRole).value<PreviewChannelInfo>();
    m_ui->ipAdressLabel->setText(first.ipAddress);
    // The index is already 0 after the refill, so setCurrentIndex emits nothing and the first
    // channel must be started explicitly.
    m_resultWidget->startPreview(first);
}

void PreviewDialog::onChangeChannel(int index)
{
    m_resultWidget->stopPreview();
    const auto channel = m_ui->channelComboBox->itemData(index, Qt::UserRole).value<PreviewChannelInfo>();
    m_ui->ipAdressLabel->setText(channel.ipAddress);
    m_resultWidget->startPreview(channel);
}

void PreviewDialog::onCloseButtonClicked()
{
    // Ends the view and its login before listeners hear of the closing, so no device session
    // depends on what they do with the panel.
    m_resultWidget->stopPreview();
    emit signalCloseWindow();
}

} // namespace CorvexPlugin
