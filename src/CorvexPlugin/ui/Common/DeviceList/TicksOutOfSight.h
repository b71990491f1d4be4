#pragma once

#include <QCoreApplication>
#include <QModelIndex>
#include <QVector>

class QAbstractItemView;
class QWidget;

namespace CorvexPlugin {

// A run that changes devices goes to every ticked row, also to those the user cannot see (on another page,
// scrolled away or filtered out): they are counted and named before the run, and the user may stop.
class TicksOutOfSight
{
    Q_DECLARE_TR_FUNCTIONS(CorvexPlugin::TicksOutOfSight)

public:
    // How many of the ticked rows the user cannot read: only a row shown over its whole height counts as seen (not
    // one cut by the view's edge or by a widget over the view, such as the raised error list; wherever the view has
    // scrolled sideways), none while the view is hidden. The indexes are in the view's model; an invalid one (a row
    // filtered out or on another page) is always out of sight.
    static int count(const QAbstractItemView *view, const QVector<QModelIndex> &ticked);
    // True when none of the ticked rows is out of sight or the user goes on with all of them.
    static bool confirm(int ticked, int hidden, QWidget *parent);
    // The question confirm() asks.
    static QString question(int ticked, int hidden);
};

} // namespace CorvexPlugin
