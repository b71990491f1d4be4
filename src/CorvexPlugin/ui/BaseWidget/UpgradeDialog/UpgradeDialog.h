#pragma once

#include "Database/UpdateFileInfo.h"
#include "ui/BaseWidget/BaseWidget.h"

#include <QComboBox>
#include <QList>
#include <QPair>
#include <QTime>

namespace Ui {
class UpgradeDialog;
}

namespace CorvexPlugin {

class BaseConfigButon;

// The options of a batch upgrade: method, package file or folder, module kind and number, and how many devices
// are upgraded at once. A confirm that passes the checks emits signalStartUpgrade(); the caller reads the getters.
class UpgradeDialog : public BaseWidget
{
    Q_OBJECT

public:
    enum Method { Online = 0, File = 1, Directory = 2, Package = 3, Local = 4, Module = 5 };
    static const int MaxPathLength = 260;

    explicit UpgradeDialog(QWidget *parent = nullptr);
    ~UpgradeDialog() override;

    int getUpgradeMethod() const;
    QString getUpgradePath() const;
    // Never below 1: a stored count that matches no choice is handed on as stored (10 when it is not a count).
    int getMaxUpgradeNumber() const;
    int getModuleType() const;
    int getModuleNumber() const;
    int getRestoreType() const { return 0; }
    bool getReservedFlag() const { return false; }
    bool isDeleteAfterUpgrade() const { return false; }
    bool isInputValid();
    void setUpgradeSettings(int method, const QString &path, int maxUpgradeNumber);
    void hideAfterUpgradeOptions();
    void setLocalUpgradeVisible(bool visible);
    QComboBox *getLastFocusWidget() const;
    void updateStartTimeHint();
    // The hint for the given time of day.
    void updateStartTimeHint(const QTime &now);
    QString startTimeHint() const;
    void resetTips() override;
    // Copies a folder tree; refuses a destination inside the source. Symbolic links are not followed.
    static bool copyDirectory(const QString &source, const QString &destination, bool overwrite);

signals:
    void signalStartUpgrade();

public slots:
    void onRadioButtonStateChanged();
    void onConfirmButtonClicked();
    void onMaxThreadChanged(int index);
    void onSetMaximumTaskVisible();
    void onExportDir();
    void onModuleRadioBtnChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initUi();
    void initConnection();
    bool checkParameters();
    bool checkLocalUpgradeFolder();
    bool savePackageInfoFromExcel(const QList<QPair<QString, QString>> &pairs);
    void showPathError(const QString &text);
    void setPathMode(bool folders, const QString &item);

    Ui::UpgradeDialog *ui;
    QString downloadFolder;
    bool maxCountVisible = false;
    BaseConfigButon *settingsButton = nullptr;
    int m_presetCount = 10;
};

} // namespace CorvexPlugin
