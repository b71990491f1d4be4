#pragma once

#include <QString>

class QComboBox;

namespace CorvexPlugin {

// The fixed list of fifteen security questions a device knows, numbered 1 to 15.
namespace SecurityQuestions {

constexpr int kCount = 15;
QString text(int id);
// Clears the box and fills it with every question in order (item data: the number), then selects `index`.
void fill(QComboBox *box, int index);

} // namespace SecurityQuestions

} // namespace CorvexPlugin
