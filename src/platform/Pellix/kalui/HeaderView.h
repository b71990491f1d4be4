#pragma once

#include "PellixGlobal.h"

#include <QHeaderView>

namespace kalui {

// A horizontal header that draws a check box in section 0 when the model's header data of that section
// holds true under role 386. The box shows the header check state (Qt::CheckStateRole of section 0);
// a click ticks or clears column 0 of every row. Row changes keep the box in step.
// A section whose header data holds an image path under role 1257 shows that image at its right edge as a
// button: a click on it is reported by SignalPixmapClieked and does not sort.
class PELLIX_EXPORT HeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit HeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    void SetSortIndicatorShow(bool show);
    bool hasCheckBox() const;
    Qt::CheckState checkState() const;
    // Counts the ticks of column 0 of every row again (or takes the model's count, role 1258) and shows the header
    // check state they make.
    void refreshCheckState();

    void setModel(QAbstractItemModel *model) override;
    // Widens every section whose text or button would be cut (the width given by its view is kept otherwise).
    // Runs each time the header is shown, so that texts of any language fit.
    void fitSectionsToContents();
    // Where the section's header button is drawn, in viewport coordinates; empty when it has none.
    QRect pixmapRect(int section) const;

signals:
    void SiganlHeaderSectionClicked(int section);
    void SignalHeaderCheckStateChanged(int state);
    void SignalPixmapClieked(int section);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    // Room for the header button beside the text.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect checkBoxRect(const QRect &sectionRect) const;
    QPixmap sectionPixmap(int section) const;
    QRect pixmapRect(int section, const QRect &sectionRect, const QSize &size) const;
    int pixmapSectionAt(const QPoint &pos) const;
    void setAllRows(Qt::CheckState state);
    int tickedRows(int first, int last) const;
    // The state the tick count and the row count make, shown when it changed.
    void showCheckState();

    bool m_updating = false;
    bool m_refreshPending = false;
    int m_ticked = 0; // rows whose column 0 is ticked
    int m_pressedPixmapSection = -1;
    bool m_swallowRelease = false;
};

} // namespace kalui
