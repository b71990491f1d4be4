#pragma once

#include "PellixGlobal.h"

#include <QTabWidget>

namespace kalui {

// A tab widget styled by the skin.
class PELLIX_EXPORT TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget *parent = nullptr);
};

} // namespace kalui
