/*
 * Collects devices from the sheets of a workbook and exports a sample workbook, both through
 * ExcelDeal. getDeviceList turns each readable sheet into rows and passes them to appendSheetRows,
 * which applies the shared import rules. Since checkInput does not open the workbook, content
 * errors first appear in getDeviceList.
 */
#include "ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/Import/ImportRowRules.h"
#include "controller/AddIpc/ExcelDeal.h"
#include "ui/Common/SettingsTemplate/TemplateFileWriter.h"
#include "kalui/ShareTools.h"
#include "ui_ExcelDeviceWidget.h"

#include <QFile>

#include <cstdio>

namespace CorvexPlugin {

ExcelDeviceWidget::ExcelDeviceWidget(QWidget *parent)
    : AddFilePage(parent)
    , ui(new Ui::ExcelDeviceWidget)
{
    ui->setupUi(this);
    ui->pathComboBox->SetFileMode(QFileDialog::ExistingFiles);
    ui->pathComboBox->SetFilter(QStringLiteral("*.xlsx;;*.xls"));
    // The null stands for the "OffLine add" box, which this page does not have; getDeviceList
    // accordingly does not call applyOfflineAdd.
    setPathBox(ui->pathComboBox, ui->hintLabel, ui->errorFrame, nullptr);
    CORVEX_CHECK_CONNECT(connect(ui->exportButton, &QPushButton::clicked, this, &ExcelDeviceWidget::onExportTemplate));
}

ExcelDeviceWidget::~ExcelDeviceWidget()
{
    delete ui;
}

bool ExcelDeviceWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    return checkPath(true);
}

bool ExcelDeviceWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    ExcelDeal excel;
    // A workbook that opens but has no sheets is reported like one that cannot be opened.
    if (!excel.open(path()) || excel.sheetCount() == 0) {
        TemplateFileWriter::showWarning(tr("Failed to open the file."), this);
        return false;
    }
    bool sheetRead = false;
    const int sheets = excel.sheetCount();
    // Sheet numbers start at 1. A sheet that cannot be read is skipped, and the workbook fails
    // only if none could be read: with three sheets and the second unreadable, the devices of
    // sheets 1 and 3 are still used.
    for (int index = 1; index <= sheets; ++index) {
        QVariant value;
        if (!excel.readSheet(index, value))
            continue;
        sheetRead = true;
        QList<QList<QVariant>> rows;
        ExcelDeal::variantToRows(value, rows);
        // When a later sheet is rejected, records of earlier sheets may already be in `devices`,
        // so a caller must not use the list after false. The tip has been set by appendSheetRows,
        // so no message is added here.
        if (!appendSheetRows(rows, devices)) {
            excel.close();
            return false;
        }
    }
    excel.close();
    if (!sheetRead) {
        TemplateFileWriter::showWarning(tr("Failed to read excel file."), this);
        return false;
    }
    // This copies the whole list, including records the caller had in it before the call.
    m_devices = devices;
    return true;
}

// Any bad row rejects the whole workbook.
bool ExcelDeviceWidget::appendSheetRows(const QList<QList<QVariant>> &rows, QVector<DeviceInfo> &devices)
{
    // The verdict's exact reason is not passed on; anything but Ok gives the same tip.
    if (ImportRowRules::devicesFromSheet(rows, devices) != ImportRowRules::Verdict::Ok)
        return fail(tr("Incorrect file content."));
    return true;
}

void ExcelDeviceWidget::onExportTemplate()
{
    const QString name = TemplateFileWriter::askFileName(this, tr("Expoet Template"), tr("Documents"),
                                                         QStringLiteral("*.xlsx;;*.xls"));
    if (name.isEmpty())
        return;
    exportTemplateTo(TemplateFileWriter::withExtension(name, {QStringLiteral(".xlsx"), QStringLiteral(".xls")},
                                                       QStringLiteral(".xlsx")));
}

bool ExcelDeviceWidget::exportTemplateTo(const QString &fileName)
{
    if (!TemplateFileWriter::confirmReplace(fileName, tr("The file name has been used; replace it?"), this))
        return false;

    // One header row and one example device; the port is written as text like the other cells.
    const QList<QList<QVariant>> rows = {
        {tr("Ip"), tr("Port"), tr("Admin"), tr("Password"), tr("Device Mode"), tr("Software version")},
        {QStringLiteral("10.19.151.100"), QStringLiteral("8000"), QStringLiteral("Admin"), QStringLiteral("user60871"),
         QStringLiteral("NR-0800"), QStringLiteral("1.0.0")},
    };

    // The workbook is built beside the target and moved over it only once it is complete.
    const QString partName = fileName + QStringLiteral(".part");
    ExcelDeal excel;
    // The chain stops at the first step that fails, so nothing is written to a workbook that was
    // not created and opened.
    bool written = excel.create(partName) && excel.open(partName) && excel.write(rows, 1, 1);
    // saveAndQuit stands on the left of && so that it runs even when an earlier step failed; with
    // the operands swapped, a failure would skip it. It also has to come before the rename, which
    // needs the finished file.
    written = excel.saveAndQuit() && written;
    if (written)
        written = std::rename(QFile::encodeName(partName).constData(), QFile::encodeName(fileName).constData()) == 0;
    // The rename is the last step, so after an earlier failure the target file has not been
    // touched and just the partial file has to go.
    if (!written) {
        QFile::remove(partName);
        TemplateFileWriter::showWarning(tr("Export failed."), this);
    }
    return written;
}

} // namespace CorvexPlugin
