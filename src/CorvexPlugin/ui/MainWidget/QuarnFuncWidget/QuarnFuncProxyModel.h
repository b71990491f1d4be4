#pragma once

#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"

#include <vector>

namespace CorvexPlugin {

class QuarnFuncModel;

// The discovery table's search: a row passes when the text of any of its columns contains the search text, case
// aside, as in the other tables (setSearchText takes the place of the base's expression). The rows' texts are read
// straight from the discovery model, not cell by cell: every removal near the top gives the rows after it new IDs,
// and the search looks at all of them again.
class QuarnFuncProxyModel : public MutilColumnFilterProxyModel
{
    Q_OBJECT

public:
    explicit QuarnFuncProxyModel(QuarnFuncModel *source, QObject *parent = nullptr);

    // Filters again, as one change of the layout.
    void setSearchText(const QString &text);
    // Without a search every row is in sight, and with no row ticked none in sight is: the header box then takes the
    // model's count of ticked rows instead of counting all rows after each change of the layout.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // As the base compares the sort role's data, read straight from the rows. When rows spread over the table have
    // gone (a change of the layout, after which the base sorts the whole table again), the rows that stay keep the
    // order they had in sight.
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    // Before the source's layout changes, when the view is sorted by a column whose texts are compared: the place
    // in sight of every row (-1 where out of sight).
    void onSourceLayoutAboutToBeChanged();
    // Before the base sorts again: those places, for the rows as they are numbered now; none when a row in sight now
    // had none.
    void onSourceLayoutChanging();
    void onSourceLayoutChanged();

    QuarnFuncModel *m_source;
    QString m_search;
    std::vector<int> m_placeInSight; // by source row; empty unless a sort after a removal may use it
};

} // namespace CorvexPlugin
