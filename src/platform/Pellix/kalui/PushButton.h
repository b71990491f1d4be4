#pragma once

#include "PellixGlobal.h"

#include <QPushButton>

namespace kalui {

// A push button styled by the skin that also tells when it loses the keyboard focus.
class PELLIX_EXPORT PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);
    explicit PushButton(const QString &text, QWidget *parent = nullptr);

signals:
    // The button lost the keyboard focus.
    void SignalFocusOut();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace kalui
