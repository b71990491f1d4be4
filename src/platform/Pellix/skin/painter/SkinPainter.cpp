// Draws the toolkit's skin images into the skin folder and writes the resource file listing them.
// Developer tool: run it after changing an image here, then commit the images.
//   pellix-skin-painter <skin folder>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

// Turns a table of paths, sizes, colours and drawing functions into PNG files, adds SVG icons and
// a GIF held as literals, and lists them, together with the style sheets it finds, in one qrc
// file. A drawing function gets a painter, a target rectangle and a colour, and places its shapes
// as fractions of that rectangle through at and strokeOf, so one shape serves several sizes. main
// gives each image a fresh painter, so a drawing function may leave pen and brush changed. The
// paths gathered along the way become the resource list, which is written last.
const QColor kRed(0xFA, 0x32, 0x39);
const QColor kInk(0x4D, 0x4D, 0x4D);
const QColor kMuted(0xC4, 0xC4, 0xC4);
const QColor kBlue(0x3C, 0x8C, 0xE7);
const QColor kGreen(0x2F, 0xB3, 0x6B);
const QColor kOrange(0xFF, 0x9F, 0x1A);
const QColor kWhite(Qt::white);
const QColor kTitleInk(0xD9, 0xD9, 0xD9);

using Glyph = std::function<void(QPainter &, const QRectF &, const QColor &)>;

