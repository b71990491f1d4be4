#pragma once

#include "PellixGlobal.h"

#include <QPushButton>

namespace kalui {

// A push button styled by the skin.
class PELLIX_EXPORT PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);
    explicit PushButton(const QString &text, QWidget *parent = nullptr);
};

} // namespace kalui
