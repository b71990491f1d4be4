#pragma once

#include "PellixGlobal.h"

#include <QLineEdit>

namespace kalui {

// A line edit that reports when it takes the focus.
class PELLIX_EXPORT LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget *parent = nullptr);

signals:
    void SignalFocusIn();
    void SignalFocusOut();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace kalui
