#pragma once

#include "Widget.h"

class QSlider;
class QLineEdit;

namespace kalui {

// A slider joined to a number field; either one moves the other.
class PELLIX_EXPORT SliderLineEdit : public Widget
{
    Q_OBJECT
public:
    explicit SliderLineEdit(QWidget *parent = nullptr);

    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    int GetValue() const;
    QSlider *slider() const { return m_slider; }
    QLineEdit *lineEdit() const { return m_lineEdit; }

signals:
    void SignalValueChanged(int value);

private:
    QSlider *m_slider = nullptr;
    QLineEdit *m_lineEdit = nullptr;
};

} // namespace kalui
