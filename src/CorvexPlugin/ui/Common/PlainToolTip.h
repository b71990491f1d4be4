#pragma once

#include <QString>
#include <QVariant>

namespace CorvexPlugin {

// Tool tips of texts a device sends (serials, MACs, reasons): shown exactly as they stand, with no markup in them read
// (a tool tip reads a text that looks like markup as rich text) and their line breaks kept.
namespace PlainToolTip {

// The tool-tip value of a cell that shows this text, on one line (a serial, a MAC); none for an empty text.
QVariant of(const QString &text);

// The same for a text that may run long (a reason): lines that fit stay whole, a longer text wraps at a fixed width.
QVariant wrapping(const QString &text);

} // namespace PlainToolTip

} // namespace CorvexPlugin
