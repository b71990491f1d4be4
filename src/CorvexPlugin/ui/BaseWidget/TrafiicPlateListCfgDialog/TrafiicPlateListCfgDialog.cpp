/*
 * Lets the user pick plate list workbooks and exports an empty template for them. Confirming only
 * checks the path and emits a signal; the receiver fetches the path with getFilePath(), and the
 * list itself is not read here. The export runs separately: ask for a name, settle the extension,
 * confirm a replacement, then write the header row.
 */
#include "ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.h"

#include "ui/Common/PluginStyle.h"
#include "ui/Common/SettingsTemplate/TemplateFileWriter.h"
#include "ui/Common/SettingsTemplate/TemplateFilePart.h"

#include "kalui/PathComboBox.h"
#include "kalui/ShareTools.h"
#include "kalui/WindowTools.h"

#include "Workbook.h"

#include <QPushButton>

namespace CorvexPlugin {

TrafiicPlateListCfgDialog::TrafiicPlateListCfgDialog(QWidget *parent)
    : BaseWidget(parent)
{
    m_part = TemplateFilePart::fill(contentWidget());
    setTitle(tr("Traffic platelist config"));
    applyPluginStyle(this);
    // Several files may be picked at once, so getFilePath() hands on whatever the file part
    // returns for the whole selection.
    m_part->pathComboBox()->SetFileMode(QFileDialog::ExistingFiles);
    m_part->pathComboBox()->SetFilter(tr("Workbooks (*.xls *.xlsx)"));
    CORVEX_CHECK_CONNECT(
        connect(m_part->exportButton(), &QPushButton::clicked, this, &TrafiicPlateListCfgDialog::onExpertTemplate));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &TrafiicPlateListCfgDialog::onOkButtonClicked));
}

TrafiicPlateListCfgDialog::~TrafiicPlateListCfgDialog() = default;

bool TrafiicPlateListCfgDialog::checkFilePath()
{
    return m_part->checkFilePath();
}

QString TrafiicPlateListCfgDialog::getFilePath() const
{
    return m_part->path();
}

// A failed path check ends the confirm without a signal, and the panel stays ready for another
// choice.
void TrafiicPlateListCfgDialog::onOkButtonClicked()
{
    if (checkFilePath())
        emit signalConfirmTrafficPlateListConfig();
}

bool TrafiicPlateListCfgDialog::writeTemplateWorkbook(const QString &path)
{
    Spreadsheet::Workbook workbook;
    Spreadsheet::Sheet &sheet = workbook.addSheet(tr("Plate List"));
    const QStringList header{tr("No."), tr("Plate Number"), tr("List Type(0:Allow 1:Block)"), tr("Remark")};
    // Cells are addressed from 1 while the list counts from 0: "No." at index 0 goes to row 1,
    // column 1, and "Remark" at index 3 to row 1, column 4.
    for (int column = 0; column < header.size(); ++column)
        sheet.setCell(1, column + 1, header.at(column));
    return workbook.save(path);
}

void TrafiicPlateListCfgDialog::onExpertTemplate()
{
    QWidget *messageParent = kalui::GetIndependentWindow(this);
    const QString name = TemplateFileWriter::askFileName(this, tr("Expert Template"), QStringLiteral("Template.xlsx"),
                                                         QStringLiteral("*.xlsx"));
    // Without a name the export ends silently and no file is touched.
    if (name.isEmpty())
        return;
    // The workbook is written in the .xlsx format: its name says so, whatever was typed.
    const QString fileName = TemplateFileWriter::withExtension(name, {QStringLiteral(".xlsx")},
                                                               QStringLiteral(".xlsx"));
    // Asked about the name with its final extension, because that is the file save() writes; the
    // name as typed could be a different one.
    if (!TemplateFileWriter::confirmReplace(fileName, tr("The file name has been used; replace it?"), messageParent))
        return;
    // Only a failed save is reported; a successful export shows no message here.
    if (!writeTemplateWorkbook(fileName))
        TemplateFileWriter::showWarning(tr("Export failed."), messageParent);
}

} // namespace CorvexPlugin
