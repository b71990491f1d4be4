#pragma once

#include "CorvexTool.h"
#include "UpdateCheckHandlers.h"
#include "UpgradeTool.h"

#include "upgrade/Upgrade.h"

#include <QObject>
#include <QPointer>

// The start-up of the Corvex program, step by step, so that each part can also run on its own:
// run() is the whole program (first it keeps the process's memory out of core files and other processes);
// start() does everything after the application shell has started up to the running window; exec() runs the
// event loop and releases everything.
class ShellStartup : public QObject
{
    Q_OBJECT
public:
    ShellStartup();
    ~ShellStartup() override;

    int run(int &argc, char **argv);
    // Settles "Upgrade.xml", loads the plug-in, builds and shows the window and wires the update check.
    // False when the program has to end; exitCode then holds its exit code.
    bool start(int *exitCode);
    int exec();
    void release();

    CorvexTool *window() const { return m_window; }
    UpgradeTool *updateTool() const { return m_updateTool; }
    QWidget *pluginWidget() const { return m_pluginWidget; }
    QString stopReason() const { return m_stopReason; }
    UpdateCheckHandlers *updateHandlers() const { return m_handlers; }

    // The dotted version cut out of the About panel's version text ("v3.1.2.8build20220711" -> "3.1.2.8").
    static QByteArray versionFromText(const QString &versionText);
    upgrade::tagAppProperty appProperty() const;

private:
    static void keepMemoryPrivate();
    void placeWindow();
    void stop(const QString &reason);

    QPointer<CorvexTool> m_window;
    QPointer<UpgradeTool> m_updateTool;
    QPointer<QWidget> m_pluginWidget;
    QPointer<UpdateCheckHandlers> m_handlers;
    QString m_stopReason;
};
