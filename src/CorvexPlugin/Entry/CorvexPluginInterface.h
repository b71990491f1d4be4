#pragma once

#include "Interface.h"

#include <QObject>

class QWidget;

// Callbacks through which the plug-in reaches its host.
using CorvexPluginMsgCallBack = void (*)(void *user);
using CorvexPluginFlagMsgCallBack = void (*)(bool flag, void *user);

// The host-to-plug-in interface: the plug-in's main widget, two title-bar commands, and the registration
// of the two host callbacks. Default visibility for the run-time type cast across the library boundary.
class Q_DECL_EXPORT CorvexPluginInterface : public Interface
{
public:
    virtual QWidget *pluginWidget() = 0;
    virtual void repairUpgrade() = 0;
    virtual void setUpgradeTime() = 0;
    virtual void CorvexPluginLib_SetMsgCallBack(CorvexPluginMsgCallBack callback, void *user) = 0;
    virtual void CorvexPluginLib_SetMsgCallBack(CorvexPluginFlagMsgCallBack callback, void *user) = 0;
    virtual void onStartAlarmTip() = 0;
    virtual void onStopAlarmTip() = 0;
};

#define CorvexPluginInterface_iid "NORV.CorvexTool.CorvexPluginInterfaceClass/0.1"
Q_DECLARE_INTERFACE(CorvexPluginInterface, CorvexPluginInterface_iid)
