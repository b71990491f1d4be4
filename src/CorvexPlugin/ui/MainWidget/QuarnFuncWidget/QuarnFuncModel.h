#pragma once

#include "QuarnDeviceInfo.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnSortKeys.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QVector>

#include <memory>
#include <vector>

namespace CorvexPlugin {

// The 22-column table of the devices LAN discovery reports, one row per device; a row is found again by the
// device's MAC key (quarnMacKey, the discovery library's key too) in constant time. Rows are plain records of
// their texts, not 22 items each: a row costs a few hundred bytes, and rows leave in one pass however many go and
// wherever they stand. The ID column is each row's place, so rows that leave renumber no stored text; sorted by ID
// the table keeps model order.
class QuarnFuncModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn = 0,
        IdColumn = 1,
        ActivateColumn = 3,
        IpColumn = 4,
        PortColumn = 5,
        GatewayColumn = 7,
        HttpPortColumn = 8,
        SerialColumn = 9,
        MaskColumn = 10,
        MacColumn = 11,
        ColumnCount = 22
    };
    enum Role {
        NotActivatedRole = Qt::UserRole + 1,
        MacKeyRole = Qt::UserRole + 2,
        // The row's place in model order, as a number: what the ID column sorts by.
        RowNumberRole = Qt::UserRole + 3,
        AddressSortRole = Qt::UserRole + 3010
    };

    // Up to this many runs of neighbouring rows are removed one by one; more go in one change of the layout. A
    // removal costs the proxy and the row header about a millisecond at the page's bound, a change of the layout
    // 20 to 40 ms there (the proxy builds its rows anew).
    static constexpr int kRunsRemovedApart = 32;

    explicit QuarnFuncModel(QObject *parent = nullptr);
    ~QuarnFuncModel() override;

    // As the base's, without asking for the row and column counts through virtual calls: a sort asks for two
    // indexes a comparison.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the tick of column 0 can be set.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    // Removes the rows in one change (the refresh empties the table so).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Appends a row built from the record. A device that has a row already gets it rewritten instead.
    void addDevice(const QUARN_DEVICE_INFO_V40 *record);
    // Appends the rows of these records as one insertion (devices that have rows get them rewritten).
    void addDevices(const QVector<QUARN_DEVICE_INFO_V40> &records);
    void removeDevice(const QUARN_DEVICE_INFO_V40 *record);
    // Removes the rows of these devices. A few runs of neighbouring rows go as one removal each, from the bottom
    // up; more go in one pass as a change of the layout, since every removal costs the views a walk over the whole
    // table. Persistent indexes (the views' current row and selection) follow their rows, and the rows after the
    // first one gone are told to have new IDs (a search by ID sees them).
    void removeDevices(const QVector<QString> &macKeys);
    // Rewrites columns 2 to 21 of the device's row (its serial number too) as one change of the row.
    void updateDevice(const QUARN_DEVICE_INFO_V40 *record);
    // A run has just activated the row's device: "Activated" (the text given) in the colour of a fresh
    // activation, no longer counted as waiting for activation.
    void markActivated(int row, const QString &text);

    // Unticks every row as one change of the check-box column.
    void untickAll();
    bool isChecked(int row) const;
    bool isNotActivated(int row) const;
    // Kept as rows are ticked, change and go, so that nobody counts them row by row.
    int checkedCount() const { return m_checked; }
    int checkedNotActivatedCount() const { return m_checkedNotActivated; }

    // The row of a device, or -1.
    int rowOf(const QString &macKey) const;
    QString macKey(int row) const;
    QString text(int row, int column) const;
    // Whether the text of any column of the row contains `text`, case aside. The other texts' answer is kept per row
    // until the text asked or the row's texts change: rows that only take new IDs cost a look at the ID.
    bool rowContains(int row, const QString &text);
    // How two rows compare (order: below, at or above zero) by what they sort by in this column under this role, as
    // data() gives it: the cell's text (DisplayRole, columns 2 to 21) or its address key (AddressSortRole; a cell
    // without an address after all others). Compared case sensitively, the rows compare by numbers kept beside them
    // for the column asked last, in the order of their texts, as rows come, change and go: a sort of the whole table
    // compares numbers, not texts spread over the heap. Asked about another column, the rows are numbered for it
    // once. False for any other column or role.
    bool compareRows(int left, int right, int column, int role, Qt::CaseSensitivity sensitivity, int &order);
    // The numbers the rows sort by, for the column compared last.
    const QuarnSortKeys &sortKeys() const { return m_sortKeys; }

signals:
    // The ticked rows, or whether a ticked device waits for activation, may have changed.
    void signalTicksChanged();

private:
    struct Row;

    Row *makeRow(const QUARN_DEVICE_INFO_V40 &record);
    void writeRow(Row &row, const QUARN_DEVICE_INFO_V40 &record);
    // The same text as the previous row's in this column shares its storage.
    QString shared(int column, const QString &text);
    QBrush foreground(const Row &row, int column) const;
    void setChecked(Row &row, bool checked);
    // Removes rows first to last (their tick counts go with them); the places of later rows are renumbered by
    // the caller.
    void eraseRows(int first, int last);
    // Removes these rows (ascending, distinct) and renumbers the rest in one pass.
    void eraseScattered(const QVector<int> &rows);
    // The row's tick and key go; it is marked as leaving.
    void forget(Row &row);
    void renumberFrom(int row);
    static bool isSortable(int column, int role);
    // What the row sorts by in a sortable column under that role; null for a cell without an address.
    static const QString *sortText(const Row &row, int column, int role);
    // The rows' sort keys follow this column and role from now on; false when they sort by none.
    bool keepSortKeys(int column, int role);
    // The row's texts changed: so may its sort key.
    void refreshSortKey(int row);

    std::vector<std::unique_ptr<Row>> m_rows;
    QuarnSortKeys m_sortKeys; // one a row while m_keyColumn is set
    int m_keyColumn = -1;
    int m_keyRole = Qt::DisplayRole;
    QHash<QString, Row *> m_byKey;
    QVector<QHash<int, QVariant>> m_header;
    int m_checked = 0;
    int m_checkedNotActivated = 0;
    QString m_search; // the text rowContains was last asked about, and what it keeps of it
    QByteArray m_searchLatin1;
    bool m_searchIsDigits = false;
    quint32 m_searchRound = 1;
    QString m_lastTexts[ColumnCount];
    QString m_lastAddressKeys[3];
    // Translated once: every row shares them.
    QString m_yes, m_no, m_on, m_off, m_notAvailable, m_activated, m_notActivated, m_empty;
    QBrush m_textBrush, m_notActivatedBrush, m_freshlyActivatedBrush;
};

} // namespace CorvexPlugin
