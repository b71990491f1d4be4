#pragma once

#include "kalui/Widget.h"

class QCheckBox;

namespace Ui {
class TabButton;
}

namespace CorvexPlugin {

// One entry of the after-add page's function column: at once a tab (a press on its body shows the function)
// and a switch (its check box says whether the function runs). It only tells the two gestures apart.
class TabButton : public kalui::Widget
{
    Q_OBJECT

public:
    explicit TabButton(QWidget *parent = nullptr);
    ~TabButton() override;

    void setText(const QString &text);
    QString text() const;
    bool isChecked() const;
    // A change of state is reported like a user's click.
    void setChecked(bool checked);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isTipVisible() const;
    void setTipVisible(bool visible);
    void setCheckBoxEnabled(bool enabled);
    QCheckBox *checkBox() const;

signals:
    void signalTabButtonClicked();
    void signalCheckBoxStateChanged(int state);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::TabButton *m_ui;
    QString m_text;
    bool m_selected = false;
};

} // namespace CorvexPlugin
