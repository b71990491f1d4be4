#pragma once

#include "PellixGlobal.h"

#include <functional>

class QDialog;

namespace kalui {

// Runs the toolkit's modal dialogs. Without an answer function this is QDialog::exec(); with one (set by
// tests or unattended runs) the function decides the result and no event loop is entered.
using ModalAnswerFunction = std::function<int(QDialog *dialog)>;

PELLIX_EXPORT void SetModalAnswerFunction(const ModalAnswerFunction &answer);
PELLIX_EXPORT bool HasModalAnswerFunction();
PELLIX_EXPORT int ExecModal(QDialog *dialog);

} // namespace kalui
