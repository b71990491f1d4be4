#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncProxyModel.h"

#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"

namespace CorvexPlugin {

QuarnFuncProxyModel::QuarnFuncProxyModel(QuarnFuncModel *source, QObject *parent)
    : MutilColumnFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
}

void QuarnFuncProxyModel::setSearchText(const QString &text)
{
    m_search = text;
    invalidateFilter();
}

bool QuarnFuncProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceParent.isValid() || m_search.isEmpty() || m_source->rowContains(sourceRow, m_search);
}

} // namespace CorvexPlugin
