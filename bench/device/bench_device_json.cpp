// JSON device replies near the reader's 4 MiB bound, read as a task that only reads them does and as one that
// patches and writes them back (which also refuses keys given twice and texts that are not UTF-8 or hold a lone
// surrogate escape): the time of each, the shortest of five runs, and their ratio, for the shapes that cost that
// check most; and the time to write such a reply back unchanged, each number as the reply's own text.
#include "Common/Device/DeviceDocument.h"

#include <json/value.h>

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace CorvexPlugin;

namespace {

constexpr int Bound = 4 * 1024 * 1024 - 64;

// "[item,item,...]" or "{item,item,...}" of items made by `item(i)`, as many as fit the bound.
QByteArray filled(char open, char close, const std::function<QByteArray(int)> &item)
{
    QByteArray text(1, open);
    for (int i = 0;; ++i) {
        const QByteArray next = item(i);
        if (text.size() + next.size() + 2 > Bound)
            break;
        text += (i ? "," : "") + next;
    }
    return text + close;
}

double shortestMs(const std::function<void()> &step)
{
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        step();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    const struct
    {
        const char *name;
        QByteArray reply;
    } shapes[] = {
        {"short texts of 2-, 3- and 4-byte characters",
         filled('[', ']', [](int) { return QByteArray("\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""); })},
        {"one text of 4-byte characters", "[\"" + QByteArray("\xf0\x9f\x98\x80").repeated((Bound - 8) / 4) + "\"]"},
        {"distinct keys", filled('{', '}', [](int i) { return "\"k" + QByteArray::number(i) + "\":1"; })},
        {"numbers with a fraction", filled('[', ']', [](int) { return QByteArray("1.5"); })},
        {"64-bit integers", filled('[', ']', [](int) { return QByteArray("18446744073709551615"); })},
        {"reals of 17 digits", filled('[', ']', [](int) { return QByteArray("16.110000610351563"); })},
        {"one text of surrogate pair escapes", "[\"" + QByteArray("\\ud83d\\ude00").repeated((Bound - 8) / 12) + "\"]"},
        {"one-digit integers", filled('[', ']', [](int) { return QByteArray("7"); })},
        {"objects of one member, 64 deep",
         filled('[', ']', [](int) { return QByteArray("{\"a\":").repeated(63) + "1" + QByteArray(63, '}'); })},
    };
    for (const auto &shape : shapes) {
        int readCode = 0;
        int backCode = 0;
        Json::Value document;
        const double read = shortestMs([&] { readCode = DeviceDocument::readJson(shape.reply, document); });
        const double back = shortestMs([&] { backCode = DeviceDocument::readJson(shape.reply, document, true); });
        QByteArray body;
        const double write = shortestMs([&] { body = DeviceDocument::writeJson(document, shape.reply); });
        std::printf("%-46s read %7.1f ms (%d)  written back %7.1f ms (%d)  ratio %.2f  write %7.1f ms (%d bytes)\n",
                    shape.name, read, readCode, back, backCode, back / read, write, int(body.size()));
    }
    return 0;
}
