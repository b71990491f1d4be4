#pragma once

#include "PellixGlobal.h"

#include <QIntValidator>

namespace kalui {

// An integer validator over [bottom, top].
class PELLIX_EXPORT IntValidator : public QIntValidator
{
    Q_OBJECT
public:
    IntValidator(int bottom, int top, QObject *parent = nullptr);
};

} // namespace kalui
