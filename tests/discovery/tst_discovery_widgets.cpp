// The discovery tool bar on its own (command codes, the "Add" login pop-up, the enable table, withdrawn commands),
// the discovery view's stripes below the last row and its serial and MAC cells.
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/SimpleWidget/LogInWidget/LogInWidget.h"

#include "HeaderDrag.h"
#include "PaintedText.h"
#include "ShownToolTip.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <cstring>

using namespace CorvexPlugin;

// The enable table's data carries its five expected states as one QList<bool> cell, which
// addColumn and QFETCH pass through the meta-type system.
Q_DECLARE_METATYPE(QList<bool>)

namespace {

// Builds the record a device would announce. The zeroed struct pads short values; longer ones are
// cut at the field size, and one that fills its field carries no terminator. Bytes are copied raw,
// so tests can pass invalid UTF-8. Every record has the same IPv4 address, so only serial and MAC
// tell devices apart.
QUARN_DEVICE_INFO_V40 announced(const QByteArray &serial, const QByteArray &mac)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::memcpy(record.serialNumber, serial.constData(), qMin(size_t(serial.size()), sizeof(record.serialNumber)));
    std::memcpy(record.macAddress, mac.constData(), qMin(size_t(mac.size()), sizeof(record.macAddress)));
    std::strcpy(record.ipv4Address, "10.0.0.9");
    return record;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, if there is one. Each run builds its own widgets on the stack, so no state passes between
// tests or data rows.
class TestDiscoveryWidgets : public QObject
{
    Q_OBJECT

private:
    // Add, Active, Reset Password, Modify Network, One Key Operate.
    static QList<bool> switchable(const QuarnToolBar &bar)
    {
        // The order is a contract with the expected lists in enableTable_data. Refresh and
        // OneKeyConfig are left out because enableTable checks them separately.
        return {bar.addButton()->isEnabled(), bar.button(QuarnOperateType::Active)->isEnabled(),
                bar.button(QuarnOperateType::ResetPassword)->isEnabled(),
                bar.button(QuarnOperateType::ModifyNetwork)->isEnabled(),
                bar.button(QuarnOperateType::OneKeyOperate)->isEnabled()};
    }

private slots:
    void buttonsRaiseTheirCodes()
    {
        QuarnToolBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.height(), 53);
        QSignalSpy codes(&bar, &QuarnToolBar::signalOperateBtnClicked);
        // No setButtons call comes first, so this also requires all six buttons to be enabled on a
        // new bar: click() on a disabled button emits nothing and the count would be 0.
        for (QuarnOperateType code :
             {QuarnOperateType::Refresh, QuarnOperateType::ModifyNetwork, QuarnOperateType::Active,
              QuarnOperateType::ResetPassword, QuarnOperateType::OneKeyConfig, QuarnOperateType::OneKeyOperate}) {
            // Emptying the spy makes the count of 1 apply to this click alone.
            codes.clear();
            bar.button(code)->click();
            QCOMPARE(codes.count(), 1);
            QCOMPARE(codes.first().first().value<QuarnOperateType>(), code);
        }
        QSignalSpy search(&bar, &QuarnToolBar::signalSearchTextChanged);
        // The blanks around the text must arrive untouched, so the bar may not trim what it
        // forwards.
        bar.setSearchText(QStringLiteral(" 10.0 "));
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().first().toString(), QStringLiteral(" 10.0 "));
    }

    void addOpensTheLoginAndRelaysItsConfirmation()
    {
        QuarnToolBar bar;
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy codes(&bar, &QuarnToolBar::signalOperateBtnClicked);
        QSignalSpy logins(&bar, &QuarnToolBar::signalLogIn);
        // Both edits are found by object name, so renaming them in the login widget yields null
        // and stops the test at the check below.
        auto *user = bar.loginWidget()->findChild<QLineEdit *>(QStringLiteral("editUserName"));
        auto *password = bar.loginWidget()->findChild<QLineEdit *>(QStringLiteral("editPassword"));
        QVERIFY(user && password);
        // The first opening offers "admin"; the second must offer the "operator" typed in round
        // one, yet with an empty password. The repeat also proves that a confirmation leaves the
        // button and pop-up ready to open again.
        for (int round = 0; round < 2; ++round) {
            bar.addButton()->click();
            QVERIFY(bar.loginWidget()->isVisible());
            QVERIFY(bar.addButton()->isChecked());
            QVERIFY(password->text().isEmpty()); // emptied at every opening
            QCOMPARE(user->text(), round == 0 ? QStringLiteral("admin") : QStringLiteral("operator"));
            user->setText(QStringLiteral("operator"));
            password->setText(QStringLiteral("Secret123"));
            bar.loginWidget()->onConfirmLogin();
        }
        // Add has no command code: two confirmations give two signalLogIn and no
        // signalOperateBtnClicked.
        QCOMPARE(codes.count(), 0);
        QCOMPARE(logins.count(), 2);
        QString name;
        QString secret;
        bar.getLoginInfo(name, secret);
        QCOMPARE(name, QStringLiteral("operator"));
        QCOMPARE(secret, QStringLiteral("Secret123"));
    }

    void enableTable_data()
    {
        // The expected flags follow the order of switchable(). The count matters only for
        // operations 0 and 2; the other two setters take no argument.
        QTest::addColumn<int>("operation"); // 0 by selection, 1 inactive, 2 active, 3 disabled
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("nothing ticked") << 0 << 0 << QList<bool>{false, false, false, false, false};
        QTest::newRow("one ticked") << 0 << 1 << QList<bool>{true, true, true, true, true};
        // Compared with one ticked row, only the third flag, Reset Password, goes off.
        QTest::newRow("several ticked") << 0 << 3 << QList<bool>{true, true, false, true, true};
        QTest::newRow("not activated") << 1 << 0 << QList<bool>{false, true, false, false, true};
        QTest::newRow("one activated") << 2 << 1 << QList<bool>{true, false, true, true, true};
        QTest::newRow("two activated") << 2 << 2 << QList<bool>{true, false, false, true, true};
        QTest::newRow("upgrade running") << 3 << 0 << QList<bool>{false, false, false, false, false};
    }
    void enableTable()
    {
        QFETCH(int, operation);
        QFETCH(int, count);
        QFETCH(QList<bool>, expected);
        QuarnToolBar bar;
        switch (operation) {
        case 0:
            bar.setButtonsBySelection(count);
            break;
        case 1:
            bar.setButtonsForInactive();
            break;
        case 2:
            bar.setButtonsForActive(count);
            break;
        default:
            bar.setButtonsDisabled();
            break;
        }
        QCOMPARE(switchable(bar), expected);
        // These two stay enabled in every row of the table, even while an upgrade runs.
        QVERIFY(bar.button(QuarnOperateType::Refresh)->isEnabled());
        QVERIFY(bar.button(QuarnOperateType::OneKeyConfig)->isEnabled());

        // A withdrawn command stays off whatever the selection offers.
        bar.setCommandAvailable(QuarnOperateType::Active, false);
        // OneKeyConfig is withdrawn too, since no setter in the table turns it off: its state here
        // can come only from the withdrawal.
        bar.setCommandAvailable(QuarnOperateType::OneKeyConfig, false);
        // A selection of one enables all five switchable buttons, so a button still off afterwards
        // is off because it was withdrawn.
        bar.setButtonsBySelection(1);
        QVERIFY(!bar.button(QuarnOperateType::Active)->isEnabled());
        QVERIFY(!bar.button(QuarnOperateType::OneKeyConfig)->isEnabled());
        QVERIFY(bar.button(QuarnOperateType::ModifyNetwork)->isEnabled());
        bar.setCommandAvailable(QuarnOperateType::Active, true);
        bar.setCommandAvailable(QuarnOperateType::OneKeyConfig, true);
        // The selection is applied again after the commands return, so the test does not ask
        // whether setCommandAvailable alone enables a button.
        bar.setButtonsBySelection(1);
        QVERIFY(bar.button(QuarnOperateType::Active)->isEnabled());
        QVERIFY(bar.button(QuarnOperateType::OneKeyConfig)->isEnabled());
    }

    void longCellsKeepBothEnds_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        // The filler makes each serial 4 + 32 + 5 = 41 characters, far wider than the narrowed
        // column, with the differences only near the ends.
        const QByteArray middle(32, 'Q');
        const QByteArray serial = "CVX-" + middle + "-0001";
        const int serials = QuarnFuncModel::SerialColumn;
        const int macs = QuarnFuncModel::MacColumn;
        QTest::newRow("serials apart at the end") << serials << serial << QByteArray("CVX-" + middle + "-0002");
        QTest::newRow("serials apart at the start") << serials << serial << QByteArray("CVY-" + middle + "-0001");
        QTest::newRow("look-alike serial")
            << serials << QByteArray(serial + "\xe2\x80\x8b") << QByteArray(serial + "\xe2\x80\x8c");
        // The tags must appear as plain characters; a cell or tool tip that read them as rich text
        // would lose them and fail the comparison.
        QTest::newRow("serial of markup") << serials << QByteArray("<b>" + serial + "</b>") << serial;
        QTest::newRow("look-alike MACs") << macs << QByteArray("02:ab:cd:00:00:10\xe2\x80\x8b")
                                         << QByteArray("02:ab:cd:00:00:10\xff");
        // The literals are split after the first byte because a hex escape takes every hex digit
        // that follows: "\xfe02" would be read as one escape.
        QTest::newRow("MACs apart at the start") << macs
                                                 << QByteArray("\xfe"
                                                               "02:ab:cd:00:00:10\xff")
                                                 << QByteArray("\xfd"
                                                               "02:ab:cd:00:00:10\xff");
    }
    // Serials are long and differ at the end, where a look-alike's escape stands too: a serial or MAC too long for the
    // column the user narrowed shows both its ends on one line, and its tool tip reads the whole text shown for it.
    void longCellsKeepBothEnds()
    {
        QFETCH(int, column);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QuarnFuncWidget page;
        page.resize(1400, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Rows 0 and 2 share their stripe colour; row 1 stands between them.
        const QByteArray cells[] = {first, "filler", second};
        for (int row = 0; row < 3; ++row) {
            const bool onSerial = column == QuarnFuncModel::SerialColumn;
            // The field not under test gets "00", "01" or "02", so the three records stay distinct
            // in both serial and MAC.
            const QByteArray other = "0" + QByteArray::number(row);
            // The slot is looked up by name at run time, so a changed name or signature shows up
            // as a false return here, not as a build error.
            QVERIFY(QMetaObject::invokeMethod(
                &page, "onDeviceLogin",
                Q_ARG(QUARN_DEVICE_INFO_V40, announced(onSerial ? cells[row] : other, onSerial ? other : cells[row]))));
        }
        QTRY_COMPARE(page.model()->rowCount(), 3);
        QuarnFuncView *view = page.view();
        HeaderDrag::sectionEdge(view->horizontalHeader(), column, column == QuarnFuncModel::SerialColumn ? 150 : 130);
        // A hover highlight on one of the rows would make the two images differ for a reason other
        // than their text.
        QTest::mouseMove(view->viewport(), QPoint(5, view->viewport()->height() - 5)); // no row under the mouse
        QCoreApplication::processEvents();
        QImage images[2];
        for (int i = 0; i < 2; ++i) {
            const int row = i * 2;
            const QString shown = quarnShown(cells[row]);
            QCOMPARE(page.model()->text(row, column), shown);
            // Guards the test itself: if the text fitted, nothing would be shortened and the
            // checks below would prove nothing.
            QVERIFY2(view->fontMetrics().horizontalAdvance(shown) > view->columnWidth(column), "the text fits anyway");
            const QModelIndex cell = view->model()->index(row, column);
            const QStringList lines = PaintedText::cell(view, cell).lines;
            QVERIFY2(PaintedText::bothEnds(lines, shown), qPrintable(lines.join(QStringLiteral(" / "))));
            const QRect area = view->visualRect(cell);
            images[i] = view->viewport()->grab(area).toImage();
            // Sending the help event directly avoids waiting for the hover delay.
            QHelpEvent help(QEvent::ToolTip, area.center(), view->viewport()->mapToGlobal(area.center()));
            QCoreApplication::sendEvent(view->viewport(), &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(ShownToolTip::text(QToolTip::text()), shown);
            const QLabel *tip = ShownToolTip::label();
            QVERIFY(tip);
            // Less than two line spacings high means the tip holds a single line.
            QVERIFY2(tip->height() < 2 * tip->fontMetrics().lineSpacing(), "the tool tip breaks the text");
            QToolTip::hideText();
        }
        // Stripe colour and hover state are equal for rows 0 and 2, so a difference in pixels must
        // come from the shortened texts: the user can tell the two devices apart.
        QVERIFY(images[0] != images[1]);
    }

    void viewStripesContinueTheRows()
    {
        QStandardItemModel model(3, 2);
        QuarnFuncView view;
        view.setModel(&model);
        view.setAlternatingRowColors(true);
        // Without header and frame the viewport starts at the first row and fills all 200 pixels,
        // so the sample heights below can be counted from 0.
        view.horizontalHeader()->hide();
        view.setFrameShape(QFrame::NoFrame);
        view.viewport()->setContentsMargins(0, 0, 0, 0);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(view.viewport()->height(), 200);
        const QImage image = view.viewport()->grab().toImage();
        // Rows end at 105; stripes of 35 pixels follow, the first (row 3) in the odd colour.
        QCOMPARE(QColor(image.pixel(150, 110)), QColor(QStringLiteral("#F7F7F7")));
        // Row 4 would cover 140 to 174 in the even colour; row 5 starts at 175, is cut off by the
        // viewport at 200 and is sampled at 180.
        QCOMPARE(QColor(image.pixel(150, 150)), QColor(QStringLiteral("#FEFEFE")));
        QCOMPARE(QColor(image.pixel(150, 180)), QColor(QStringLiteral("#F7F7F7")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDiscoveryWidgets)
#include "tst_discovery_widgets.moc"
