/*
 * Both constructors only forward to QRadioButton and add no behaviour.
 */
#include "RadioButton.h"

namespace kalui {

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

RadioButton::RadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

} // namespace kalui
