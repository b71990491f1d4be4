/*
 * Holds the discovery table: a row per device, found by its MAC key, whose cell texts are written
 * when a record arrives so that painting, sorting and searching mostly just read them. Records
 * enter through addDevices, which rewrites known rows and appends new ones; removals pass through
 * forget. m_rows owns the rows in table order, m_byKey points into them, and a listed row's place
 * has to equal its index. The tick counters, the sort keys of one column and the cached search
 * results must follow each change of a row, before views are told to look again.
 */
#include "QuarnFuncModel.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/PlainToolTip.h"

#include "kalui/IpTools.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace CorvexPlugin {

namespace {

// The format must consume exactly one int, as nothing checks it against the value.
QString padded(const char *format, int value)
{
    return QString::asprintf(format, value);
}

// The ID shown for the row at this place.
QString idText(int row)
{
    // The ID is computed from the index and never stored, so it shifts when rows above go: row 0
    // shows 001, row 41 shows 042, and row 999 shows 1000, since the width is only a minimum.
    return padded("%03d", row + 1);
}

// The address cells and where their sort keys are kept in a row.
int addressSlot(int column)
{
    // The slots must stay within Row::addressKeys; -1 tells callers that the column has no address
    // key and must not be used as an index.
    switch (column) {
    case QuarnFuncModel::IpColumn:
        return 0;
    case QuarnFuncModel::GatewayColumn:
        return 1;
    case QuarnFuncModel::MaskColumn:
        return 2;
    default:
        return -1;
    }
}

} // namespace

// Rows live on the heap behind unique_ptr, so the raw pointers in m_byKey stay valid when m_rows
// grows or its entries are moved.
struct QuarnFuncModel::Row
{
    // The row is registered in m_byKey under this text, so it must not change while the row is
    // listed: forget needs it to find the entry.
    QString key;
    QString texts[ColumnCount]; // columns 0 and 1 hold none: the tick and the place are kept apart
    QString addressKeys[3];     // sort keys of the address cells; empty where a cell holds no address
    // It is -1 while the row is not in the table, either waiting in a batch of addDevices or
    // already passed through forget.
    int place = 0;              // the row's index, renumbered after rows before it have gone
    bool checked = false;
    // While the row is ticked this flag is also counted in m_checkedNotActivated, so whoever
    // changes it has to correct that counter.
    bool notActivated = false;
    // Set by markActivated and cleared by the next writeRow, so the special colour lasts only
    // until the device's next record.
    bool freshlyActivated = false;
    // Whether the stored texts hold the search of that round (rowContains); round 0: not looked at since written.
    quint32 searchRound = 0;
    // Means something only while searchRound equals the model's m_searchRound, and leaves out the
    // ID, which can change without the row being written.
    bool searchHit = false;
};

// The fixed cell texts are translated once here, so the rows share these strings instead of each
// holding its own.
QuarnFuncModel::QuarnFuncModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_header(ColumnCount)
    , m_yes(tr("Yes"))
    , m_no(tr("No"))
    , m_on(tr("ON"))
    , m_off(tr("OFF"))
    , m_notAvailable(tr("N/A"))
    , m_activated(tr("Activated"))
    , m_notActivated(tr("Not activated"))
    , m_empty(tr(""))
    , m_textBrush(QColor(QStringLiteral("#666666")))
    , m_notActivatedBrush(QColor(Qt::red))
    , m_freshlyActivatedBrush(QColor(QStringLiteral("#262626")))
{
    // The order must match the column numbers used by writeRow and the column constants, and the
    // list must hold at least ColumnCount entries because the loop below indexes it directly.
    const QStringList headers = {QString(),
                                 tr("ID"),
                                 tr("Device Type"),
                                 tr("Activate"),
                                 tr("IPv4 Address"),
                                 tr("Port"),
                                 tr("Soft Vision"),
                                 tr("IPv4 GateWay"),
                                 tr("HttpPort"),
                                 tr("Serial Number"),
                                 tr("IPv4 Mask"),
                                 tr("MAC"),
                                 tr("Channel NO"),
                                 tr("DSP Vision"),
                                 tr("Start Time"),
                                 tr("IPv6 Address"),
                                 tr("IPv6 GateWay"),
                                 tr("IPv6 Prefix Length"),
                                 tr("Is Support IPv6"),
                                 tr("Is Support Mod IPv6"),
                                 tr("Is Support DHCP"),
                                 tr("IPv4 DHCP")};
    for (int column = 0; column < ColumnCount; ++column) {
        m_header[column].insert(Qt::TextAlignmentRole, QVariant(Qt::AlignLeft | Qt::AlignVCenter));
        if (column > 0)
            m_header[column].insert(Qt::DisplayRole, headers[column]);
    }
    m_header[CheckColumn].insert(Qt::CheckStateRole, tr(""));
    m_header[CheckColumn].insert(Qt::UserRole + 130, true);
}

