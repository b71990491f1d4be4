/*
 * Turns a question number into its text in the user's language. The table holds the English source
 * texts, and the lookup runs at each call, so the result follows the translators installed at that
 * moment.
 */
#include "Common/SecurityQuestions.h"

#include <QCoreApplication>

namespace CorvexPlugin {
namespace SecurityQuestions {

namespace {
// This must equal the context written in each QT_TRANSLATE_NOOP below, which needs a literal for
// the extraction tool; a mismatch would leave the questions in English.
const char kContext[] = "CorvexPlugin::SecurityQuestions";
// The position fixes the number, so the order must not change. Each text is also its translation
// key, so an edit here needs the same edit in the translation files.
const char *const kTexts[kCount] = {
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "You father's name."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "You mother's name."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your senior class teacher's name."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "You junior class teacher's name."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "The name of the roommate you most familiar with."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Who influences your most."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite celebrity."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite automobile brand."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite game."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite book."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite color."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite movie."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "Your favorite flower."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "The brand of your first mobile phone."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SecurityQuestions", "The destination of your first flight.")};
} // namespace

QString text(int id)
{
    // Numbers start at 1 and the array at 0: 1 reads kTexts[0], 15 reads kTexts[14], and 0 or 16
    // gives an empty string.
    return id >= 1 && id <= kCount ? QCoreApplication::translate(kContext, kTexts[id - 1]) : QString();
}

} // namespace SecurityQuestions
} // namespace CorvexPlugin
