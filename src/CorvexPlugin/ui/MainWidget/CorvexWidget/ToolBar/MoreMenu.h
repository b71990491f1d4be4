#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "Common/DeviceCategory.h"

#include "kalui/Menu.h"

#include <QVector>

class QAction;

namespace CorvexPlugin {

// The "More" commands: general parameters, network protocols, the access-control or intercom parameters and
// the app download, enabled by the categories of the ticked devices.
class MoreMenu : public kalui::Menu
{
    Q_OBJECT

public:
    // Device-parameter modes: which command "DeviceParametersSettings" raises.
    enum DevParamMode { NoDevParam = 0, AccessControllerParam = 1, InterComParam = 2 };

    explicit MoreMenu(QWidget *parent);

    int devParamMode() const { return m_devParamMode; }
    // 1 when only access controllers (and encoding devices) are ticked, 2 when only intercom stations (and
    // encoding devices), else 0.
    static int devParamModeFor(const QVector<DeviceCategory> &categories);

signals:
    void signalOperateTriggerd(CorvexPlugin::ToolBarOperateType code);
    void signalCurrentSelectedRowsChanged(int count, const QVector<CorvexPlugin::DeviceCategory> &categories);

public slots:
    void onSelectionRowChanged(int count, const QVector<CorvexPlugin::DeviceCategory> &categories);
    void onDevParamConfig();

protected:
    // Shows entry tool tips, also on disabled entries.
    bool event(QEvent *event) override;

private:
    QAction *m_devParamAction = nullptr;
    QAction *m_appDownloadAction = nullptr;
    QAction *m_generalParaAction = nullptr;
    QAction *m_networkProtocalAction = nullptr;
    int m_devParamMode = NoDevParam;
};

} // namespace CorvexPlugin
