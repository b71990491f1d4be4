#pragma once

#include "PellixGlobal.h"

#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

class QAbstractItemModel;
class QModelIndex;
class QTableView;

namespace kalui {

// Keeps one column of a table as wide as the widest text its rows show, so that each (a serial, a MAC) reads whole
// on one line: the width follows the rows as they come, change and go, from a count of rows per text width, and
// never drops below the column's designed width or its header. Its cells never wrap; once the user resizes the
// column by hand it keeps the user's width, and a text too long for it loses its middle.
class PELLIX_EXPORT WholeTextColumn : public QObject
{
    Q_OBJECT

public:
    // rows: the model whose rows the view shows, below any proxies (the view's model when null); the column has the
    // same number in both. Set the view's delegate and the column's designed width first.
    WholeTextColumn(QTableView *view, int column, QAbstractItemModel *rows = nullptr);

    // The width the column needs for its widest text, cell margins included.
    int neededWidth() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rows that show one text, and its width.
    struct Seen
    {
        int rows = 0;
        int width = 0;
    };

    void connectModel();
    QString textAt(int row) const;
    int textWidth(const QString &text) const;
    void add(const QString &text, const QHash<QString, Seen> &known = {});
    void remove(const QString &text);
    std::vector<QString> readAll() const;
    void rebuild(std::vector<QString> texts, bool remeasure);
    void readAgain();
    void fit();

    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onSectionResized(int section, int oldSize, int newSize);

    QPointer<QTableView> m_view;
    QPointer<QAbstractItemModel> m_rows;
    const int m_column;
    QFontMetricsF m_metrics; // of the font the cells are painted in
    int m_designedWidth = 0;
    std::vector<QString> m_texts; // the text of each row, in model order
    QHash<QString, Seen> m_seen;
    std::map<int, int> m_rowsByWidth; // text width -> rows
    bool m_fitting = false;
    bool m_pointerOnHeader = false;
    bool m_byHand = false;
};

} // namespace kalui
