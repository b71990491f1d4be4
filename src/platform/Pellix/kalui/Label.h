#pragma once

#include "PellixGlobal.h"

#include <QLabel>

namespace kalui {

// A label with the string property "strText".
class PELLIX_EXPORT Label : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ strText WRITE setStrText)
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

    // The full text; the label shows it elided to its width when it does not fit.
    QString strText() const { return m_strText; }
    void setStrText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateElided();

    QString m_strText;
};

} // namespace kalui
