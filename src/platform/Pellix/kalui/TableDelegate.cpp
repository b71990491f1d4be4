/*
 * Draws item text together with up to four image buttons per cell and finds the button under the
 * mouse. buttonRoles() collects the roles that hold an image and buttonRect() places them;
 * painting and hit tests in TableDelegate both use these two, so the area that reacts is the area
 * drawn. OnHoverEvent() stores the hovered index and role, which the right-hand layouts read while
 * painting to draw a highlight. Two of the derived classes define their own buttonRect() and
 * paint(): one for a single image at the left, one for captioned buttons at the right.
 */
#include "TableDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace kalui {

namespace {
constexpr int kButtonSize = 20;
constexpr int kButtonGap = 8;
const int kFirstButtonRole = PixmapButtonRole1;
const int kLastButtonRole = PixmapButtonRole4;
// Leads from a button's image role to its caption role: 466 - 436 = 30, so role 437 has its
// caption in 467.
const int kTextRoleOffset = PixmapTextRole1 - PixmapButtonRole1;
} // namespace

TableDelegate::TableDelegate(QObject *parent)
    : AbstractItemViewDelegate(parent)
{
}

// Takes a pixmap, an icon or the path of an image. Whatever gives no image ends as a null pixmap,
// which the callers treat as no button.
QPixmap TableDelegate::pixmapOf(const QVariant &value)
{
    // The type test keeps out values that merely convert to a pixmap, such as a bitmap.
    if (value.canConvert<QPixmap>() && value.type() == QVariant::Pixmap)
        return value.value<QPixmap>();
    if (value.type() == QVariant::Icon)
        return value.value<QIcon>().pixmap(kButtonSize, kButtonSize);
    const QString path = value.toString();
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QList<int> TableDelegate::buttonRoles(const QModelIndex &index) const
{
    QList<int> roles;
    // Relies on the button roles being consecutive numbers, 436 to 439.
    for (int role = kFirstButtonRole; role <= kLastButtonRole; ++role) {
        // A role whose image cannot be loaded takes no place, so the remaining buttons close up.
        if (index.data(role).isValid() && !pixmapOf(index.data(role)).isNull())
            roles.append(role);
    }
    return roles;
}

QRect TableDelegate::buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const
{
    const QList<int> roles = buttonRoles(index);
    const int position = roles.indexOf(role);
    if (position < 0)
        return QRect();
    // Counts from the right, so the last role is the rightmost. With the cell's right() at 199 and
    // two buttons, the first starts at 199 - 2 * 28 + 4 = 147 and the second at 175.
    const int fromRight = roles.size() - position;
    const int x = cellRect.right() - fromRight * (kButtonSize + kButtonGap) + kButtonGap / 2;
    return QRect(x, cellRect.center().y() - kButtonSize / 2, kButtonSize, kButtonSize);
}

void TableDelegate::setOneLineColumn(int column)
{
    m_oneLineColumns.insert(column);
}

// QStyledItemDelegate::paint() calls this on its own copy of the option, so narrowing the rect
// here moves the text but not the buttons.
void TableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    AbstractItemViewDelegate::initStyleOption(option, index);
    if (!m_oneLineColumns.contains(index.column()))
        return;
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideMiddle;
    // A cell the view's edge cuts shows its text in the part in sight, both ends kept: a serial cut off by the edge
    // would read as a whole one.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option->widget)) {
        const QRect sight = view->viewport()->rect();
        // A cell spanning 80 to 299 in a viewport of 0 to 199 is narrowed to 80 to 199.
        const int left = qMax(option->rect.left(), sight.left());
        const int right = qMin(option->rect.right(), sight.right());
        // A cell wholly out of sight would give a reversed range, so its rect stays as it is.
        if (left <= right) {
            option->rect.setLeft(left);
            option->rect.setRight(right);
        }
    }
}

