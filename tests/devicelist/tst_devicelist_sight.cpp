// Which ticked rows of a list count as out of sight: a row is seen only when its whole height is shown, inside the
// view's area and the parents that hold it, and no widget shown over the view hides any of it. A row cut at an edge,
// under a raised widget or scrolled away counts as out of sight; a widget beside the view or a hidden one hides none.
#include "ui/Common/DeviceList/TicksOutOfSight.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

constexpr int kRows = 10;
constexpr int kRowHeight = 30;
constexpr int kWidth = 300;

} // namespace

class TestDevicelistSight : public QObject
{
    Q_OBJECT

private slots:
    void rowsCountedOutOfSight_data()
    {
        // The view's height, how far it has scrolled down, the height of the panel holding it (0: as high as the
        // view), a widget shown over the window (or nothing) and whether it is raised over the panel rather than
        // over the view inside it, and how many of the ten ticked rows of 30 px (the last pixel row the grid line's)
        // are out of sight.
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("scrolled");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QRect>("cover");
        QTest::addColumn<bool>("overPanel");
        QTest::addColumn<int>("hidden");
        QTest::newRow("three rows whole") << 90 << 0 << 0 << QRect() << false << 7;
        QTest::newRow("a sliver of the fourth row") << 95 << 0 << 0 << QRect() << false << 7;
        QTest::newRow("only the grid line under the third row cut") << 89 << 0 << 0 << QRect() << false << 7;
        QTest::newRow("the third row's last pixel row cut") << 88 << 0 << 0 << QRect() << false << 8;
        QTest::newRow("the first row half scrolled away") << 90 << 15 << 0 << QRect() << false << 8;
        QTest::newRow("the panel cuts the third row") << 150 << 0 << 75 << QRect() << false << 8;
        QTest::newRow("a widget over the third row") << 150 << 0 << 0 << QRect(20, 65, 40, 5) << false << 6;
        QTest::newRow("a widget over the panel's third row") << 150 << 0 << 0 << QRect(20, 65, 40, 5) << true << 6;
        QTest::newRow("a widget beside the third row") << 150 << 0 << 0 << QRect(kWidth + 10, 60, 40, 30) << false << 5;
        QTest::newRow("a widget over the first pixel row of the fourth")
            << 150 << 0 << 0 << QRect(0, 90, 10, 1) << false << 6;
    }
    void rowsCountedOutOfSight()
    {
        QFETCH(int, height);
        QFETCH(int, scrolled);
        QFETCH(int, panel);
        QFETCH(QRect, cover);
        QFETCH(bool, overPanel);
        QFETCH(int, hidden);

        QWidget window;
        window.resize(kWidth + 100, 400);
        auto *holder = new QWidget(&window);
        holder->setGeometry(0, 0, kWidth, panel > 0 ? panel : height);
        auto *view = new QTableView(holder);
        view->setGeometry(0, 0, kWidth, height);
        view->setFrameShape(QFrame::NoFrame);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(kRowHeight);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QStandardItemModel model(kRows, 2);
        view->setModel(&model);
        // Over the view: a later child of the panel, at the view's own place; or a later child of the window.
        if (cover.isValid()) {
            auto *label = new QLabel(QStringLiteral("over"), overPanel ? &window : holder);
            label->setGeometry(cover);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->verticalScrollBar()->setValue(scrolled);
        QCOMPARE(view->verticalScrollBar()->value(), scrolled);
        QCOMPARE(view->viewport()->height(), height);

        QVector<QModelIndex> ticked;
        for (int row = 0; row < kRows; ++row)
            ticked << model.index(row, 0);
        QCOMPARE(TicksOutOfSight::count(view, ticked), hidden);

        // Hidden, the same widget hides nothing: only the rows past the area in sight are out of sight.
        if (cover.isValid()) {
            window.findChild<QLabel *>()->hide();
            QCOMPARE(TicksOutOfSight::count(view, ticked),
                     kRows - (panel > 0 ? qMin(panel, height) : height) / kRowHeight);
        }
    }
};

QTEST_MAIN(TestDevicelistSight)
#include "tst_devicelist_sight.moc"
