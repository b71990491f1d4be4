/*
 * Turns a numeric state into a property text and reloads the style, since a changed property alone
 * does not make Qt evaluate style sheet selectors again.
 */
#include "MultiStateLineEdit.h"

#include "ShareTools.h"
#include "WidgetStyle.h"

namespace kalui {

MultiStateLineEdit::MultiStateLineEdit(QWidget *parent)
    : LineEdit(parent)
{
    setProperty("lineEditState", QStringLiteral("normal"));
}

void MultiStateLineEdit::setLineEditState(int state)
{
    m_state = state;
    // Numbers other than 1 and 2 look normal, though m_state keeps them as given.
    const char *name = state == ErrorState ? "error" : state == FocusState ? "focus" : "normal";
    setProperty("lineEditState", QString::fromLatin1(name));
    ShareTools::reloadStyle(this);
}

} // namespace kalui
