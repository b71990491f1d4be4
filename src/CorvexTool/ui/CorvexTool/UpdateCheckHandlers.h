#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class UpgradeTool;
class QWidget;

// The three handlers of the update check: the automatic check the plug-in asks for, the manual check of
// the About panel, and the handling of the check's result. manualCheck tells whether the running check was
// asked for by the user.
class UpdateCheckHandlers : public QObject
{
    Q_OBJECT
public:
    UpdateCheckHandlers(UpgradeTool *tool, QWidget *window, QObject *parent = nullptr);

    bool isManualCheck() const { return m_manualCheck; }

public slots:
    void onAutomaticCheck();
    void onManualCheck();
    void onCheckFinished(bool isNeedUpdate);

private:
    QString noUpdateText() const;

    QPointer<UpgradeTool> m_tool;
    QPointer<QWidget> m_window;
    bool m_manualCheck = false;
};
