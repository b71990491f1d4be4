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

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // As the base compares the sort role's data, read straight from the rows: a change of the layout (many rows
    // gone at once) sorts the whole table again, a million comparisons at the page's bound.
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    QuarnFuncModel *m_source;
    QString m_search;
};

} // namespace CorvexPlugin