void TableDelegate::paintButtons(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    for (int role : buttonRoles(index)) {
        const QRect rect = buttonRect(option.rect, index, role);
        const QPixmap pixmap = pixmapOf(index.data(role));
        // The highlight is drawn before the image so that it lies beneath it, reaching two pixels
        // beyond on each side.
        if (index == m_hoverIndex && role == m_hoverRole) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0, 0, 0, 20));
            painter->drawRoundedRect(rect.adjusted(-2, -2, 2, 2), 3, 3);
        }
        painter->drawPixmap(rect, pixmap.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void TableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem textOption(option);
    const int buttons = buttonRoles(index).size();
    // Keeps 28 pixels free per button: with right() at 199 and two buttons the text ends at 143,
    // before the first button at 147.
    textOption.rect.setRight(option.rect.right() - buttons * (kButtonSize + kButtonGap));
    // Keeps the style from drawing a focus rectangle around the cell.
    textOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, textOption, index);
    // The view paints its cells with a shared painter, so pen, brush and render hint must not leak
    // into the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintButtons(painter, option, index);
    painter->restore();
}

ItemDataRole TableDelegate::OnMouseEvent(QModelIndex index, QStyleOptionViewItem option, QAbstractItemView *,
                                         QMouseEvent *event)
{
    if (!event || !index.isValid())
        return NoneHitRole;
    // The event position and option.rect must be in the same coordinates, those of the viewport.
    for (int role : buttonRoles(index)) {
        if (buttonRect(option.rect, index, role).contains(event->pos()))
            return static_cast<ItemDataRole>(role);
    }
    return NoneHitRole;
}

void TableDelegate::OnHoverEvent(QModelIndex index, QStyleOptionViewItem option, QAbstractItemView *view,
                                 QHoverEvent *event)
{
    // Starting from no hit clears the old highlight when the mouse leaves a button or the call
    // brings no event.
    int hit = NoneHitRole;
    if (event && index.isValid()) {
        for (int role : buttonRoles(index)) {
            if (buttonRect(option.rect, index, role).contains(event->pos()))
                hit = role;
        }
    }
    // Hover events arrive with every small mouse move, so a repaint is asked for only when the
    // button or the cell has changed.
    if (hit != m_hoverRole || index != m_hoverIndex) {
        m_hoverIndex = index;
        m_hoverRole = hit;
        if (view)
            view->viewport()->update();
    }
}

// Adds nothing to TableDelegate, whose layout already puts the buttons at the right.
TreeViewWithRightPixmapDelegate::TreeViewWithRightPixmapDelegate(QObject *parent)
    : TableDelegate(parent)
{
}

TreeViewWithLeftPixmapDelegate::TreeViewWithLeftPixmapDelegate(QObject *parent)
    : TableDelegate(parent)
{
}

QRect TreeViewWithLeftPixmapDelegate::buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const
{
    // Only the first button role has a place in this layout. Other roles get a null rect, which
    // contains no point and so can never be hit.
    if (role != PixmapButtonRole1 || pixmapOf(index.data(role)).isNull())
        return QRect();
    return QRect(cellRect.left() + 6, cellRect.center().y() - kButtonSize / 2, kButtonSize, kButtonSize);
}

void TreeViewWithLeftPixmapDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const QRect image = buttonRect(option.rect, index, PixmapButtonRole1);
    QStyleOptionViewItem textOption(option);
    // With the cell's left edge at 0 the image covers 6 to 25 and the text starts at 31; without
    // an image the text keeps the full width.
    if (!image.isEmpty())
        textOption.rect.setLeft(image.right() + 6);
    textOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, textOption, index);
    if (!image.isEmpty())
        painter->drawPixmap(image,
                            pixmapOf(index.data(PixmapButtonRole1))
                                .scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

MoreRightPixmapDelegate::MoreRightPixmapDelegate(QObject *parent)
    : TableDelegate(parent)
{
}

// Returns one area per entry of buttonRoles(), in the same order, so that callers can use a
// position in one list for the other.
QList<QRect> MoreRightPixmapDelegate::buttonAreas(const QRect &cellRect, const QModelIndex &index, bool *withText) const
{
    const QList<int> roles = buttonRoles(index);
    const QFontMetrics metrics(QApplication::font());
    QList<int> textWidths;
    // Captions 30 and 40 pixels wide give 8 + (20 + 34) + (20 + 44) = 126, so with the outer gap
    // the cell must be at least 134 wide to show them.
    int total = roles.isEmpty() ? 0 : (roles.size() - 1) * kButtonGap;
    for (int role : roles) {
        const QString caption = index.data(role + kTextRoleOffset).toString();
        textWidths.append(caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption) + 4);
        total += kButtonSize + textWidths.last();
    }
    // Captions only when every button fits with its caption; else the images alone.
    *withText = total + kButtonGap <= cellRect.width();
    // The sum is redone for the images alone: two buttons take 2 * 28 - 8 = 48.
    if (!*withText)
        total = roles.isEmpty() ? 0 : roles.size() * (kButtonSize + kButtonGap) - kButtonGap;
    QList<QRect> areas;
    // The extra gap keeps the last button off the cell's right edge.
    int x = cellRect.right() - total - kButtonGap;
    for (int width : textWidths) {
        const int w = kButtonSize + (*withText ? width : 0);
        areas.append(QRect(x, cellRect.center().y() - kButtonSize / 2, w, kButtonSize));
        x += w + kButtonGap;
    }
    return areas;
}

// Lays out the whole cell for one button, because its place depends on the captions of its
// neighbours. A caption in sight belongs to the area and reacts to clicks as well.
QRect MoreRightPixmapDelegate::buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const
{
    const int position = buttonRoles(index).indexOf(role);
    bool withText = false;
    const QList<QRect> areas = buttonAreas(cellRect, index, &withText);
    return position < 0 ? QRect() : areas.at(position);
}

void MoreRightPixmapDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QList<int> roles = buttonRoles(index);
    bool withText = false;
    const QList<QRect> areas = buttonAreas(option.rect, index, &withText);
    QStyleOptionViewItem textOption(option);
    if (!areas.isEmpty())
        textOption.rect.setRight(areas.first().left() - 4);
    textOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, textOption, index);
    painter->save();
    painter->setPen(QColor(0x33, 0x66, 0xCC));
    for (int k = 0; k < roles.size(); ++k) {
        const QRect &area = areas.at(k);
        const QRect image(area.left(), area.top(), kButtonSize, kButtonSize);
        if (index == m_hoverIndex && roles.at(k) == m_hoverRole) {
            // The inner save brings the caption pen back after the highlight has switched it off.
            painter->save();
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0, 0, 0, 20));
            painter->drawRoundedRect(area.adjusted(-2, -2, 2, 2), 3, 3);
            painter->restore();
        }
        painter->drawPixmap(
            image,
            pixmapOf(index.data(roles.at(k))).scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        if (withText)
            painter->drawText(QRect(image.right() + 4, area.top(), area.width() - kButtonSize - 4, area.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, index.data(roles.at(k) + kTextRoleOffset).toString());
    }
    painter->restore();
}

bool MoreRightPixmapDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                        const QModelIndex &index)
{
    // A button drawn without its caption names itself in a tool tip.
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        for (int role : buttonRoles(index)) {
            const QString caption = index.data(role + kTextRoleOffset).toString();
            // Buttons without a caption and points beside the buttons fall through to the base
            // class's help.
            if (!caption.isEmpty() && buttonRect(option.rect, index, role).contains(event->pos())) {
                QToolTip::showText(event->globalPos(), caption, view);
                // True tells the view that the event is handled.
                return true;
            }
        }
    }
    return TableDelegate::helpEvent(event, view, option, index);
}

} // namespace kalui
