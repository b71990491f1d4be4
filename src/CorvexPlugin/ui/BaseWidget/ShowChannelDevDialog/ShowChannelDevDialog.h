/*
 * Connects a channel table with a preview widget in one panel. The caller fills it with
 * setDeviceInfo() and setChannelInfos(); a click then runs from onViewClicked() to showPreview().
 * The panel asks to be closed through signalCloseWindow().
 */
#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include <QVector>

namespace Ui {
class ShowChannelDevDialog;
}

namespace kalui {
class MoreRightPixmapDelegate;
}

namespace CorvexPlugin {

struct DeviceInfo;
struct PreviewChannelInfo;

class ChannelListModel;
class DeviceListView;
class MutilColumnFilterProxyModel;
class PreviewResultWidget;

// Side panel "Device Channel": a recorder's IP channels, each with a "Preview" button that plays the
// channel on the recorder in the preview area of page 1.
class ShowChannelDevDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit ShowChannelDevDialog(QWidget *parent = nullptr);
    ~ShowChannelDevDialog() override;

    void setDeviceInfo(const DeviceInfo &device);
    void setChannelInfos(const QVector<PreviewChannelInfo> &channels);
    void showPreview(const PreviewChannelInfo &channel);
    // This and the next two accessors lend out objects the panel owns; callers must not delete
    // them.
    ChannelListModel *channelModel() const { return m_channelModel; }
    DeviceListView *channelView() const { return m_channelView; }
    PreviewResultWidget *resultWidget() const { return m_resultWidget; }
    int currentPage() const;

signals:
    void signalCloseWindow();

public slots:
    // The index belongs to the view's proxy model, not to channelModel().
    void onViewClicked(const QModelIndex &index, int role);
    void onBackToChannelListPage();
    void onClosePreview();

private:
    void initUi();
    void initConnection();

    Ui::ShowChannelDevDialog *m_ui = nullptr;
    ChannelListModel *m_channelModel = nullptr;
    MutilColumnFilterProxyModel *m_proxyModel = nullptr;
    DeviceListView *m_channelView = nullptr;
    kalui::MoreRightPixmapDelegate *m_moreDelegate = nullptr;
    // Shared by the automatic start in setChannelInfos() and by showPreview(), so it handles one
    // channel at a time.
    PreviewResultWidget *m_resultWidget = nullptr;
};

} // namespace CorvexPlugin
