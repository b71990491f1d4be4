#pragma once

#include "Interface.h"

#include "kalui/UiSingleton.h"

#include <QMap>
#include <QObject>

class QWidget;
class CorvexPluginInterface;

// The shell's registry of its plug-in: loads "CorvexPlugin" from the plug-in folder beside the program and
// turns the plug-in's two callbacks into signals.
class PluginManager : public QObject, public kalui::UiSingleton<PluginManager>
{
    Q_OBJECT
    friend class kalui::UiSingleton<PluginManager>;

public:
    bool loadPlugin();
    QWidget *getPluginWidget();
    Interface *getPlugin(const QString &name) const;
    bool hasPlugin(const QString &name) const { return m_plugins.contains(name); }
    void repairUpgrade();
    void setUpgradeTime();
    void emitAlarmTip(bool start);

    static void alarmTipCallback(bool flag, void *user);
    static void inquiryCallback(void *user);
    static QString pluginSuffix();
    static QString pluginPath();

    // Why the last load or widget request failed; empty when it did not.
    QString lastError() const { return m_lastError; }
    // Forgets the stored plug-in (a fresh start-up in the same process, as tests do).
    void clear();

signals:
    void signalStartAlarmTip();
    void signalStopAlarmTip();
    void signalShowInquiryIfDialog();

private:
    PluginManager() = default;
    CorvexPluginInterface *corvexPlugin() const;

    QMap<QString, Interface *> m_plugins;
    QString m_lastError;
};