// Defined here, where Row is complete, because destroying the owned rows needs the full type.
QuarnFuncModel::~QuarnFuncModel() = default;

QModelIndex QuarnFuncModel::index(int row, int column, const QModelIndex &parent) const
{
    // The sign test on row comes before the cast to size_t, which would turn a negative row into a
    // huge number.
    const bool inside = !parent.isValid() && row >= 0 && column >= 0 && static_cast<size_t>(row) < m_rows.size()
        && column < ColumnCount;
    return inside ? createIndex(row, column) : QModelIndex();
}

int QuarnFuncModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QuarnFuncModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuarnFuncModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Row &row = *m_rows[static_cast<size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The ID has to be answered before the stored texts are read, as its slot in texts is
        // empty.
        if (column == IdColumn)
            return idText(index.row());
        return column == CheckColumn ? QVariant() : QVariant(row.texts[column]);
    case Qt::CheckStateRole:
        return column == CheckColumn ? QVariant(row.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ToolTipRole:
        // The whole text of a cell that may be shortened.
        return column == SerialColumn || column == MacColumn ? PlainToolTip::of(row.texts[column]) : QVariant();
    case Qt::ForegroundRole:
        return foreground(row, column);
    case NotActivatedRole:
        return column == ActivateColumn ? QVariant(row.notActivated ? 1 : 0) : QVariant();
    case MacKeyRole:
        return column == MacColumn ? QVariant(row.key) : QVariant();
    case RowNumberRole:
        return column == IdColumn ? QVariant(index.row() + 1) : QVariant();
    case AddressSortRole: {
        const int slot = addressSlot(column);
        // A null key gives an invalid variant, so a cell without an address can be told from one
        // with a key.
        return slot >= 0 && !row.addressKeys[slot].isNull() ? QVariant(row.addressKeys[slot]) : QVariant();
    }
    default:
        return QVariant();
    }
}

QBrush QuarnFuncModel::foreground(const Row &row, int column) const
{
    if (column != ActivateColumn)
        return m_textBrush;
    // Not activated is tested first and so wins over freshly activated; other columns never get
    // this far.
    if (row.notActivated)
        return m_notActivatedBrush;
    return row.freshlyActivated ? m_freshlyActivatedBrush : m_textBrush;
}

bool QuarnFuncModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != CheckColumn || role != Qt::CheckStateRole || index.row() >= rowCount())
        return false;
    Row &row = *m_rows[static_cast<size_t>(index.row())];
    // Any value other than Qt::Checked, a partial tick included, counts as unticked.
    const bool checked = value.toInt() == Qt::Checked;
    // Setting the state a row already has succeeds silently. The test also protects the counters,
    // since setChecked adds or subtracts without looking at the old state.
    if (row.checked != checked) {
        setChecked(row, checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit signalTicksChanged();
    }
    return true;
}

// Call it only when the state really changes, or the counters drift. A ticked row that is not
// activated counts in both: unticking it takes one from m_checked and one from
// m_checkedNotActivated. It emits nothing, so that callers can announce many changes at once.
void QuarnFuncModel::setChecked(Row &row, bool checked)
{
    const int step = checked ? 1 : -1;
    row.checked = checked;
    m_checked += step;
    if (row.notActivated)
        m_checkedNotActivated += step;
}

Qt::ItemFlags QuarnFuncModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == CheckColumn ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant QuarnFuncModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount)
        return m_header[section].value(role);
    // The vertical header and sections out of range get Qt's default answer, the section number
    // plus one for the display role.
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Stores the value under whatever role is given, replacing the earlier one. It only changes the
// header: a tick set here does not tick the rows.
bool QuarnFuncModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return false;
    m_header[section].insert(role, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool QuarnFuncModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // eraseRows takes an inclusive last row, hence the minus one; renumberFrom must follow, as the
    // rows that moved up still carry their old places.
    eraseRows(row, row + count - 1);
    renumberFrom(row);
    return true;
}

void QuarnFuncModel::addDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (record)
        addDevices({*record});
}

