/*
 * The slider holds the value and the field mirrors it. A typed number reaches the slider when
 * editing ends; the slider's valueChanged then updates the field and emits SignalValueChanged, so
 * code and user changes share one path.
 */
#include "SliderLineEdit.h"

#include "ShareTools.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QSlider>

namespace kalui {

SliderLineEdit::SliderLineEdit(QWidget *parent)
    : Widget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setFixedWidth(48);
    m_lineEdit->setValidator(new QIntValidator(m_slider->minimum(), m_slider->maximum(), m_lineEdit));
    m_lineEdit->setText(QString::number(m_slider->value()));
    layout->addWidget(m_slider);
    layout->addWidget(m_lineEdit);
    CORVEX_CHECK_CONNECT(connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        const QString text = QString::number(value);
        // Setting equal text again would still move the cursor to the end.
        if (m_lineEdit->text() != text)
            m_lineEdit->setText(text);
        emit SignalValueChanged(value);
    }));
    CORVEX_CHECK_CONNECT(connect(m_lineEdit, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int value = m_lineEdit->text().toInt(&ok);
        if (ok)
            m_slider->setValue(value);
        // Needed when the slider did not move, since valueChanged stays silent then: at value 7 a
        // typed "007" becomes "7".
        m_lineEdit->setText(QString::number(m_slider->value()));
    }));
}

void SliderLineEdit::SetRange(int minimum, int maximum)
{
    // The slider goes first because it clamps its value: 80 becomes 50 under 0..50, and the field
    // then shows 50.
    m_slider->setRange(minimum, maximum);
    m_lineEdit->setValidator(new QIntValidator(minimum, maximum, m_lineEdit));
    m_lineEdit->setText(QString::number(m_slider->value()));
}

void SliderLineEdit::SetValue(int value)
{
    m_slider->setValue(value);
    m_lineEdit->setText(QString::number(m_slider->value()));
}

int SliderLineEdit::GetValue() const
{
    return m_slider->value();
}

} // namespace kalui
