/*
 * Runs dialogs through one process-wide hook which, when set, answers in place of the event loop.
 */
#include "ModalAnswer.h"

#include <QDialog>

namespace kalui {

namespace {
ModalAnswerFunction &answerFunction()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static ModalAnswerFunction function;
    return function;
}
} // namespace

void SetModalAnswerFunction(const ModalAnswerFunction &answer)
{
    answerFunction() = answer;
}

bool HasModalAnswerFunction()
{
    return static_cast<bool>(answerFunction());
}

int ExecModal(QDialog *dialog)
{
    if (!dialog)
        return 0;
    if (answerFunction()) {
        const int result = answerFunction()(dialog);
        // Makes dialog->result() agree with the returned value.
        dialog->setResult(result);
        return result;
    }
    return dialog->exec();
}

} // namespace kalui
