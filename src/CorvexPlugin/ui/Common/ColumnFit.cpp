#include "ui/Common/ColumnFit.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>

namespace CorvexPlugin {

namespace {

// A cell's text margins on both sides, as the item delegates draw them.
constexpr int kCellPadding = 16;

} // namespace

namespace ColumnFit {

void toTexts(QHeaderView *header, int column, const QStringList &texts)
{
    auto *view = qobject_cast<QAbstractItemView *>(header->parentWidget());
    if (view)
        view->ensurePolished();
    const QFontMetrics metrics(view ? view->font() : header->font());
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    if (header->sectionSize(column) < widest + kCellPadding)
        header->resizeSection(column, widest + kCellPadding);
}

} // namespace ColumnFit

} // namespace CorvexPlugin