// Splits a batch into rows to rewrite and rows to append, so that all new rows reach the views as
// one insertion. A device that occurs twice in the batch gets one row holding its last record.
void QuarnFuncModel::addDevices(const QVector<QUARN_DEVICE_INFO_V40> &records)
{
    std::vector<std::unique_ptr<Row>> fresh;
    fresh.reserve(static_cast<size_t>(records.size()));
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        // A row still waiting in this batch has place -1 and no view knows it, so it is rewritten
        // without signals; a listed one goes through updateDevice, which keeps sort keys, counters
        // and views in step.
        if (Row *known = m_byKey.value(quarnMacKey(record))) {
            // Listed already, or earlier in this batch.
            if (known->place >= 0)
                updateDevice(&record);
            else
                writeRow(*known, record);
            continue;
        }
        fresh.emplace_back(makeRow(record));
        fresh.back()->place = -1;
        // Registered before insertion so that a later record of the same batch finds it; until
        // then rowOf gives -1 for it.
        m_byKey.insert(fresh.back()->key, fresh.back().get());
    }
    if (fresh.empty())
        return;
    const int first = rowCount();
    // With 10 rows listed and 3 new ones, first is 10 and rows 10 to 12 are announced; the loop
    // then gives them places 10, 11 and 12.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(fresh.size()) - 1);
    for (std::unique_ptr<Row> &row : fresh) {
        // The count before the push is the index the row is about to get. Its sort key is appended
        // in the same step, so that both sequences stay parallel.
        row->place = rowCount();
        if (m_keyColumn >= 0)
            m_sortKeys.append(sortText(*row, m_keyColumn, m_keyRole));
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
}

// The caller takes ownership of the returned row; addDevices puts it into a unique_ptr at once.
QuarnFuncModel::Row *QuarnFuncModel::makeRow(const QUARN_DEVICE_INFO_V40 &record)
{
    auto *row = new Row;
    row->key = quarnMacKey(record);
    writeRow(*row, record);
    // Most MAC texts read the same either way: one string for both.
    if (row->texts[MacColumn] == row->key)
        row->key = row->texts[MacColumn];
    return row;
}

// Remembers the last text of each column, and QString shares its buffer between copies. A run of
// devices with the same model or version therefore holds that text once.
QString QuarnFuncModel::shared(int column, const QString &text)
{
    if (m_lastTexts[column] != text)
        m_lastTexts[column] = text;
    return m_lastTexts[column];
}

// Rewrites the cells from a record but leaves the tick, the place and the key alone. It neither
// corrects m_checkedNotActivated nor refreshes the sort key nor emits, so for a listed row the
// caller must do so, as updateDevice does.
void QuarnFuncModel::writeRow(Row &row, const QUARN_DEVICE_INFO_V40 &r)
{
    // Round 0 is never a current search round, so the next search looks at the new texts.
    row.searchRound = 0;
    const auto setText = [this, &row](int column, const QString &text) { row.texts[column] = shared(column, text); };
    const auto setAddress = [this, &row](int column, const QString &text) {
        const int slot = addressSlot(column);
        // The sort key is worked out only when the address differs from the last one written in
        // this column; a mask shared by many devices is converted once for a run of them.
        if (m_lastTexts[column] != text) {
            m_lastTexts[column] = text;
            m_lastAddressKeys[slot] = kalui::IPToFullString(text);
        }
        row.texts[column] = m_lastTexts[column];
        row.addressKeys[slot] = m_lastAddressKeys[slot];
    };
    setText(2, quarnText(r.description));
    row.notActivated = r.notActivated != 0;
    row.freshlyActivated = false;
    row.texts[ActivateColumn] = row.notActivated ? m_notActivated : m_activated;
    setAddress(IpColumn, quarnText(r.ipv4Address));
    // Padding makes text order follow number order: 80 becomes three spaces and 80, which sorts
    // before 8000 with its one space, whereas the bare texts 8000 and 9 would sort the wrong way
    // round.
    setText(PortColumn, padded("%5d", r.port));
    setText(6, quarnText(r.softwareVersion));
    row.texts[HttpPortColumn] = r.httpPort >= 1 ? shared(HttpPortColumn, QString::number(r.httpPort)) : m_notAvailable;
    row.texts[SerialColumn] = quarnShown(r.serialNumber);
    setAddress(MaskColumn, quarnText(r.ipv4SubnetMask));
    row.texts[MacColumn] = quarnShown(r.macAddress);
    setText(12, padded("%2d", r.channelCount));
    setText(13, quarnText(r.dspVersion));
    setText(14, quarnText(r.startTime));
    if (r.ipv6State == 1) {
        const QString gateway = quarnText(r.ipv4Gateway);
        setAddress(GatewayColumn, gateway.isEmpty() ? QStringLiteral("0.0.0.0") : gateway);
        setText(15, quarnText(r.ipv6Address));
        setText(16, quarnText(r.ipv6Gateway));
        setText(17, padded("%2d", r.ipv6PrefixLength));
    } else if (r.ipv6State == 0) {
        for (int column : {int(GatewayColumn), 15, 16, 17})
            row.texts[column] = m_empty;
        // The key must go together with the text, or the row would still sort by the gateway of an
        // earlier record.
        row.addressKeys[addressSlot(GatewayColumn)] = QString();
    }
    if (!(r.supportFlags & 0x01))
        row.texts[18] = m_no;
    else if (r.ipv6State & 0x01)
        row.texts[18] = m_yes;
    // Each flag is its own bit: a supportFlags of 0x04 gives No in column 19 and Yes in column 20.
    row.texts[19] = (r.supportFlags & 0x02) ? m_yes : m_no;
    row.texts[20] = (r.supportFlags & 0x04) ? m_yes : m_no;
    row.texts[21] = r.dhcpEnabled == 1 ? m_on : m_off;
}

