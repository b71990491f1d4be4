#pragma once

#include <QString>

#include <functional>

// The update-prompt settings of "Upgrade.xml" and the edition rule applied to them at every start.
namespace kalui {
class GenericDS;
}

class UpgradePromptSettings
{
public:
    enum class Outcome {
        Unchanged, // nothing to do (edition 0, first run already handled)
        Asked,     // edition 0, first run: the question was asked and the answer stored
        PromptOff, // another edition: the prompt was switched off
        NotRead,   // the file is missing or unreadable: left as it is
        NotSaved,  // the file could not be written
    };

    // Asks the first-run question; 1 means Enable.
    using Question = std::function<int()>;

    // Edition 0: when IsFirstLoading is 1, asks once and stores the answer in Prompt (IsFirstLoading
    // becomes 0). Any other edition: Prompt becomes 0. A file that cannot be read is never replaced.
    static Outcome applyEditionRule(int versionType, const Question &ask);
    // The question dialog, run modally without a parent.
    static int askFirstRunQuestion();

    static QString filePath();
    // The text of an element's "Value" child; empty when either is missing.
    static QString valueOf(const kalui::GenericDS &root, const QString &element);
    // The same as a decimal integer; missing or not a number reads as 0.
    static int numberOf(const kalui::GenericDS &root, const QString &element);
    // Sets an existing element's "Value" text; adds nothing that the file does not have.
    static void setValue(kalui::GenericDS &root, const QString &element, const QString &value);
};
