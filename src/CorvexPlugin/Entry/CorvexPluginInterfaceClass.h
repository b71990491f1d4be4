#pragma once

#include "CorvexPluginInterface.h"

#include <QObject>

namespace CorvexPlugin {
class MainWindow;
}

// The plug-in's entry object. Creating it builds the whole user interface; the Qt plug-in instance
// function creates it once and hands out the same object on every later request.
class CorvexPluginInterfaceClass : public QObject, public CorvexPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "NORV.CorvexTool.CorvexPluginInterfaceClass/0.1" FILE "CorvexPluginInterfaceClass.json")
    Q_INTERFACES(CorvexPluginInterface)

public:
    explicit CorvexPluginInterfaceClass(QObject *parent = nullptr);
    ~CorvexPluginInterfaceClass() override;

    QString pluginVendor() override;
    QString pluginName() override;
    QString pluginTitle() override;
    QString pluginVersion() override;
    bool pluginInit() override;
    bool pluginRelease() override;

    QWidget *pluginWidget() override;
    void repairUpgrade() override;
    void setUpgradeTime() override;
    void CorvexPluginLib_SetMsgCallBack(CorvexPluginMsgCallBack callback, void *user) override;
    void CorvexPluginLib_SetMsgCallBack(CorvexPluginFlagMsgCallBack callback, void *user) override;

public slots:
    void onStartAlarmTip() override;
    void onStopAlarmTip() override;
    virtual void onShowInquiryIfDialog();

private:
    bool connectMainWindow();

    CorvexPlugin::MainWindow *m_mainWindow = nullptr;
    CorvexPluginFlagMsgCallBack m_flagCallBack = nullptr;
    void *m_flagUser = nullptr;
    CorvexPluginMsgCallBack m_msgCallBack = nullptr;
    void *m_msgUser = nullptr;
};
