/*
 * Adds the state of a device to the cells that the toolkit's delegate has painted. For the two
 * state columns, paint reads the row's status code from the model, turns it into a StatusLook with
 * configLook or upgradeLook, and hands that to drawText and drawProgressBar. The look functions
 * hold the meaning of the codes and the draw functions only the geometry. The character width that
 * places the upgrade column's bar is shared by every delegate of the process.
 */
#include "ui/MainWidget/CorvexWidget/CorvexDelegate.h"

#include "ui/MainWidget/DeviceListModel.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/ItemDataRole.h"

#include <QLineF>
#include <QPainter>
#include <QVector>

#include <atomic>

namespace CorvexPlugin {

namespace {

const char *const kGrey = "#797979";
const char *const kRed = "#ff0e0e";
const char *const kGreen = "#43b737";
const char *const kDark = "#333333";
// The AppUploadRole value that makes paint read a row's status code as an application upload
// instead of a firmware upgrade.
constexpr int kUploadMarker = -50;
constexpr double kStripeSpacing = 6.0;

// 0.0 means not yet set; the first painted cell replaces it.
std::atomic<double> s_characterWidth{0.0};

CorvexDelegate::StatusLook textLook(const QString &text, const char *color)
{
    CorvexDelegate::StatusLook look;
    look.text = text;
    look.color = QColor(QLatin1String(color));
    return look;
}

// Clips a segment to a rectangle (Liang-Barsky); false when less than a point of it is inside.
bool clipToRect(QLineF &line, const QRectF &rect)
{
    // The visible part of the segment as fractions of its length. Each edge raises the start or
    // lowers the end, and once they cross nothing is left.
    double from = 0.0;
    double to = 1.0;
    const double dx = line.dx();
    const double dy = line.dy();
    const auto edge = [&](double p, double q) {
        // The segment runs parallel to this edge, so it is either wholly on the inner side or
        // wholly outside.
        if (qFuzzyIsNull(p))
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            from = qMax(from, t);
        else
            to = qMin(to, t);
        return from <= to;
    };
    if (!edge(-dx, line.x1() - rect.left()) || !edge(dx, rect.right() - line.x1()) || !edge(-dy, line.y1() - rect.top())
        || !edge(dy, rect.bottom() - line.y1()))
        return false;
    line = QLineF(line.pointAt(from), line.pointAt(to));
    return line.length() > 0.0001;
}

// The stripes of a bar: lines leaning one spacing across the height, clipped to the fill.
QVector<QLineF> stripes(const QRectF &fill)
{
    QVector<QLineF> lines;
    const QRectF area(QPointF(fill.left() + 0.5, fill.top() + 0.5), QPointF(fill.right(), fill.bottom() - 0.5));
    if (area.width() <= 0 || area.height() <= 0)
        return lines;
    // Stripe k starts at the top 6k from the left and ends at the bottom 6 further left. With an
    // area 19.5 wide, k runs from 0 to 4; stripe 0 only touches the corner and is dropped by the
    // clipping, which leaves four.
    for (int k = 0; area.right() > area.left() + kStripeSpacing * (k - 1); ++k) {
        QLineF line(area.left() + kStripeSpacing * k, area.top(), area.left() + kStripeSpacing * (k - 1),
                    area.bottom());
        if (clipToRect(line, area))
            lines.append(line);
    }
    return lines;
}

} // namespace

CorvexDelegate::CorvexDelegate(QObject *parent)
    : kalui::TreeViewWithRightPixmapDelegate(parent)
{
}

CorvexDelegate::StatusLook CorvexDelegate::configLook(int state, bool offline)
{
    switch (state) {
    case -4:
        return offline ? StatusLook{tr("OffLine"), QColor(), false, 0, false} : textLook(tr("Online"), kGrey);
    case -10:
        return textLook(tr("Wait config"), kGrey);
    case -11:
        return textLook(tr("Config Cancelled"), kGrey);
    case -1:
        return textLook(tr("Config Failure"), kRed);
    case 101:
        return textLook(tr("Config Success"), kGreen);
    default:
        break;
    }
    // Any code not listed above is taken as the percentage itself: 45 gives a bar at 45%.
    StatusLook look;
    look.progress = true;
    look.percent = state;
    return look;
}

CorvexDelegate::StatusLook CorvexDelegate::upgradeLook(int state, bool upload)
{
    switch (state) {
    case -30:
        return textLook(upload ? tr("Wait Upload") : tr("Wait Upgrade"), kGrey);
    case -20:
        return textLook(upload ? tr("Wait Upload") : tr("Wait Download"), kGrey);
    case -1:
        return textLook(upload ? tr("App Upload Failure") : tr("Upgrade Failure"), kRed);
    case -5:
        return textLook(upload ? tr("App Upload Failure") : tr("Download Failure"), kRed);
    case -2:
        return textLook(tr("Unknown?"), kDark);
    case -3:
        return textLook(tr("Need Upgrade"), kDark);
    case 102:
        return textLook(tr("Not Need Upgrade"), "#808080");
    case -40:
        return textLook(tr("Not Supported"), kRed);
    case 101:
        return textLook(upload ? tr("App Upload Success") : tr("Upgrade Success"), kGreen);
    case -4: {
        StatusLook look;
        look.nothing = true;
        return look;
    }
    default:
        break;
    }
    // Two percentages share one code: 0 to 199 is the download, from 200 on the upgrade with 200
    // added. So 50 reads as Download 50% and 250 as Upgrade 50%. The end codes 101 and 102 have
    // been taken out by the switch before this.
    const bool download = state >= 0 && state < 200;
    StatusLook look = textLook(upload ? tr("App Upload") : (download ? tr("Download") : tr("Upgrade")), kDark);
    look.progress = true;
    look.percent = download ? state : state - 200;
    return look;
}

int CorvexDelegate::fillWidth(int width, int percent)
{
    // The fraction is cut off, then held to the bar: 33% of 150 gives 49, and 120% gives 150.
    return qBound(0, int(width * percent / 100.0), width);
}

double CorvexDelegate::characterWidth(int cellHeight, int language)
{
    // A cell 40 high gives 8 for language 0 and 10 for any other.
    return cellHeight * (language == 0 ? 0.2 : 0.25);
}

void CorvexDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem look(option);
    // A selected cell without a PixmapButtonRole1 value is painted as hovered instead of selected.
    // The change is made on a copy, as the option is const.
    if ((option.state & QStyle::State_Selected) && !index.data(kalui::PixmapButtonRole1).isValid()) {
        look.state &= ~QStyle::State_Selected;
        look.state |= QStyle::State_MouseOver;
    }
    kalui::TableDelegate::paint(painter, look, index);

