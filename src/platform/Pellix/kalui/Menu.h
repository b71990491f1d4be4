#pragma once

#include "PellixGlobal.h"

#include <QMenu>

namespace kalui {

// A pop-up menu styled by the skin.
class PELLIX_EXPORT Menu : public QMenu
{
    Q_OBJECT
public:
    explicit Menu(QWidget *parent = nullptr);
    explicit Menu(const QString &title, QWidget *parent = nullptr);
};

} // namespace kalui
