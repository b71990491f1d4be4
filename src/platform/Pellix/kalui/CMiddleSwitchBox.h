#pragma once

#include "PellixGlobal.h"

#include <QAbstractButton>

namespace kalui {

// An on/off switch: a checkable button painted as a sliding knob.
class PELLIX_EXPORT CMiddleSwitchBox : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CMiddleSwitchBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void SignalStateChanged(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kalui
