#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right and starts a new row when the next one no longer fits.
class QFlowLayout : public QLayout
{
public:
    // A spacing below 0 lets the style decide.
    QFlowLayout(int margin, int horizontalSpacing, int verticalSpacing);
    ~QFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    // Places the items in rect (or only measures in test mode) and returns the height they need.
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};
