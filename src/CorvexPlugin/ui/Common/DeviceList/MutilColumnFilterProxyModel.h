#pragma once

#include <QRegExp>
#include <QSortFilterProxyModel>

namespace CorvexPlugin {

// Lets a row pass when the display text of any of its columns (hidden ones included) contains the
// expression.
class MutilColumnFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MutilColumnFilterProxyModel(QObject *parent = nullptr);

    // Stores the expression; the caller filters again.
    void setFilterExpression(const QRegExp &expression);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QRegExp m_filterExpression;
};

} // namespace CorvexPlugin
