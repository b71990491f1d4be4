#pragma once

#include <QString>

namespace CorvexPlugin {

// The fixed list of fifteen security questions a device knows, numbered 1 to 15.
namespace SecurityQuestions {

constexpr int kCount = 15;
QString text(int id);

} // namespace SecurityQuestions

} // namespace CorvexPlugin