void QuarnFuncModel::removeDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (record)
        removeDevices({quarnMacKey(*record)});
}

// Keys that are not listed are skipped and duplicates count once. Few runs of neighbouring rows
// are removed one by one with ordinary row signals; above kRunsRemovedApart a single layout change
// replaces them.
void QuarnFuncModel::removeDevices(const QVector<QString> &macKeys)
{
    QVector<int> rows;
    rows.reserve(macKeys.size());
    for (const QString &key : macKeys) {
        const int row = rowOf(key);
        if (row >= 0)
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Counts the gaps: rows 2, 3, 4, 7, 9 break before 7 and before 9, which makes 3 runs.
    int runs = 1;
    for (int i = 1; i < rows.size(); ++i)
        runs += rows[i] != rows[i - 1] + 1;
    if (runs > kRunsRemovedApart) {
        eraseScattered(rows);
        return;
    }
    // Bottom up: a removal moves none of the rows still to go.
    for (int i = rows.size() - 1; i >= 0;) {
        // Extends the run downwards from i. For rows 2, 3, 4, 7, 9 the calls are 9 to 9, 7 to 7
        // and 2 to 4.
        int j = i - 1;
        while (j >= 0 && rows[j] == rows[j + 1] - 1)
            --j;
        eraseRows(rows[j + 1], rows[i]);
        i = j;
    }
    // One pass from the lowest removed row mends all places, instead of one pass per run.
    renumberFrom(rows.first());
}

// Removes first to last, both included. Later rows keep stale places until the caller runs
// renumberFrom.
void QuarnFuncModel::eraseRows(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
    const int checkedBefore = m_checked;
    const int notActivatedBefore = m_checkedNotActivated;
    const auto begin = m_rows.begin() + first;
    const auto end = m_rows.begin() + last + 1;
    // Has to run before the erase, while the rows still exist to be taken out of the counters and
    // m_byKey.
    for (auto it = begin; it != end; ++it)
        forget(**it);
    m_rows.erase(begin, end);
    if (m_keyColumn >= 0)
        m_sortKeys.erase(first, last);
    endRemoveRows();
    if (m_checked != checkedBefore || m_checkedNotActivated != notActivatedBefore)
        emit signalTicksChanged();
}

// Expects valid places without duplicates, as removeDevices prepares them. It renumbers the
// remaining rows itself, so no renumberFrom is needed.
void QuarnFuncModel::eraseScattered(const QVector<int> &rows)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    const int checkedBefore = m_checked;
    const int notActivatedBefore = m_checkedNotActivated;
    for (int row : rows)
        forget(*m_rows[static_cast<size_t>(row)]);
    // One pass: every row that stays moves up over those gone before it; placeOf maps old places to new ones.
    std::vector<int> placeOf(m_rows.size(), -1);
    // With 5 rows and 1 and 3 removed, placeOf becomes 0, -1, 1, -1, 2. Moving a kept row into a
    // lower slot deletes a removed row still there, and the resize deletes what is left at the
    // end.
    size_t kept = 0;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row]->place < 0)
            continue;
        placeOf[row] = static_cast<int>(kept);
        m_rows[row]->place = static_cast<int>(kept);
        if (kept != row)
            m_rows[kept] = std::move(m_rows[row]);
        ++kept;
    }
    m_rows.resize(kept);
    if (m_keyColumn >= 0)
        m_sortKeys.erase(rows);
    // Whatever the views hold on to (the current row, the selection) follows its row, or goes with it.
    const QModelIndexList held = persistentIndexList();
    // The list is read after layoutAboutToBeChanged, so it includes indexes that listeners made
    // persistent in answer to that signal.
    QModelIndexList moved;
    moved.reserve(held.size());
    for (const QModelIndex &index : held) {
        const int row = placeOf[static_cast<size_t>(index.row())];
        moved.append(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    changePersistentIndexList(held, moved);
    emit layoutChanged({}, QAbstractItemModel::NoLayoutChangeHint);
    if (m_checked != checkedBefore || m_checkedNotActivated != notActivatedBefore)
        emit signalTicksChanged();
}

// The last step before a row is deleted: unticking corrects both counters, the key leaves m_byKey
// so no dangling pointer stays behind, and place -1 marks the row as gone for eraseScattered.
void QuarnFuncModel::forget(Row &row)
{
    if (row.checked)
        setChecked(row, false);
    m_byKey.remove(row.key);
    row.place = -1;
}

void QuarnFuncModel::renumberFrom(int row)
{
    const int first = std::max(0, row);
    for (size_t r = static_cast<size_t>(first); r < m_rows.size(); ++r)
        m_rows[r]->place = static_cast<int>(r);
    // Their IDs changed: a search by ID must see it. One change of the column for all of them; they keep their
    // order, so a view sorted by ID needs no new sort.
    if (first < rowCount())
        emit dataChanged(index(first, IdColumn), index(rowCount() - 1, IdColumn), {Qt::DisplayRole, Qt::EditRole});
}

// Does nothing for a device that is not listed; adding is left to addDevices.
void QuarnFuncModel::updateDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (!record)
        return;
    const int place = rowOf(quarnMacKey(*record));
    if (place < 0)
        return;
    Row &row = *m_rows[static_cast<size_t>(place)];
    const bool wasNotActivated = row.notActivated;
    writeRow(row, *record);
    // Must precede dataChanged, because a view that sorts again on that signal compares through
    // the kept keys.
    refreshSortKey(place);
    emit dataChanged(index(place, 2), index(place, ColumnCount - 1));
    // writeRow may have flipped the flag of a ticked row: one that was not activated and now is
    // takes 1 from the counter, the reverse adds 1.
    if (row.checked && row.notActivated != wasNotActivated) {
        m_checkedNotActivated += row.notActivated ? 1 : -1;
        emit signalTicksChanged();
    }
}

