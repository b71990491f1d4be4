/*
 * Puts a function in place of the toolkit's modal answer and records what it is called with. Each
 * call appends one item to all three lists, so an index stands for the same dialog in each. The
 * function captures this object, so the destructor has to take it out again.
 */
#include "ModalRecorder.h"

#include "InquiryIfUpdatePromptDialog.h"
#include "TipDialogWithButtom.h"

#include "kalui/ModalAnswer.h"
#include "kalui/WarningDialog.h"

#include <QDialog>

namespace {

QString dialogText(QDialog *dialog)
{
    if (auto *tip = qobject_cast<TipDialogWithButtom *>(dialog))
        return tip->text();
    if (auto *inquiry = qobject_cast<InquiryIfUpdatePromptDialog *>(dialog))
        return inquiry->text();
    if (auto *warning = qobject_cast<kalui::WarningDialog *>(dialog))
        return warning->text();
    return QString();
}

} // namespace

ModalRecorder::ModalRecorder()
{
    kalui::SetModalAnswerFunction([this](QDialog *dialog) {
        kinds << QString::fromLatin1(dialog->metaObject()->className());
        texts << dialogText(dialog);
        auto *warning = qobject_cast<kalui::WarningDialog *>(dialog);
        pictures << (warning ? warning->pictureType() : -1);
        return answer;
    });
}

ModalRecorder::~ModalRecorder()
{
    kalui::SetModalAnswerFunction(nullptr);
}
