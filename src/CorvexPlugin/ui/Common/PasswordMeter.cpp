/*
 * Turns a password strength level into three bar pictures and a translated word, setting all four
 * labels on each call so that nothing stays from an earlier level.
 */
#include "ui/Common/PasswordMeter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace CorvexPlugin {
namespace PasswordMeter {

namespace {
QPixmap bar(const char *colour)
{
    return QPixmap(
        QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png").arg(QLatin1String(colour)));
}
} // namespace

QString levelWord(int level)
{
    switch (level) {
    case 1:
        return QCoreApplication::translate("CorvexPlugin::PasswordMeter", "Weak");
    case 2:
        return QCoreApplication::translate("CorvexPlugin::PasswordMeter", "Medium");
    case 3:
        return QCoreApplication::translate("CorvexPlugin::PasswordMeter", "Strong");
    default:
        return QString();
    }
}

void show(int level, QLabel *bar1, QLabel *bar2, QLabel *bar3, QLabel *word)
{
    const char *colours[4][3] = {
        {"grey", "grey", "grey"}, {"red", "grey", "grey"}, {"yellow", "yellow", "grey"}, {"green", "green", "green"}};
    // A level outside 0 to 3 falls back to row 0, so 7 or -1 gives three grey bars and an empty
    // word, and the table is not read past its ends.
    const int row = level < 0 || level > 3 ? 0 : level;
    bar1->setPixmap(bar(colours[row][0]));
    bar2->setPixmap(bar(colours[row][1]));
    bar3->setPixmap(bar(colours[row][2]));
    word->setText(levelWord(row));
}

} // namespace PasswordMeter
} // namespace CorvexPlugin
