/*
 * Pins down what the panels and tips rely on: the frame's default state, its content slot, counts
 * and signals, then the tips and the bounds of the shadow. Child widgets are looked up by object
 * name, so renaming one in the user interface breaks these checks. Modal tips block their caller,
 * so the button press is queued before the tip is opened. The light tip manager is shared by the
 * whole process, which is why its ids are checked relative to the next free one.
 */
#include "DialogTestSupport.h"

#include "ui/BaseWidget/BaseWidget.h"
#include "ui/Tips/CustomShadowEffect.h"
#include "ui/Tips/LightTipDialogManager.h"
#include "ui/Tips/TipDialogWithButtom.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/PushButton.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
// Presses a button of the modal dialog that is open once the event loop runs.
void pressLater(const char *buttonName, QStringList *seenButtons = nullptr)
{
    // The zero timer fires only when an event loop runs, here the one of the modal dialog, so
    // pressLater must be called before the dialog is opened. The lambda keeps the bare buttonName
    // pointer, and the caller must keep that text alive until then.
    QTimer::singleShot(0, [buttonName, seenButtons]() {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        if (seenButtons) {
            // The names are collected in the order of findChildren, and the later comparison of
            // the lists depends on that order.
            for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->isVisibleTo(dialog))
                    *seenButtons << button->objectName();
            }
        }
        // "Escape" names a key, not a button; other values are object names.
        if (qstrcmp(buttonName, "Escape") == 0)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>(QLatin1String(buttonName))->click();
    });
}
} // namespace

class TestDialogsPanelFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameDefaults();
    void frameContentAndCounts();
    void frameSignals();
    void tipMessageItem();
    void modalTips_data();
    void modalTips();
    void lightTips();
    void shadowBounds();
};

void TestDialogsPanelFrame::frameDefaults()
{
    BaseWidget frame;
    // isVisible is false for every child until the frame itself is shown, so the checks below
    // would mean nothing without this.
    frame.show();
    const auto *placeholder = frame.findChild<QLabel *>(QStringLiteral("labelNULL"));
    QVERIFY(placeholder && placeholder->isVisible());
    QCOMPARE(placeholder->text(), QStringLiteral("NULL"));
    QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("backBtn"))->isVisible());
    QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("refreshToolButton"))->isVisible());
    QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("deviceInfoFrame"))->isVisible());
    QVERIFY(!frame.findChild<QWidget *>(QStringLiteral("checkInfoFrame"))->isVisible());
    QVERIFY(frame.confirmButton()->isVisible());
    QCOMPARE(frame.confirmButton()->text(), QStringLiteral("OK"));
    QVERIFY(frame.cancelButton()->isVisible());
}

void TestDialogsPanelFrame::frameContentAndCounts()
{
    BaseWidget frame;
    // The first call puts the content in place of the placeholder, and a further call must return
    // the same widget. No event loop runs before the next check, so the placeholder has to leave
    // the frame at once and not by a deferred delete.
    QWidget *content = frame.contentWidget();
    QCOMPARE(frame.contentWidget(), content);
    QVERIFY(!frame.findChild<QLabel *>(QStringLiteral("labelNULL")));
    const auto *contentLayout = frame.findChild<QLayout *>(QStringLiteral("contentLayout"));
    QCOMPARE(contentLayout->count(), 1);
    QCOMPARE(contentLayout->indexOf(content), 0);

    // A count of -1 is shown as "/", while 0 is shown as "0", so a missing number stays distinct
    // from none.
    frame.setDeviceCount(-1, 3);
    QCOMPARE(frame.findChild<QLabel *>(QStringLiteral("succeedDeviceNumberLabel"))->text(), QStringLiteral("/"));
    QCOMPARE(frame.findChild<QLabel *>(QStringLiteral("failedDeviceNumberLabel"))->text(), QStringLiteral("3"));
    frame.setDeviceCount(0, 0);
    QCOMPARE(frame.findChild<QLabel *>(QStringLiteral("succeedDeviceNumberLabel"))->text(), QStringLiteral("0"));
    frame.setTitle(QStringLiteral("Panel"));
    QCOMPARE(frame.title(), QStringLiteral("Panel"));
}

void TestDialogsPanelFrame::frameSignals()
{
    BaseWidget frame;
    frame.show();
    // A spy records only what is emitted after it was created, so all three come before the
    // clicks.
    QSignalSpy confirm(&frame, &BaseWidget::signalConfirmButtonClicked);
    QSignalSpy cancel(&frame, &BaseWidget::signalCancelButtonClicked);
    QSignalSpy close(&frame, &BaseWidget::signalCloseButtonClicked);
    frame.cancelButton()->click();
    frame.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    frame.confirmButton()->click();
    // The counts are read after all three clicks, so a button that also emitted another button's
    // signal would give a 2 here.
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(close.count(), 1);
    QCOMPARE(confirm.count(), 1);
    // None of the buttons hides the frame; closing it is left to whoever receives the signals.
    QVERIFY(frame.isVisible());
}

