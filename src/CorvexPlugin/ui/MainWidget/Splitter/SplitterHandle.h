#pragma once

#include <QRectF>
#include <QSplitterHandle>

namespace CorvexPlugin {

// The main window's splitter bar: a thin line with a fold / unfold image in its middle; clicking the image
// spreads the upper page or restores the two pages.
class SplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    SplitterHandle(Qt::Orientation orientation, QSplitter *parent);

    bool isSpread() const { return m_spread; }
    bool isHovered() const { return m_hovered; }
    // Where the image was last drawn, in handle coordinates; empty before the first paint.
    QRectF iconRect() const { return m_iconRect; }
    // The image for the current state.
    QString imagePath() const;

signals:
    void signalSpreadChanged(bool spread);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void toggle();

    bool m_spread = false;
    bool m_hovered = false;
    bool m_pressed = false;
    QRectF m_iconRect;
};

} // namespace CorvexPlugin
