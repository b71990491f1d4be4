// The after-add page's tab: a press on its body selects, a click on its box ticks, and the two never mix.
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
// Drives a TabButton with simulated presses, clicks and hover events and listens to its two
// signals, one for selecting the tab and one for ticking its box. The tests show that neither
// action causes the other, whether it comes from the mouse or from a setter. Each test builds its
// own button. The style strings are compared whole with the button's style sheet, so a changed
// space or colour in the widget has to be repeated here.
const QString kSelected = QStringLiteral("background-color: #fa3239; color: #ffffff;");
const QString kNormal = QStringLiteral("background-color: #ffffff;");
const QString kHover = QStringLiteral("background-color: #f2f2f2;");

// Sends the event straight to the widget, so the result depends neither on the real pointer nor on
// the button being shown.
void hover(QWidget *widget, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestFastconfigTabbutton : public QObject
{
    Q_OBJECT

private slots:
    void newButton();
    void pressOnTextSelectsOnlyWithLeftButton();
    void boxClickTicksWithoutSelecting();
    void setCheckedReportsChangesOnly();
    void disabledBoxStillSelects();
    void hoverStyles();
};

void TestFastconfigTabbutton::newButton()
{
    TabButton button;
    button.setText(QStringLiteral("Update"));
    QCOMPARE(button.size(), QSize(240, 32));
    QCOMPARE(button.checkBox()->size(), QSize(14, 14));
    QCOMPARE(button.text(), QStringLiteral("Update"));
    QVERIFY(!button.isTipVisible());
    QVERIFY(!button.isChecked());
    // The style sheet stays empty until selecting or hovering sets one; hoverStyles shows that
    // deselecting goes to the normal style, not back to empty.
    QVERIFY(button.styleSheet().isEmpty());
    QVERIFY(button.toolTip().isEmpty());
    button.setTipVisible(true);
    QVERIFY(button.isTipVisible());

    // A title too long for the bar is cut and shown whole as the tool tip.
    const QString longTitle = QStringLiteral("Corvex of video parameters through Excel and then some more");
    // The label holds the shortened title while text() returns the full one, so callers must not
    // read the title from the label.
    button.setText(longTitle);
    QCOMPARE(button.text(), longTitle);
    QCOMPARE(button.toolTip(), longTitle);
    // 0x2026 is the single ellipsis character, not three dots.
    QVERIFY(button.findChild<QLabel *>(QStringLiteral("textLabel"))->text().endsWith(QChar(0x2026)));
}

void TestFastconfigTabbutton::pressOnTextSelectsOnlyWithLeftButton()
{
    TabButton button;
    button.show();
    QSignalSpy clicked(&button, &TabButton::signalTabButtonClicked);
    QSignalSpy ticked(&button, &TabButton::signalCheckBoxStateChanged);
    // Found by its object name, so renaming the label in the widget makes this lookup return null.
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));
    QVERIFY(text);
    QTest::mousePress(text, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1); // on the press, not the release
    QTest::mouseRelease(text, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(text, Qt::RightButton);
    // The button is 240 by 32, so (200, 16) lies at half its height, towards the right end.
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(200, 16));
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(200, 16)); // free space
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(ticked.count(), 0);
    QVERIFY(!button.isChecked());
}

void TestFastconfigTabbutton::boxClickTicksWithoutSelecting()
{
    TabButton button;
    button.show();
    QSignalSpy clicked(&button, &TabButton::signalTabButtonClicked);
    QSignalSpy ticked(&button, &TabButton::signalCheckBoxStateChanged);
    // The click goes to the box itself; the button must not also take it as a press on its body.
    QTest::mouseClick(button.checkBox(), Qt::LeftButton);
    QVERIFY(button.isChecked());
    QTest::mouseClick(button.checkBox(), Qt::LeftButton);
    QVERIFY(!button.isChecked());
    QCOMPARE(ticked.count(), 2);
    QCOMPARE(ticked.at(0).at(0).toInt(), int(Qt::Checked));
    QCOMPARE(ticked.at(1).at(0).toInt(), int(Qt::Unchecked));
    QCOMPARE(clicked.count(), 0);
}

void TestFastconfigTabbutton::setCheckedReportsChangesOnly()
{
    TabButton button;
    QSignalSpy ticked(&button, &TabButton::signalCheckBoxStateChanged);
    button.setChecked(true);
    QCOMPARE(ticked.count(), 1);
    QCOMPARE(ticked.at(0).at(0).toInt(), int(Qt::Checked));
    // Setting the state it already has sends nothing, so the count stays at 1.
    button.setChecked(true);
    QCOMPARE(ticked.count(), 1);
    QVERIFY(!button.isSelected()); // ticking does not select
}

void TestFastconfigTabbutton::disabledBoxStillSelects()
{
    TabButton button;
    button.show();
    button.setCheckBoxEnabled(false);
    // The spy listens before the click on the disabled box, so if that click selected the tab too,
    // the count below would be 2.
    QSignalSpy clicked(&button, &TabButton::signalTabButtonClicked);
    QTest::mouseClick(button.checkBox(), Qt::LeftButton);
    QVERIFY(!button.isChecked());
    QTest::mousePress(button.findChild<QLabel *>(QStringLiteral("textLabel")), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestFastconfigTabbutton::hoverStyles()
{
    TabButton button;
    button.setSelected(true);
    QCOMPARE(button.styleSheet(), kSelected);
    // Selection outranks hovering: entering and leaving a selected button leaves its style alone.
    hover(&button, true);
    QCOMPARE(button.styleSheet(), kSelected);
    hover(&button, false);
    QCOMPARE(button.styleSheet(), kSelected);
    button.setSelected(false);
    QCOMPARE(button.styleSheet(), kNormal);
    hover(&button, true);
    QCOMPARE(button.styleSheet(), kHover);
    hover(&button, false);
    QCOMPARE(button.styleSheet(), kNormal);
    QVERIFY(!button.isChecked()); // selecting does not tick
}

QTEST_MAIN(TestFastconfigTabbutton)
#include "tst_fastconfig_tabbutton.moc"