// Line width follows the icon width but never drops below 1.4 pixels, so small icons stay legible.
// At factor 1 a 24 pixel icon gets 24 / 11 = 2.18, while a 12 pixel one would get 1.09 and is
// raised to 1.4. The factor is applied before that floor, so a factor below 1 has little or no
// effect on small icons.
QPen strokeOf(const QRectF &r, const QColor &c, qreal factor = 1.0)
{
    QPen pen(c, qMax<qreal>(1.4, r.width() / 11.0 * factor));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Maps fractions of the rectangle to painter coordinates, with y growing downwards: in a 24 pixel
// icon at the origin, (0.5, 0.2) becomes (12, 4.8). Adding left and top matters when a glyph is
// drawn into part of a larger image, as videoPlaceholder does.
QPointF at(const QRectF &r, qreal x, qreal y)
{
    return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
}

void plus(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawLine(at(r, 0.5, 0.2), at(r, 0.5, 0.8));
    p.drawLine(at(r, 0.2, 0.5), at(r, 0.8, 0.5));
}

// The ends run from 0.28 to 0.72 instead of the 0.2 to 0.8 used by plus because a diagonal is
// longer: 0.44 * 1.41 is about 0.62 of the width, close to the 0.6 of the plus strokes.
void cross(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawLine(at(r, 0.28, 0.28), at(r, 0.72, 0.72));
    p.drawLine(at(r, 0.72, 0.28), at(r, 0.28, 0.72));
}

void minus(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawLine(at(r, 0.3, 0.5), at(r, 0.7, 0.5));
}

// Draws a filled triangle whose tip points along angleDeg. Since y grows downwards, positive
// angles turn clockwise on screen, so -20 points right and slightly up. Size is the length in
// pixels of the two sides that meet at the tip.
void arrowHead(QPainter &p, QPointF tip, qreal angleDeg, qreal size, const QColor &c)
{
    const qreal a = qDegreesToRadians(angleDeg);
    QPainterPath path;
    path.moveTo(tip);
    // The back corners lie 0.5 radians, about 29 degrees, to either side of the direction, which
    // gives a head with an opening of about 57 degrees.
    path.lineTo(tip - QPointF(qCos(a - 0.5) * size, qSin(a - 0.5) * size));
    path.lineTo(tip - QPointF(qCos(a + 0.5) * size, qSin(a + 0.5) * size));
    path.closeSubpath();
    // The saved state gives the caller its stroke pen and empty brush back after the solid fill.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

void refresh(QPainter &p, const QRectF &r, const QColor &c)
{
    const QRectF ring(at(r, 0.22, 0.22), at(r, 0.78, 0.78));
    p.setPen(strokeOf(r, c));
    // Arc angles are in sixteenths of a degree, counted counter-clockwise from three o'clock. The
    // arc starts at 60 degrees and sweeps 290 to end at 350, leaving a gap of 70 degrees on the
    // right.
    p.drawArc(ring, 60 * 16, 290 * 16);
    // The tip sits on the start of the arc: the ring has radius 0.28 around 0.5, so 60 degrees
    // falls at x = 0.5 + 0.28 * 0.5 = 0.64 and y = 0.5 - 0.28 * 0.87, about 0.26. Moving the ring
    // or its start angle means working out this point again.
    arrowHead(p, at(r, 0.64, 0.26), -20, r.width() * 0.2, c);
}

void trash(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawLine(at(r, 0.22, 0.3), at(r, 0.78, 0.3));
    p.drawLine(at(r, 0.42, 0.2), at(r, 0.58, 0.2));
    // The path stays open at the top, where the lid line already closes the shape. It comes out as
    // an outline because a new painter has no brush.
    QPainterPath can;
    can.moveTo(at(r, 0.3, 0.3));
    can.lineTo(at(r, 0.34, 0.8));
    can.lineTo(at(r, 0.66, 0.8));
    can.lineTo(at(r, 0.7, 0.3));
    p.drawPath(can);
    p.drawLine(at(r, 0.46, 0.42), at(r, 0.46, 0.68));
    p.drawLine(at(r, 0.54, 0.42), at(r, 0.54, 0.68));
}

void upload(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawLine(at(r, 0.5, 0.22), at(r, 0.5, 0.64));
    p.drawLine(at(r, 0.32, 0.4), at(r, 0.5, 0.22));
    p.drawLine(at(r, 0.68, 0.4), at(r, 0.5, 0.22));
    p.drawLine(at(r, 0.22, 0.62), at(r, 0.22, 0.8));
    p.drawLine(at(r, 0.22, 0.8), at(r, 0.78, 0.8));
    p.drawLine(at(r, 0.78, 0.8), at(r, 0.78, 0.62));
}

// The box outline is left open at its top right corner so that the arrow can pass through it
// without crossing a line.
void exportBox(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPainterPath box;
    box.moveTo(at(r, 0.5, 0.22));
    box.lineTo(at(r, 0.22, 0.22));
    box.lineTo(at(r, 0.22, 0.78));
    box.lineTo(at(r, 0.78, 0.78));
    box.lineTo(at(r, 0.78, 0.5));
    p.drawPath(box);
    p.drawLine(at(r, 0.46, 0.54), at(r, 0.8, 0.2));
    p.drawLine(at(r, 0.6, 0.2), at(r, 0.8, 0.2));
    p.drawLine(at(r, 0.8, 0.2), at(r, 0.8, 0.4));
}

void package(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPolygonF cube;
    // The six outer corners of a cube seen from above. The three lines that follow meet at (0.5,
    // 0.48) and form its inner edges, so that point has to be changed in all three together.
    cube << at(r, 0.5, 0.18) << at(r, 0.8, 0.33) << at(r, 0.8, 0.68) << at(r, 0.5, 0.83) << at(r, 0.2, 0.68)
         << at(r, 0.2, 0.33);
    p.drawPolygon(cube);
    p.drawLine(at(r, 0.2, 0.33), at(r, 0.5, 0.48));
    p.drawLine(at(r, 0.8, 0.33), at(r, 0.5, 0.48));
    p.drawLine(at(r, 0.5, 0.48), at(r, 0.5, 0.83));
}

void gear(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    const QPointF centre = r.center();
    const qreal outer = r.width() * 0.3;
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        p.drawLine(centre + QPointF(qCos(a), qSin(a)) * outer,
                   centre + QPointF(qCos(a), qSin(a)) * (outer + r.width() * 0.08));
    }
    p.drawEllipse(centre, outer * 0.85, outer * 0.85);
    p.drawEllipse(centre, outer * 0.35, outer * 0.35);
}

void monitor(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    // The corner radius of 2 is in pixels and does not scale with the icon, unlike the fractions
    // around it.
    p.drawRoundedRect(QRectF(at(r, 0.18, 0.22), at(r, 0.82, 0.66)), 2, 2);
    p.drawLine(at(r, 0.5, 0.66), at(r, 0.5, 0.78));
    p.drawLine(at(r, 0.34, 0.8), at(r, 0.66, 0.8));
}

void camera(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawRoundedRect(QRectF(at(r, 0.16, 0.32), at(r, 0.62, 0.68)), 2, 2);
    QPolygonF lens;
    lens << at(r, 0.62, 0.45) << at(r, 0.84, 0.34) << at(r, 0.84, 0.66) << at(r, 0.62, 0.55);
    p.drawPolygon(lens);
}

void cameraPlus(QPainter &p, const QRectF &r, const QColor &c)
{
    camera(p, r, c);
    // The plus is centred on the camera body, whose middle is x = (0.16 + 0.62) / 2 = 0.39 and y =
    // 0.5. The thinner pen keeps it readable inside the outline; at 24 pixels it is 1.75 wide
    // instead of 2.18.
    p.setPen(strokeOf(r, c, 0.8));
    p.drawLine(at(r, 0.39, 0.42), at(r, 0.39, 0.58));
    p.drawLine(at(r, 0.31, 0.5), at(r, 0.47, 0.5));
}

void pencil(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPolygonF body;
    body << at(r, 0.66, 0.2) << at(r, 0.8, 0.34) << at(r, 0.38, 0.76) << at(r, 0.22, 0.78) << at(r, 0.24, 0.62);
    p.drawPolygon(body);
}

// Draws a chevron pointing down, turned clockwise by rotation degrees around the centre of the
// rectangle. The four direction glyphs below differ in this angle alone: 90 turns down into left
// and -90 turns it into right.
void chevron(QPainter &p, const QRectF &r, const QColor &c, qreal rotation)
{
    p.save();
    // Qt applies the latest transform to the points first, so these calls read backwards: move the
    // centre to the origin, rotate, move it back. In another order the chevron would swing out of
    // the icon.
    p.translate(r.center());
    p.rotate(rotation);
    p.translate(-r.center());
    p.setPen(strokeOf(r, c));
    p.drawLine(at(r, 0.3, 0.4), at(r, 0.5, 0.6));
    p.drawLine(at(r, 0.5, 0.6), at(r, 0.7, 0.4));
    p.restore();
}

void chevronDown(QPainter &p, const QRectF &r, const QColor &c)
{
    chevron(p, r, c, 0);
}
void chevronUp(QPainter &p, const QRectF &r, const QColor &c)
{
    chevron(p, r, c, 180);
}
void chevronRight(QPainter &p, const QRectF &r, const QColor &c)
{
    chevron(p, r, c, -90);
}
void chevronLeft(QPainter &p, const QRectF &r, const QColor &c)
{
    chevron(p, r, c, 90);
}

void play(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawEllipse(QRectF(at(r, 0.16, 0.16), at(r, 0.84, 0.84)));
    QPolygonF tri;
    tri << at(r, 0.43, 0.36) << at(r, 0.64, 0.5) << at(r, 0.43, 0.64);
    // The brush is set after the circle has been drawn; set earlier, it would fill the circle too
    // and hide the triangle.
    p.setBrush(c);
    p.drawPolygon(tri);
}

void eye(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPainterPath lid;
    lid.moveTo(at(r, 0.14, 0.5));
    // A quadratic curve reaches just halfway to its control point, so the lid peaks at y = (0.5 +
    // 0.16) / 2 = 0.33, not at 0.16. The lower curve mirrors this at 0.67.
    lid.quadTo(at(r, 0.5, 0.16), at(r, 0.86, 0.5));
    lid.quadTo(at(r, 0.5, 0.84), at(r, 0.14, 0.5));
    p.drawPath(lid);
    p.drawEllipse(r.center(), r.width() * 0.1, r.width() * 0.1);
}

void bell(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPainterPath body;
    body.moveTo(at(r, 0.26, 0.7));
    body.quadTo(at(r, 0.3, 0.22), at(r, 0.5, 0.22));
    body.quadTo(at(r, 0.7, 0.22), at(r, 0.74, 0.7));
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(at(r, 0.46, 0.8), at(r, 0.54, 0.8));
}

void key(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawEllipse(QRectF(at(r, 0.18, 0.3), at(r, 0.44, 0.56)));
    p.drawLine(at(r, 0.44, 0.43), at(r, 0.82, 0.43));
    p.drawLine(at(r, 0.72, 0.43), at(r, 0.72, 0.58));
    p.drawLine(at(r, 0.82, 0.43), at(r, 0.82, 0.56));
}

void globe(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawEllipse(QRectF(at(r, 0.18, 0.18), at(r, 0.82, 0.82)));
    p.drawEllipse(QRectF(at(r, 0.38, 0.18), at(r, 0.62, 0.82)));
    p.drawLine(at(r, 0.18, 0.5), at(r, 0.82, 0.5));
}

void grid(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    // Two rows of two tiles, each 0.26 wide, so they cover 0.2 to 0.46 and 0.54 to 0.8 with a gap
    // of 0.08 between them.
    for (qreal y : {0.2, 0.54})
        for (qreal x : {0.2, 0.54})
            p.drawRoundedRect(QRectF(at(r, x, y), QSizeF(r.width() * 0.26, r.height() * 0.26)), 1.5, 1.5);
}

// Leaves the brush as the caller set it: empty for the outlined icon, solid when called from
// funnelFilled. Setting a brush in here would make the two icons look alike.
void funnel(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPolygonF shape;
    shape << at(r, 0.2, 0.24) << at(r, 0.8, 0.24) << at(r, 0.56, 0.52) << at(r, 0.56, 0.78) << at(r, 0.44, 0.7)
          << at(r, 0.44, 0.52);
    p.drawPolygon(shape);
}

void funnelFilled(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setBrush(c);
    funnel(p, r, c);
}

void listLines(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    for (qreal y : {0.3, 0.5, 0.7}) {
        // A point drawn with a round-capped pen becomes a dot as wide as the stroke, which serves
        // as the bullet of the row.
        p.drawPoint(at(r, 0.24, y));
        p.drawLine(at(r, 0.36, y), at(r, 0.78, y));
    }
}

void dots(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (qreal x : {0.28, 0.5, 0.72})
        p.drawEllipse(at(r, x, 0.5), r.width() * 0.07, r.width() * 0.07);
}

void bolt(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF shape;
    shape << at(r, 0.56, 0.14) << at(r, 0.26, 0.56) << at(r, 0.48, 0.56) << at(r, 0.42, 0.86) << at(r, 0.74, 0.42)
          << at(r, 0.52, 0.42);
    p.drawPolygon(shape);
}

void square(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawRect(QRectF(at(r, 0.24, 0.24), at(r, 0.76, 0.76)));
}

void windowPair(QPainter &p, const QRectF &r, const QColor &c)
{
    // The front window is a full rectangle, while the one behind it is reduced to its top and
    // right edges, the parts that would show past the front one.
    p.setPen(strokeOf(r, c, 0.8));
    p.drawRect(QRectF(at(r, 0.24, 0.34), at(r, 0.66, 0.76)));
    p.drawLine(at(r, 0.36, 0.24), at(r, 0.76, 0.24));
    p.drawLine(at(r, 0.76, 0.24), at(r, 0.76, 0.64));
}

void searchGlass(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawEllipse(QRectF(at(r, 0.2, 0.2), at(r, 0.62, 0.62)));
    // The handle starts slightly outside the ring, whose edge on the diagonal lies at about 0.41 +
    // 0.21 * 0.71 = 0.56. The stroke width and the round cap cover the small gap.
    p.drawLine(at(r, 0.6, 0.6), at(r, 0.8, 0.8));
}

void folder(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    QPainterPath path;
    path.moveTo(at(r, 0.16, 0.76));
    path.lineTo(at(r, 0.16, 0.26));
    path.lineTo(at(r, 0.4, 0.26));
    path.lineTo(at(r, 0.48, 0.36));
    path.lineTo(at(r, 0.84, 0.36));
    path.lineTo(at(r, 0.84, 0.76));
    path.closeSubpath();
    p.drawPath(path);
}

void wrench(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c, 1.2));
    p.drawLine(at(r, 0.28, 0.74), at(r, 0.58, 0.44));
    // The jaw sweeps 250 degrees from 100 to 350. Its opening of 110 degrees is therefore centred
    // on 45 degrees, the upper right, facing away from the handle.
    p.drawArc(QRectF(at(r, 0.5, 0.18), at(r, 0.84, 0.52)), 100 * 16, 250 * 16);
}

