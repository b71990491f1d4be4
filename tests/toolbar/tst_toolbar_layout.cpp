/*
 * Checks the pixel arithmetic of a flow layout and a button's size hint, and a splitter whose
 * lower pane folds away on a click on its handle. The flow tests call setGeometry on a layout
 * whose host is not shown, while the splitter tests show a window because they read laid-out
 * sizes. The handle test clicks the handle and reads the splitter's sizes, so it also covers the
 * link between the two.
 */
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/QFlowLayout.h"
#include "ui/MainWidget/Splitter/Splitter.h"
#include "ui/MainWidget/Splitter/SplitterHandle.h"

#include "kalui/Skin.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// A widget of a fixed size hint.
class Box : public QWidget
{
public:
    Box(int width, int height, QWidget *parent)
        : QWidget(parent)
        , m_hint(width, height)
    {
    }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// A flow layout on a host widget holding boxes of the given widths, each 32 high.
struct Flow
{
    QWidget host;
    QFlowLayout *layout = nullptr;
    QList<Box *> boxes;

    // The spacing is 20 across and 6 down. The layout is built without a parent and setLayout
    // hands it to host, which also owns the boxes, so nothing is deleted by hand.
    Flow(int margin, const QList<int> &widths)
    {
        layout = new QFlowLayout(margin, 20, 6);
        for (int width : widths) {
            boxes << new Box(width, 32, &host);
            layout->addWidget(boxes.last());
        }
        host.setLayout(layout);
    }
};

} // namespace

class TestToolbarLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the skin is loaded before a widget is
    // built.
    void initTestCase() { kalui::LoadSkin(); }
    void flowPass_data();
    void flowPass();
    void flowHiddenWidgetAndEmptyLayout();
    void flowItemAccess();
    void buttonWidthFollowsText();
    void splitterRatio();
    void handleClicks_data();
    void handleClicks();
};

void TestToolbarLayout::flowPass_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("height");
    QTest::newRow("fits at 181") << 181 << QList<QPoint>{{0, 0}, {100, 0}} << 32;
    // Two boxes and the spacing take 80 + 20 + 80 = 180, yet a width of 180 wraps: the row must be
    // at least one pixel wider than its content. The height becomes 32 + 6 + 32 = 70.
    QTest::newRow("wraps at 180") << 180 << QList<QPoint>{{0, 0}, {0, 38}} << 70;
    // A box wider than the row still takes the first line, with no empty line before it, and keeps
    // its full width.
    QTest::newRow("narrower than an item") << 50 << QList<QPoint>{{0, 0}, {0, 38}} << 70;
}

void TestToolbarLayout::flowPass()
{
    QFETCH(int, width);
    QFETCH(QList<QPoint>, places);
    QFETCH(int, height);
    Flow flow(0, {80, 80});
    QCOMPARE(flow.layout->heightForWidth(width), height);
    flow.layout->setGeometry(QRect(0, 0, width, height));
    for (int i = 0; i < places.size(); ++i)
        QCOMPARE(flow.boxes.at(i)->geometry(), QRect(places.at(i), QSize(80, 32)));
    QVERIFY(flow.layout->hasHeightForWidth());
    QCOMPARE(flow.layout->expandingDirections(), Qt::Orientations());
}

void TestToolbarLayout::flowHiddenWidgetAndEmptyLayout()
{
    Flow flow(0, {80, 50, 80});
    flow.boxes.at(1)->hide();
    // The right edge of a QRect is inclusive: the first box covers 0 to 79 and the third starts at
    // 120, so the gap is 120 - 79 - 1 = 40.
    flow.layout->setGeometry(QRect(0, 0, 1000, 32));
    // The hidden widget is not placed but still takes one spacing: a gap of two spacings.
    QCOMPARE(flow.boxes.at(2)->geometry().left() - flow.boxes.at(0)->geometry().right() - 1, 40);

    Flow empty(5, {});
    QCOMPARE(empty.layout->heightForWidth(300), 10);
    QCOMPARE(empty.layout->minimumSize(), QSize(10, 10));
    Flow margins(5, {80, 40});
    // The minimum width follows the widest box, 80 + 2 * 5 = 90, not the whole row, since boxes
    // can wrap.
    QCOMPARE(margins.layout->minimumSize(), QSize(90, 42));
    QCOMPARE(margins.layout->sizeHint(), margins.layout->minimumSize());
    QCOMPARE(margins.layout->heightForWidth(200), 42);
}

void TestToolbarLayout::flowItemAccess()
{
    Flow flow(0, {80, 80});
    QCOMPARE(flow.layout->count(), 2);
    QVERIFY(!flow.layout->itemAt(2));
    QVERIFY(!flow.layout->itemAt(-1));
    QVERIFY(!flow.layout->takeAt(-1));
    QVERIFY(!flow.layout->takeAt(2));
    QLayoutItem *taken = flow.layout->takeAt(0);
    QCOMPARE(taken->widget(), flow.boxes.at(0));
    // takeAt hands the layout item to the caller, who deletes it. The box itself stays a child of
    // host, and the remaining item moves to index 0.
    delete taken;
    QCOMPARE(flow.layout->count(), 1);
    QCOMPARE(flow.layout->itemAt(0)->widget(), flow.boxes.at(1));
}

