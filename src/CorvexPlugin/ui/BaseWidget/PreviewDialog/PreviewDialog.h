#pragma once

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/BaseWidget.h"

#include <QMap>

namespace Ui {
class PreviewDialog;
}

namespace CorvexPlugin {

struct PreviewChannelInfo;

class PreviewResultWidget;

// Side panel "Preview": reads a device's analog channels, offers them in a selector and plays the chosen
// one. Failed logins and live views are reported as result rows.
class PreviewDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit PreviewDialog(QWidget *parent = nullptr);
    ~PreviewDialog() override;

    void setDeviceInfo(const DeviceInfo &device);
    bool readChannelList(const DeviceInfo &device);
    void addDeviceInfo(const QMap<int, PreviewChannelInfo> &channels);
    PreviewResultWidget *resultWidget() const { return m_resultWidget; }

signals:
    void signalCloseWindow();
    void signalChannelControlResult(QString ip, int port, int type, int item, int channel, int code);

public slots:
    void onChangeChannel(int index);
    void onCloseButtonClicked();

private:
    Ui::PreviewDialog *m_ui = nullptr;
    DeviceInfo m_deviceInfo;
    PreviewResultWidget *m_resultWidget = nullptr;
    bool m_selectorVisible = false;
};

} // namespace CorvexPlugin