void calendarClock(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c, 0.9));
    p.drawRoundedRect(QRectF(at(r, 0.18, 0.22), at(r, 0.78, 0.78)), 2, 2);
    p.drawLine(at(r, 0.18, 0.38), at(r, 0.78, 0.38));
    p.drawLine(at(r, 0.34, 0.14), at(r, 0.34, 0.28));
    p.drawLine(at(r, 0.62, 0.14), at(r, 0.62, 0.28));
    p.drawLine(at(r, 0.48, 0.5), at(r, 0.48, 0.62));
    p.drawLine(at(r, 0.48, 0.62), at(r, 0.6, 0.62));
}

void disc(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawEllipse(QRectF(at(r, 0.18, 0.18), at(r, 0.82, 0.82)));
    p.drawEllipse(r.center(), r.width() * 0.08, r.width() * 0.08);
}

void chip(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(strokeOf(r, c));
    p.drawRect(QRectF(at(r, 0.28, 0.28), at(r, 0.72, 0.72)));
    // Three pins each on the top and bottom edges; they end at 0.28 and start at 0.72, exactly on
    // the outline of the body.
    for (qreal t : {0.38, 0.5, 0.62}) {
        p.drawLine(at(r, t, 0.16), at(r, t, 0.28));
        p.drawLine(at(r, t, 0.72), at(r, t, 0.84));
    }
}

