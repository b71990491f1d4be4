#pragma once

#include <QStringList>

// Answers every modal dialog of the shell and toolkit with a fixed result and remembers what was asked:
// the dialog's class name, for the dialogs that show one its text, and for warning dialogs their picture type
// (-1 for the others).
class ModalRecorder
{
public:
    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder &) = delete;
    ModalRecorder &operator=(const ModalRecorder &) = delete;

    QStringList kinds;
    QStringList texts;
    QList<int> pictures;
    int answer = 0;
};
