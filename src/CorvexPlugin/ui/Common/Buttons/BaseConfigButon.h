#pragma once

#include <QImage>
#include <QToolButton>

namespace CorvexPlugin {

// A tool-bar button that paints its own image and text, 32 pixels high and as wide as its text plus 38
// (plus 58 with a right-hand image).
class BaseConfigButon : public QToolButton
{
    Q_OBJECT

public:
    BaseConfigButon(const QString &text, const QString &iconPath, const QString &rightIconPath, QWidget *parent);
    explicit BaseConfigButon(QWidget *parent = nullptr);

    void setTextAndIcon(const QString &text, const QString &iconPath);
    void setDisabledStyle(const QString &textColor, const QString &iconPath, const QString &rightIconPath);
    void setIconImage(const QString &iconPath);
    // The look of a "Settings" expander: the expand images while its frame is open, the next images while shut.
    void setExpanded(bool expanded);
    QString buttonText() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;
    static QImage load(const QString &path);

    QString m_text;
    QString m_iconPath;
    bool m_hovered = false;
    QString m_normalColor = QStringLiteral("#ffffff");
    QString m_hoverColor = QStringLiteral("#f0f0f0");
    QString m_disabledTextColor;
    QImage m_disabledImage;
    QString m_rightIconPath;
    QImage m_rightImage;
    QImage m_disabledRightImage;
    QImage m_iconImage;
};

} // namespace CorvexPlugin