void TestToolbarLayout::buttonWidthFollowsText()
{
    BaseConfigButon empty(QString(), QString(), QString(), nullptr);
    QCOMPARE(empty.sizeHint(), QSize(38, 32));
    BaseConfigButon emptyWithRight(QString(), QString(), QStringLiteral(":/CorvexFunc/Image/Corvex/unfold.svg"),
                                   nullptr);
    QCOMPARE(emptyWithRight.sizeHint(), QSize(58, 32));
    BaseConfigButon refresh(QStringLiteral("Refresh"), QString(), QString(), nullptr);
    // The expected width uses a 12 pixel font and adds the text to the 38 pixels of an empty
    // button.
    QFont font = refresh.font();
    font.setPixelSize(12);
    QCOMPARE(refresh.sizeHint().width(), QFontMetrics(font).horizontalAdvance(QStringLiteral("Refresh")) + 38);
}

void TestToolbarLayout::splitterRatio()
{
    Splitter splitter(nullptr);
    splitter.setOrientation(Qt::Vertical);
    splitter.setHandleWidth(17);
    auto *upper = new QWidget;
    auto *lower = new QWidget;
    splitter.addWidget(upper);
    splitter.addWidget(lower);
    splitter.setChildrenCollapsible(true);
    splitter.resize(400, 1017);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    splitter.setSizes({600, 400});
    QCOMPARE(splitter.sizes(), QList<int>({600, 400}));
    // setSizes leaves the ratio at its starting value. Folding the lower pane takes it from the
    // sizes: 600 / 1000 = 0.6.
    QCOMPARE(splitter.ratio(), 0.618);

    splitter.onShowUpChanged(true);
    QCOMPARE(splitter.sizes(), QList<int>({1000, 0}));
    QCOMPARE(splitter.ratio(), 0.6);
    splitter.onShowUpChanged(false);
    QCOMPARE(splitter.sizes(), QList<int>({600, 400}));

    // Restored after the window grew to a sum of 1001: the product is truncated.
    splitter.onShowUpChanged(true);
    splitter.resize(400, 1018);
    QCOMPARE(splitter.sizes().at(0) + splitter.sizes().at(1), 1001);
    // Unfolding gives 1001 * 0.6 = 600.6, cut to 600, and the lower pane gets the remaining 401.
    splitter.onShowUpChanged(false);
    QCOMPARE(splitter.sizes(), QList<int>({600, 401}));
}

void TestToolbarLayout::handleClicks_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::newRow("live resize") << true;
    QTest::newRow("resize on release") << false;
}

void TestToolbarLayout::handleClicks()
{
    Splitter splitter(nullptr);
    splitter.setOrientation(Qt::Vertical);
    splitter.setHandleWidth(17);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    QFETCH(bool, opaque);
    // Without live resizing the base handle moves the bar on release; a click on the image must not.
    splitter.setOpaqueResize(opaque);
    splitter.resize(400, 617);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    splitter.setSizes({300, 300});
    auto *handle = qobject_cast<SplitterHandle *>(splitter.handle(1));
    QVERIFY(handle);
    QVERIFY(handle->imagePath().endsWith(QStringLiteral("unfold_nor.png")));
    // Grabbing paints the handle at once, so iconRect is read after a paint.
    handle->grab();
    QVERIFY(!handle->iconRect().isEmpty());
    const QPoint image = handle->iconRect().center().toPoint();
    const QPoint line(2, handle->height() / 2);
    QSignalSpy spread(handle, &SplitterHandle::signalSpreadChanged);

    // A press that turns into a drag does not toggle.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, image);
    const QPoint moved = image + QPoint(1, 0);
    // Built by hand so that the event carries the held left button. One pixel of movement is
    // enough to make this a drag, even though the release is back at the starting point.
    QMouseEvent move(QEvent::MouseMove, moved, handle->mapToGlobal(moved), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, image);
    QCOMPARE(spread.count(), 0);
    // A click beside the image does nothing.
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, line);
    QCOMPARE(spread.count(), 0);

    // The drag may have moved the bar, so equal sizes are set again for the last check.
    splitter.setSizes({300, 300});
    QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, image);
    QCOMPARE(spread.count(), 1);
    QCOMPARE(spread.at(0).at(0).toBool(), true);
    // The slash matters: unfold_nor.png also ends with fold_nor.png and would pass without it.
    QVERIFY(handle->imagePath().endsWith(QStringLiteral("/fold_nor.png")));
    QCOMPARE(splitter.sizes().at(1), 0);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, image);
    QCOMPARE(spread.count(), 2);
    QCOMPARE(splitter.sizes(), QList<int>({300, 300}));
}

QTEST_MAIN(TestToolbarLayout)
#include "tst_toolbar_layout.moc"
