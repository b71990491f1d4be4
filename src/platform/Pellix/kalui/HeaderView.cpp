/*
 * Keeps a table header's check box, image buttons and section widths in step with its model. The
 * box's state lives in the model's header data, while m_ticked caches the number of ticked rows:
 * the handlers connected in setModel adjust or recount it, and showCheckState turns it into a
 * state and stores that. A click on the box goes the other way, through setAllRows, with
 * m_updating holding back recounts. A button click is followed from press to release by
 * m_pressedPixmapSection and m_swallowRelease.
 */
#include "HeaderView.h"

#include "ItemDataRole.h"
#include "ShareTools.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>

namespace kalui {

namespace {

// Gap between a header button and the section's right edge or its sort arrow.
constexpr int kPixmapMargin = 6;

} // namespace

HeaderView::HeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CORVEX_CHECK_CONNECT(connect(this, &QHeaderView::sectionClicked, this, &HeaderView::SiganlHeaderSectionClicked));
}

void HeaderView::SetSortIndicatorShow(bool show)
{
    setSortIndicatorShown(show);
}

bool HeaderView::hasCheckBox() const
{
    return model() && model()->headerData(0, orientation(), HeaderCheckBoxRole).toBool();
}

Qt::CheckState HeaderView::checkState() const
{
    if (!model())
        return Qt::Unchecked;
    return static_cast<Qt::CheckState>(model()->headerData(0, orientation(), Qt::CheckStateRole).toInt());
}

void HeaderView::setModel(QAbstractItemModel *newModel)
{
    // Has to run before the base call, after which model() is the new model and the old one's
    // lambdas would stay connected.
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QHeaderView::setModel(newModel);
    m_ticked = 0;
    if (!newModel)
        return;
    m_ticked = tickedRows(0, newModel->rowCount() - 1);
    // Rows that come and go are counted alone, so that a table growing or filtered row by row costs each row the
    // same however long it is; a changed tick is counted again with all rows.
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &topLeft, const QModelIndex &, const QVector<int> &roles) {
                                     // An empty role list means that any role may have changed,
                                     // ticks included.
                                     if (topLeft.column() == 0
                                         && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                                         refreshCheckState();
                                 }));
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::rowsInserted, this,
                                 [this](const QModelIndex &parent, int first, int last) {
                                     if (parent.isValid())
                                         return;
                                     m_ticked += tickedRows(first, last);
                                     showCheckState();
                                 }));
    // Ticks are subtracted while the rows can still be read, but the box waits for rowsRemoved,
    // when rowCount() has dropped too. With 2 of 3 rows ticked and the unticked one removed,
    // m_ticked stays 2, rowCount() becomes 2 and the box turns Checked.
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                 [this](const QModelIndex &parent, int first, int last) {
                                     if (!parent.isValid())
                                         m_ticked -= tickedRows(first, last);
                                 }));
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::rowsRemoved, this, [this] { showCheckState(); }));
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::modelReset, this, [this] { refreshCheckState(); }));
    // A proxy may drop and rebuild its rows under a layout change: count them again once the turn is over.
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::layoutChanged, this, [this] {
        // Several layout changes in one turn share one queued recount. The flag is cleared before
        // the recount, so a layout change during it can queue another.
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_refreshPending = false;
                refreshCheckState();
            },
            Qt::QueuedConnection);
    }));
}

