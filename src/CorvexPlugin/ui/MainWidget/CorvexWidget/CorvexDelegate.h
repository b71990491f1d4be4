#pragma once

#include "kalui/TableDelegate.h"

#include <QColor>
#include <QString>

namespace CorvexPlugin {

// Paints the device table as the toolkit does, then the row's configuration state (DeviceStatus column) and its
// upgrade or upload state (ConfigurationStatus column): a coloured text, or a striped progress bar for a
// percentage.
class CorvexDelegate : public kalui::TreeViewWithRightPixmapDelegate
{
    Q_OBJECT

public:
    // How one state looks: a text in a colour (an invalid colour keeps the painter's pen), or a progress bar at
    // percent (with the text before it in the upgrade column; no text in the configuration column).
    struct StatusLook
    {
        QString text;
        QColor color;
        bool progress = false;
        int percent = 0;
        bool nothing = false;
    };

    explicit CorvexDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static StatusLook configLook(int state, bool offline);
    static StatusLook upgradeLook(int state, bool upload);
    // The width of the fill of a bar over a rectangle `width` wide, kept inside the bar.
    static int fillWidth(int width, int percent);
    // Width of one character of the upgrade column's text, fixed by the first painted cell.
    static double characterWidth(int cellHeight, int language);

private:
    static void drawText(QPainter *painter, const QRect &rect, const StatusLook &look, double pointFactor);
    static void drawProgressBar(QPainter *painter, const QRect &rect, int percent);
};

} // namespace CorvexPlugin