void QuarnFuncModel::markActivated(int place, const QString &text)
{
    if (place < 0 || place >= rowCount())
        return;
    Row &row = *m_rows[static_cast<size_t>(place)];
    // Read before the flag is cleared, since afterwards nothing shows that the row was counted.
    if (row.checked && row.notActivated)
        --m_checkedNotActivated;
    row.notActivated = false;
    row.freshlyActivated = true;
    row.texts[ActivateColumn] = text;
    row.searchRound = 0;
    refreshSortKey(place);
    const QModelIndex cell = index(place, ActivateColumn);
    emit dataChanged(cell, cell);
    emit signalTicksChanged();
}

void QuarnFuncModel::untickAll()
{
    // Leaving early also guarantees at least one row for the index range below.
    if (m_checked == 0)
        return;
    for (const std::unique_ptr<Row> &row : m_rows) {
        if (row->checked)
            setChecked(*row, false);
    }
    emit dataChanged(index(0, CheckColumn), index(rowCount() - 1, CheckColumn), {Qt::CheckStateRole});
    emit signalTicksChanged();
}

bool QuarnFuncModel::isChecked(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[static_cast<size_t>(row)]->checked;
}

bool QuarnFuncModel::isNotActivated(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[static_cast<size_t>(row)]->notActivated;
}

// Gives -1 for an unknown key as well as for a row not yet inserted.
int QuarnFuncModel::rowOf(const QString &macKey) const
{
    const Row *row = m_byKey.value(macKey);
    return row ? row->place : -1;
}

QString QuarnFuncModel::macKey(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)]->key : QString();
}

// An index out of range is invalid, so data returns an empty variant and the result is an empty
// string.
QString QuarnFuncModel::text(int row, int column) const
{
    return data(index(row, column)).toString();
}

