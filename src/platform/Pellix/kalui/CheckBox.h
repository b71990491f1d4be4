#pragma once

#include "PellixGlobal.h"

#include <QCheckBox>

namespace kalui {

// A check box styled by the skin (tri-state when set partially checked).
class PELLIX_EXPORT CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &text, QWidget *parent = nullptr);

    // A tool tip shown on hover, kept apart from the Qt tool tip so the text can be long.
    void setCustomToolTip(const QString &text);
    QString customToolTip() const { return m_customToolTip; }

protected:
    bool event(QEvent *event) override;

private:
    QString m_customToolTip;
};

} // namespace kalui
