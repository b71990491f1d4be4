/*
 * Sizes a table column to its widest text while ordinary inserts, removals and edits touch only
 * the rows concerned. m_texts mirrors the text of each row, m_seen counts the rows per distinct
 * text and keeps its measured width, and m_rowsByWidth counts rows per width, so its last key is
 * the widest. Model signals change the three together through add() and remove(), and fit() then
 * resizes the section. Once a resize by hand is noticed, the counts go on but fit() leaves the
 * width alone.
 */
#include "WholeTextColumn.h"

#include "ShareTools.h"
#include "TableDelegate.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QtMath>

namespace kalui {

WholeTextColumn::WholeTextColumn(QTableView *view, int column, QAbstractItemModel *rows)
    : QObject(view)
    , m_view(view)
    , m_rows(rows ? rows : view->model())
    , m_column(column)
    , m_metrics(view->font())
{
    // A column without a delegate of its own yields null here, and the view's general delegate
    // paints it.
    QAbstractItemDelegate *shown = view->itemDelegateForColumn(column);
    if (auto *delegate = qobject_cast<TableDelegate *>(shown ? shown : view->itemDelegate()))
        delegate->setOneLineColumn(column);
    else
        qWarning() << "WholeTextColumn: column" << column << "has no toolkit delegate; its texts may wrap";
    QHeaderView *header = view->horizontalHeader();
    // Taken before the first fit() changes the section, because this width is the lower limit from
    // then on.
    m_designedWidth = header->sectionSize(column);
    // The font the cells are painted in is known once the view is polished (style sheets set it).
    view->ensurePolished();
    view->installEventFilter(this);
    header->viewport()->installEventFilter(this);
    CORVEX_CHECK_CONNECT(connect(header, &QHeaderView::sectionResized, this, &WholeTextColumn::onSectionResized));
    // The initialiser measured with the font from before polishing, so the metrics are taken again
    // before any text is measured.
    m_metrics = QFontMetricsF(view->font());
    connectModel();
    rebuild(readAll(), true);
    fit();
}

void WholeTextColumn::connectModel()
{
    if (!m_rows)
        return;
    QAbstractItemModel *rows = m_rows;
    CORVEX_CHECK_CONNECT(connect(rows, &QAbstractItemModel::rowsInserted, this, &WholeTextColumn::onRowsInserted));
    // Removal needs two signals: the counts are reduced while first and last still match m_texts,
    // and the width is fitted once the rows have gone.
    CORVEX_CHECK_CONNECT(
        connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, &WholeTextColumn::onRowsAboutToBeRemoved));
    CORVEX_CHECK_CONNECT(connect(rows, &QAbstractItemModel::rowsRemoved, this, &WholeTextColumn::fit));
    CORVEX_CHECK_CONNECT(connect(rows, &QAbstractItemModel::dataChanged, this, &WholeTextColumn::onDataChanged));
    CORVEX_CHECK_CONNECT(connect(rows, &QAbstractItemModel::modelReset, this, &WholeTextColumn::readAgain));
    CORVEX_CHECK_CONNECT(connect(rows, &QAbstractItemModel::layoutChanged, this, &WholeTextColumn::readAgain));
    CORVEX_CHECK_CONNECT(connect(rows, &QAbstractItemModel::rowsMoved, this, &WholeTextColumn::readAgain));
}

QString WholeTextColumn::textAt(int row) const
{
    return m_rows->index(row, m_column).data(Qt::DisplayRole).toString();
}

int WholeTextColumn::textWidth(const QString &text) const
{
    // The cell lays its text out in fractions of a pixel and elides what passes its width even by one.
    return qCeil(m_metrics.horizontalAdvance(text));
}

// Counts one more row for text. Only the first row with a text needs a width, taken from known or
// else measured; two rows with the same text 90 wide leave one entry in m_seen and a count of 2
// under 90.
void WholeTextColumn::add(const QString &text, const QHash<QString, Seen> &known)
{
    Seen &seen = m_seen[text];
    if (seen.rows++ == 0) {
        const auto same = known.constFind(text);
        seen.width = same != known.constEnd() ? same->width : textWidth(text);
    }
    ++m_rowsByWidth[seen.width];
}

void WholeTextColumn::remove(const QString &text)
{
    const auto seen = m_seen.find(text);
    if (seen == m_seen.end())
        return;
    const auto width = m_rowsByWidth.find(seen->width);
    // A width that no row has any more must leave the map, or neededWidth() would go on reading it
    // as the widest.
    if (width != m_rowsByWidth.end() && --width->second == 0)
        m_rowsByWidth.erase(width);
    if (--seen->rows == 0)
        m_seen.erase(seen);
}

std::vector<QString> WholeTextColumn::readAll() const
{
    std::vector<QString> texts;
    const int count = m_rows ? m_rows->rowCount() : 0;
    texts.reserve(size_t(count));
    for (int row = 0; row < count; ++row)
        texts.push_back(textAt(row));
    return texts;
}

