#pragma once

#include "MultiStateLineEdit.h"

class QAction;

namespace kalui {

// A masked line edit with an eye button that shows the text while it is held down.
class PELLIX_EXPORT CFancyPasswordLineEdit : public MultiStateLineEdit
{
    Q_OBJECT
public:
    explicit CFancyPasswordLineEdit(QWidget *parent = nullptr);

private:
    QAction *m_revealAction = nullptr;
};

} // namespace kalui
