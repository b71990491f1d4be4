#pragma once

// Which rows of a view the user can read, from what the window paints rather than from the view's geometry: a row's
// text in one column painted whole inside the view's area, and the window's pixels over that text the view's own (no
// widget raised over it). Header only: for tests that link Qt Widgets.
#include "PaintedText.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QList>
#include <QtGlobal>

namespace ReadableRows {

// One entry a row of the view's model. With CORVEX_SCREENSHOT_DIR set, the window as painted is saved there as
// screenshot.png.
inline QList<bool> of(QAbstractItemView *view, int column, QWidget *window, const QString &screenshot)
{
    QWidget *viewport = view->viewport();
    const QVector<PaintedText::Run> runs = PaintedText::of(viewport);
    const QImage own = viewport->grab().toImage();
    const QImage shown = window->grab().toImage();
    const QString dir = qEnvironmentVariable("CORVEX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shown.save(QDir(dir).filePath(screenshot + QStringLiteral(".png")));
    QList<bool> readable;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QString text = view->model()->index(row, column).data().toString();
        QRect box;
        for (const PaintedText::Run &run : runs) {
            if (run.text == text)
                box = run.box.toAlignedRect();
        }
        const QRect onScreen(viewport->mapTo(window, box.topLeft()), box.size());
        readable << (!text.isEmpty() && !box.isNull() && viewport->rect().contains(box)
                     && shown.copy(onScreen) == own.copy(box));
    }
    return readable;
}

// How many rows are counted in sight (outOfSight(row) false), or -1, with a warning, when one of them cannot be read.
template <typename OutOfSight>
int inSightAndRead(const QList<bool> &readable, OutOfSight outOfSight)
{
    int inSight = 0;
    for (int row = 0; row < readable.size(); ++row) {
        if (outOfSight(row))
            continue;
        ++inSight;
        if (!readable[row]) {
            qWarning("row %d is counted in sight, but it cannot be read", row);
            return -1;
        }
    }
    return inSight;
}

} // namespace ReadableRows