// Recounts everything from texts. With remeasure false the old widths are moved to known and
// reused; after a font change they no longer hold, so they are dropped.
void WholeTextColumn::rebuild(std::vector<QString> texts, bool remeasure)
{
    QHash<QString, Seen> known;
    if (!remeasure)
        known.swap(m_seen);
    m_seen.clear();
    m_rowsByWidth.clear();
    m_texts = std::move(texts);
    for (const QString &text : m_texts)
        add(text, known);
}

void WholeTextColumn::readAgain()
{
    // Rows gone apart in one pass leave the others in their order: only the gone ones count off, the kept ones keep
    // their texts. Rows in another order are counted again, with the widths already known.
    const int count = m_rows ? m_rows->rowCount() : 0;
    // Walks the held texts against the model's. With A B C D held and A C left, A stays, B counts
    // off, C moves to slot 1 and the loop ends; D then counts off below. With A B held and B A in
    // the model, only B finds its match, so kept is 1 of 2 and everything is counted anew.
    size_t kept = 0;
    size_t row = 0;
    for (; row < m_texts.size() && int(kept) < count; ++row) {
        if (textAt(int(kept)) == m_texts[row])
            m_texts[kept++].swap(m_texts[row]);
        else
            remove(m_texts[row]);
    }
    if (int(kept) == count) {
        for (; row < m_texts.size(); ++row)
            remove(m_texts[row]);
        m_texts.resize(kept);
    } else {
        rebuild(readAll(), false);
    }
    fit();
}

int WholeTextColumn::neededWidth() const
{
    if (m_rowsByWidth.empty() || !m_view)
        return 0;
    // The delegate keeps this margin on either side of the text; a grid line takes a pixel of the cell.
    const int margin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    // A widest text of 90 with a margin of 3 and the grid shown needs 90 + 6 + 1 = 97.
    return m_rowsByWidth.rbegin()->first + 2 * margin + (m_view->showGrid() ? 1 : 0);
}

void WholeTextColumn::fit()
{
    if (m_byHand || !m_view)
        return;
    QHeaderView *header = m_view->horizontalHeader();
    const int width = qMax(qMax(m_designedWidth, header->sectionSizeHint(m_column)), neededWidth());
    if (header->sectionSize(m_column) == width)
        return;
    // resizeSection() emits sectionResized before it returns; the flag lets onSectionResized()
    // tell this change from the user's.
    m_fitting = true;
    header->resizeSection(m_column, width);
    m_fitting = false;
}

void WholeTextColumn::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    // Only top-level rows are mirrored, and a first row beyond the mirror's end has no place in
    // it.
    if (parent.isValid() || first > int(m_texts.size()))
        return;
    std::vector<QString> texts;
    texts.reserve(size_t(last - first + 1));
    for (int row = first; row <= last; ++row) {
        texts.push_back(textAt(row));
        add(texts.back());
    }
    m_texts.insert(m_texts.begin() + first, texts.begin(), texts.end());
    fit();
}

void WholeTextColumn::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || last >= int(m_texts.size()))
        return;
    for (int row = first; row <= last; ++row)
        remove(m_texts[size_t(row)]);
    m_texts.erase(m_texts.begin() + first, m_texts.begin() + last + 1);
}

void WholeTextColumn::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    if (topLeft.parent().isValid() || m_column < topLeft.column() || m_column > bottomRight.column())
        return;
    // An empty role list means that any role may have changed, so it must not be skipped.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
        return;
    const int last = qMin(bottomRight.row(), int(m_texts.size()) - 1);
    for (int row = topLeft.row(); row <= last; ++row) {
        const QString text = textAt(row);
        QString &held = m_texts[size_t(row)];
        if (text == held)
            continue;
        // The old text has to be counted off before held is overwritten, as the model already
        // returns the new one.
        remove(held);
        add(text);
        held = text;
    }
    fit();
}

void WholeTextColumn::onSectionResized(int section, int, int)
{
    // Only a drag (or double click) of the header's handle is the user's; the header fitting its own text is not.
    if (section == m_column && !m_fitting && m_pointerOnHeader)
        m_byHand = true;
}

bool WholeTextColumn::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The filter sees the press before the header acts on it, so the flag is set by the time a
        // drag resizes the section.
        m_pointerOnHeader = watched != m_view;
        break;
    case QEvent::MouseButtonRelease:
        m_pointerOnHeader = false;
        break;
    case QEvent::FontChange:
        if (watched == m_view) {
            // Every stored width belongs to the old font, so all texts are measured again. A style
            // change below alters only margins and header hints, for which fit() is enough.
            m_metrics = QFontMetricsF(m_view->font());
            rebuild(readAll(), true);
            fit();
        }
        break;
    case QEvent::StyleChange:
        if (watched == m_view)
            fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kalui
