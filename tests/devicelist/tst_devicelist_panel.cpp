/*
 * Drives an ErrorMessageWidget through its entry points and reads the outcome back from its model,
 * its table view and its title button. Each test builds its own panel, so no rows carry over from
 * one test to the next. Rows enter through onError and onQuarnError; the search box narrows the
 * model behind the view, while the model returned by errorModel keeps the full set. Ids count up
 * from 001 in order of arrival, but the newest entry stands in row 0, so the two run in opposite
 * directions.
 */
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"

#include "kalui/SearchEdit.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace CorvexPlugin;

class TestDevicelistPanel : public QObject
{
    Q_OBJECT

private slots:
    void numberingAndTitle();
    void filter_data();
    void filter();
    void newRowClearsFilter();
    void stickMode();
    void sortByAddress();
    void stripesBelowRows();

private:
    // The lookup goes by object name and its result is dereferenced at once, so the button has to
    // keep exactly this name.
    static QString title(ErrorMessageWidget &panel)
    {
        return panel.findChild<QToolButton *>(QStringLiteral("preadToolBtn"))->text();
    }
    // Through view(panel)->model() a test sees the rows left after filtering and sorting;
    // panel.errorModel() gives the rows before that.
    static ErrorView *view(ErrorMessageWidget &panel)
    {
        return panel.findChild<ErrorView *>(QStringLiteral("errorView"));
    }
    static void search(ErrorMessageWidget &panel, const QString &text)
    {
        panel.findChild<kalui::SearchEdit *>(QStringLiteral("ErrorMessageWidget_searchEdit"))->setText(text);
    }
    static void fill(ErrorMessageWidget &panel)
    {
        panel.onError(QStringLiteral("127.0.1.10"), 8000, 3, -1, -1, 1);
        panel.onError(QStringLiteral("127.0.1.9"), 8001, 4, 2, 3, 23);
        panel.onError(QStringLiteral("127.0.1.10"), 8001, 9, -1, 2, 7);
        panel.onQuarnError(QStringLiteral("127.0.2.1"), 8000, 0, 0, 2024);
    }
};

void TestDevicelistPanel::numberingAndTitle()
{
    ErrorMessageWidget panel;
    QCOMPARE(title(panel), QStringLiteral("Errror Message(0)"));
    fill(panel);
    ErrorModel *model = panel.errorModel();
    QCOMPARE(model->rowCount(), 4);
    // With four rows, the first one reported has moved down to row 3 and the last one is in row 0.
    QCOMPARE(model->index(3, ErrorModel::IdColumn).data().toString(), QStringLiteral("001"));
    QCOMPARE(model->index(0, ErrorModel::IdColumn).data().toString(), QStringLiteral("004"));
    // The entry reported with -1 shows N/A; the one in row 2, reported with 2 and 3, shows 3.
    QCOMPARE(model->index(3, ErrorModel::ChannelColumn).data().toString(), QStringLiteral("N/A"));
    QCOMPARE(model->index(2, ErrorModel::ChannelColumn).data().toString(), QStringLiteral("3"));
    QCOMPARE(model->index(2, ErrorModel::IpAndPortColumn).data().toString(), QStringLiteral("127.0.1.9 8001"));
    // This role pads each part of the address to three digits, so that comparing the text gives
    // numeric order: 009 comes before 010, whereas "9" would come after "10".
    QCOMPARE(model->index(2, ErrorModel::IpColumn).data(3266).toString(), QStringLiteral("127.000.001.009"));
    // The pattern is 19 characters long, so left(19) cuts off whatever follows the time in the
    // cell.
    QVERIFY(QDateTime::fromString(model->index(0, ErrorModel::TimeColumn).data().toString().left(19),
                                  QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                .isValid());
    QCOMPARE(title(panel), QStringLiteral("Errror Message(4)"));
    QVERIFY(view(panel)->isColumnHidden(ErrorModel::IpAndPortColumn));

    search(panel, QStringLiteral("Login"));
    QCOMPARE(view(panel)->model()->rowCount(), 1);
    // The title counts the stored errors, not the visible ones: one row is left in the view, yet
    // it still says 4.
    QCOMPARE(title(panel), QStringLiteral("Errror Message(4)"));

    panel.onClearBtnClicked();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(title(panel), QStringLiteral("Errror Message(0)"));
    panel.onError(QStringLiteral("127.0.1.1"), 8000, 3, -1, -1, 1);
    // Clearing restarts the numbering too; otherwise this row would be 005.
    QCOMPARE(model->index(0, ErrorModel::IdColumn).data().toString(), QStringLiteral("001"));
    QCOMPARE(title(panel), QStringLiteral("Errror Message(1)"));
}

void TestDevicelistPanel::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << "" << 4;
    QTest::newRow("blanks trimmed") << "  login  " << 1;
    QTest::newRow("case ignored") << "CHANNEL PREVIEW" << 1;
    // The address alone fits the first and third rows and the port alone the second and third, so
    // only the third has both.
    QTest::newRow("address and port through the hidden column") << "127.0.1.10 8001" << 1;
    QTest::newRow("address") << "127.0.1.10" << 2;
    QTest::newRow("dot is a dot") << "127.0.1.1." << 0;
    // As a wildcard this would match all four rows.
    QTest::newRow("star is a star") << "127*" << 0;
    QTest::newRow("question mark is itself") << "127.0.1.?" << 0;
    QTest::newRow("details") << "wrong password" << 1;
}

