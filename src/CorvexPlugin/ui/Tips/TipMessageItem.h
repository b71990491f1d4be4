#pragma once

#include <QFrame>

namespace Ui {
class TipMessageItem;
}

namespace CorvexPlugin {

// One-line inline hint under an input field: an icon and a red, word-wrapped text.
// The embedding page decides when it is shown.
class TipMessageItem : public QFrame
{
    Q_OBJECT

public:
    explicit TipMessageItem(QWidget *parent = nullptr);
    ~TipMessageItem() override;

    void setText(const QString &text);
    QString text() const;

private:
    Ui::TipMessageItem *ui;
};

} // namespace CorvexPlugin