int HeaderView::tickedRows(int first, int last) const
{
    // Both ends are included, so (0, rowCount() - 1) is an empty range on a model without rows. A
    // partly checked row does not count.
    int ticked = 0;
    for (int row = first; row <= last; ++row) {
        if (model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ++ticked;
    }
    return ticked;
}

void HeaderView::refreshCheckState()
{
    if (m_updating || !model())
        return;
    // A model that keeps its own count spares the walk over the rows; an invalid value means it
    // keeps none.
    const QVariant kept = model()->headerData(0, orientation(), HeaderTickedRowsRole);
    m_ticked = kept.isValid() ? kept.toInt() : tickedRows(0, model()->rowCount() - 1);
    showCheckState();
}

void HeaderView::showCheckState()
{
    if (m_updating || !model() || !hasCheckBox())
        return;
    const int rows = model()->rowCount();
    // Zero is tested first, so an empty table shows Unchecked although 0 is also its row count.
    // With 5 rows, 3 ticks give PartiallyChecked and 5 give Checked.
    const Qt::CheckState state = m_ticked == 0 ? Qt::Unchecked : m_ticked == rows ? Qt::Checked : Qt::PartiallyChecked;
    if (state != checkState()) {
        model()->setHeaderData(0, orientation(), state, Qt::CheckStateRole);
        emit SignalHeaderCheckStateChanged(state);
    }
    viewport()->update();
}

void HeaderView::setAllRows(Qt::CheckState state)
{
    // Without this flag the dataChanged handler could recount the whole table after each row, a
    // cost growing with the square of the row count, and show partial states on the way.
    m_updating = true;
    const int rows = model()->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (index.flags() & Qt::ItemIsUserCheckable)
            model()->setData(index, state, Qt::CheckStateRole);
    }
    model()->setHeaderData(0, orientation(), state, Qt::CheckStateRole);
    m_updating = false;
    // Rows that are not user checkable were skipped, so the ticks are counted rather than assumed
    // to be all or none.
    m_ticked = tickedRows(0, rows - 1);
    emit SignalHeaderCheckStateChanged(state);
    viewport()->update();
}

QRect HeaderView::checkBoxRect(const QRect &sectionRect) const
{
    QStyleOptionButton option;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // For a section at x 0, 30 high, and a 13 by 13 indicator, the box starts at x 8 and y 14 - 6
    // = 8. Painting, hit testing and the width hint share this rectangle.
    return QRect(sectionRect.left() + 8, sectionRect.center().y() - box.height() / 2, box.width(), box.height());
}

