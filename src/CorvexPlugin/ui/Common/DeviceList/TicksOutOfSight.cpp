#include "ui/Common/DeviceList/TicksOutOfSight.h"

#include "ui/Tips/TipDialogWithButtom.h"

#include <QAbstractItemView>

#include <algorithm>

namespace CorvexPlugin {

namespace {

// The part of the viewport its parents leave in sight, and the widgets shown over it (later siblings of the viewport
// or of one of its parents, up to the window: the error list raised over the pages), in the viewport's coordinates.
struct Sight
{
    QRect area;
    QVector<QRect> covers;
};

Sight sightOf(const QWidget *viewport)
{
    Sight sight{viewport->rect(), {}};
    for (const QWidget *child = viewport; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        const QPoint origin = viewport->mapFrom(parent, QPoint(0, 0));
        sight.area &= parent->rect().translated(origin);
        const QObjectList &siblings = parent->children();
        for (int i = siblings.indexOf(const_cast<QWidget *>(child)) + 1; i < siblings.size(); ++i) {
            const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible())
                sight.covers << sibling->geometry().translated(origin);
        }
    }
    return sight;
}

// Whether a row can be read: its whole height lies in the part of the viewport in sight, and no widget over the view
// hides any of it. A row cut at the viewport's edge or by a widget over it may show only a sliver of its text, so it
// counts as out of sight (asking once too often costs less than a device changed unseen); where the view has
// scrolled sideways does not matter.
bool readable(const QRect &row, const Sight &sight)
{
    if (row.top() < sight.area.top() || row.bottom() > sight.area.bottom())
        return false;
    const QRect band(sight.area.left(), row.top(), sight.area.width(), row.height());
    return std::none_of(sight.covers.begin(), sight.covers.end(),
                        [&band](const QRect &cover) { return cover.intersects(band); });
}

} // namespace

int TicksOutOfSight::count(const QAbstractItemView *view, const QVector<QModelIndex> &ticked)
{
    const QWidget *viewport = view->viewport();
    const bool shown = view->isVisible() && !viewport->rect().isEmpty();
    const Sight sight = shown ? sightOf(viewport) : Sight();
    int hidden = 0;
    for (const QModelIndex &index : ticked) {
        const QRect cell = index.isValid() ? view->visualRect(index) : QRect();
        if (!shown || cell.isNull() || !readable(cell, sight))
            ++hidden;
    }
    return hidden;
}

bool TicksOutOfSight::confirm(int ticked, int hidden, QWidget *parent)
{
    if (hidden == 0)
        return true;
    return TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                            question(ticked, hidden), parent)
        == 1;
}

QString TicksOutOfSight::question(int ticked, int hidden)
{
    if (ticked == 1)
        return tr("1 device is ticked, and it is out of sight. Go on with it?");
    return tr("%1 devices are ticked, %2 of them out of sight. Go on with all %1?").arg(ticked).arg(hidden);
}

} // namespace CorvexPlugin