void TestDevicelistPanel::filter()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    ErrorMessageWidget panel;
    fill(panel);
    search(panel, text);
    QCOMPARE(view(panel)->model()->rowCount(), rows);
}

void TestDevicelistPanel::newRowClearsFilter()
{
    ErrorMessageWidget panel;
    fill(panel);
    search(panel, QStringLiteral("login"));
    QCOMPARE(view(panel)->model()->rowCount(), 1);
    panel.onError(QStringLiteral("127.0.3.1"), 8000, 4, 1, -1, 29);
    // All four old rows and the new one are visible, so the search no longer applies.
    QCOMPARE(view(panel)->model()->rowCount(), 5);
    // Newest on top under the start-up sort.
    QCOMPARE(view(panel)->model()->index(0, ErrorModel::IdColumn).data().toString(), QStringLiteral("005"));
}

void TestDevicelistPanel::stickMode()
{
    ErrorMessageWidget panel;
    QSignalSpy spread(&panel, &ErrorMessageWidget::signalSpreadChanged);
    QSignalSpy stick(&panel, &ErrorMessageWidget::signalStickChanged);
    panel.onError(QStringLiteral("127.0.1.1"), 8000, 3, -1, -1, 1);
    QVERIFY(!panel.isSpread());
    // In the starting mode an error is stored without opening the panel.
    QCOMPARE(spread.count(), 0);

    auto *stickButton = panel.findChild<QToolButton *>(QStringLiteral("UnstickSection"));
    QVERIFY(stickButton);
    // A click renames this same button, so the pointer is fetched once and kept; a second lookup
    // by the old name would find nothing.
    stickButton->click();
    QCOMPARE(stickButton->objectName(), QStringLiteral("StickSection"));
    QCOMPARE(stickButton->toolTip(), QStringLiteral("Automatically pop up error message."));
    QCOMPARE(stick.count(), 1);
    QCOMPARE(stick.at(0).at(0).value<SpreadSection>(), StickSection);

    panel.onError(QStringLiteral("127.0.1.1"), 8000, 3, -1, -1, 1);
    QVERIFY(panel.isSpread());
    panel.onError(QStringLiteral("127.0.1.1"), 8000, 3, -1, -1, 1);
    // The first error opened the panel. The second found it open, so no further signal was sent.
    QCOMPARE(spread.count(), 1);

    panel.onClearBtnClicked();
    QVERIFY(panel.isSpread());
    // Clearing leaves the panel open; folding it takes the title button, which accounts for the
    // second signal.
    panel.findChild<QToolButton *>(QStringLiteral("preadToolBtn"))->click();
    QVERIFY(!panel.isSpread());
    QCOMPARE(spread.count(), 2);

    stickButton->click();
    QCOMPARE(stickButton->objectName(), QStringLiteral("UnstickSection"));
    QCOMPARE(stickButton->toolTip(), QStringLiteral("Don't automatically pop up error message."));
    panel.onError(QStringLiteral("127.0.1.1"), 8000, 3, -1, -1, 1);
    QVERIFY(!panel.isSpread());
}

void TestDevicelistPanel::sortByAddress()
{
    ErrorMessageWidget panel;
    panel.onError(QStringLiteral("127.0.0.10"), 8000, 3, -1, -1, 1);
    panel.onError(QStringLiteral("127.0.0.9"), 8000, 3, -1, -1, 1);
    panel.onError(QStringLiteral("127.0.0.100"), 8000, 3, -1, -1, 1);
    ErrorView *table = view(panel);
    // onSortTable is given only a column, so the direction is set on the header beforehand.
    table->horizontalHeader()->setSortIndicator(ErrorModel::IpColumn, Qt::AscendingOrder);
    panel.onSortTable(ErrorModel::IpColumn);
    QStringList order;
    for (int row = 0; row < 3; ++row)
        order << table->model()->index(row, ErrorModel::IpColumn).data().toString();
    // Plain text order would be .10, .100, .9.
    QCOMPARE(order, QStringList({"127.0.0.9", "127.0.0.10", "127.0.0.100"}));
}

void TestDevicelistPanel::stripesBelowRows()
{
    ErrorMessageWidget panel;
    panel.resize(900, 480);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ErrorView *table = view(panel);
    // Two and three rows cover both parities, since the colour of the first empty stripe depends
    // on how many rows lie above it.
    for (int rows = 2; rows <= 3; ++rows) {
        panel.onClearBtnClicked();
        for (int i = 0; i < rows; ++i)
            panel.onError(QStringLiteral("127.0.0.1"), 8000, 3, -1, -1, 1);
        QVERIFY(table->alternatingRowColors());
        const QImage image = table->viewport()->grab().toImage();
        // Stripes are taken as 35 pixels high. For two rows this is 70 plus the top margin plus
        // 10, a point 10 pixels into the first empty stripe; the second sample lies one stripe
        // lower.
        const int y = rows * 35 + table->viewport()->contentsMargins().top() + 10;
        const QColor first = image.pixelColor(image.width() / 2, y);
        const QColor second = image.pixelColor(image.width() / 2, y + 35);
        const QColor odd(QStringLiteral("#F7F7F7"));
        const QColor even(QStringLiteral("#FEFEFE"));
        // Counting from 0, two rows leave stripe 2 as the first empty one, which is even; three
        // rows leave stripe 3, which is odd.
        QCOMPARE(first, rows % 2 ? odd : even);
        QCOMPARE(second, rows % 2 ? even : odd);
    }
}

QTEST_MAIN(TestDevicelistPanel)
#include "tst_devicelist_panel.moc"
