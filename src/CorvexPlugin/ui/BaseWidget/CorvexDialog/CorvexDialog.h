#pragma once

#include "ui/BaseWidget/BaseWidget.h"
#include "ui/Common/DeviceList/DeviceRowInfo.h"

#include <QMap>
#include <QVector>

namespace Ui {
class CorvexDialog;
}
namespace kalui {
class CheckBox;
}
namespace Mirrane {
class BaseCopyer;
class CopyerManager;
} // namespace Mirrane

namespace CorvexPlugin {

class TemplateParamGetter;

// Side panel of the template copy: the user picks the template among the ticked devices, its parameter groups
// are read at once, and the groups ticked here are what the copy run writes to the other ticked devices.
class CorvexDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit CorvexDialog(QWidget *parent = nullptr);
    ~CorvexDialog() override;

    // True when all ticked rows show the same model; otherwise the hint warns that settings may not apply.
    void setDeviceSameHint(bool same);
    // Replaces the ticked rows (at least one) and reads the first one as the template.
    void setDeviceInfoGroup(const QVector<DeviceRowInfo> &rows);
    // Table row of the template device; -1 without rows.
    int getTemplateIndex() const;
    // The template copyers of the checked groups in ascending group type; they stay the panel's.
    QVector<Mirrane::BaseCopyer *> getSelectedCopyers() const;

signals:
    void signalCorvex();

public slots:
    void onGetTemplateParaResult(QString ip, int port, int kind, int group, int channel, int error);
    void onCurrentTemplate(int index);
    void onAllSelected();
    void onSignleSelected();
    void onRemoteConfig();
    void onConfirmConfig();

private:
    void buildGroupBoxes();
    void fitTitleColumn();
    void connectGroupBoxes(bool on);
    void connectSelectAll(bool on);
    void showError(const QString &text);

    Ui::CorvexDialog *m_ui;
    Mirrane::CopyerManager *m_copyerManager;
    QMap<int, kalui::CheckBox *> m_groupBoxes;
    QMap<int, Mirrane::BaseCopyer *> m_groups;
    QVector<DeviceRowInfo> m_rows;
    TemplateParamGetter *m_templateReader;
    // The SDK error of a failed template login during the current read; 0 otherwise.
    int m_templateLoginError = 0;
};

} // namespace CorvexPlugin
