#pragma once

#include "LineEdit.h"

namespace kalui {

// A line edit with an error look and a normal look, chosen by the dynamic property "lineEditState"
// that the skin's style sheet reads.
class PELLIX_EXPORT MultiStateLineEdit : public LineEdit
{
    Q_OBJECT
public:
    enum LineEditState { ErrorState = 1, FocusState = 2, NormalState = 3 };

    explicit MultiStateLineEdit(QWidget *parent = nullptr);

    // 1 error look, 3 normal look (2: focused look).
    void setLineEditState(int state);
    int lineEditState() const { return m_state; }

private:
    int m_state = NormalState;
};

} // namespace kalui
