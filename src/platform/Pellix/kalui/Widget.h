#pragma once

#include "PellixGlobal.h"

#include <QWidget>

namespace kalui {

// A QWidget whose background and border follow the style sheet.
class PELLIX_EXPORT Widget : public QWidget
{
    Q_OBJECT
public:
    explicit Widget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    // Lets style sheets paint the background of plain widgets.
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kalui
