/*
 * Gives test plug-ins a common base that counts the host's calls, keeps the callbacks it registers
 * and fires them on demand. Subclasses supply pluginWidget(). Counts and user pointers are Qt
 * properties and the triggers are slots, so a test that holds just the loader's QObject can reach
 * them by name.
 */
#pragma once

// A plug-in that records what the host asks of it. WITH_WIDGET chooses whether it has a main widget.
#include "CorvexPluginInterface.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class RecordingPluginBase : public QObject, public CorvexPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(CorvexPluginInterface)
    Q_PROPERTY(int flagRegistrations MEMBER m_flagRegistrations)
    Q_PROPERTY(int plainRegistrations MEMBER m_plainRegistrations)
    Q_PROPERTY(int repairRequests MEMBER m_repairRequests)
    Q_PROPERTY(int upgradeTimeRequests MEMBER m_upgradeTimeRequests)
    Q_PROPERTY(qulonglong flagUser READ flagUser)
    Q_PROPERTY(qulonglong plainUser READ plainUser)

public:
    QString pluginVendor() override { return QStringLiteral("test"); }
    QString pluginName() override { return QStringLiteral("CorvexPlugin"); }
    QString pluginTitle() override { return QStringLiteral("Recording"); }
    QString pluginVersion() override { return QStringLiteral("0.1"); }
    bool pluginInit() override { return true; }
    bool pluginRelease() override { return true; }

    void repairUpgrade() override { ++m_repairRequests; }
    void setUpgradeTime() override { ++m_upgradeTimeRequests; }
    void CorvexPluginLib_SetMsgCallBack(CorvexPluginMsgCallBack callback, void *user) override
    {
        // The count goes up on a repeated registration too, while the newest callback and user
        // replace the last pair.
        ++m_plainRegistrations;
        m_plain = callback;
        m_plainUser = user;
    }
    void CorvexPluginLib_SetMsgCallBack(CorvexPluginFlagMsgCallBack callback, void *user) override
    {
        ++m_flagRegistrations;
        m_flag = callback;
        m_flagUser = user;
    }
    // Turned into a number so that a test can compare it, as a property, with the address it
    // expects.
    qulonglong flagUser() const { return reinterpret_cast<quintptr>(m_flagUser); }
    qulonglong plainUser() const { return reinterpret_cast<quintptr>(m_plainUser); }

public slots:
    void onStartAlarmTip() override
    {
        // No callback is registered at first, and a call before that has no effect.
        if (m_flag)
            m_flag(true, m_flagUser);
    }
    void onStopAlarmTip() override
    {
        if (m_flag)
            m_flag(false, m_flagUser);
    }
    void fireInquiry()
    {
        if (m_plain)
            m_plain(m_plainUser);
    }
    // Passes null in place of the stored user, to show how the host's callbacks cope with it. Both
    // kinds are fired if registered.
    void fireWithNullUser()
    {
        if (m_flag)
            m_flag(true, nullptr);
        if (m_plain)
            m_plain(nullptr);
    }

protected:
    int m_flagRegistrations = 0;
    int m_plainRegistrations = 0;
    int m_repairRequests = 0;
    int m_upgradeTimeRequests = 0;
    CorvexPluginFlagMsgCallBack m_flag = nullptr;
    void *m_flagUser = nullptr;
    CorvexPluginMsgCallBack m_plain = nullptr;
    void *m_plainUser = nullptr;
};
