#pragma once

#include "PellixGlobal.h"

#include <QRadioButton>

namespace kalui {

// A radio button styled by the skin.
class PELLIX_EXPORT RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);
};

} // namespace kalui
