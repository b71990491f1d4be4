#pragma once

#include "PellixGlobal.h"

#include <QToolButton>

namespace kalui {

// A tool button styled by the skin.
class PELLIX_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolButton(QWidget *parent = nullptr);
};

} // namespace kalui
