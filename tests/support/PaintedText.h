#pragma once

// The texts a widget paints, read from its painting rather than its pixels: each run of text with the box it was
// drawn in, so a test sees what the user reads (an elided text with its ellipsis, a text broken over two lines, a
// text drawn past the edge of its cell). Header only: for tests that link Qt Widgets.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QStringList>
#include <QTextItem>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

class PaintedText : public QPaintDevice
{
public:
    struct Run
    {
        QString text;
        QRectF box; // in the coordinates of the widget painted: from the run's start to its advance, ascent to descent
        qreal baseline = 0;
    };

    // Everything the widget and its children paint, as it would be on screen now.
    static QVector<Run> of(QWidget *widget)
    {
        PaintedText device(widget);
        widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        return device.m_engine.runs;
    }

    // The lines of text painted inside area (runs whose middle lies in it), top to bottom, each with its runs
    // joined left to right: a text the user reads on one line is one entry.
    static QStringList linesIn(const QVector<Run> &runs, const QRectF &area)
    {
        QMap<qint64, QVector<Run>> byBaseline;
        for (const Run &run : runs) {
            if (area.contains(run.box.center()))
                byBaseline[qint64(std::lround(run.baseline))].append(run);
        }
        QStringList lines;
        for (QVector<Run> &line : byBaseline) {
            std::sort(line.begin(), line.end(), [](const Run &a, const Run &b) { return a.box.left() < b.box.left(); });
            QString text;
            for (const Run &run : line)
                text += run.text;
            lines << text;
        }
        return lines;
    }

    // The box around every run painted inside area.
    static QRectF boundsIn(const QVector<Run> &runs, const QRectF &area)
    {
        QRectF bounds;
        for (const Run &run : runs) {
            if (area.contains(run.box.center()))
                bounds = bounds.isNull() ? run.box : bounds.united(run.box);
        }
        return bounds;
    }

    // A cell of a view as the user sees it, scrolled into sight: the lines painted in it, and whether all of them stay
    // inside the cell (a text running past it is cut off there).
    struct Cell
    {
        QStringList lines;
        bool inside = false;
    };
    static Cell cell(QAbstractItemView *view, const QModelIndex &index)
    {
        view->scrollTo(index);
        QCoreApplication::processEvents();
        const QRectF area = view->visualRect(index);
        const QVector<Run> runs = of(view->viewport());
        return {linesIn(runs, area), area.contains(boundsIn(runs, area))};
    }

    // Whether lines read text on one line with its middle left out: its start, an ellipsis, its end (three characters
    // of each end at least).
    static bool bothEnds(const QStringList &lines, const QString &text)
    {
        if (lines.size() != 1)
            return false;
        const QStringList ends = lines.first().split(QChar(0x2026));
        return ends.size() == 2 && ends[0].size() >= 3 && ends[1].size() >= 3 && text.startsWith(ends[0])
            && text.endsWith(ends[1]) && ends[0].size() + ends[1].size() < text.size();
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // The widget's size, at the screen's resolution, so that its fonts keep their sizes.
        switch (metric) {
        case PdmWidth:
            return m_widget->width();
        case PdmHeight:
            return m_widget->height();
        case PdmWidthMM:
            return m_widget->widthMM();
        case PdmHeightMM:
            return m_widget->heightMM();
        case PdmDpiX:
            return m_widget->logicalDpiX();
        case PdmDpiY:
            return m_widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget->physicalDpiY();
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawTextItem(const QPointF &position, const QTextItem &item) override
        {
            const QRectF box(position.x(), position.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            runs.append({item.text(), m_transform.mapRect(box), m_transform.map(position).y()});
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
        Type type() const override { return QPaintEngine::User; }

        QVector<Run> runs;

    private:
        QTransform m_transform;
    };

    explicit PaintedText(QWidget *widget)
        : m_widget(widget)
    {
    }

    QWidget *m_widget;
    mutable Engine m_engine;
};
