#pragma once

#include "Common/Device/DeviceLoginGuard.h"
#include "kalui/Widget.h"

namespace Ui {
class PreviewWidget;
}

namespace CorvexPlugin {

struct PreviewChannelInfo;

// The native video surface: logs in to the channel's device and runs the SDK's live view into its own
// window. It owns that login and that live view; stopPreview releases both.
class PreviewWidget : public kalui::Widget
{
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget *parent = nullptr);
    ~PreviewWidget() override;

    // Logs in and starts the live view of the channel; true when it runs. Callers stop a running view
    // first. A failure is reported as one row of kind 9 and leaves nothing open.
    bool startPreview(const PreviewChannelInfo &info);
    void stopPreview();
    bool isPlaying() const { return m_playHandle != -1; }

signals:
    void signalChannelControlResult(QString ip, int port, int type, int item, int channel, int code);

private:
    void reportFailure(const PreviewChannelInfo &info, int code);

    Ui::PreviewWidget *m_ui = nullptr;
    DeviceLoginGuard m_login; // the live view's login; not logged in when idle
    int m_playHandle = -1;
};

} // namespace CorvexPlugin