    double expected = 0.0;
    // Succeeds only while the stored width is still 0.0, so cells of another height painted later
    // leave it as it is.
    s_characterWidth.compare_exchange_strong(
        expected, characterWidth(option.rect.height(), kal::ToolApplicationHull::instance()->language()));

    const QVariant foreground = index.data(Qt::ForegroundRole);
    // Rows with this grey foreground keep the toolkit's painting alone, without state text or bar.
    // The return comes before save, so there is nothing to restore.
    if (foreground.canConvert<QBrush>() && foreground.value<QBrush>().color() == QColor(QStringLiteral("#CFCFCF")))
        return;

    const QRect &rect = option.rect;
    // The draw functions leave their pen, brush and font set; without save and restore these would
    // carry over into the next cell.
    painter->save();
    if (index.column() == DeviceListModel::DeviceStatusColumn) {
        const StatusLook state = configLook(index.data(DeviceListModel::StatusCodeRole).toInt(),
                                            index.data(DeviceListModel::OfflineShownRole).toInt() != 0);
        if (state.progress)
            drawProgressBar(painter, rect, state.percent);
        else
            drawText(painter, rect, state, 0.27);
    } else if (index.column() == DeviceListModel::ConfigStatusColumn) {
        const bool upload = index.data(DeviceListModel::AppUploadRole).toInt() == kUploadMarker;
        const StatusLook state = upgradeLook(index.data(DeviceListModel::StatusCodeRole).toInt(), upload);
        if (!state.nothing) {
            drawText(painter, rect, state, 0.3);
            if (state.progress) {
                // The bar starts after the estimated text width plus 24: eight characters at 8
                // each put its rectangle 88 into the cell.
                const int offset = int(state.text.size() * s_characterWidth.load() + 24);
                drawProgressBar(painter, QRect(rect.x() + offset, rect.top(), rect.width() - offset, rect.height()),
                                state.percent);
            }
        }
    }
    painter->restore();
}

void CorvexDelegate::drawText(QPainter *painter, const QRect &rect, const StatusLook &look, double pointFactor)
{
    if (look.color.isValid()) {
        painter->setPen(look.color);
        painter->setBrush(look.color);
    }
    QFont font = painter->font();
    // A point size must be above zero, which a very low row would otherwise miss.
    font.setPointSize(qMax(1, int(rect.height() * pointFactor)));
    painter->setFont(font);
    painter->drawText(rect.left() + 8, int(rect.top() + rect.height() * 0.65), look.text);
}

void CorvexDelegate::drawProgressBar(QPainter *painter, const QRect &rect, int percent)
{
    // The bar stands 8 in from the left, top and bottom and 32 from the right. A cell 40 wide or
    // less, or 16 high or less, has no room for it and gets none.
    const QRect background(rect.left() + 8, rect.top() + 8, rect.width() - 40, rect.height() - 16);
    if (background.width() <= 0 || background.height() <= 0)
        return;
    painter->setPen(Qt::transparent);
    painter->setBrush(QColor(QStringLiteral("#AAAAAA")));
    painter->drawRect(background);
    const QRect fill(background.left(), background.top(), fillWidth(background.width(), percent), background.height());
    painter->setBrush(QColor(QStringLiteral("#6ed21d")));
    painter->drawRect(fill);

    painter->setPen(QColor(QStringLiteral("#68c61b")));
    painter->setBrush(QColor(QStringLiteral("#68c61b")));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawLines(stripes(QRectF(fill)));

    painter->setPen(Qt::white);
    painter->setBrush(Qt::white);
    painter->setRenderHint(QPainter::Antialiasing, false);
    QFont font = painter->font();
    const int pointSize = qMax(1, int(background.height() * 0.55));
    font.setPointSize(pointSize);
    painter->setFont(font);
    // The start is moved left of the middle by one point size to roughly centre the text, which is
    // not measured. The number shown is the percentage as given, while the fill is held to the
    // bar.
    painter->drawText(int(background.left() + background.width() * 0.5 - pointSize),
                      int(background.top() + background.height() * 0.78), QString::number(percent) + QLatin1Char('%'));
}

} // namespace CorvexPlugin
