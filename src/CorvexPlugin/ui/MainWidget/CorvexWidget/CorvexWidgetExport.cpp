// The device-table export: the ticked rows as CSV, written in one step so that a failed write leaves the old file.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Public/Csv/CSVConvert.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/Tips/LightTipDialogManager.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"
#include "kalui/TextConvert.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace CorvexPlugin {

namespace {

const int kExportColumns[] = {DeviceListModel::ModelColumn, DeviceListModel::IpColumn, DeviceListModel::PortColumn,
                              DeviceListModel::SoftwareColumn, DeviceListModel::SerialColumn};

} // namespace

QString CorvexWidget::exportFilePath(const QString &folder, const QString &fileName)
{
    return QDir(QDir::fromNativeSeparators(folder)).filePath(fileName + QStringLiteral(".csv"));
}

void CorvexWidget::onExportCsvConfirmed(const QString &folder, const QString &fileName)
{
    exportCsvTo(folder, fileName);
}

bool CorvexWidget::exportCsvTo(const QString &folder, const QString &fileName)
{
    const QString filePath = exportFilePath(folder, fileName);
    if (QFile::exists(filePath)
        && TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                                            tr("The file name has been used; replace it?"), this)
               != 1)
        return false;
    return exportCsv(filePath);
}

bool CorvexWidget::exportCsv(const QString &filePath)
{
    QStringList header{tr("Index")};
    for (int column : kExportColumns)
        header << m_model->headerData(column, Qt::Horizontal).toString();
    QByteArray bytes = kalui::ConvertFromUnicode(CSVConvert::joinFields(header)) + '\n';
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, DeviceListModel::CheckColumn).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        QStringList fields{QString::number(row + 1)};
        for (int column : kExportColumns)
            fields << m_model->index(row, column).data().toString();
        bytes += kalui::ConvertFromUnicode(CSVConvert::joinFields(fields)) + '\n';
    }

    QSaveFile file(filePath);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        ShareTools::debugMessage(
            QStringLiteral("CorvexWidget: export to %1 failed: %2").arg(filePath, file.errorString()));
        LightTipDialogManager::instance()->showTip(QStringLiteral(":/CorvexFunc/Public/Image/Public/error.png"),
                                                   tr("Export failed."), this);
        return false;
    }
    LightTipDialogManager::instance()->showTip(
        QStringLiteral(":/CorvexFunc/Public/Image/Public/operation_sucessed.png"), tr("Exported."), this);
    return true;
}

} // namespace CorvexPlugin
