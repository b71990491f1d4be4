/*
 * Masks the typed text and adds a checkable eye action at the trailing edge. The action's toggled
 * state picks the echo mode, so one click shows the text and the next masks it.
 */
#include "CFancyPasswordLineEdit.h"

#include "ShareTools.h"

#include <QAction>

namespace kalui {

CFancyPasswordLineEdit::CFancyPasswordLineEdit(QWidget *parent)
    : MultiStateLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    m_revealAction = addAction(QIcon(QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/eye.png")),
                               QLineEdit::TrailingPosition);
    m_revealAction->setCheckable(true);
    CORVEX_CHECK_CONNECT(connect(m_revealAction, &QAction::toggled, this,
                                 [this](bool shown) { setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); }));
}

} // namespace kalui
