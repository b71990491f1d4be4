/*
 * Paints the bar and recognises clicks on its image. paintEvent() records where the image lies,
 * event() tests the mouse against that rectangle, and toggle() flips the state and tells the
 * splitter through a signal.
 */
#include "ui/MainWidget/Splitter/SplitterHandle.h"

#include "kalui/ShareTools.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace CorvexPlugin {

namespace {
const QString kImages = QStringLiteral(":/CorvexTool/Images/CorvexTool/Fold/");
}

SplitterHandle::SplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{
}

QString SplitterHandle::imagePath() const
{
    return kImages + (m_spread ? QStringLiteral("fold") : QStringLiteral("unfold"))
        + (m_hovered ? QStringLiteral("_hov.png") : QStringLiteral("_nor.png"));
}

void SplitterHandle::toggle()
{
    m_spread = !m_spread;
    update();
    emit signalSpreadChanged(m_spread);
    m_pressed = false;
}

bool SplitterHandle::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressed = true;
        break;
    // Any movement between press and release makes it a drag, so the release does not toggle.
    case QEvent::MouseMove:
        m_pressed = false;
        break;
    case QEvent::MouseButtonRelease:
        if (m_pressed && ShareTools::rectIn(m_iconRect, static_cast<QMouseEvent *>(event)->localPos())) {
            toggle();
            // The base handle would move the bar back to where the click was, undoing the new sizes.
            return true;
        }
        break;
    // Qt delivers the second of two quick clicks as a double-click instead of a press, so it has
    // to toggle here or it would be lost.
    case QEvent::MouseButtonDblClick:
        if (ShareTools::rectIn(m_iconRect, static_cast<QMouseEvent *>(event)->localPos()))
            toggle();
        break;
    case QEvent::Enter:
        m_hovered = true;
        update();
        m_pressed = false;
        break;
    // Leaving the bar also drops a press that was begun on it.
    case QEvent::Leave:
        m_hovered = false;
        update();
        m_pressed = false;
        break;
    default:
        break;
    }
    return QSplitterHandle::event(event);
}

void SplitterHandle::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(QColor(m_hovered ? QStringLiteral("#B3B3B3") : QStringLiteral("#EAEAEA")), 1));
    painter.setBrush(Qt::NoBrush);
    const QPixmap image(imagePath());
    const QRectF r = rect();
    const qreal w = image.width();
    const qreal h = image.height();
    const qreal y = r.top() + r.height() / 2.0;
    // The image is centred and the line is drawn in two parts around it: a bar 400 wide with an
    // image 40 wide has the gap from 180 to 220.
    const qreal x0 = r.left() + r.width() / 2.0 - w / 2.0;
    const qreal x1 = r.left() + r.width() / 2.0 + w / 2.0;
    painter.drawLine(QPointF(r.left(), y), QPointF(x0, y));
    painter.drawLine(QPointF(x1, y), QPointF(r.right(), y));
    // Recorded at each paint because event() needs the position as drawn, which moves with the
    // bar's size and the image's.
    m_iconRect = QRectF(x0, y - h / 2.0, w, h);
    painter.drawPixmap(m_iconRect, image, QRectF(image.rect()));
}

void SplitterHandle::resizeEvent(QResizeEvent *event)
{
    update();
    QSplitterHandle::resizeEvent(event);
}

} // namespace CorvexPlugin
