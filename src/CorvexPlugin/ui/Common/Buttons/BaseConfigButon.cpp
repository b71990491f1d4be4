/*
 * Paints a tool button by hand: a left image, the text and an optional right image over a rounded
 * background. The setters load images once and keep them, so painting only picks between the
 * enabled and disabled sets. The size hint and the painting measure the text with the same font,
 * which keeps the drawn parts inside the hinted width.
 */
#include "ui/Common/Buttons/BaseConfigButon.h"

#include <QFontMetrics>
#include <QPainter>

namespace CorvexPlugin {

BaseConfigButon::BaseConfigButon(const QString &text, const QString &iconPath, const QString &rightIconPath,
                                 QWidget *parent)
    : QToolButton(parent)
    , m_text(text)
    , m_iconPath(iconPath)
    , m_rightIconPath(rightIconPath)
    , m_rightImage(load(rightIconPath))
    , m_iconImage(load(iconPath))
{
}

BaseConfigButon::BaseConfigButon(QWidget *parent)
    : QToolButton(parent)
{
}

QImage BaseConfigButon::load(const QString &path)
{
    return path.isEmpty() ? QImage() : QImage(path);
}

void BaseConfigButon::setTextAndIcon(const QString &text, const QString &iconPath)
{
    m_text = text;
    m_iconPath = iconPath;
    m_iconImage = load(iconPath);
    // The text decides the size hint, so the layout has to ask for it again; a repaint alone would
    // keep the old width.
    updateGeometry();
}

// The right image given here shows only on a button constructed with a right icon path, because
// painting tests that path first.
void BaseConfigButon::setDisabledStyle(const QString &textColor, const QString &iconPath, const QString &rightIconPath)
{
    m_disabledTextColor = textColor;
    m_disabledImage = load(iconPath);
    m_disabledRightImage = load(rightIconPath);
    update();
}

void BaseConfigButon::setIconImage(const QString &iconPath)
{
    m_iconPath = iconPath;
    m_iconImage = load(iconPath);
    update();
}

void BaseConfigButon::setExpanded(bool expanded)
{
    const QString state = expanded ? QStringLiteral("expand") : QStringLiteral("next");
    setIconImage(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_%1_nor.png").arg(state));
    // The empty right path clears any disabled right image set earlier.
    setDisabledStyle(QStringLiteral("#666666"), QStringLiteral(":/CorvexFunc/Image/Corvex/ic_%1_dis.png").arg(state),
                     QString());
}

QFont BaseConfigButon::textFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    return font;
}

QSize BaseConfigButon::sizeHint() const
{
    const int textWidth = QFontMetrics(textFont()).horizontalAdvance(m_text);
    // The text starts at 32. A text 50 wide gives 88, which leaves 6 after it; with a right image
    // it gives 108, where the image covers 82 to 106 and leaves 2.
    return QSize(textWidth + (m_rightIconPath.isEmpty() ? 38 : 58), 32);
}

QSize BaseConfigButon::minimumSizeHint() const
{
    return sizeHint();
}

void BaseConfigButon::enterEvent(QEvent *event)
{
    m_hovered = true;
    setToolTip(m_text);
    QToolButton::enterEvent(event);
}

void BaseConfigButon::leaveEvent(QEvent *event)
{
    m_hovered = false;
    QToolButton::leaveEvent(event);
}

void BaseConfigButon::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the background, images and text drawn below lie on top
    // of it.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(textFont());
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_text);
    const bool enabled = isEnabled();
    painter.setPen(Qt::transparent);
    // A checked button keeps the hover colour after the mouse has left. A disabled one gets no
    // fill, so what the base class painted stays visible.
    if (enabled)
        painter.setBrush(QColor((m_hovered || isChecked()) ? m_hoverColor : m_normalColor));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect(), 2, 2);
    const QImage &image = enabled ? m_iconImage : m_disabledImage;
    if (!m_rightIconPath.isEmpty()) {
        const QImage &right = enabled ? m_rightImage : m_disabledRightImage;
        if (!right.isNull())
            painter.drawImage(QRect(textWidth + 32, 4, 24, 24), right);
    }
    if (!image.isNull())
        painter.drawImage(QRect(4, 4, 24, 24), image);
    const QString color = enabled ? QStringLiteral("#666666")
                                  : (m_disabledTextColor.isEmpty() ? QStringLiteral("#cccccc") : m_disabledTextColor);
    painter.setPen(QColor(color));
    painter.drawText(QRect(32, 0, textWidth, 32), Qt::AlignCenter, m_text);
}

} // namespace CorvexPlugin
