#include "HeaderView.h"

#include "ItemDataRole.h"
#include "ShareTools.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace kalui {

HeaderView::HeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CORVEX_CHECK_CONNECT(connect(this, &QHeaderView::sectionClicked, this, &HeaderView::SiganlHeaderSectionClicked));
}

void HeaderView::SetSortIndicatorShow(bool show)
{
    setSortIndicatorShown(show);
}

bool HeaderView::hasCheckBox() const
{
    return model() && model()->headerData(0, orientation(), HeaderCheckBoxRole).toBool();
}

Qt::CheckState HeaderView::checkState() const
{
    if (!model())
        return Qt::Unchecked;
    return static_cast<Qt::CheckState>(model()->headerData(0, orientation(), Qt::CheckStateRole).toInt());
}

void HeaderView::setModel(QAbstractItemModel *newModel)
{
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    // A filter change removes or inserts rows in many small ranges: count the ticks once afterwards.
    auto refresh = [this] {
        if (m_refreshPending)
            return;
        m_refreshPending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_refreshPending = false;
            refreshCheckState();
        }, Qt::QueuedConnection);
    };
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &, const QVector<int> &roles) {
                if (topLeft.column() == 0 && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                    refreshCheckState();
            }));
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::rowsInserted, this, refresh));
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::rowsRemoved, this, refresh));
    CORVEX_CHECK_CONNECT(connect(newModel, &QAbstractItemModel::modelReset, this, refresh));
}

void HeaderView::refreshCheckState()
{
    if (m_updating || !model() || !hasCheckBox())
        return;
    const int rows = model()->rowCount();
    int ticked = 0;
    for (int row = 0; row < rows; ++row) {
        if (model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ++ticked;
    }
    const Qt::CheckState state = ticked == 0 ? Qt::Unchecked : ticked == rows ? Qt::Checked : Qt::PartiallyChecked;
    if (state != checkState()) {
        model()->setHeaderData(0, orientation(), state, Qt::CheckStateRole);
        emit SignalHeaderCheckStateChanged(state);
    }
    viewport()->update();
}

void HeaderView::setAllRows(Qt::CheckState state)
{
    m_updating = true;
    const int rows = model()->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (index.flags() & Qt::ItemIsUserCheckable)
            model()->setData(index, state, Qt::CheckStateRole);
    }
    model()->setHeaderData(0, orientation(), state, Qt::CheckStateRole);
    m_updating = false;
    emit SignalHeaderCheckStateChanged(state);
    viewport()->update();
}

QRect HeaderView::checkBoxRect(const QRect &sectionRect) const
{
    QStyleOptionButton option;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    return QRect(sectionRect.left() + 8, sectionRect.center().y() - box.height() / 2, box.width(), box.height());
}

void HeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0 || !hasCheckBox())
        return;
    QStyleOptionButton option;
    option.rect = checkBoxRect(rect);
    option.state = QStyle::State_Enabled;
    const Qt::CheckState state = checkState();
    option.state |= state == Qt::Checked ? QStyle::State_On
                  : state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void HeaderView::mousePressEvent(QMouseEvent *event)
{
    const int section = logicalIndexAt(event->pos());
    if (section == 0 && hasCheckBox() && model()) {
        const QRect sectionRect(sectionViewportPosition(0), 0, sectionSize(0), height());
        if (checkBoxRect(sectionRect).adjusted(-4, -4, 4, 4).contains(event->pos())) {
            setAllRows(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

} // namespace kalui
