#pragma once

#include <QStringList>

// Answers every modal dialog of the shell and toolkit with a fixed result and remembers what was asked:
// the dialog's class name and, for the dialogs that show one, its text.
class ModalRecorder
{
public:
    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder &) = delete;
    ModalRecorder &operator=(const ModalRecorder &) = delete;

    QStringList kinds;
    QStringList texts;
    int answer = 0;
};