void TestDialogsPanelFrame::tipMessageItem()
{
    TipMessageItem item;
    QCOMPARE(item.text(), QString());
    QCOMPARE(item.findChild<QLabel *>(QStringLiteral("iconLabel"))->text(), QString());
    item.setText(QStringLiteral("Password cannot be empty."));
    QCOMPARE(item.text(), QStringLiteral("Password cannot be empty."));
}

void TestDialogsPanelFrame::modalTips_data()
{
    // kind 0 opens showConfirm and 1 opens showInfo. The expected result is 1 for OK and 0 for
    // Cancel or Esc, and buttons lists the ones visible in the open tip.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("confirm OK") << 0 << "okBtn" << 1 << QStringList{"okBtn", "cancelBtn"};
    QTest::newRow("confirm Cancel") << 0 << "cancelBtn" << 0 << QStringList{"okBtn", "cancelBtn"};
    QTest::newRow("confirm Esc") << 0 << "Escape" << 0 << QStringList{"okBtn", "cancelBtn"};
    QTest::newRow("info OK") << 1 << "okBtn" << 1 << QStringList{"okBtn"};
}

void TestDialogsPanelFrame::modalTips()
{
    QFETCH(int, kind);
    QFETCH(QString, press);
    QFETCH(int, result);
    QFETCH(QStringList, buttons);
    QStringList seen;
    // A named variable, because pressLater stores only the pointer and the text must last until
    // the tip's event loop runs.
    const QByteArray name = press.toLatin1();
    pressLater(name.constData(), &seen);
    const QString icon = QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png");
    // Returns only after the queued press has closed the tip, so seen is filled by then. In the
    // row "info OK" the press finds okBtn alone, clicks it and the answer is 1.
    const int answer = kind == 0 ? TipDialogWithButtom::showConfirm(icon, QStringLiteral("Sure?"), nullptr)
                                 : TipDialogWithButtom::showInfo(icon, QStringLiteral("Load failed."), nullptr);
    QCOMPARE(answer, result);
    QCOMPARE(seen, buttons);
}

void TestDialogsPanelFrame::lightTips()
{
    LightTipDialogManager *manager = LightTipDialogManager::instance();
    // Reading the next id does not use it up: the first tip shown gets exactly this one. With
    // first = 5 the tips of this test are 5, 6, 7 and 8.
    const int first = manager->nextId();
    QWidget parent;
    manager->showTip(QString(), QStringLiteral("Exported."), &parent);
    manager->showTip(QString(), QStringLiteral("Exported."), &parent);
    QVERIFY(manager->hasTip(first));
    QVERIFY(manager->hasTip(first + 1));

    // The close button removes a tip at once; its id is not given out again.
    auto tips = parent.findChildren<TipDialogWithButtom *>();
    QCOMPARE(tips.size(), 2);
    for (TipDialogWithButtom *tip : tips) {
        // Matched by id, so the test does not depend on the order in which the children are
        // listed.
        if (tip->id() == first)
            tip->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    }
    QVERIFY(!manager->hasTip(first));
    QVERIFY(manager->hasTip(first + 1));
    QCOMPARE(manager->nextId(), first + 2);
    // The manager has forgotten the tip already, but the widget may be deleted later by the event
    // loop, which this macro keeps running while it waits.
    QTRY_COMPARE(parent.findChildren<TipDialogWithButtom *>().size(), 1);

    // A tip destroyed with its parent is skipped by the manager.
    manager->showTip(QString(), QStringLiteral("Exported."), nullptr);
    {
        QWidget shortLived;
        manager->showTip(QString(), QStringLiteral("Exported."), &shortLived);
    }
    // The widget of this tip went with shortLived at the end of the block, so removing its id must
    // not touch it.
    manager->removeTip(first + 3);
    QVERIFY(!manager->hasTip(first + 3));
    // This tip was shown without a parent that would delete it.
    manager->removeTip(first + 2);
    manager->removeTip(first + 1);
    // An id without a tip must be accepted too.
    manager->removeTip(12345);
}

void TestDialogsPanelFrame::shadowBounds()
{
    CustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.color(), QColor(0, 0, 0, 80));
    const QRectF rect(0, 0, 100, 50);
    effect.setDistance(0);
    effect.setBlurRadius(0);
    QCOMPARE(effect.boundingRectFor(rect), rect);
    effect.setDistance(4);
    effect.setBlurRadius(4);
    // Distance 4 and blur 4 widen the bounds by 8 on each side: 100 by 50 at (0, 0) becomes 116 by
    // 66 at (-8, -8).
    QCOMPARE(effect.boundingRectFor(rect), rect.adjusted(-8, -8, 8, 8));

    // Drawing through the effect works with and without a shadow.
    QLabel label(QStringLiteral("shadow"));
    auto *shadow = new CustomShadowEffect(&label);
    // The label takes ownership of the effect, so the test does not delete it.
    label.setGraphicsEffect(shadow);
    // grab paints the label although it was never shown.
    QVERIFY(!label.grab().isNull());
    shadow->setDistance(0);
    shadow->setBlurRadius(0);
    QVERIFY(!label.grab().isNull());
}

QTEST_MAIN(TestDialogsPanelFrame)
#include "tst_dialogs_panel_frame.moc"
