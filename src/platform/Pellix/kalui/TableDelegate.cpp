#include "TableDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kalui {

namespace {
constexpr int kButtonSize = 20;
constexpr int kButtonGap = 8;
const int kFirstButtonRole = PixmapButtonRole1;
const int kLastButtonRole = PixmapButtonRole4;
} // namespace

TableDelegate::TableDelegate(QObject *parent)
    : AbstractItemViewDelegate(parent)
{
}

QPixmap TableDelegate::pixmapOf(const QVariant &value)
{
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
    for (int role = kFirstButtonRole; role <= kLastButtonRole; ++role) {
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
    const int fromRight = roles.size() - position;
    const int x = cellRect.right() - fromRight * (kButtonSize + kButtonGap) + kButtonGap / 2;
    return QRect(x, cellRect.center().y() - kButtonSize / 2, kButtonSize, kButtonSize);
}

void TableDelegate::paintButtons(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    for (int role : buttonRoles(index)) {
        const QRect rect = buttonRect(option.rect, index, role);
        const QPixmap pixmap = pixmapOf(index.data(role));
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
    textOption.rect.setRight(option.rect.right() - buttons * (kButtonSize + kButtonGap));
    textOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, textOption, index);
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
    for (int role : buttonRoles(index)) {
        if (buttonRect(option.rect, index, role).contains(event->pos()))
            return static_cast<ItemDataRole>(role);
    }
    return NoneHitRole;
}

void TableDelegate::OnHoverEvent(QModelIndex index, QStyleOptionViewItem option, QAbstractItemView *view,
                                 QHoverEvent *event)
{
    int hit = NoneHitRole;
    if (event && index.isValid()) {
        for (int role : buttonRoles(index)) {
            if (buttonRect(option.rect, index, role).contains(event->pos()))
                hit = role;
        }
    }
    if (hit != m_hoverRole || index != m_hoverIndex) {
        m_hoverIndex = index;
        m_hoverRole = hit;
        if (view)
            view->viewport()->update();
    }
}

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
    if (role != PixmapButtonRole1 || pixmapOf(index.data(role)).isNull())
        return QRect();
    return QRect(cellRect.left() + 6, cellRect.center().y() - kButtonSize / 2, kButtonSize, kButtonSize);
}

void TreeViewWithLeftPixmapDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const QRect image = buttonRect(option.rect, index, PixmapButtonRole1);
    QStyleOptionViewItem textOption(option);
    if (!image.isEmpty())
        textOption.rect.setLeft(image.right() + 6);
    textOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, textOption, index);
    if (!image.isEmpty())
        painter->drawPixmap(image, pixmapOf(index.data(PixmapButtonRole1))
                                       .scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

MoreRightPixmapDelegate::MoreRightPixmapDelegate(QObject *parent)
    : TableDelegate(parent)
{
}

QRect MoreRightPixmapDelegate::buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const
{
    if (role != PixmapButtonRole1 || pixmapOf(index.data(role)).isNull())
        return QRect();
    const QString caption = index.data(PixmapTextRole1).toString();
    const int textWidth = caption.isEmpty() ? 0 : QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 4;
    const int width = kButtonSize + textWidth;
    return QRect(cellRect.right() - width - kButtonGap, cellRect.center().y() - kButtonSize / 2, width, kButtonSize);
}

void MoreRightPixmapDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QRect area = buttonRect(option.rect, index, PixmapButtonRole1);
    QStyleOptionViewItem textOption(option);
    if (!area.isEmpty())
        textOption.rect.setRight(area.left() - 4);
    textOption.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, textOption, index);
    if (area.isEmpty())
        return;
    const QRect image(area.left(), area.top(), kButtonSize, kButtonSize);
    painter->drawPixmap(image, pixmapOf(index.data(PixmapButtonRole1))
                                   .scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter->save();
    painter->setPen(QColor(0x33, 0x66, 0xCC));
    painter->drawText(QRect(image.right() + 4, area.top(), area.width() - kButtonSize - 4, area.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(PixmapTextRole1).toString());
    painter->restore();
}

} // namespace kalui