QPixmap HeaderView::sectionPixmap(int section) const
{
    if (!model())
        return QPixmap();
    const QString path = model()->headerData(section, orientation(), HeaderButtonImageRole).toString();
    if (path.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    // The path is the cache key, so an image replaced on disk keeps its old look while cached. A
    // failed load is not cached: the pixmap stays null and the next call tries again.
    if (!QPixmapCache::find(path, &pixmap) && pixmap.load(path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QRect HeaderView::pixmapRect(int section, const QRect &sectionRect, const QSize &size) const
{
    // QRect::right() is the last pixel inside, hence the + 1 below. In a section from x 0 to 99 a
    // 16 pixel wide image covers 78 to 93; with a sort arrow starting at 80 it covers 59 to 74.
    int right = sectionRect.right() - kPixmapMargin;
    if (isSortIndicatorShown() && sortIndicatorSection() == section) {
        // Keep clear of the sort arrow when the style draws it at the right.
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = sectionRect;
        option.section = section;
        option.orientation = orientation();
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                          : QStyleOptionHeader::SortUp;
        const QRect arrow = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        if (arrow.isValid() && arrow.left() > sectionRect.center().x())
            right = qMin(right, arrow.left() - kPixmapMargin);
    }
    return QRect(right - size.width() + 1, sectionRect.center().y() - size.height() / 2 + 1, size.width(),
                 size.height());
}

QRect HeaderView::pixmapRect(int section) const
{
    if (section < 0 || section >= count() || isSectionHidden(section))
        return QRect();
    const QPixmap pixmap = sectionPixmap(section);
    if (pixmap.isNull())
        return QRect();
    const QRect sectionRect(sectionViewportPosition(section), 0, sectionSize(section), height());
    // QPixmap::size() is in device pixels: a 32 pixel image of ratio 2 takes 16 units of the
    // layout.
    return pixmapRect(section, sectionRect, pixmap.size() / pixmap.devicePixelRatio());
}

int HeaderView::pixmapSectionAt(const QPoint &pos) const
{
    const int section = logicalIndexAt(pos);
    return section >= 0 && pixmapRect(section).adjusted(-2, -2, 2, 2).contains(pos) ? section : -1;
}

void HeaderView::fitSectionsToContents()
{
    if (!model())
        return;
    // The size hints below depend on the style and font, which polishing settles.
    ensurePolished();
    for (int section = 0; section < count(); ++section) {
        if (isSectionHidden(section))
            continue;
        // A section without text or button (a box column, a spacer) keeps the width its view gave it.
        if (model()->headerData(section, orientation()).toString().isEmpty() && sectionPixmap(section).isNull())
            continue;
        // Comes back through sectionSizeFromContents unless the model gives a size hint, so the
        // button and check box are allowed for.
        const int needed = sectionSizeHint(section);
        if (sectionSize(section) < needed)
            resizeSection(section, needed);
    }
}

void HeaderView::showEvent(QShowEvent *event)
{
    QHeaderView::showEvent(event);
    fitSectionsToContents();
}

QSize HeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QPixmap pixmap = sectionPixmap(logicalIndex);
    if (!pixmap.isNull())
        size.rwidth() += int(pixmap.width() / pixmap.devicePixelRatio()) + 2 * kPixmapMargin;
    // An empty QRect has left 0, so right() is the box's far edge from the section's start: 20 for
    // a 13 pixel box, which makes the width at least 26.
    if (logicalIndex == 0 && hasCheckBox())
        size.rwidth() = qMax(size.width(), checkBoxRect(QRect()).right() + kPixmapMargin);
    return size;
}

void HeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The base class may change the painter's font or brush. The image and box are drawn after it,
    // as its background would cover them.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const QPixmap pixmap = sectionPixmap(logicalIndex);
    if (!pixmap.isNull())
        painter->drawPixmap(pixmapRect(logicalIndex, rect, pixmap.size() / pixmap.devicePixelRatio()), pixmap);
    if (logicalIndex != 0 || !hasCheckBox())
        return;
    QStyleOptionButton option;
    option.rect = checkBoxRect(rect);
    option.state = QStyle::State_Enabled;
    const Qt::CheckState state = checkState();
    option.state |= state == Qt::Checked ? QStyle::State_On
        : state == Qt::PartiallyChecked  ? QStyle::State_NoChange
                                         : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void HeaderView::mousePressEvent(QMouseEvent *event)
{
    m_swallowRelease = false;
    if (event->button() == Qt::LeftButton) {
        m_pressedPixmapSection = pixmapSectionAt(event->pos());
        if (m_pressedPixmapSection >= 0) {
            // Keeping the press from the base class stops it from starting a sort, a resize or a
            // section move.
            event->accept();
            return;
        }
    }
    const int section = logicalIndexAt(event->pos());
    if (section == 0 && hasCheckBox() && model()) {
        const QRect sectionRect(sectionViewportPosition(0), 0, sectionSize(0), height());
        if (checkBoxRect(sectionRect).adjusted(-4, -4, 4, 4).contains(event->pos())) {
            setAllRows(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

// A click on a header button opens what the button stands for: it reports the section and never sorts.
void HeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_swallowRelease || m_pressedPixmapSection >= 0) {
        // The press state is cleared before the signal goes out, since a slot may run an event
        // loop that brings new mouse events here. A release away from the pressed button reports
        // nothing.
        const int pressed = m_pressedPixmapSection;
        m_pressedPixmapSection = -1;
        m_swallowRelease = false;
        event->accept();
        if (pressed >= 0 && pixmapSectionAt(event->pos()) == pressed)
            emit SignalPixmapClieked(pressed);
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

// The second click of a double click on a button is not a new click.
void HeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (pixmapSectionAt(event->pos()) >= 0) {
        // Qt sends press, release, double click, release. The cleared section keeps the last
        // release from emitting again, and the flag keeps it from the base class, which did not
        // see this double click.
        m_pressedPixmapSection = -1;
        m_swallowRelease = true;
        event->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

} // namespace kalui
