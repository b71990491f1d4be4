#pragma once

#include "XlsxWriter.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Hostile .xlsx workbooks as a crafted file carries them (for programs that link Spreadsheet): the parts of a
// one-sheet workbook, any of them replaced.
class HostileWorkbook
{
public:
    static constexpr const char *SheetPart = "xl/worksheets/sheet1.xml";

    // The sheet part: `head` before the cells (where a sheet declares its dimension), then cell A1 holding the number
    // 1 with `attributes` on its element.
    static QByteArray sheet(const QByteArray &attributes = QByteArray(), const QByteArray &head = QByteArray())
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"" + mainNamespace() + "\">" + head
            + "<sheetData><row r=\"1\"><c r=\"A1\"" + attributes + "><v>1</v></c></row></sheetData></worksheet>";
    }

    // " a0=\"1\" a1=\"1\" ...": `count` distinct attributes.
    static QByteArray attributes(int count, const QByteArray &prefix = "a")
    {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += " " + prefix + QByteArray::number(i) + "=\"1\"";
        return text;
    }

    // The plain part `name` of a one-sheet workbook.
    static QByteArray part(const QString &name) { return plainParts().value(name); }

    // The file's bytes: a workbook of one sheet, with the parts in `replaced` in place of the plain ones.
    static QByteArray file(const QMap<QString, QByteArray> &replaced = {})
    {
        QMap<QString, QByteArray> parts = plainParts();
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
            parts.insert(it.key(), it.value());
        QList<QPair<QString, QByteArray>> entries;
        for (auto it = parts.cbegin(); it != parts.cend(); ++it)
            entries.append({it.key(), it.value()});
        QByteArray data;
        QString error;
        return Spreadsheet::XlsxWriter::pack(entries, data, error) ? data : QByteArray();
    }

private:
    static QByteArray mainNamespace() { return "http://schemas.openxmlformats.org/spreadsheetml/2006/main"; }

    static QMap<QString, QByteArray> plainParts()
    {
        const QByteArray relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        const QMap<QString, QByteArray> parts{
            {QStringLiteral("[Content_Types].xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
            {QStringLiteral("xl/workbook.xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + mainNamespace() + "\" xmlns:r=\""
                 + relationships + "\"><sheets><sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\""
                 + relationships + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
            {QString::fromLatin1(SheetPart), sheet()},
        };
        return parts;
    }
};