// The tick and ID columns are refused, as they have no stored text; the address role is accepted
// only where a slot exists.
bool QuarnFuncModel::isSortable(int column, int role)
{
    if (column <= IdColumn || column >= ColumnCount)
        return false;
    return role == Qt::DisplayRole || role == Qt::EditRole || (role == AddressSortRole && addressSlot(column) >= 0);
}

// Points into the row, so the result must not outlive it or its next rewrite. Null means that the
// cell has no address; the column and role must have passed isSortable.
const QString *QuarnFuncModel::sortText(const Row &row, int column, int role)
{
    if (role != AddressSortRole)
        return &row.texts[column];
    const QString &key = row.addressKeys[addressSlot(column)];
    return key.isNull() ? nullptr : &key;
}

// Sets order to negative, zero or positive and returns true; on false, for a bad row or an
// unsortable column, order is untouched. Not const, because a case-sensitive comparison may first
// build the keys of a new column.
bool QuarnFuncModel::compareRows(int left, int right, int column, int role, Qt::CaseSensitivity sensitivity, int &order)
{
    const size_t rows = m_rows.size();
    // The cast turns a negative row into a huge number, so one comparison checks both ends.
    if (static_cast<size_t>(left) >= rows || static_cast<size_t>(right) >= rows)
        return false;
    // The column kept first: a sort asks about it a million times at the page's bound.
    if (sensitivity == Qt::CaseSensitive
        && ((column == m_keyColumn && role == m_keyRole) || keepSortKeys(column, role))) {
        const quint64 a = m_sortKeys.key(left);
        const quint64 b = m_sortKeys.key(right);
        order = a < b ? -1 : a > b;
        return true;
    }
    if (!isSortable(column, role))
        return false;
    const QString *a = sortText(*m_rows[static_cast<size_t>(left)], column, role);
    const QString *b = sortText(*m_rows[static_cast<size_t>(right)], column, role);
    // Cells without a key go last: if only the left one lacks it the result is 1 - 0 = 1, and if
    // both do it is 0.
    order = a && b ? a->compare(*b, sensitivity) : int(!a) - int(!b);
    return true;
}

// Only one column's keys are kept at a time, so asking for another rebuilds them from all rows.
// From then on additions, removals and rewrites maintain them.
bool QuarnFuncModel::keepSortKeys(int column, int role)
{
    if (!isSortable(column, role))
        return false;
    // Both roles read the same text, so they share one set of keys instead of rebuilding it when
    // the role alternates.
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    if (column == m_keyColumn && role == m_keyRole)
        return true;
    std::vector<const QString *> texts;
    texts.reserve(m_rows.size());
    for (const std::unique_ptr<Row> &row : m_rows)
        texts.push_back(sortText(*row, column, role));
    m_sortKeys.assign(texts);
    m_keyColumn = column;
    m_keyRole = role;
    return true;
}

void QuarnFuncModel::refreshSortKey(int row)
{
    if (m_keyColumn >= 0)
        m_sortKeys.replace(row, sortText(*m_rows[static_cast<size_t>(row)], m_keyColumn, m_keyRole));
}

// Looks for the text in any cell of the row, ignoring case, and remembers the answer per row, so
// that repeating the same search costs one comparison of rounds.
bool QuarnFuncModel::rowContains(int row, const QString &text)
{
    if (row < 0 || row >= rowCount())
        return false;
    if (text != m_search) {
        m_search = text;
        m_searchLatin1 = text.toLatin1();
        m_searchIsDigits = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        // A new text starts a new round, which outdates all stored answers without touching the
        // rows. The wrap skips 0, as that marks a row not looked at.
        m_searchRound = m_searchRound == UINT32_MAX ? 1 : m_searchRound + 1;
    }
    Row &r = *m_rows[static_cast<size_t>(row)];
    if (r.searchRound != m_searchRound) {
        r.searchHit = std::any_of(r.texts + IdColumn + 1, r.texts + ColumnCount,
                                  [&text](const QString &cell) { return cell.contains(text, Qt::CaseInsensitive); });
        r.searchRound = m_searchRound;
    }
    if (r.searchHit)
        return true;
    // An ID is digits only; written to the stack, as every removal near the top asks again for most rows.
    if (!m_searchIsDigits)
        return false;
    char id[16];
    // Row 41 is written as 042, so searching for 42 or 04 finds it. The ID is checked afresh each
    // time, because a removal above changes it without resetting the row's round.
    std::snprintf(id, sizeof(id), "%03d", row + 1);
    return std::strstr(id, m_searchLatin1.constData()) != nullptr;
}

} // namespace CorvexPlugin
