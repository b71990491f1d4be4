#pragma once

#include "PellixGlobal.h"

#include <QLabel>
#include <QStringList>

namespace kalui {

// A word-wrapped label for texts that name files and folders: its lines break at spaces and where the script allows
// (between Chinese characters), never after a hyphen within a word, so that a file name reads whole on a line where
// one can hold it; a word longer than a line breaks where the line ends, instead of making the label, and whatever
// holds it, wider than its room. Rich text is shown as a QLabel shows it.
class PELLIX_EXPORT WrappingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isPlain() const;
    // The text in lines no wider than width.
    QStringList linesFor(int width) const;
    // The room the text has: the contents less the margin.
    QRect textRoom() const;
    int extraWidth() const;
    int extraHeight() const;

    // The last lines laid out, for the text, font and width they were laid out for.
    mutable QString m_laidOutText;
    mutable QFont m_laidOutFont;
    mutable int m_laidOutWidth = -1;
    mutable QStringList m_lines;
};

} // namespace kalui
