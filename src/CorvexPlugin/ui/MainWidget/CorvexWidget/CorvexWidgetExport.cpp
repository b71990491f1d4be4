// The device-table export: the ticked rows as CSV, written in one step so that a failed write leaves the old file.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Public/Csv/CsvFileWriter.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/Tips/LightTipDialogManager.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

#include <QFile>

namespace CorvexPlugin {

namespace {

// Writes the ticked table rows to a CSV file and shows a tip with the outcome. The confirm button
// leads through exportCsvTo, which asks before replacing a file, to exportCsv, which builds all
// lines in memory before writing. This array sets the order of header and data cells alike, so a
// column added here appears in both.
const int kExportColumns[] = {DeviceListModel::ModelColumn, DeviceListModel::IpColumn, DeviceListModel::PortColumn,
                              DeviceListModel::SoftwareColumn, DeviceListModel::SerialColumn};

} // namespace

void CorvexWidget::onExportCsvConfirmButtonClicked()
{
    exportCsvTo(m_toolBar->exportCsvFilePath());
}

// False means either that the user kept the existing file or that the write failed; only the
// failure shows a tip.
bool CorvexWidget::exportCsvTo(const QString &filePath)
{
    if (QFile::exists(filePath)
        && TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                                            tr("The file name has been used; replace it?"), this)
            != 1)
        return false;
    return exportCsv(filePath);
}

// With no row ticked, the file still gets its header line.
bool CorvexWidget::exportCsv(const QString &filePath)
{
    QStringList header{tr("Index")};
    for (int column : kExportColumns)
        header << m_model->headerData(column, Qt::Horizontal).toString();
    QVector<QStringList> lines{header};
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, DeviceListModel::CheckColumn).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        // The index is the row's place in the table, not a running count: ticks on rows 0 and 4
        // are written as 1 and 5.
        QStringList fields{QString::number(row + 1)};
        for (int column : kExportColumns)
            fields << m_model->index(row, column).data().toString();
        lines.append(fields);
    }

    QString error;
    // The reason for a failure goes only to the debug log; the user sees a general message.
    if (!CsvFileWriter::write(filePath, lines, &error)) {
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: export to %1 failed: %2").arg(filePath, error));
        LightTipDialogManager::instance()->showTip(QStringLiteral(":/CorvexFunc/Public/Image/Public/error.png"),
                                                   tr("Export failed."), this);
        return false;
    }
    LightTipDialogManager::instance()->showTip(
        QStringLiteral(":/CorvexFunc/Public/Image/Public/operation_sucessed.png"), tr("Exported."), this);
    return true;
}

} // namespace CorvexPlugin
