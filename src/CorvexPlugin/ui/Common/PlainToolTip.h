#pragma once

#include <QString>
#include <QVariant>

namespace CorvexPlugin {

// Tool tips of texts a device sends (serials, MACs): shown exactly as they stand, on one line, with no markup in them
// read (a tool tip reads a text that looks like markup as rich text).
namespace PlainToolTip {

// The tool-tip value of a cell that shows this text; none for an empty text.
QVariant of(const QString &text);

} // namespace PlainToolTip

} // namespace CorvexPlugin
