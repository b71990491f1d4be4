#pragma once

#include "kalui/BaseDialog.h"

#include "upgrade/Upgrade.h"

#include <QSharedPointer>

namespace Ui {
class UpgradeToolClass;
}

// The update dialog and owner of the self-update client: checks for a newer version, shows it, and keeps
// the "No Prompt" choice in "Upgrade.xml".
class UpgradeTool : public kalui::BaseDialog
{
    Q_OBJECT
public:
    explicit UpgradeTool(upgrade::tagAppProperty property, QWidget *parent = nullptr);
    ~UpgradeTool() override;

    void checkUpdate();
    // Whether the last check was answered by the update server (see signalUpdateCheckOver).
    bool lastCheckAnswered() const;
    void setNewVersion(const QString &version);
    QString newVersionText() const;
    bool isNoPrompt() const;
    void setAppProperty(const upgrade::tagAppProperty &property);
    upgrade::tagAppProperty appProperty() const { return m_appProperty; }
    QString serverAddress() const { return m_serverAddress; }
    bool isNoPromptTicked() const;
    QSharedPointer<upgrade::Upgrade> client() const { return m_upgrade; }

signals:
    // false also when the check could not be made: lastCheckAnswered() tells the two apart.
    void signalUpdateCheckOver(bool isNeedUpdate);

public slots:
    void onUpgrade();
    void onCheckBoxStateChange(int state);

private:
    void init();
    void initConnect();
    void savePrompt(bool prompt);

    Ui::UpgradeToolClass *ui;
    QWidget *m_formHolder = nullptr;
    QSharedPointer<upgrade::Upgrade> m_upgrade;
    upgrade::tagAppProperty m_appProperty;
    bool m_noPrompt = false;
    QString m_serverAddress;
    QString m_newVersion;
};