// A filled badge with a white mark: the message dialogs' icons.
Glyph badge(std::function<void(QPainter &, const QRectF &)> mark)
{
    // The mark is captured by value, so the returned glyph stays usable after badge has returned.
    // The colour passed in fills just the disc. The disc is drawn without a pen and leaves its
    // fill brush set, so a mark has to set a pen of its own or its lines would not show.
    return [mark](QPainter &p, const QRectF &r, const QColor &c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06));
        mark(p, r);
    };
}

void markCheck(QPainter &p, const QRectF &r)
{
    p.setPen(strokeOf(r, kWhite, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at(r, 0.3, 0.52), at(r, 0.45, 0.66));
    p.drawLine(at(r, 0.45, 0.66), at(r, 0.71, 0.38));
}

void markBang(QPainter &p, const QRectF &r)
{
    p.setPen(strokeOf(r, kWhite, 1.3));
    p.drawLine(at(r, 0.5, 0.28), at(r, 0.5, 0.56));
    p.drawPoint(at(r, 0.5, 0.7));
}

void markInfo(QPainter &p, const QRectF &r)
{
    p.setPen(strokeOf(r, kWhite, 1.3));
    p.drawPoint(at(r, 0.5, 0.3));
    p.drawLine(at(r, 0.5, 0.44), at(r, 0.5, 0.72));
}

// The hook starts at 160 degrees, on the left, and the negative span runs clockwise for 250
// degrees to -90, the bottom of its circle. That is the point (0.5, 0.5) where the stem begins, so
// the two join up.
void markQuestion(QPainter &p, const QRectF &r)
{
    p.setPen(strokeOf(r, kWhite, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(at(r, 0.37, 0.24), at(r, 0.63, 0.5)), 160 * 16, -250 * 16);
    p.drawLine(at(r, 0.5, 0.5), at(r, 0.5, 0.58));
    p.drawPoint(at(r, 0.5, 0.72));
}

void markCross(QPainter &p, const QRectF &r)
{
    p.setPen(strokeOf(r, kWhite, 1.3));
    p.drawLine(at(r, 0.36, 0.36), at(r, 0.64, 0.64));
    p.drawLine(at(r, 0.64, 0.36), at(r, 0.36, 0.64));
}

// Makes a numbered disc in one of two looks: filled in the colour with a white digit, or white
// with the colour used for both outline and digit.
Glyph digitBadge(int digit, bool filled)
{
    return [digit, filled](QPainter &p, const QRectF &r, const QColor &c) {
        // The inset of one pixel leaves room for the outline: a 1.5 pixel pen reaches 0.75 beyond
        // the circle and would otherwise be cut off at the edge of the image.
        const QRectF circle = r.adjusted(1, 1, -1, -1);
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
        } else {
            p.setPen(QPen(c, 1.5));
            p.setBrush(Qt::white);
        }
        p.drawEllipse(circle);
        QFont font(QStringLiteral("DejaVu Sans"));
        // The text height is set in pixels, so the digit does not depend on the screen resolution:
        // a 24 pixel badge gives 24 * 0.55 = 13.2, cut to 13. If the named font is not installed,
        // Qt picks a substitute and the digits look different.
        font.setPixelSize(int(r.height() * 0.55));
        font.setBold(true);
        p.setFont(font);
        p.setPen(filled ? kWhite : c);
        p.drawText(r, Qt::AlignCenter, QString::number(digit));
    };
}

void logo(QPainter &p, const QRectF &r, const QColor &c)
{
    // The gradient runs from a lighter tone at the top left to a darker one at the bottom right,
    // both derived from the one colour passed in.
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, c.lighter(115));
    gradient.setColorAt(1, c.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // The margin is taken from the width on all four sides, so the shape expects a square
    // rectangle.
    p.drawRoundedRect(r.adjusted(r.width() * 0.04, r.width() * 0.04, -r.width() * 0.04, -r.width() * 0.04),
                      r.width() * 0.22, r.width() * 0.22);
    // A stylised raven's eye over a lens: a ring with a wedge cut out.
    p.setPen(QPen(kWhite, r.width() * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc goes from 40 to 320 degrees, so the wedge of 80 degrees opens to the right.
    p.drawArc(QRectF(at(r, 0.24, 0.24), at(r, 0.76, 0.76)), 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(r.center(), r.width() * 0.09, r.width() * 0.09);
}

void spinner(QPainter &p, const QRectF &r, const QColor &c)
{
    for (int i = 0; i < 12; ++i) {
        QColor tone = c;
        // Opacity climbs from 0.15 for the first spoke to 0.15 + 0.85 * 11 / 11 = 1.0 for the
        // last. The first spoke is at twelve o'clock and the rest follow clockwise, so the
        // strongest one ends up just left of the top, beside the faintest.
        tone.setAlphaF(0.15 + 0.85 * i / 11.0);
        // Saving and restoring for each spoke keeps the rotations from adding up, so spoke i
        // stands at exactly i * 30 degrees.
        p.save();
        p.translate(r.center());
        p.rotate(i * 30.0);
        p.setPen(QPen(tone, r.width() * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -r.height() * 0.22), QPointF(0, -r.height() * 0.4));
        p.restore();
    }
}

void meterBar(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A corner radius of half the height turns the ends into half circles; for a bar 4 pixels high
    // that is a radius of 2.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void videoPlaceholder(QPainter &p, const QRectF &r, const QColor &c)
{
    p.fillRect(r, QColor(0x26, 0x26, 0x26));
    // The camera keeps a fixed size of 48 pixels in the middle, whatever the image size: for 320
    // by 180 its top left corner is at (136, 66). Its stroke is scaled from the 48, not from the
    // width of the whole image.
    const QRectF icon(r.center() - QPointF(24, 24), QSizeF(48, 48));
    camera(p, icon, c);
}

// Checked wins if both flags are set. With neither set, the colour passed in is ignored and the
// box is white with a grey border.
void checkBoxImage(QPainter &p, const QRectF &r, const QColor &c, bool checked, bool partial)
{
    // With an inset of 1.5 the one pixel border covers whole pixels, from 1 to 2, so antialiasing
    // does not smear its straight edges.
    const QRectF box = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(checked || partial ? c : QColor(0xBF, 0xBF, 0xBF), 1));
    p.setBrush(checked || partial ? c : kWhite);
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QPen(kWhite, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (checked) {
        p.drawLine(at(r, 0.26, 0.52), at(r, 0.43, 0.68));
        p.drawLine(at(r, 0.43, 0.68), at(r, 0.74, 0.34));
    } else if (partial) {
        p.drawLine(at(r, 0.3, 0.5), at(r, 0.7, 0.5));
    }
}

// The ring stays white inside in both states; being checked changes the colour of its border and
// adds the dot, which has a radius of 16 * 0.22 = 3.5 pixels in a 16 pixel image.
void radioImage(QPainter &p, const QRectF &r, const QColor &c, bool checked)
{
    const QRectF ring = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(checked ? c : QColor(0xBF, 0xBF, 0xBF), 1));
    p.setBrush(kWhite);
    p.drawEllipse(ring);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(r.center(), r.width() * 0.22, r.width() * 0.22);
    }
}

// One PNG to be produced. The path is relative to the skin folder and serves both as the file to
// write and as the entry in the resource list.
struct Image
{
    QString path;
    QSize size;
    Glyph glyph;
    QColor color;
    QColor background; // transparent when invalid
};

// Builds the table of PNG images that main paints. File names go into the resource list exactly as
// written here, spaces and spelling included, so changing one changes the resource path that users
// of the skin must ask for. Each path should occur once: a second entry would overwrite the first
// image and be listed twice.
QList<Image> images()
{
    QList<Image> list;
    auto add = [&list](const QString &path, int w, int h, Glyph glyph, QColor color, QColor background = QColor()) {
        list.append({path, QSize(w, h), std::move(glyph), color, background});
    };
    const QString corvex = QStringLiteral("CorvexFunc/Image/Corvex/");
    // Tool bar and menu icons: normal and disabled looks.
    struct Pair
    {
        const char *name;
        const char *disabled;
        Glyph glyph;
    };
    const QList<Pair> pairs = {
        {"ic_refresh_nor.png", "ic_refresh_dis.png", refresh},
        {"ic_add.png", "ic_add_dis.png", plus},
        {"ic_delete_nor.png", "ic_delete_dis.png", trash},
        {"ic_bin_nor.png", "ic_bin_dis.png", package},
        {"ic_remoteUp_nor.png", "ic_remoteUp_dis.png", upload},
        {"ic_corvex_nor.png", "ic_corvex_dis.png", grid},
        {"ic_device_nor.png", "ic_device_dis.png", monitor},
        {"ic_export_nor.png", "ic_export_dis.png", exportBox},
        {"ic_add_IPC.png", "ic_add_IPC dis.png", cameraPlus},
        {"ic_active_nor.png", "ic_active_dis.png", bolt},
        {"ic_edit_nor.png", "ic_edit_dis.png", pencil},
        {"ic_expand_nor.png", "ic_expand_dis.png", chevronDown},
        {"ic_next_nor.png", "ic_next_dis.png", chevronRight},
        {"ic_quickSettings_nor.png", "ic_quickSettings_dis.png", bolt},
        {"ic_reset_Password_nor.png", "ic_reset_Password_dis.png", key},
        {"ic_setting_nor.png", "ic_setting_dis.png", gear},
        {"ic_empty_nor.png", "ic_empty_dis.png", trash},
    };
    // Both looks share one glyph and size and differ in colour alone, so a change to a shape
    // reaches the normal and the disabled icon together.
    for (const Pair &pair : pairs) {
        add(corvex + QLatin1String(pair.name), 24, 24, pair.glyph, kInk);
        add(corvex + QLatin1String(pair.disabled), 24, 24, pair.glyph, kMuted);
    }
    add(corvex + QStringLiteral("disable dis.png"), 24, 24, square, kMuted);
    add(corvex + QStringLiteral("ic_labelClose.png"), 16, 16, cross, kInk);
    add(corvex + QStringLiteral("ic_net nor.png"), 24, 24, globe, kInk);
    add(corvex + QStringLiteral("ic_play nor.png"), 24, 24, play, kInk);
    add(corvex + QStringLiteral("ic_remind_nor.png"), 24, 24, bell, kInk);
    // A space instead of an underscore makes this a separate file from ic_remoteUp_nor.png above,
    // although the picture is the same. The gear in the next line repeats in the same way.
    add(corvex + QStringLiteral("ic_remoteUp nor.png"), 24, 24, upload, kInk);
    add(corvex + QStringLiteral("ic_setting nor.png"), 24, 24, gear, kInk);
    add(corvex + QStringLiteral("visible nor.png"), 24, 24, eye, kInk);

    const QString pub = QStringLiteral("CorvexFunc/Public/Image/Public/");
    add(pub + QStringLiteral("confirm.png"), 48, 48, badge(markQuestion), kBlue);
    add(pub + QStringLiteral("hint.png"), 48, 48, badge(markInfo), kOrange);
    add(pub + QStringLiteral("warn.png"), 48, 48, badge(markBang), kOrange);
    add(pub + QStringLiteral("error.png"), 48, 48, badge(markCross), kRed);
    add(pub + QStringLiteral("ic_correct.png"), 48, 48, badge(markCheck), kGreen);
    add(pub + QStringLiteral("success.png"), 24, 24, badge(markCheck), kGreen);
    add(pub + QStringLiteral("operation_sucessed.png"), 32, 32, badge(markCheck), kGreen);
    add(pub + QStringLiteral("ic_abnormal.png"), 16, 16, badge(markBang), kRed);
    add(pub + QStringLiteral("ic_unnormal_16x16_nor.png"), 16, 16, badge(markBang), kRed);
    add(pub + QStringLiteral("ic_tips_16x16.png"), 16, 16, badge(markInfo), kBlue);
    add(pub + QStringLiteral("ic_remind_nor.png"), 16, 16, badge(markBang), kOrange);
    for (int digit = 1; digit <= 4; ++digit)
        add(pub + QStringLiteral("%1_click.png").arg(digit), 24, 24, digitBadge(digit, true), kRed);
    // Starts at 2, so the first digit gets no outlined look; the filled look above covers 1 to 4.
    for (int digit = 2; digit <= 4; ++digit)
        add(pub + QStringLiteral("%1_nor.png").arg(digit), 24, 24, digitBadge(digit, false), kMuted);
    add(pub + QStringLiteral("1_24.png"), 24, 24, digitBadge(1, true), kRed);
    add(pub + QStringLiteral("2_24.png"), 24, 24, digitBadge(2, true), kRed);

    add(QStringLiteral("CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/channelStatus.png"), 24, 24, camera, kInk);
    add(QStringLiteral("CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/hddStatus.png"), 24, 24, disc, kInk);
    add(QStringLiteral("CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/resource.png"), 24, 24, chip, kInk);
    add(QStringLiteral("CorvexFunc/Preview/Image/Corvex/Preview/video_defult.png"), 320, 180, videoPlaceholder, kMuted);
    add(QStringLiteral("CorvexFunc/Upgrade/Image/Upagrade/cancel.png"), 26, 26, cross, kInk);
    add(QStringLiteral("CorvexFunc/Upgrade/Image/Upagrade/cancel_hov.png"), 26, 26, cross, kRed);
    // A factor of 130 divides the brightness by 1.3, giving the pressed look a deeper red than the
    // hover look.
    add(QStringLiteral("CorvexFunc/Upgrade/Image/Upagrade/cancel_pre.png"), 26, 26, cross, kRed.darker(130));

    add(QStringLiteral("CorvexTool/Image/Logo/logo96.png"), 96, 96, logo, kRed);
    add(QStringLiteral("CorvexTool/Image/Logo/logo24.png"), 24, 24, logo, kRed);
    add(QStringLiteral("CorvexTool/Image/Corvex/common_details nor.png"), 16, 16, listLines, kInk);
    add(QStringLiteral("CorvexTool/Image/Corvex/common_filter nor.png"), 16, 16, funnel, kInk);
    add(QStringLiteral("CorvexTool/Image/Corvex/common_filter sli.png"), 16, 16, funnelFilled, kRed);
    add(QStringLiteral("CorvexTool/Images/CorvexTool/Fold/fold_nor.png"), 16, 16, chevronUp, kInk);
    add(QStringLiteral("CorvexTool/Images/CorvexTool/Fold/fold_hov.png"), 16, 16, chevronUp, kRed);
    add(QStringLiteral("CorvexTool/Images/CorvexTool/Fold/unfold_nor.png"), 16, 16, chevronDown, kInk);
    add(QStringLiteral("CorvexTool/Images/CorvexTool/Fold/unfold_hov.png"), 16, 16, chevronDown, kRed);
    // Title-bar buttons of the framed window.
    add(QStringLiteral("CorvexTool/Image/Title/repair.png"), 26, 26, wrench, kTitleInk);
    add(QStringLiteral("CorvexTool/Image/Title/repair_hov.png"), 26, 26, wrench, kWhite);
    add(QStringLiteral("CorvexTool/Image/Title/repair_active.png"), 26, 26, wrench, kRed);
    add(QStringLiteral("CorvexTool/Image/Title/upgrade_time.png"), 26, 26, calendarClock, kTitleInk);
    add(QStringLiteral("CorvexTool/Image/Title/upgrade_time_hov.png"), 26, 26, calendarClock, kWhite);

    const QString title = QStringLiteral("CommonSkin/Title/Images/Public/Control/Title/");
    add(title + QStringLiteral("close.png"), 26, 26, cross, kTitleInk);
    // The last argument fills the whole canvas before the glyph is drawn, so this look is a white
    // cross on a solid red square. The entries without it keep a transparent background.
    add(title + QStringLiteral("close_click.png"), 26, 26, cross, kWhite, kRed);
    add(title + QStringLiteral("systeminfo.png"), 26, 26, dots, kTitleInk);
    add(title + QStringLiteral("systeminfo_click.png"), 26, 26, dots, kWhite, QColor(0x45, 0x44, 0x43));
    add(title + QStringLiteral("min.png"), 26, 26, minus, kTitleInk);
    add(title + QStringLiteral("min_click.png"), 26, 26, minus, kWhite, QColor(0x45, 0x44, 0x43));
    add(title + QStringLiteral("max.png"), 26, 26, square, kTitleInk);
    add(title + QStringLiteral("max_click.png"), 26, 26, square, kWhite, QColor(0x45, 0x44, 0x43));
    add(title + QStringLiteral("restore.png"), 26, 26, windowPair, kTitleInk);
    add(title + QStringLiteral("dialog_close.png"), 24, 24, cross, QColor(0x99, 0x99, 0x99));
    add(title + QStringLiteral("dialog_close_hov.png"), 24, 24, cross, kRed);
    add(title + QStringLiteral("dialog_back.png"), 24, 24, chevronLeft, QColor(0x99, 0x99, 0x99));
    add(title + QStringLiteral("dialog_back_hov.png"), 24, 24, chevronLeft, kRed);

    const QString password = QStringLiteral("CommonSkin/Password/Images/Public/Control/Password/");
    add(password + QStringLiteral("grey.png"), 60, 4, meterBar, QColor(0xE0, 0xE0, 0xE0));
    add(password + QStringLiteral("red.png"), 60, 4, meterBar, kRed);
    add(password + QStringLiteral("yellow.png"), 60, 4, meterBar, kOrange);
    add(password + QStringLiteral("green.png"), 60, 4, meterBar, kGreen);
    add(password + QStringLiteral("eye.png"), 16, 16, eye, QColor(0x99, 0x99, 0x99));

    add(QStringLiteral("CommonSkin/Loading/Images/Public/Control/Loading/Obj-1.png"), 48, 48, spinner, kRed);
    add(QStringLiteral("CommonSkin/QUARNTool/Images/QUARNTool/SystemInfo/logo_large.png"), 128, 128, logo, kRed);

    const QString controls = QStringLiteral("CommonSkin/Control/Images/");
    add(controls + QStringLiteral("search.png"), 16, 16, searchGlass, QColor(0x99, 0x99, 0x99));
    add(controls + QStringLiteral("folder.png"), 16, 16, folder, kInk);
    add(controls + QStringLiteral("arrow_down.png"), 12, 12, chevronDown, kInk);
    add(controls + QStringLiteral("arrow_up.png"), 12, 12, chevronUp, kInk);
    // These small lambdas fix the state flags, because a glyph takes nothing but painter,
    // rectangle and colour.
    add(
        controls + QStringLiteral("checkbox_off.png"), 16, 16,
        [](QPainter &p, const QRectF &r, const QColor &c) { checkBoxImage(p, r, c, false, false); }, kRed);
    add(
        controls + QStringLiteral("checkbox_on.png"), 16, 16,
        [](QPainter &p, const QRectF &r, const QColor &c) { checkBoxImage(p, r, c, true, false); }, kRed);
    add(
        controls + QStringLiteral("checkbox_partial.png"), 16, 16,
        [](QPainter &p, const QRectF &r, const QColor &c) { checkBoxImage(p, r, c, false, true); }, kRed);
    add(
        controls + QStringLiteral("checkbox_disabled.png"), 16, 16,
        [](QPainter &p, const QRectF &r, const QColor &c) { checkBoxImage(p, r, c, true, false); }, kMuted);
    add(
        controls + QStringLiteral("radio_off.png"), 16, 16,
        [](QPainter &p, const QRectF &r, const QColor &c) { radioImage(p, r, c, false); }, kRed);
    add(
        controls + QStringLiteral("radio_on.png"), 16, 16,
        [](QPainter &p, const QRectF &r, const QColor &c) { radioImage(p, r, c, true); }, kRed);
    return list;
}

// Vector icons named by the menus, written as SVG text.
QList<QPair<QString, QString>> svgImages()
{
    // Wraps a shape in a common SVG frame of 24 by 24 units, so bodies carry geometry alone and
    // inherit stroke and colour. Passing both values to one arg call replaces them in a single
    // pass; a percent sign followed by a digit in the body is then not taken for a placeholder.
    auto icon = [](const QString &body, const QString &colour) {
        return QStringLiteral(
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\" "
                   "fill=\"none\" stroke=\"%1\" stroke-width=\"1.8\" stroke-linecap=\"round\" "
                   "stroke-linejoin=\"round\">%2</svg>\n")
            .arg(colour, body);
    };
    // The name of a colour is its #rrggbb form, here #4d4d4d, which SVG accepts directly;
    // transparency would be lost.
    const QString ink = kInk.name();
    const QString muted = kMuted.name();
    // The ticks end on the outer circle: the top one runs from y = 2 to y = 5, and the circle of
    // radius 7 around 12 begins at 12 - 7 = 5.
    const QString gearBody = QStringLiteral(
        "<circle cx=\"12\" cy=\"12\" r=\"3\"/><circle cx=\"12\" cy=\"12\" r=\"7\"/>"
        "<path d=\"M12 2v3M12 19v3M2 12h3M19 12h3M4.9 4.9l2.1 2.1M17 17l2.1 2.1M4.9 19.1l2.1-2.1M17 7l2.1-2.1\"/>");
    const QString chevronBody = QStringLiteral("<path d=\"M7 10l5 5 5-5\"/>");
    // The circles are not filled, yet they look almost solid: a stroke 1.8 wide on a radius of 1.2
    // covers 0.3 to 2.1 and leaves a tiny hole.
    const QString dotsBody = QStringLiteral(
        "<circle cx=\"6\" cy=\"12\" r=\"1.2\"/><circle cx=\"12\" cy=\"12\" r=\"1.2\"/>"
        "<circle cx=\"18\" cy=\"12\" r=\"1.2\"/>");
    const QString corvex = QStringLiteral("CorvexFunc/Image/Corvex/");
    return {
        {corvex + QStringLiteral("config.svg"), icon(gearBody, ink)},
        {corvex + QStringLiteral("config_dis.svg"), icon(gearBody, muted)},
        {corvex + QStringLiteral("unfold.svg"), icon(chevronBody, ink)},
        {corvex + QStringLiteral("unfold_dis.svg"), icon(chevronBody, muted)},
        {corvex + QStringLiteral("more_nor.svg"), icon(dotsBody, ink)},
        {corvex + QStringLiteral("more_dis.svg"), icon(dotsBody, muted)},
        {corvex + QStringLiteral("ic_bin.svg"),
         icon(QStringLiteral("<path d=\"M12 3l8 4.5v9L12 21l-8-4.5v-9z\"/><path d=\"M4 7.5l8 4.5 8-4.5M12 12v9\"/>"),
              ink)},
        {corvex + QStringLiteral("ic_cert.svg"),
         icon(QStringLiteral(
                  "<rect x=\"4\" y=\"4\" width=\"16\" height=\"11\" rx=\"1.5\"/><circle cx=\"12\" cy=\"16\" r=\"2.5\"/>"
                  "<path d=\"M10.5 18l-1 3.5M13.5 18l1 3.5M8 8h8\"/>"),
              ink)},
        {corvex + QStringLiteral("ic_common.svg"),
         icon(QStringLiteral("<rect x=\"4\" y=\"4\" width=\"6.5\" height=\"6.5\" rx=\"1\"/><rect x=\"13.5\" y=\"4\" "
                             "width=\"6.5\" height=\"6.5\" rx=\"1\"/>"
                             "<rect x=\"4\" y=\"13.5\" width=\"6.5\" height=\"6.5\" rx=\"1\"/><rect x=\"13.5\" "
                             "y=\"13.5\" width=\"6.5\" height=\"6.5\" rx=\"1\"/>"),
              ink)},
        {corvex + QStringLiteral("ic_net.svg"),
         icon(QStringLiteral("<circle cx=\"12\" cy=\"12\" r=\"8\"/><ellipse cx=\"12\" cy=\"12\" rx=\"3.5\" "
                             "ry=\"8\"/><path d=\"M4 12h16\"/>"),
              ink)},
        {corvex + QStringLiteral("ic_restart nor.svg"),
         icon(QStringLiteral("<path d=\"M7.5 6.5a8 8 0 1 0 9 0\"/><path d=\"M12 3v8\"/>"), ink)},
        {corvex + QStringLiteral("ic_restore.svg"),
         icon(QStringLiteral("<path d=\"M5 12a7 7 0 1 0 2-5\"/><path d=\"M5 4v4h4\"/>"), ink)},
        {corvex + QStringLiteral("ic_time.svg"),
         icon(QStringLiteral("<circle cx=\"12\" cy=\"12\" r=\"8\"/><path d=\"M12 7.5V12l3 2\"/>"), ink)},
        {corvex + QStringLiteral("ic_wiper_nor.svg"),
         icon(QStringLiteral("<path d=\"M4 16a9 9 0 0 1 16 0\"/><path d=\"M12 19L7 9\"/>"), ink)},
    };
}

// An animated busy image named by the plug-in: a GIF needs an encoder Qt lacks, so a one-frame GIF
// (a small grey dot) is written by hand.
QByteArray waitingGif()
{
    // The elements are unsigned because values above 0x7F would not fit a signed char in a braced
    // list.
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                        0x00, 0x00, 0xCC, 0xCC, 0xCC, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04,
                                        0x01, 0x00, 0x00, 0x01, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                        0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The length is passed explicitly because the data contains zero bytes, at which a plain C
    // string would end. The byte array makes its own copy.
    return QByteArray(reinterpret_cast<const char *>(gif), sizeof(gif));
}

// Creates missing parent folders, then replaces the file's content. The result of mkpath is not
// checked here, since a folder that could not be made shows up as a failed open. A write shorter
// than the data also counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, which picks its platform plug-in while being
    // constructed. The offscreen one lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed even though no window is opened, because drawing text on an image uses Qt's font
    // system. The constructor also takes the options it knows out of argc and argv, so the check
    // below counts what is left.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: pellix-skin-painter <skin folder>\n";
        // Exit code 2 means wrong usage, 1 a file that could not be written, and 0 success.
        return 2;
    }
    const QDir skin(QString::fromLocal8Bit(argv[1]));
    QStringList written;
    for (const Image &image : images()) {
        QImage canvas(image.size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it must be filled even when the background is
        // transparent.
        canvas.fill(image.background.isValid() ? image.background : QColor(Qt::transparent));
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        image.glyph(painter, QRectF(QPointF(0, 0), QSizeF(image.size)), image.color);
        // Painting is finished before the canvas is saved, and the painter is released while the
        // image it draws on still exists.
        painter.end();
        const QString target = skin.filePath(image.path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!canvas.save(target, "PNG")) {
            QTextStream(stderr) << "cannot write " << target << "\n";
            return 1;
        }
        // Records the relative path, not the target, because entries in the resource list are
        // relative to the qrc file in the skin folder.
        written << image.path;
    }
    for (const auto &svg : svgImages()) {
        if (!writeFile(skin.filePath(svg.first), svg.second.toUtf8()))
            return 1;
        written << svg.first;
    }
    const QString gifPath = QStringLiteral("CorvexFunc/Public/Image/Gif/waiting_gif.gif");
    if (!writeFile(skin.filePath(gifPath), waitingGif()))
        return 1;
    written << gifPath;

    // Style sheets are written by hand; list whatever lies in the Qss folders.
    for (const QString &folder : {QStringLiteral("PluginSkin/Qss/CorvexPlugin"), QStringLiteral("CommonSkin/Qss")}) {
        // The listing returns bare names from this folder alone, without its subfolders, hence the
        // folder put in front of each. A missing folder yields an empty list, not an error.
        for (const QString &name : QDir(skin.filePath(folder)).entryList({QStringLiteral("*.qss")}, QDir::Files))
            written << folder + QLatin1Char('/') + name;
    }
    // Sorting makes the list independent of the order of the tables above and of the directory
    // listing, so a rerun with the same files gives the same text.
    written.sort();
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n";
    // Paths are inserted without XML escaping, so file names, those of style sheets included, must
    // not contain characters such as & or <.
    for (const QString &path : written)
        qrc += "        <file>" + path.toUtf8() + "</file>\n";
    qrc += "    </qresource>\n</RCC>\n";
    // Written last, so a run that failed earlier leaves the previous list as it was, although
    // images painted before the failure have already been replaced.
    return writeFile(skin.filePath(QStringLiteral("PellixSkin.qrc")), qrc) ? 0 : 1;
}
