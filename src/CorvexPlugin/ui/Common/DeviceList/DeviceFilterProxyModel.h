#pragma once

#include <QSortFilterProxyModel>
#include <QStringMatcher>
#include <QStringList>
#include <QVector>

namespace CorvexPlugin {

// The filter between a device table and its view. The filter key column is the mode: -1 free-text
// search over every column, 3 a list of accepted models, 2 a list of accepted device classes (by number, so
// classes without a name stay apart), anything else lets every row of the device list pass.
class DeviceFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Mode { SearchMode = -1, TypeListMode = 2, ModelListMode = 3 };

    explicit DeviceFilterProxyModel(QObject *parent = nullptr);

    void setSearchText(const QString &text);
    void setDeviceModelFilter(const QVector<QString> &models);
    void setDeviceTypeFilter(const QVector<int> &classes);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void setValueList(const QVector<QString> &values, int column);

    QString m_searchText;
    QStringMatcher m_searchMatcher; // the search text, ignoring case, prepared once per text
    QString m_compareText;
    QStringList m_values;
    QVector<int> m_classes;
};

} // namespace CorvexPlugin
