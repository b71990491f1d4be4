#pragma once

#include <Qt>

namespace kalui {

// Item-data roles the toolkit's views and delegates read (numbers above Qt::UserRole).
enum ItemDataRole {
    NoneHitRole = Qt::UserRole + 100,        // 356: a click that hit no button of the cell
    HeaderCheckBoxRole = Qt::UserRole + 130, // 386: header data of column 0 true -> header check box
    PixmapButtonRole1 = Qt::UserRole + 180,  // 436..439: image of the n-th button of a cell
    PixmapButtonRole2 = Qt::UserRole + 181,
    PixmapButtonRole3 = Qt::UserRole + 182,
    PixmapButtonRole4 = Qt::UserRole + 183,
    PixmapTextRole1 = Qt::UserRole + 210, // 466..469: caption or tool tip of the n-th button
    PixmapTextRole2 = Qt::UserRole + 211,
    PixmapTextRole3 = Qt::UserRole + 212,
    PixmapTextRole4 = Qt::UserRole + 213,
    HeaderButtonImageRole = Qt::UserRole + 1001, // 1257: image of a header button
    // 1258: header data of column 0, the number of rows ticked in column 0 when the model keeps it (the header then
    // counts none of them); invalid otherwise.
    HeaderTickedRowsRole = Qt::UserRole + 1002,
};

} // namespace kalui

#include <QMetaType>
Q_DECLARE_METATYPE(kalui::ItemDataRole)
