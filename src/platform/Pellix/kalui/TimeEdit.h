#pragma once

#include "PellixGlobal.h"

#include <QTimeEdit>

namespace kalui {

// A time of day: "HH:mm:ss" (24-hour), 00:00:00 to 23:59:59, starting at 00:00:00, arrows, no wrapping.
class PELLIX_EXPORT TimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit TimeEdit(QWidget *parent = nullptr);
};

} // namespace kalui
