#pragma once

#include "Widget.h"

namespace kalui {

// A translucent grey layer over the whole of its parent, kept at the parent's size; it takes the mouse
// so that nothing under it can be clicked while a panel or a run is in progress.
class PELLIX_EXPORT CoverWidget : public Widget
{
    Q_OBJECT
public:
    explicit CoverWidget(QWidget *parent);

    void setCoverColor(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QColor m_color;
};

} // namespace kalui
