// The local-upgrade folder check of the options panel: the folder layout and the package rows it stores.
#include "ui/BaseWidget/UpgradeDialog/UpgradeDialog.h"

#include "ui_UpgradeDialog.h"

#include "Database/DatabaseHandler.h"
#include "controller/AddIpc/ExcelDeal.h"

#include <QDir>
#include <QMap>

namespace CorvexPlugin {

namespace {

// A row must reach index 12, the last cell rowInfo() reads, to be used.
const int UsedCells = 13;
const int CodeCell = 11;

// The spreadsheet's base name (up to the last "__") names its sub-folder; the text after its last "_" is the date.
QString baseName(const QString &fileName)
{
    // "ABC_240115__dst_dev_codes.xlsx" gives "ABC_240115"; a name without "__" is returned whole,
    // extension included.
    const int cut = fileName.lastIndexOf(QLatin1String("__"));
    return cut < 0 ? fileName : fileName.left(cut);
}

QDate packageDate(const QString &spreadsheet)
{
    // With base "ABC_240115" the text parsed is "240115". Without an underscore lastIndexOf()
    // gives -1 and the whole base is parsed; text that is no date yields an invalid QDate.
    const QString base = baseName(QFileInfo(spreadsheet).fileName());
    return QDate::fromString(base.mid(base.lastIndexOf(QLatin1Char('_')) + 1), QStringLiteral("yyMMdd"));
}

// An invalid date is older than every valid one.
bool later(const QDate &a, const QDate &b)
{
    if (!a.isValid())
        return false;
    // Equal dates are not later, so the entry found first stays.
    return !b.isValid() || a > b;
}

UpdateFileInfo rowInfo(const QList<QVariant> &cells, const QString &davPath, const QDate &date)
{
    // QList::value() returns an empty QVariant for an index past the end, so a missing cell
    // becomes an empty string.
    auto cell = [&cells](int index) { return cells.value(index).toString(); };
    UpdateFileInfo info;
    info.firmWareCode = cell(11);
    info.deviceType = cell(0);
    info.deviceTypeIndex = cell(1);
    info.devicePlatformIndex = cell(2);
    info.departmentNo = cell(3);
    info.languageType = cell(4);
    info.property = cell(5);
    info.firmWareVersion = cell(6);
    info.frimWareBuildTime = cell(7);
    info.customCode = cell(8);
    info.updateType = cell(9);
    info.codeVersion = cell(10);
    info.flag = cell(12);
    info.path = davPath;
    info.packageDate = date;
    return info;
}

} // namespace

// Works from cheap checks to costly ones: one package per sub-folder, equal counts, matching
// names, and only then the spreadsheets are opened. Success also means that the rows have been
// stored, so this is more than a test.
bool UpgradeDialog::checkLocalUpgradeFolder()
{
    const QDir root(ui->pathComboBox->currentText());
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (folders.isEmpty()) {
        showPathError(tr("Update Dav file does not exists."));
        return false;
    }
    QList<QPair<QString, QString>> davFiles;
    for (const QString &folder : folders) {
        const QDir sub(root.filePath(folder));
        const QStringList davs = sub.entryList({QStringLiteral("*.dav")}, QDir::Files);
        if (davs.isEmpty()) {
            showPathError(tr("Update Dav file does not exists."));
            return false;
        }
        if (davs.size() > 1) {
            showPathError(tr("One folder can only have one Dav file."));
            return false;
        }
        davFiles.append({folder, sub.filePath(davs.first())});
    }
    // Counts each .xlsx in the root, also one without the expected suffix, so a stray workbook
    // fails the check.
    if (root.entryList({QStringLiteral("*.xlsx")}, QDir::Files).size() != folders.size()) {
        showPathError(tr("The number of Dav files and excel files does not match ! "));
        return false;
    }
    const QStringList sheets = root.entryList({QStringLiteral("*__dst_dev_codes.xlsx")}, QDir::Files);
    QList<QPair<QString, QString>> pairs;
    for (const auto &dav : davFiles) {
        for (const QString &sheet : sheets) {
            // The comparison is case-sensitive: folder "ABC_240115" needs a sheet whose base name
            // is exactly that.
            if (baseName(sheet) == dav.first)
                pairs.append({root.filePath(sheet), dav.second});
        }
    }
    if (pairs.size() != folders.size()) {
        showPathError(tr("The file name of Dav files and excel files does not match ! "));
        return false;
    }
    return savePackageInfoFromExcel(pairs);
}

bool UpgradeDialog::savePackageInfoFromExcel(const QList<QPair<QString, QString>> &pairs)
{
    QList<QPair<QString, QString>> ordered = pairs;
    // Sorting by spreadsheet path makes the result repeatable: when two sheets of the same date
    // list one code, the first path wins.
    std::sort(ordered.begin(), ordered.end());
    ExcelDeal reader;
    QMap<QString, UpdateFileInfo> rows;
    for (const auto &pair : ordered) {
        if (!reader.open(pair.first)) {
            reader.close();
            showPathError(tr("Failed to open the excel file."));
            return false;
        }
        const QDate date = packageDate(pair.first);
        const int count = reader.sheetCount();
        QList<QList<QVariant>> sheetRows;
        // Takes the first sheet that can be read. If none can, sheetRows stays empty and this
        // workbook adds nothing, without an error.
        for (int sheet = 0; sheet <= count; ++sheet) {
            QVariant range;
            if (reader.readSheet(sheet, range)) {
                ExcelDeal::variantToRows(range, sheetRows);
                break;
            }
        }
        // Row 0 is never stored.
        for (int row = 1; row < sheetRows.size(); ++row) {
            const QList<QVariant> &cells = sheetRows[row];
            // The size test has to come first, as it guards the index access to the code cell.
            if (cells.size() < UsedCells || cells[CodeCell].toString().isEmpty())
                continue;
            const UpdateFileInfo info = rowInfo(cells, pair.second, date);
            auto found = rows.find(info.firmWareCode);
            if (found == rows.end())
                rows.insert(info.firmWareCode, info);
            else if (later(date, found->packageDate))
                *found = info;
        }
        reader.close();
    }
    // Saved in one call after the last workbook is read, so an unreadable workbook ends the method
    // before the database is touched.
    if (!kalui::UiSingleton<DatabaseHandler>::instance()->saveUpdateFileInfo(rows)) {
        showPathError(tr("Failed to save the package list."));
        return false;
    }
    return true;
}

} // namespace CorvexPlugin
