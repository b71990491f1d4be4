// Settings templates: the text decoding, the line and cell bounds of the row reader, and the cell conversions the
// template dialogs apply to every row.
#include "FuzzCheck.h"

#include "Public/Csv/SettingsTemplateFile.h"
#include "Public/Csv/TemplateCells.h"

#include <QByteArray>

using namespace CorvexPlugin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = SettingsTemplateFile::decode(bytes);
    QVector<SettingsTemplateFile::Row> rows{SettingsTemplateFile::Row{-1, {QStringLiteral("kept")}}};
    int badLine = 0;
    const SettingsTemplateFile::ReadState state = SettingsTemplateFile::rowsOfText(text, rows, &badLine);
    if (state != SettingsTemplateFile::ReadOk) {
        FUZZ_CHECK(state == SettingsTemplateFile::ReadLineTooLong);
        FUZZ_CHECK(badLine > 2);
        FUZZ_CHECK(rows.size() == 1 && rows.first().line == -1);
        return 0;
    }
    const int lineCount = text.count(QLatin1Char('\n')) + 1;
    int previous = 2;
    for (const SettingsTemplateFile::Row &row : rows) {
        // Rows keep the file's order, below the two first lines, each within the bounds.
        FUZZ_CHECK(row.line > previous && row.line <= lineCount);
        FUZZ_CHECK(!row.cells.isEmpty() && row.cells.size() <= SettingsTemplateFile::MaxRowCells);
        previous = row.line;
        TemplateCells cells(row, true);
        int number = 0;
        bool flag = false;
        QString field;
        cells.number(0, number, 0, 65535);
        cells.yesNo(1, flag);
        cells.text(2, field);
        FUZZ_CHECK(cells.ok() || !cells.problems().isEmpty());
    }
    return 0;
}
