/*
 * Hands the bounds and parent to QIntValidator, which does the checking.
 */
#include "IntValidator.h"

namespace kalui {

IntValidator::IntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

} // namespace kalui
