#pragma once

#include <QString>

class QLabel;

namespace CorvexPlugin {

// Caption widths of the small forms, measured in the forms' caption font (12 px sans) so that the fields of
// two rows start at one place.
namespace CaptionWidth {

int of(const QString &text);
// Fixes the narrower label at the wider text's width (neither when equal); returns the wider width.
int align(QLabel *first, const QString &firstText, QLabel *second, const QString &secondText);

} // namespace CaptionWidth

} // namespace CorvexPlugin
