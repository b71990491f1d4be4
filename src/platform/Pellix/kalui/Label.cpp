/*
 * Keeps the full text beside the shown one, so that each resize elides anew from the whole text
 * instead of from an already shortened one.
 */
#include "Label.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace kalui {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
}

Label::Label(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setStrText(text);
}

void Label::setStrText(const QString &text)
{
    m_strText = text;
    updateElided();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateElided();
}

void Label::updateElided()
{
    // Texts set through setText alone are left as they are.
    if (m_strText.isEmpty())
        return;
    // Wrapped text grows downwards, so it is shown whole.
    if (wordWrap()) {
        setText(m_strText);
        return;
    }
    const int room = contentsRect().width();
    // Before the label has any width the full text stands in.
    const QString shown = room > 0 ? fontMetrics().elidedText(m_strText, Qt::ElideRight, room) : m_strText;
    setText(shown);
    setToolTip(shown == m_strText ? QString() : m_strText);
}

} // namespace kalui
