#pragma once

#include "PellixGlobal.h"

#include <QHeaderView>

namespace kalui {

// A horizontal header that draws a check box in section 0 when the model's header data of that section
// holds true under role 386. The box shows the header check state (Qt::CheckStateRole of section 0);
// a click ticks or clears column 0 of every row. Row changes keep the box in step.
class PELLIX_EXPORT HeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit HeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    void SetSortIndicatorShow(bool show);
    bool hasCheckBox() const;
    Qt::CheckState checkState() const;
    // Recomputes the header check state from column 0 of the rows.
    void refreshCheckState();

    void setModel(QAbstractItemModel *model) override;

signals:
    void SiganlHeaderSectionClicked(int section);
    void SignalHeaderCheckStateChanged(int state);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect checkBoxRect(const QRect &sectionRect) const;
    void setAllRows(Qt::CheckState state);

    bool m_updating = false;
    bool m_refreshPending = false;
};

} // namespace kalui
