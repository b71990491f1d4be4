/*
 * Builds the plug-in's main window together with the entry object and passes calls both ways
 * between window and host. Host commands open dialogs of the window; signals of the window arrive
 * at slots here, which call the function pointers the host has registered. A signal that comes
 * before its callback is registered is dropped silently.
 */
#include "CorvexPluginInterfaceClass.h"

#include "PluginManager.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/ShareTools.h"
#include "kalui/Skin.h"

CorvexPluginInterfaceClass::CorvexPluginInterfaceClass(QObject *parent)
    : QObject(parent)
{
    // The further plug-ins are loaded first, so the registry is already filled when the main
    // window is constructed. The result is ignored because the plug-in is optional.
    kalui::UiSingleton<CorvexPlugin::PluginManager>::instance()->loadPlugin();
    m_mainWindow = new CorvexPlugin::MainWindow(nullptr);

    bool opened = false;
    const QString sheet = kalui::ReadStyleSheet(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexPlugin.qss"),
                                                &opened);
    if (opened)
        m_mainWindow->setStyleSheet(sheet);
    else
        ShareTools::debugMessage(QStringLiteral("plug-in style sheet not found; the main window stays unstyled"));
    // The host's alarm tip and update inquiry depend on these, whatever became of the style sheet.
    connectMainWindow();
}

CorvexPluginInterfaceClass::~CorvexPluginInterfaceClass() = default;

bool CorvexPluginInterfaceClass::connectMainWindow()
{
    // SIGNAL and SLOT names are matched as text at run time, so a renamed signal still compiles
    // and shows up only as a false result here. The method returns true only when all three
    // connections were made.
    bool all = true;
    bool ok = connect(m_mainWindow, SIGNAL(signalStartAlarmTip()), this, SLOT(onStartAlarmTip()));
    CORVEX_CHECK_CONNECT(ok);
    all = all && ok;
    ok = connect(m_mainWindow, SIGNAL(signalStopAlarmTip()), this, SLOT(onStopAlarmTip()));
    CORVEX_CHECK_CONNECT(ok);
    all = all && ok;
    ok = connect(m_mainWindow, SIGNAL(signalShowInquiryIfDialog()), this, SLOT(onShowInquiryIfDialog()));
    CORVEX_CHECK_CONNECT(ok);
    return all && ok;
}

QString CorvexPluginInterfaceClass::pluginVendor()
{
    return QStringLiteral("norv");
}

QString CorvexPluginInterfaceClass::pluginName()
{
    return QStringLiteral("CorvexPlugin");
}

QString CorvexPluginInterfaceClass::pluginTitle()
{
    return QStringLiteral("Corvex");
}

QString CorvexPluginInterfaceClass::pluginVersion()
{
    return QStringLiteral("0.1");
}

bool CorvexPluginInterfaceClass::pluginInit()
{
    return true;
}

bool CorvexPluginInterfaceClass::pluginRelease()
{
    return true;
}

QWidget *CorvexPluginInterfaceClass::pluginWidget()
{
    return m_mainWindow;
}

void CorvexPluginInterfaceClass::repairUpgrade()
{
    if (m_mainWindow)
        m_mainWindow->showFixUpdateDialog();
}

void CorvexPluginInterfaceClass::setUpgradeTime()
{
    if (m_mainWindow)
        m_mainWindow->showUpdateTimeDialog();
}

void CorvexPluginInterfaceClass::CorvexPluginLib_SetMsgCallBack(CorvexPluginMsgCallBack callback, void *user)
{
    // The two overloads fill separate pointer pairs, so registering one callback leaves the other
    // in place. A null callback switches its notification off.
    m_msgCallBack = callback;
    m_msgUser = user;
}

void CorvexPluginInterfaceClass::CorvexPluginLib_SetMsgCallBack(CorvexPluginFlagMsgCallBack callback, void *user)
{
    m_flagCallBack = callback;
    m_flagUser = user;
}

void CorvexPluginInterfaceClass::onStartAlarmTip()
{
    // One flag callback serves both tips: it gets true here and false from onStopAlarmTip.
    if (m_flagCallBack)
        m_flagCallBack(true, m_flagUser);
}

void CorvexPluginInterfaceClass::onStopAlarmTip()
{
    if (m_flagCallBack)
        m_flagCallBack(false, m_flagUser);
}

void CorvexPluginInterfaceClass::onShowInquiryIfDialog()
{
    if (m_msgCallBack)
        m_msgCallBack(m_msgUser);
}
