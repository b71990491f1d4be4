/*
 * Shows the custom tool tip in place of Qt's own: event() answers the tool tip request itself when
 * a custom text is set, and otherwise leaves it to QCheckBox.
 */
#include "CheckBox.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace kalui {

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

void CheckBox::setCustomToolTip(const QString &text)
{
    m_customToolTip = text;
}

bool CheckBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !m_customToolTip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_customToolTip, this);
        return true;
    }
    return QCheckBox::event(event);
}

} // namespace kalui
