#pragma once

#include <QFrame>

namespace Ui {
class TipMessageItem;
}

namespace CorvexPlugin {

// One-line inline hint under an input field: an icon and a red, word-wrapped plain text; or, as a notice, a check mark
// and the text in its usual colour (what was just done). The embedding page decides when it is shown.
class TipMessageItem : public QFrame
{
    Q_OBJECT

public:
    explicit TipMessageItem(QWidget *parent = nullptr);
    ~TipMessageItem() override;

    void setText(const QString &text);
    QString text() const;
    // False (the default) for a problem, true for a notice.
    void setNotice(bool notice);
    bool isNotice() const { return m_notice; }

private:
    Ui::TipMessageItem *ui;
    bool m_notice = false;
};

} // namespace CorvexPlugin
