/*
 * Plays one channel of one device in its own window and holds the login and play handle that go
 * with it. startPreview logs in and then starts the view, reporting a failure at either step
 * through the signal; stopPreview undoes both in reverse order. A handle of -1 means that no view
 * is running.
 */
#include "ui/BaseWidget/PreviewDialog/PreviewWidget.h"

#include "Common/Device/DeviceResult.h"
#include "Common/Device/PreviewChannelInfo.h"
#include "ui_PreviewWidget.h"

#include "Ovrin.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

// Copies text and its terminating zero into a fixed field; false, copying nothing, when it does not fit.
bool copyField(char *field, size_t size, const QByteArray &text)
{
    // The size must leave room for the zero: a 16-byte field takes at most 15 bytes, counted after
    // UTF-8 encoding. A zero inside the text is refused too, as a C string would end there.
    if (static_cast<size_t>(text.size()) >= size || text.contains('\0'))
        return false;
    std::memcpy(field, text.constData(), static_cast<size_t>(text.size()) + 1);
    return true;
}

} // namespace

PreviewWidget::PreviewWidget(QWidget *parent)
    : kalui::Widget(parent)
    , m_ui(new Ui::PreviewWidget)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

PreviewWidget::~PreviewWidget()
{
    // Leaving a login or a live view behind would hold a device session until it expires.
    stopPreview();
    delete m_ui;
}

// Login failures in startPreview also come through here, so they appear under the channel, unlike
// the dialog's own failed login, which is reported for the whole device.
void PreviewWidget::reportFailure(const PreviewChannelInfo &info, int code)
{
    emit signalChannelControlResult(info.deviceInfo.ip, info.deviceInfo.port, KindPreviewChannel, ItemWholeDevice,
                                    info.channelNo, code);
}

bool PreviewWidget::startPreview(const PreviewChannelInfo &info)
{
    const DeviceInfo &device = info.deviceInfo;
    OVRIN_USER_LOGIN_INFO login;
    std::memset(&login, 0, sizeof login);
    // Texts longer than their fields are refused, never cut.
    if (!copyField(login.deviceAddress, sizeof login.deviceAddress, device.ip.toUtf8())
        || !copyField(login.userName, sizeof login.userName, device.userName.toUtf8())
        || !copyField(login.password, sizeof login.password, device.password.toUtf8())) {
        reportFailure(info, OVRIN_ERROR_PARAMETER);
        return false;
    }
    login.port = static_cast<uint16_t>(device.port);
    OVRIN_DEVICEINFO_V40 result;
    std::memset(&result, 0, sizeof result);
    m_login = DeviceLoginGuard(&login, &result);
    if (!m_login) {
        reportFailure(info, m_login.error());
        return false;
    }

    OVRIN_PREVIEWINFO preview;
    std::memset(&preview, 0, sizeof preview);
    preview.channel = info.channelNo;
    // winId() makes Qt create a native window for this widget if it has none yet, which gives the
    // library something to draw into.
    preview.playWindow = static_cast<uintptr_t>(winId());
    preview.blocked = 1;
    m_playHandle = OVRIN_RealPlay_V40(m_login.userId(), &preview, nullptr, nullptr);
    if (m_playHandle >= 0)
        return true;
    // The error is read before the logout, which is a further device call and could replace it.
    reportFailure(info, OVRIN_GetLastError());
    m_login.logout();
    // stopPreview compares with -1 exactly, so another negative value left here would be passed on
    // as a handle to stop.
    m_playHandle = -1;
    return false;
}

// The view runs on the login's user id, so it is stopped before the logout. Resetting the handle
// lets a repeated call skip the stop.
void PreviewWidget::stopPreview()
{
    if (m_playHandle != -1)
        OVRIN_StopRealPlay(m_playHandle);
    m_playHandle = -1;
    m_login.logout();
}

} // namespace CorvexPlugin
