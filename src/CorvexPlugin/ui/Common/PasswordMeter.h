#pragma once

#include <QString>

class QLabel;

namespace CorvexPlugin {

// The three-bar strength meter of the new-password forms; the level word goes into `word`.
namespace PasswordMeter {

// Shows level 0 to 3 (see PasswordLevel) in the bars and the word.
void show(int level, QLabel *bar1, QLabel *bar2, QLabel *bar3, QLabel *word);
QString levelWord(int level);

} // namespace PasswordMeter

} // namespace CorvexPlugin
