#pragma once

#include "AbstractItemViewDelegate.h"

#include <QSet>

class QAbstractItemView;
class QMouseEvent;
class QHoverEvent;

namespace kalui {

// Paints a cell's text and, for each of the roles 436..439 that holds an image path or pixmap, one
// clickable icon button at the right end of the cell (caption or tool tip from roles 466..469).
class PELLIX_EXPORT TableDelegate : public AbstractItemViewDelegate
{
    Q_OBJECT
public:
    explicit TableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The role of the button under the mouse, NoneHitRole when none.
    Q_INVOKABLE kalui::ItemDataRole OnMouseEvent(QModelIndex index, QStyleOptionViewItem option,
                                                 QAbstractItemView *view, QMouseEvent *event);
    Q_INVOKABLE void OnHoverEvent(QModelIndex index, QStyleOptionViewItem option, QAbstractItemView *view,
                                  QHoverEvent *event);

    // The rectangle of the button of role in a cell of rect; empty when the cell has no such button.
    virtual QRect buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const;

    // The cells of this column show their text on one line, never wrapped, and a text too long for the column, or
    // for the part of its cell in sight, loses its middle, not an end (serials and MACs differ at the end).
    void setOneLineColumn(int column);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    static QPixmap pixmapOf(const QVariant &value);
    QList<int> buttonRoles(const QModelIndex &index) const;
    void paintButtons(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QModelIndex m_hoverIndex;
    int m_hoverRole = NoneHitRole;

private:
    QSet<int> m_oneLineColumns;
};

// Buttons at the right end of the cell (the table default).
class PELLIX_EXPORT TreeViewWithRightPixmapDelegate : public TableDelegate
{
    Q_OBJECT
public:
    explicit TreeViewWithRightPixmapDelegate(QObject *parent = nullptr);
};

// The image of role 436 drawn before the cell text.
class PELLIX_EXPORT TreeViewWithLeftPixmapDelegate : public TableDelegate
{
    Q_OBJECT
public:
    explicit TreeViewWithLeftPixmapDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QRect buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const override;
};

// Each image of roles 436..439 with its text of roles 466..469 beside it, in role order at the right end of the
// cell; the images alone (texts as tool tips) when the cell is too narrow for them all.
class PELLIX_EXPORT MoreRightPixmapDelegate : public TableDelegate
{
    Q_OBJECT
public:
    explicit MoreRightPixmapDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QRect buttonRect(const QRect &cellRect, const QModelIndex &index, int role) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // The areas of the cell's buttons, in the order of buttonRoles.
    QList<QRect> buttonAreas(const QRect &cellRect, const QModelIndex &index, bool *withText) const;
};

} // namespace kalui
