#pragma once

#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"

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
    // As the base compares the sort role's data: by the keys the rows carry (QuarnFuncModel::compareRows), so that a
    // sort of the whole table, as after every change of the layout, stays cheap. Equal keys keep the model's order
    // either way round, as the base's stable sort of the whole table does: the order in sight is one a new sort
    // gives, whatever came and went before.
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    QuarnFuncModel *m_source;
    QString m_search;
};

} // namespace CorvexPlugin
