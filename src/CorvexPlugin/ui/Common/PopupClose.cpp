/*
 * Closes a form, then sets its button, which may be null, back to unchecked.
 */
#include "ui/Common/PopupClose.h"

#include "ui/Common/SimpleWidget.h"

#include <QAbstractButton>

namespace CorvexPlugin {

void closePopup(SimpleWidget *form)
{
    form->close();
    if (form->popupButton())
        form->popupButton()->setChecked(false);
}

} // namespace CorvexPlugin
