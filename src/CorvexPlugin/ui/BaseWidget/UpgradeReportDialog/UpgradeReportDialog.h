#pragma once

#include "ui/BaseWidget/BaseWidget.h"
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportInfo.h"

#include <QVector>

namespace Ui {
class UpgradeReportDialog;
}

namespace CorvexPlugin {

// How the last batch upgrade went for the ticked devices: four counters and a CSV export.
class UpgradeReportDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit UpgradeReportDialog(QWidget *parent = nullptr);
    ~UpgradeReportDialog() override;

    void setUpgradeResult(const QVector<UpgradeReportInfo> &rows);
    // The report as written to the file, in the local 8-bit code page.
    QByteArray reportBytes() const;

signals:
    // After a successful export: the stored results of the exported devices may be reset.
    void signalClearUpgradeResult();

public slots:
    void onExportReport();

private:
    QString askFileName();

    Ui::UpgradeReportDialog *ui;
    QVector<UpgradeReportInfo> m_rows;
};

} // namespace CorvexPlugin
