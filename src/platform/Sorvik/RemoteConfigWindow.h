#pragma once

#include "DeviceSettingsReader.h"
#include "SorvikGlobal.h"

#include <QDialog>

namespace Ui {
class RemoteConfigWindow;
}

namespace Sorvik {

// The window of SORVIK_ShowDeviceConfig: the device's settings part by part, each either with its values or
// with the plain reason it could not be read.
class SORVIK_EXPORT RemoteConfigWindow : public QDialog
{
    Q_OBJECT

public:
    RemoteConfigWindow(const QVector<SettingGroup> &groups, const QString &userName, QWidget *parent);
    ~RemoteConfigWindow() override;

    // The text of every value and failure line, in the order shown (for logs and checks).
    QStringList shownTexts() const;

private:
    void addGroup(const SettingGroup &group);
    void fitWidestLine();

    Ui::RemoteConfigWindow *m_ui;
};

} // namespace Sorvik
