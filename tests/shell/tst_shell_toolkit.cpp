// The toolkit and the application shell library as the shell and the dialogs use them.
#include "IPGenerator.h"
#include "kal/ToolApplicationHull.h"
#include "kalui/BaseDialog.h"
#include "kalui/CMultiPageTableView.h"
#include "kalui/QtQrEncode.h"
#include "kalui/TreeViewItem.h"
#include "kalui/TreeViewModel.h"
#include "kalui/ChaseImageDialog.h"
#include "kalui/HeaderView.h"
#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"
#include "kalui/ItemDataRole.h"
#include "kalui/Label.h"
#include "kalui/PushButton.h"
#include "kalui/RegExpValidator.h"
#include "kalui/TableDelegate.h"
#include "kalui/TableView.h"
#include "kalui/TargetPath.h"
#include "kalui/TipDialogWithButtom.h"
#include "kalui/WindowTitle.h"
#include "kalui/ToolMainWindow.h"
#include "kalui/WholeTextColumn.h"

#include "HeaderDrag.h"
#include "PaintedText.h"
#include "TestProgramFolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

// Qt Test runs these slots one after another on one QApplication, and a slot ending in _data fills
// the table whose rows the function of the same name reads with QFETCH, one run per row. Most
// tests build a model, view or dialog on the stack, drive it with synthetic mouse events, model
// changes or timers, and compare widths, texts, painted pixels or signal counts. Modal dialogs
// block in exec(), so their answer is queued before the call. The column tests share the two
// helper models and the widest serial defined further down. The class itself has no fields, so
// tests pass nothing to each other through it, but the two tests that use the application hull get
// it from instance() and end it with distory().
class TestShellToolkit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tipDialogAnswers_data();
    void tipDialogAnswers();
    void baseDialogConfirmEndsWithOne();
    void spinnerStops();
    void spinnerCancelOnlyReports();
    void headerCheckBox();
    void headerButtonClick();
    void headerWidensCutSections();
    void wholeTextColumnFollowsItsRows();
    void wholeTextColumnReadsOnlyRowsThatChange();
    void wholeTextColumnNarrowedByHand();
    void wholeTextColumnFollowsLayoutPasses();
    void wholeTextColumnFollowsRowUpdates_data();
    void wholeTextColumnFollowsRowUpdates();
    void oneLineCellCutByTheLeftEdge();
    void addressSorting();
    void validatorKinds_data();
    void validatorKinds();
    void addressHelpers_data();
    void addressHelpers();
    void ipRange_data();
    void ipRange();
    void secondInstanceRefused();
    void standardDialogsSpeakTheLanguage_data();
    void standardDialogsSpeakTheLanguage();
    void mainWindowParts();
    void labelKeepsStrText();
    void pushButtonReportsFocusOut();
    void treeModelServesItems();
    void pagedTable();
    void qrCode();
    void skinResources();
};

void TestShellToolkit::initTestCase()
{
    // The tests show and close many windows. By default Qt quits the application when the last
    // visible one closes, and that quit could end the event loop a later test or dialog is waiting
    // in.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellToolkit::tipDialogAnswers_data()
{
    // There is no row for a warning answered with Cancel: a warning hides that button, which the
    // test checks with the same question flag that picks the kind of dialog.
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("result");
    QTest::newRow("question, OK") << true << true << 1;
    QTest::newRow("question, Cancel") << true << false << 0;
    QTest::newRow("warning, OK") << false << true << 1;
}

void TestShellToolkit::tipDialogAnswers()
{
    QFETCH(bool, question);
    QFETCH(bool, pressOk);
    QFETCH(int, result);
    // Starts as true so that the warning row cannot pass by accident: it expects false, which only
    // the timer's function can have stored after looking at the button.
    bool cancelShown = true;
    // Queued before the dialog exists: the static call below blocks in its own event loop, and
    // that loop fires the timer once the dialog is the active modal widget. The locals captured by
    // reference stay valid because the blocking call returns only after the click.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<kalui::TipDialogWithButtom *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // isHidden() tells whether the button itself was hidden, whatever the state of its window,
        // so the answer does not depend on how far the dialog has got in showing itself.
        cancelShown = !dialog->cancelButton()->isHidden();
        (pressOk ? dialog->okButton() : dialog->cancelButton())->click();
    });
    const QString icon = QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png");
    const int answer = question
        ? kalui::TipDialogWithButtom::showMessageInfo(icon, QStringLiteral("Sure?"), nullptr)
        : kalui::TipDialogWithButtom::showWarnMessageInfo(icon, QStringLiteral("Note"), nullptr);
    // The value comes from the dialog's static call, which returns once the queued click has ended
    // the modal loop: 1 for OK in both kinds, 0 for Cancel.
    QCOMPARE(answer, result);
    QCOMPARE(cancelShown, question);
}

void TestShellToolkit::baseDialogConfirmEndsWithOne()
{
    kalui::BaseDialog dialog(false, false, false, false, true, true, true);
    // The click waits in the event queue until exec() runs its loop. The button is the timer's
    // context object, so it has to exist before the dialog is run.
    QTimer::singleShot(0, dialog.confirmButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), 1);
    QTimer::singleShot(0, dialog.cancelButton(), &QPushButton::click);
    // The same dialog object is run a second time, so a 0 here also shows that the 1 of the first
    // run does not stick.
    QCOMPARE(dialog.exec(), 0);
}

void TestShellToolkit::spinnerStops()
{
    const QString image = QStringLiteral(":/CommonSkin/Loading/Images/Public/Control/Loading/Obj-1.png");
    // Stopped before it ran: exec() returns at once instead of waiting forever.
    kalui::ChaseImageDialog early(nullptr, image, QStringLiteral("Loading..."), false, false);
    // Called with no event loop running, so the dialog has to remember the stop for the exec()
    // that follows.
    early.OnImmediatelyStopChase();
    QCOMPARE(early.exec(), 1);

    kalui::ChaseImageDialog spinner(nullptr, image, QStringLiteral("Loading..."), false, false);
    // 50 ms leaves time for exec() to enter its loop, so this stop reaches a spinner that is
    // already running, unlike the one above.
    QTimer::singleShot(50, &spinner, &kalui::ChaseImageDialog::OnImmediatelyStopChase);
    QCOMPARE(spinner.exec(), 1);
    // The stopped state outlasts exec(), so an owner can still ask for it afterwards.
    QVERIFY(spinner.isStopped());
}

void TestShellToolkit::spinnerCancelOnlyReports()
{
    kalui::ChaseImageDialog spinner(nullptr, QString(), QStringLiteral("Loading..."), false, false);
    QSignalSpy cancel(&spinner, &kalui::ChaseImageDialog::SignalCancel);
    // Cancel asks the owner to stop; the owner's stop then ends the spinner.
    QObject::connect(&spinner, &kalui::ChaseImageDialog::SignalCancel, &spinner, [&] {
        // The signal arrives while the click is being handled. A spinner still visible here shows
        // that Cancel has not closed it by itself.
        QVERIFY(spinner.isVisible());
        // The stop comes 20 ms after the signal, not inside the handler, so the spinner has to
        // live on in its loop between the two.
        QTimer::singleShot(20, &spinner, &kalui::ChaseImageDialog::OnImmediatelyStopChase);
    });
    QTimer::singleShot(20, spinner.cancelButton(), &QPushButton::click);
    // The 1 is the result of the owner's stop, the same as in spinnerStops(). A Cancel that closed
    // the dialog as a rejection would give 0.
    QCOMPARE(spinner.exec(), 1);
    QCOMPARE(cancel.count(), 1);
}

void TestShellToolkit::headerCheckBox()
{
    // Three rows are enough for all three header states: all checked, none checked, and a mixture
    // once a single row differs.
    QStandardItemModel model(3, 2);
    for (int row = 0; row < 3; ++row) {
        auto *item = new QStandardItem;
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.setItem(row, 0, item);
    }
    // The header learns from the model that section 0 has a check box: the flag is ordinary header
    // data under a role of its own, and the test switches it off again the same way at the end.
    model.setHeaderData(0, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
    kalui::TableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    // Section positions and the header's height are reliable only after the window has been laid
    // out and exposed. The clicks below are computed from them.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    kalui::HeaderView *header = view.headerView();
    QVERIFY(header->hasCheckBox());
    QCOMPARE(header->checkState(), Qt::Unchecked);

    // Section 0 begins at the viewport's left edge, so x = 14 lies near its left end. The height
    // is halved to hit the middle of the header, whatever the style's font size.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(14, header->height() / 2));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.item(row, 0)->checkState(), Qt::Checked);
    QCOMPARE(header->checkState(), Qt::Checked);

    // The change is made in the model, not through the view, so the header has to follow item
    // changes to turn from checked to partially checked.
    model.item(1, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    // A click on the partial state checks everything; it does not clear. The sequence is partial,
    // checked, then unchecked with the next click.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(14, header->height() / 2));
    QCOMPARE(header->checkState(), Qt::Checked);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(14, header->height() / 2));
    QCOMPARE(model.item(2, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::Unchecked);

    // Without role 386 there is no box and a click only sorts.
    model.setHeaderData(0, Qt::Horizontal, false, kalui::HeaderCheckBoxRole);
    // No new model and no repaint is needed: the header's answer follows the role's value as soon
    // as it is changed.
    QVERIFY(!header->hasCheckBox());
}

// A header image (role 1257, a path) is a button: a click reports the section and does not sort; the second
// click of a double click is not a new click; beside the image the section sorts as before.
void TestShellToolkit::headerButtonClick()
{
    QStandardItemModel model(2, 3);
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Type"));
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral(":/CorvexTool/Image/Corvex/common_filter nor.png"),
                        kalui::HeaderButtonImageRole);
    kalui::TableView view;
    view.setModel(&model);
    // 150 pixels leave room between the start of the section and its 16-pixel image, so that a
    // point 10 pixels in lies beside the image and not on it.
    view.setColumnWidth(1, 150);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    kalui::HeaderView *header = view.headerView();
    QSignalSpy buttons(header, &kalui::HeaderView::SignalPixmapClieked);
    QSignalSpy sections(header, &kalui::HeaderView::SiganlHeaderSectionClicked);
    // Sections whose header data has no image give a null rectangle. The sections on both sides of
    // the button are checked, so an image cannot be credited to a neighbour.
    QVERIFY(header->pixmapRect(0).isNull());
    QVERIFY(header->pixmapRect(2).isNull());
    const QRect icon = header->pixmapRect(1);
    QCOMPARE(icon.size(), QSize(16, 16));
    // The image lies wholly left of the next section, so its centre is a point that belongs to
    // section 1.
    QVERIFY(icon.right() < header->sectionViewportPosition(2));

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    QCOMPARE(buttons.count(), 1);
    // The signal's first argument is the logical section, here 1, which tells a listener which
    // column's button was pressed.
    QCOMPARE(buttons.at(0).at(0).toInt(), 1);
    QCOMPARE(sections.count(), 0);
    // A double click as the window system delivers it: press, release, double click, release.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    // Built by hand to control the exact sequence: the click above supplies the first press and
    // release, this event the second press, and the release below ends it.
    QMouseEvent dclick(QEvent::MouseButtonDblClick, icon.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &dclick);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    // One click from before plus the first half of the double click makes 2. The double-click
    // event and its release add nothing, and neither do they reach the sorting signal.
    QCOMPARE(buttons.count(), 2);
    QCOMPARE(sections.count(), 0);

    // Pressed on the image and released elsewhere: no click.
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    // The release is in the same section but off the image. Being in the same section is not
    // enough for a button click: press and release both have to be on the image.
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(header->sectionViewportPosition(1) + 10, icon.center().y()));
    QCOMPARE(buttons.count(), 2);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 10, icon.center().y()));
    // A total of 1 comes from this click alone, so it also shows that the earlier press on the
    // image, released beside it, reported no section click.
    QCOMPARE(sections.count(), 1);
    QCOMPARE(buttons.count(), 2);

    // Only a path counts: another type in the role shows no button.
    model.setHeaderData(1, Qt::Horizontal, QPixmap(16, 16), kalui::HeaderButtonImageRole);
    // A QPixmap would be a picture Qt can draw, yet the header takes only a path from this role,
    // so the rectangle is null again.
    QVERIFY(header->pixmapRect(1).isNull());
}

// A section narrower than its text (and header button) is widened when the header is shown; a wide one and one
// without text keep the width the view gave them.
void TestShellToolkit::headerWidensCutSections()
{
    QStandardItemModel model(1, 5); // the last section stretches
    model.setHeaderData(0, Qt::Horizontal, QString());
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("A rather long header text"));
    model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Type"));
    model.setHeaderData(2, Qt::Horizontal, QStringLiteral(":/CorvexTool/Image/Corvex/common_filter nor.png"),
                        kalui::HeaderButtonImageRole);
    model.setHeaderData(3, Qt::Horizontal, QStringLiteral("ID"));
    kalui::TableView view;
    view.setModel(&model);
    view.setSortingEnabled(true);
    // One case per column: 50 with no text, 40 too narrow for the long text, 40 too narrow for a
    // short text plus button, and 300 with room to spare. They are set before the view is shown,
    // because the widening happens on showing. Column 4 is left out since its width comes from
    // stretching.
    const int widths[] = {50, 40, 40, 300};
    for (int column = 0; column < 4; ++column)
        view.setColumnWidth(column, widths[column]);
    view.resize(800, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    kalui::HeaderView *header = view.headerView();
    // Exact equality: a section without text and one already wide enough must not be touched, not
    // even by a pixel.
    QCOMPARE(header->sectionSize(0), 50);
    QCOMPARE(header->sectionSize(3), 300);
    QVERIFY(header->sectionSize(1) > view.fontMetrics().horizontalAdvance(QStringLiteral("A rather long header text")));
    // The font and style decide the number, so the width is compared with the header's own hint:
    // widening goes as far as needed and no further.
    QCOMPARE(header->sectionSize(1), header->sectionSizeHint(1));
    // The button's room counts: the icon never covers the text.
    QVERIFY(header->pixmapRect(2).left()
            > header->sectionViewportPosition(2) + 8 + view.fontMetrics().horizontalAdvance(QStringLiteral("Type")));
}

namespace {

// A table model that counts how often the texts of column 1 are read.
class CountingModel : public QStandardItemModel
{
public:
    // Starts with three columns and no rows, so a column 1 exists for the view to size before the
    // first row arrives.
    CountingModel()
        : QStandardItemModel(0, 3)
    {
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only display reads of the column under test count. Other roles, such as font or
        // alignment, and the other two columns pass through unseen. QStandardItem::text() reads
        // the item directly, so a test that asks an item for its text does not raise the count.
        if (index.column() == 1 && role == Qt::DisplayRole)
            ++reads;
        return QStandardItemModel::data(index, role);
    }
    void append(const QString &text)
    {
        // The items get their texts before the row goes in, so a new row is announced by one
        // insertion with its text already there, with no later change signal. The model takes
        // ownership of the items.
        appendRow(
            {new QStandardItem(QStringLiteral("x")), new QStandardItem(text), new QStandardItem(QStringLiteral("y"))});
    }
    // Mutable because data() is const in Qt's interface and still has to count.
    mutable int reads = 0;
};

// Rows of texts in column 1 of 3 that change their layout as a whole: put in reverse order, or many gone in one pass.
class PassModel : public QAbstractTableModel
{
public:
    explicit PassModel(const QStringList &texts)
        : m_texts(texts)
    {
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A table has no children: any valid parent has no rows, otherwise Qt would treat the
        // cells as branches of a tree.
        return parent.isValid() ? 0 : m_texts.size();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        // The neighbours show a constant text, so only column 1 can cause a change in width. The
        // index must be within the present rows, since at() does not accept others.
        return index.column() == 1 ? m_texts.at(index.row()) : QStringLiteral("x");
    }
    // Rows go or move in one pass; placeOf maps each row to its new place, -1 when it goes.
    void pass(const std::function<int(int)> &placeOf, int rows)
    {
        // Has to come before anything moves: on this signal views and other listeners can take
        // persistent indexes, which are then carried over to the new places below.
        emit layoutAboutToBeChanged();
        QStringList texts;
        // The new list gets its full length first, because the loop below writes to places in any
        // order. The rows argument must therefore be greater than the highest place returned:
        // reversing 7 rows writes places 6 down to 0 and needs rows = 7.
        for (int row = 0; row < rows; ++row)
            texts << QString();
        for (int row = 0; row < m_texts.size(); ++row) {
            if (placeOf(row) >= 0)
                texts[placeOf(row)] = m_texts.at(row);
        }
        QModelIndexList moved;
        // A copy is taken before the change. The two lists must stay the same length and in the
        // same order, as Qt pairs them entry by entry.
        const QModelIndexList held = persistentIndexList();
        // A persistent index of a row that goes becomes invalid, which is how its holder learns
        // that the row no longer exists. The others keep their column and get the new row.
        for (const QModelIndex &index : held)
            moved << (placeOf(index.row()) < 0 ? QModelIndex() : createIndex(placeOf(index.row()), index.column()));
        changePersistentIndexList(held, moved);
        m_texts = texts;
        // Sent last, when both the indexes and the texts are in their new state, because listeners
        // read the model again while handling it.
        emit layoutChanged();
    }
    const QStringList &texts() const { return m_texts; }
    // A text changed without a word: the caller announces the change as the model under test would.
    void setQuietly(int row, const QString &text) { m_texts[row] = text; }

private:
    QStringList m_texts;
};

// The longest serial there can be: 48 bytes, none of them UTF-8, each shown as an escape.
const QString kWidestSerial = QStringLiteral("\\xFF").repeated(48);

} // namespace

// A column of serials is as wide as the widest text its rows show, never below its designed width: each text is
// painted whole on one line in its cell as rows come, change and go, and the width a row brought goes with it.
void TestShellToolkit::wholeTextColumnFollowsItsRows()
{
    CountingModel model;
    kalui::TableView view;
    view.setModel(&model);
    // Set before the WholeTextColumn is made, so 80 counts as the designed width, the floor the
    // column goes back to when no text needs more.
    view.setColumnWidth(1, 80);
    new kalui::WholeTextColumn(&view, 1);
    view.resize(2400, 400); // room for the widest serial whole in sight
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Checks the painted result and not just the width: exactly one line, equal to the item's full
    // text with no ellipsis, and inside the cell.
    const auto showsWhole = [&](int row) {
        const QString text = model.item(row, 1)->text();
        const PaintedText::Cell cell = PaintedText::cell(&view, model.index(row, 1));
        return cell.lines == QStringList{text} && cell.inside;
    };
    const QString tail = QStringLiteral("CVX-C2140-N20230109100000020LONG-TAIL-A1");

    model.append(QStringLiteral("S1"));
    QCOMPARE(view.columnWidth(1), 80);
    model.append(tail);
    QVERIFY(showsWhole(0));
    QVERIFY(showsWhole(1));
    // Measured and not written as a number, since it depends on the font. Later steps compare with
    // it to see that the column returns to exactly this width.
    const int tailWidth = view.columnWidth(1);
    QVERIFY(tailWidth > 80);
    // Each of the 48 escapes is four characters, so this text has 192 and outgrows the tail by
    // far.
    model.append(kWidestSerial);
    QVERIFY(showsWhole(1));
    QVERIFY(showsWhole(2));
    const int widestWidth = view.columnWidth(1);
    QVERIFY(widestWidth > tailWidth);

    // With the widest row gone, the column falls back to the next widest text, the tail in row 1,
    // and not to the designed width.
    model.removeRow(2);
    QCOMPARE(view.columnWidth(1), tailWidth);
    // The same rise and fall again, this time by changing the text of an existing row and not by
    // adding or removing one.
    model.item(0, 1)->setText(kWidestSerial);
    QCOMPARE(view.columnWidth(1), widestWidth);
    QVERIFY(showsWhole(0));
    model.item(0, 1)->setText(QStringLiteral("S1"));
    QCOMPARE(view.columnWidth(1), tailWidth);
    // Removes all rows in one call. With no text left to measure, the floor of 80 applies.
    model.removeRows(0, model.rowCount());
    QCOMPARE(view.columnWidth(1), 80);
    model.append(tail);
    QCOMPARE(view.columnWidth(1), tailWidth);
    model.clear();
    QCOMPARE(view.columnWidth(1), 80);
}

// Rows coming, changing and going are read alone, however many rows the table holds, the widest one going too.
void TestShellToolkit::wholeTextColumnReadsOnlyRowsThatChange()
{
    CountingModel model;
    kalui::TableView view;
    view.setModel(&model);
    new kalui::WholeTextColumn(&view, 1);
    // Zero-padded to eight digits, so the texts run from CVX-00000000 to CVX-00001999 and all have
    // the same length. The view is never shown, so painting adds no reads to the count.
    for (int row = 0; row < 2000; ++row)
        model.append(QStringLiteral("CVX-%1").arg(row, 8, 10, QLatin1Char('0')));
    const int widthBefore = view.columnWidth(1);
    // Sets the counter to zero, makes one change and gives back the reads it caused. This works
    // because the column handles the model's signals within the call.
    const auto reads = [&](const std::function<void()> &change) {
        model.reads = 0;
        change();
        return model.reads;
    };
    // The limit of 2 is a small constant against 2001 rows: a scan of the column would go over it
    // a thousandfold.
    QVERIFY(reads([&] { model.append(kWidestSerial); }) <= 2);
    QVERIFY(view.columnWidth(1) > widthBefore);
    QVERIFY(reads([&] { model.item(7, 1)->setText(QStringLiteral("CVX-changed")); }) <= 2);
    // The hard case: the widest row goes, and the new maximum has to be found among 2000 others
    // without reading their texts again, so their widths must be known from before.
    QVERIFY(reads([&] { model.removeRow(model.rowCount() - 1); }) <= 2);
    QCOMPARE(view.columnWidth(1), widthBefore);
    QVERIFY(reads([&] { model.removeRow(3); }) <= 2);
}

// A column the user narrows by hand keeps that width as wider rows come, and a text too long for it keeps both its
// ends on one line, losing its middle.
void TestShellToolkit::wholeTextColumnNarrowedByHand()
{
    CountingModel model;
    kalui::TableView view;
    view.setModel(&model);
    new kalui::WholeTextColumn(&view, 1);
    view.resize(1000, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString serial = QStringLiteral("CVX-C2140-N20230109100000020LONG-TAIL-A1");
    model.append(serial);
    // Makes sure that the drag to 120 below really narrows the column; otherwise the test would
    // show nothing.
    QVERIFY(view.columnWidth(1) > 120);
    // Moves the section's edge with the mouse, as a user does. A width set from code would not
    // stand for a choice made by hand.
    HeaderDrag::sectionEdge(view.horizontalHeader(), 1, 120);
    QCOMPARE(view.columnWidth(1), 120);
    model.append(serial + QStringLiteral("-LONGER"));
    QCOMPARE(view.columnWidth(1), 120);
    for (int row = 0; row < 2; ++row) {
        const QString text = model.item(row, 1)->text();
        const PaintedText::Cell cell = PaintedText::cell(&view, model.index(row, 1));
        // The cell's painted lines go into the failure message, because the point where a text is
        // elided depends on the font.
        QVERIFY2(PaintedText::bothEnds(cell.lines, text), qPrintable(cell.lines.join(QStringLiteral(" / "))));
        QVERIFY(cell.inside);
    }
}

// Rows put in another order, or many gone apart in one pass, the widest among them: the column is as wide as it is
// for the rows left alone.
void TestShellToolkit::wholeTextColumnFollowsLayoutPasses()
{
    // Gives back the view and not a width, so the first one can be watched through several passes.
    // The model belongs to the caller and has to live as long as the view.
    const auto widthFor = [](QAbstractItemModel *model) {
        auto view = std::make_unique<kalui::TableView>();
        view->setModel(model);
        view->setColumnWidth(1, 80);
        new kalui::WholeTextColumn(view.get(), 1);
        return view;
    };
    const QString tail = QStringLiteral("CVX-C2140-N20230109100000020LONG-TAIL-A1");
    PassModel model({QStringLiteral("S1"), kWidestSerial, QStringLiteral("S2"), tail, QStringLiteral("CVX-0001"),
                     kWidestSerial + QStringLiteral("A"), QStringLiteral("S3")});
    const auto view = widthFor(&model);
    // The yardstick: a fresh model with the same texts and a fresh view, which never saw a layout
    // pass. Width left over from a row that moved or went would show up as a difference. The
    // temporary view is gone before its model.
    const auto sameAsAlone = [&] {
        PassModel alone(model.texts());
        return view->columnWidth(1) == widthFor(&alone)->columnWidth(1);
    };
    const int widest = view->columnWidth(1);
    const int rows = model.rowCount();
    // Row 0 goes to 6, row 1 to 5, and so on. The set of texts is unchanged, so the width must be
    // too, though the widest text has moved from row 5 to row 1.
    model.pass([rows](int row) { return rows - 1 - row; }, rows);
    QCOMPARE(view->columnWidth(1), widest);
    QVERIFY(sameAsAlone());
    // Reversed, the two widest serials are rows 1 and 5; the first pass takes the widest and two others.
    model.pass([](int row) { return row == 1 || row == 3 || row == 6 ? -1 : row - (row > 1) - (row > 3); }, 4);
    // Rows 1, 3 and 6 went. Row 0 stays, row 2 becomes 1, row 4 becomes 4 - 1 - 1 = 2 and row 5
    // becomes 3, which gives four rows. The text with the extra A is gone, so the column is
    // narrower, but the plain widest serial remains in row 3.
    QVERIFY(view->columnWidth(1) < widest);
    QVERIFY(sameAsAlone());
    // Takes the remaining widest serial, now the last row, and leaves the other three where they
    // are.
    model.pass([](int row) { return row == 3 ? -1 : row; }, 3);
    QVERIFY(sameAsAlone());
    // Only the first row, S3, is left. It needs less than the designed width, so the column stands
    // at 80 again.
    model.pass([](int row) { return row >= 1 ? -1 : row; }, 1);
    QCOMPARE(view->columnWidth(1), 80);
    QVERIFY(sameAsAlone());
}

void TestShellToolkit::wholeTextColumnFollowsRowUpdates_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    // In dataChanged an empty role list means that any role may have changed, so a listener must
    // not take it for "nothing to do with the text".
    QTest::addColumn<QVector<int>>("roles");
    // The device tables announce a device's new row from a column left of the serial to the last, with no roles.
    QTest::newRow("whole row, no roles") << 1 << 1 << 0 << 2 << QVector<int>();
    // The range begins at the watched column itself, which checks its left bound.
    QTest::newRow("from the column to the row's end, no roles") << 1 << 1 << 1 << 2 << QVector<int>();
    // Here the watched column is the last of the range: both bounds of dataChanged are inclusive.
    QTest::newRow("from the left up to the column, display role") << 1 << 1 << 0 << 1 << QVector<int>{Qt::DisplayRole};
    QTest::newRow("the column alone, display and edit roles")
        << 1 << 1 << 1 << 1 << QVector<int>{Qt::DisplayRole, Qt::EditRole};
    // The only case with more than one row: rows 0 to 2 change under a single signal, so each row
    // of the range has to be measured.
    QTest::newRow("rows and columns around it, no roles") << 0 << 2 << 0 << 2 << QVector<int>();
}

// A change of rows announced over a range of columns that holds the column, with no roles or with the display role,
// widens the column for a wider text and narrows it again when the text is short once more.
void TestShellToolkit::wholeTextColumnFollowsRowUpdates()
{
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    QFETCH(QVector<int>, roles);
    // Unlike its namesake in the layout test this gives back a width, so the view can go at once.
    const auto widthFor = [](QAbstractItemModel *model) {
        auto view = std::make_unique<kalui::TableView>();
        view->setModel(model);
        view->setColumnWidth(1, 80);
        new kalui::WholeTextColumn(view.get(), 1);
        return view->columnWidth(1);
    };
    const QStringList shortTexts{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")};
    PassModel model(shortTexts);
    kalui::TableView view;
    view.setModel(&model);
    view.setColumnWidth(1, 80);
    new kalui::WholeTextColumn(&view, 1);
    // The texts are stored first and announced afterwards in one signal, because listeners read
    // them while the signal is being handled. The announced range comes from the data row, wider
    // than the changed column if the row says so.
    const auto update = [&](const std::function<QString(int)> &textOf) {
        for (int row = firstRow; row <= lastRow; ++row)
            model.setQuietly(row, textOf(row));
        emit model.dataChanged(model.index(firstRow, firstColumn), model.index(lastRow, lastColumn), roles);
    };

    // Adds row + 1 letters A, so row 0 gets one and row 2 three. When all three rows change, the
    // widest is the last of the range, and measuring only the first would leave the column too
    // narrow.
    update([](int row) { return kWidestSerial + QString(row + 1, QLatin1Char('A')); });
    PassModel alone(model.texts());
    QVERIFY(view.columnWidth(1) > 80);
    QCOMPARE(view.columnWidth(1), widthFor(&alone));
    // Puts the short texts back over the same range. They all fit into 80, so any width left from
    // the long ones would show.
    update([&](int row) { return shortTexts.at(row); });
    QCOMPARE(view.columnWidth(1), 80);
}

// A one-line cell the view's left edge cuts paints, pixel for pixel, as a cell as wide as its part in sight would:
// the text elided in that part with both its ends, not the whole text with its start out of sight.
void TestShellToolkit::oneLineCellCutByTheLeftEdge()
{
    const QString serial = QStringLiteral("CVX-C2140-N20230109100000020LONG-TAIL-A1");
    QStandardItemModel model(1, 3);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("x")));
    model.setItem(0, 1, new QStandardItem(serial));
    model.setItem(0, 2, new QStandardItem(QStringLiteral("y")));
    kalui::TableView cut;
    cut.setModel(&model);
    // By default a table scrolls by whole columns, and then the left edge could not cut a cell in
    // the middle.
    cut.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    cut.setColumnWidth(0, 200);
    new kalui::WholeTextColumn(&cut, 1);
    // The wide last column gives the scroll bar enough range to push half of column 1 out of
    // sight.
    cut.setColumnWidth(2, 600);
    cut.resize(500, 200);
    cut.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cut));
    const int width = cut.columnWidth(1);
    const int inSight = width / 2;
    // Column 1 starts at 200 before scrolling. If it were 300 wide, 150 would stay in sight, the
    // value would be 200 + 300 - 150 = 350, and the column would start at -150, so that it shows
    // from 0 to 150.
    cut.horizontalScrollBar()->setValue(cut.columnViewportPosition(1) + width - inSight);
    // Confirms that the scroll bar took the value in full and did not stop at its maximum.
    QCOMPARE(cut.columnViewportPosition(1), inSight - width);

    // The part in sight as a cell of its own, at the view's left edge.
    kalui::TableView alone;
    alone.setModel(&model);
    // With column 0 hidden, column 1 starts at the viewport's left edge, where the visible part of
    // the cut cell begins in the other view.
    alone.setColumnHidden(0, true);
    auto *delegate = qobject_cast<kalui::TableDelegate *>(alone.itemDelegate());
    QVERIFY(delegate);
    // The delegate is told directly to draw the column on one line. A WholeTextColumn would widen
    // the column to the whole text, and the narrow width set below is the point of this view.
    delegate->setOneLineColumn(1);
    alone.setColumnWidth(1, inSight);
    alone.resize(cut.size());
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    QCOMPARE(alone.columnViewportPosition(1), 0);
    // Both rows have to start at the same height, since one and the same rectangle is cut out of
    // both pictures.
    QCOMPARE(alone.rowViewportPosition(0), cut.rowViewportPosition(0));
    // Checks the model picture first: it must itself show an elided text with both ends, or the
    // comparison below would prove little.
    QVERIFY(PaintedText::bothEnds(PaintedText::cell(&alone, model.index(0, 1)).lines, serial));

    const QRect band(0, cut.rowViewportPosition(0), inSight, cut.rowHeight(0));
    const QImage shown = cut.viewport()->grab().toImage().copy(band);
    const QImage expected = alone.viewport()->grab().toImage().copy(band);
    QCOMPARE(shown.size(), band.size());
    // Collects the colours along the middle line of the cell. Two blank cells would also be equal,
    // so more than two colours are required as a sign that text was painted.
    QSet<QRgb> colours;
    for (int x = 0; x < shown.width(); ++x)
        colours.insert(shown.pixel(x, shown.height() / 2));
    QVERIFY2(colours.size() > 2, "no text painted in sight");
    // Compares every pixel of the band, so the place of the ellipsis, the margins and the
    // background all have to agree.
    QCOMPARE(shown, expected);
}

void TestShellToolkit::addressSorting()
{
    QStandardItemModel model;
    for (const char *address : {"10.0.0.10", "10.0.0.9", "9.255.0.1"})
        model.appendRow(new kalui::IpStandardItem(QString::fromLatin1(address)));
    model.sort(0);
    QCOMPARE(model.item(0)->text(), QStringLiteral("9.255.0.1"));
    QCOMPARE(model.item(1)->text(), QStringLiteral("10.0.0.9"));
    QCOMPARE(model.item(2)->text(), QStringLiteral("10.0.0.10"));
}

void TestShellToolkit::validatorKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("password") << 16 << "Abc12345!" << true;
    QTest::newRow("password with blank") << 16 << "Abc 12345" << false;
    // 17 characters, while the accepted password above has 9. All are digits, so only the length
    // can be the reason for refusal.
    QTest::newRow("password too long") << 16 << "12345678901234567" << false;
    QTest::newRow("user name") << 32 << "admin_01" << true;
    QTest::newRow("user name with quote") << 32 << "ad'min" << false;
    QTest::newRow("address") << 64 << "192.168.1.64" << true;
    // 256 is the first value that does not fit into an octet, so a pattern that merely allows
    // three digits would let it through.
    QTest::newRow("address part out of range") << 64 << "192.168.1.256" << false;
    QTest::newRow("address letters") << 64 << "10.a.0.1" << false;
}

void TestShellToolkit::validatorKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    kalui::RegExpValidator validator(kind);
    int position = 0;
    // A validator can also answer Intermediate for a text that may still become valid. That counts
    // as not acceptable here, so the refused rows do not tell Intermediate from Invalid.
    QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, acceptable);
}

void TestShellToolkit::addressHelpers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ip4");
    QTest::addColumn<bool>("mask");
    QTest::addColumn<bool>("ip6");
    QTest::newRow("address") << "192.168.1.64" << true << false << false;
    // A mask is also a well-formed IPv4 address, so both columns are true.
    QTest::newRow("mask") << "255.255.255.0" << true << true << false;
    // An address by form, but its one bits are not in one run: eight ones, eight zeros, eight
    // ones, eight zeros.
    QTest::newRow("broken mask") << "255.0.255.0" << true << false << false;
    QTest::newRow("ipv6") << "fe80::1" << false << false << true;
    QTest::newRow("text") << "camera" << false << false << false;
}

void TestShellToolkit::addressHelpers()
{
    QFETCH(QString, text);
    QFETCH(bool, ip4);
    QFETCH(bool, mask);
    QFETCH(bool, ip6);
    QCOMPARE(kalui::ParseIp4(text), ip4);
    QCOMPARE(kalui::IsNetMask(text), mask);
    QCOMPARE(kalui::ParseIpv6(text), ip6);
}

void TestShellToolkit::ipRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("one address") << "10.1.2.3"
                                 << "10.1.2.3" << true << 1 << "10.1.2.3"
                                 << "10.1.2.3";
    // 250 to 255 with both ends included makes 6. Within one third octet, .255 is kept as the end
    // of the range.
    QTest::newRow("within one third octet") << "10.1.2.250"
                                            << "10.1.2.255" << true << 6 << "10.1.2.250"
                                            << "10.1.2.255";
    QTest::newRow("across third octets skips .0 and .255") << "10.1.2.254"
                                                           << "10.1.3.1" << true << 2 << "10.1.2.254"
                                                           << "10.1.3.1";
    // A reversed range is refused, not swapped, and leaves the list empty.
    QTest::newRow("end below start") << "10.1.2.9"
                                     << "10.1.2.3" << false << 0 << ""
                                     << "";
    // A range may cross third octets, as above, but is refused once the second octet differs.
    QTest::newRow("different second octet") << "10.1.2.3"
                                            << "10.2.2.3" << false << 0 << ""
                                            << "";
    QTest::newRow("not an address") << "10.1.2"
                                    << "10.1.2.3" << false << 0 << ""
                                    << "";
}

void TestShellToolkit::ipRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QVector<QString> addresses;
    QCOMPARE(IPGenerator::getIPv4Address(start, end, addresses), ok);
    // Checked for refused ranges too, where the list has to stay empty.
    QCOMPARE(addresses.size(), count);
    // first() and last() must not be called on an empty vector, which is what the refused rows
    // produce.
    if (count) {
        QCOMPARE(addresses.first(), first);
        QCOMPARE(addresses.last(), last);
    }
}

void TestShellToolkit::secondInstanceRefused()
{
    TestProgramFolder home;
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    {
        // Another process of the same program folder holds the lock.
        QLockFile other(hull->lockFilePath());
        // A timeout of 0 means one try without waiting. The lock has to be held here, or the
        // refusal checked next would prove nothing.
        QVERIFY(other.tryLock(0));
        QVERIFY(!hull->startApp());
    }
    // The inner scope has ended, and the QLockFile's destructor has released the lock, so the same
    // hull can now start. An earlier refusal does not block it.
    QVERIFY(hull->startApp());
    hull->distory();
}

void TestShellToolkit::standardDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    // The folder chooser's accept and cancel buttons, its "look in" and file-type labels, its list's first header.
    QTest::addColumn<QStringList>("texts");
    // The ampersand marks the shortcut key and is part of what text() gives back, so it belongs in
    // the expected text.
    QTest::newRow("English") << 0 << QStringList{"&Choose", "Cancel", "Look in:", "Files of type:", "Name"};
    QTest::newRow("Chinese") << 1 << QStringList{"选择(&C)", "取消", "查找范围：", "文件类型：", "名称"};
}

// The shell installs the translations of the language it reads from the program folder's setup file, found in the
// folder's translations (here the build's own): in Chinese, Qt's own dialogs read Chinese too.
void TestShellToolkit::standardDialogsSpeakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    TestProgramFolder home;
    // The build's translations are linked into the temporary program folder. CORVEX_BIN_DIR must
    // be set in the environment of the test run.
    QVERIFY(QFile::link(qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations"),
                        home.filePath(QStringLiteral("translations"))));
    // Written before initialize(), which reads the language from this file by its name.
    QVERIFY(
        home.writeFile(QStringLiteral("setup.xml"),
                       "<Setup><Translator><Value>" + QByteArray::number(language) + "</Value></Translator></Setup>"));
    int argc = 1;
    static char name[] = "tst_shell_toolkit";
    char *argv[] = {name, nullptr};
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    QVERIFY(hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("CorvexTool"), false));
    // A failed QCOMPARE or QVERIFY returns from the function at once. The guard still ends the
    // hull then, so the next language row does not start on top of this one.
    const auto end = qScopeGuard([hull] { hull->distory(); });
    QCOMPARE(hull->language(), language);

    // Made only after initialize(), because the dialog picks up its translated texts as it is
    // built.
    QFileDialog chooser(nullptr, QString(), home.path());
    // A native dialog has none of the child widgets looked up below, and its texts would come from
    // the platform and not from Qt's translations.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // In directory mode Qt labels the accept button "Choose" and not "Open". It is still the
    // button box's Open button, which is how it is found below.
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // The names looked up from here on are the object names Qt gives the parts of its own file
    // dialog.
    const auto *buttons = chooser.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), texts.at(0));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), texts.at(1));
    QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(), texts.at(2));
    QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("fileTypeLabel"))->text(), texts.at(3));
    const auto *list = chooser.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(list);
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), texts.at(4));
}

void TestShellToolkit::mainWindowParts()
{
    kalui::ToolMainWindow window;
    kalui::WindowTitle *title = window.winTitle();
    QSignalSpy about(title, &kalui::WindowTitle::signalSystemMenu);
    QSignalSpy close(title, &kalui::WindowTitle::signalCloseApp);
    title->windowTitleButton(kalui::WindowTitle::AboutButton)->click();
    title->windowTitleButton(kalui::WindowTitle::CloseButton)->click();
    QCOMPARE(about.count(), 1);
    QCOMPARE(close.count(), 1);
    // Ids with no button give null, so a caller must check the pointer for an id it did not take
    // from the enumeration.
    QVERIFY(!title->windowTitleButton(0));
    QVERIFY(!title->windowTitleButton(5));
    auto *first = new QPushButton;
    auto *second = new QPushButton;
    title->addCustomButton(first);
    title->addCustomButton(second);
    // The buttons come back in the order they were added. The extra parentheses keep the macro
    // from splitting the braced list at its comma.
    QCOMPARE(title->customButtons(), (QList<QWidget *>{first, second}));
    QVERIFY(window.getSetupUiWidget());
}

void TestShellToolkit::labelKeepsStrText()
{
    kalui::Label label;
    // Set by name through the property system. setProperty() on an undeclared name would only make
    // a dynamic property, which reads back just as well, so the strText() call at the end is what
    // ties it to the label's own value.
    label.setProperty("strText", QStringLiteral("Total number:12"));
    QCOMPARE(label.property("strText").toString(), QStringLiteral("Total number:12"));
    label.setText(QStringLiteral("plain"));
    label.resize(300, 20);
    // Neither another displayed text nor a new size has replaced the stored one: the label keeps
    // strText apart from text().
    QCOMPARE(label.strText(), QStringLiteral("Total number:12"));
}

void TestShellToolkit::pushButtonReportsFocusOut()
{
    QWidget window;
    auto *button = new kalui::PushButton(QStringLiteral("OK"), &window);
    auto *other = new QPushButton(QStringLiteral("Other"), &window);
    window.show();
    // Keyboard focus goes only to widgets of the active window, so without this the focus checks
    // below would wait in vain.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy focusOut(button, &kalui::PushButton::SignalFocusOut);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    // Gaining the focus must not be reported. The spy was made before setFocus(), so it would have
    // caught it.
    QCOMPARE(focusOut.count(), 0);
    other->setFocus();
    QTRY_COMPARE(focusOut.count(), 1);
}

void TestShellToolkit::treeModelServesItems()
{
    kalui::TreeViewModel model;
    QVERIFY(model.insertColumns(0, 3));
    QList<kalui::TreeViewItem *> items;
    for (int i = 0; i < 3; ++i) {
        auto *item = new kalui::TreeViewItem;
        // Giving column 0 a check state is what makes that cell checkable. Column 1 only gets a
        // text, and the flags checked below differ accordingly.
        item->SetCheckBoxState(0, Qt::Unchecked);
        item->SetText(1, QStringLiteral("device %1").arg(i));
        items << item;
    }
    QVERIFY(model.insertRows(0, items, QModelIndex()));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("device 2"));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
    // The model gives back the very item that was inserted, not a copy, so the pointers in the
    // list can be used for writing further down.
    QCOMPARE(model.GetItem(model.index(1, 2)), items.at(1));
    QVERIFY(!model.GetItem(QModelIndex()));

    // Writes through an item are reported by the model.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The item is changed directly, without going through the model, and still one dataChanged has
    // to follow, or views would go on showing the old value.
    items.at(1)->SetData(2, Qt::UserRole + 3001, 42);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(1, 2).data(Qt::UserRole + 3001).toInt(), 42);
    // Enabling works per column: only the cell in column 1 of this row loses the flag.
    items.at(1)->SetEnabled(1, false);
    QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEnabled));
    // The opposite direction: a write through the model, as a view's check box makes it, has to
    // arrive in the item.
    QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(items.at(0)->checkState(0), Qt::Checked);

    QVERIFY(model.removeRow(0));
    QCOMPARE(model.rowCount(), 2);
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestShellToolkit::pagedTable()
{
    QStandardItemModel model;
    // Padded to three digits so that sorting by text gives the same order as sorting by number,
    // from 000 to 249.
    for (int i = 0; i < 250; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))));
    QSortFilterProxyModel sorter;
    sorter.setSourceModel(&model);
    kalui::CMultiPageTableView paged;
    paged.SetModel(&sorter);
    QCOMPARE(paged.pageSize(), 100);
    // 250 rows at 100 per page make two full pages and one of 50.
    QCOMPARE(paged.pageCount(), 3);
    QCOMPARE(paged.GetTableView()->model()->rowCount(), 100);
    // Pages count from 0, so this is the last one and shows rows 200 to 249.
    paged.SetCurrentPage(2);
    QCOMPARE(paged.GetTableView()->model()->rowCount(), 50);
    const QModelIndex first = paged.GetTableView()->model()->index(0, 0);
    // The view's own model knows only the page, where this is row 0. mapToModel() adds the rows of
    // the pages before it and arrives at the text 200.
    QCOMPARE(paged.mapToModel(first).data().toString(), QStringLiteral("200"));

    // Sorting orders every row, not only the page shown.
    paged.SetCurrentPage(0);
    paged.SetSortingEnabled(true, 0);
    paged.GetTableView()->sortByColumn(0, Qt::DescendingOrder);
    // Row 249 was on the last page. Seeing it first on page 0 shows that the order was made over
    // all rows before they were cut into pages.
    QCOMPARE(paged.GetTableView()->model()->index(0, 0).data().toString(), QStringLiteral("249"));

    // Goes around the paged view and takes 200 rows from the source, so that 50 remain. After
    // UpdatePage() they fill a single page.
    model.removeRows(0, 200);
    paged.UpdatePage();
    QCOMPARE(paged.pageCount(), 1);
    QCOMPARE(paged.GetTableView()->model()->rowCount(), 50);
}

void TestShellToolkit::qrCode()
{
    kalui::QtQrEncode encoder;
    // Without a text there is nothing to encode, and the result is a null image, not a blank one.
    QVERIFY(encoder.QRCode(108).isNull());
    encoder.setString(QStringLiteral("key request 0123456789"));
    const QImage image = encoder.QRCode(108);
    QCOMPARE(image.size(), QSize(108, 108));
    // Down the diagonal: the quiet zone, then the finder pattern's dark ring and light ring of one module each.
    auto dark = [&image](int at) { return QColor(image.pixel(at, at)) == QColor(Qt::black); };
    int edge = 0;
    while (edge < image.width() && !dark(edge))
        ++edge;
    // Counts the dark pixels of the outer ring along the diagonal. As the ring is one module
    // thick, this is the module size in pixels, which the checks below use as their unit.
    int module = 0;
    while (dark(edge + module))
        ++module;
    QVERIFY(module >= 2);
    QVERIFY2(edge >= 4 * module, "quiet zone narrower than four modules");
    // With modules of 3 pixels, the pixels 0 to 2 after the edge are dark, 3 to 5 must be light,
    // and pixel 6 begins the dark core. A scaled, blurred code would break this pattern.
    for (int at = edge + module; at < edge + 2 * module; ++at)
        QVERIFY(!dark(at));
    QVERIFY(dark(edge + 2 * module)); // modules of whole pixels: the core starts on the next module
}

void TestShellToolkit::skinResources()
{
    // Every image and style sheet the program and its plug-in address by resource path.
    static const char *const paths[] = {
        ":/CommonSkin/Loading/Images/Public/Control/Loading/Obj-1.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/green.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/grey.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/red.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/yellow.png",
        ":/CommonSkin/QUARNTool/Images/QUARNTool/SystemInfo/logo_large.png",
        ":/CommonSkin/Title/Images/Public/Control/Title/close.png",
        ":/CommonSkin/Title/Images/Public/Control/Title/close_click.png",
        ":/CommonSkin/Title/Images/Public/Control/Title/systeminfo_click.png",
        ":/CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/channelStatus.png",
        ":/CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/hddStatus.png",
        ":/CorvexFunc/DeviceCheck/Image/Corvex/DeviceCheck/resource.png",
        ":/CorvexFunc/Image/Corvex/disable dis.png",
        ":/CorvexFunc/Image/Corvex/ic_active_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_active_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_add.png",
        ":/CorvexFunc/Image/Corvex/ic_add_IPC.png",
        ":/CorvexFunc/Image/Corvex/ic_add_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_bin.svg",
        ":/CorvexFunc/Image/Corvex/ic_cert.svg",
        ":/CorvexFunc/Image/Corvex/ic_common.svg",
        ":/CorvexFunc/Image/Corvex/ic_delete_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_edit_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_edit_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_empty_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_expand_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_expand_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_labelClose.png",
        ":/CorvexFunc/Image/Corvex/ic_net nor.png",
        ":/CorvexFunc/Image/Corvex/ic_net.svg",
        ":/CorvexFunc/Image/Corvex/ic_next_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_next_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_play nor.png",
        ":/CorvexFunc/Image/Corvex/ic_quickSettings_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_quickSettings_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_refresh_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_refresh_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_remind_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_remoteUp nor.png",
        ":/CorvexFunc/Image/Corvex/ic_reset_Password_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_reset_Password_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_restart nor.svg",
        ":/CorvexFunc/Image/Corvex/ic_restore.svg",
        ":/CorvexFunc/Image/Corvex/ic_setting nor.png",
        ":/CorvexFunc/Image/Corvex/ic_setting_dis.png",
        ":/CorvexFunc/Image/Corvex/ic_setting_nor.png",
        ":/CorvexFunc/Image/Corvex/ic_time.svg",
        ":/CorvexFunc/Image/Corvex/ic_wiper_nor.svg",
        ":/CorvexFunc/Image/Corvex/visible nor.png",
        ":/CorvexFunc/Preview/Image/Corvex/Preview/video_defult.png",
        ":/CorvexFunc/Public/Image/Gif/waiting_gif.gif",
        ":/CorvexFunc/Public/Image/Public/1_24.png",
        ":/CorvexFunc/Public/Image/Public/1_click.png",
        ":/CorvexFunc/Public/Image/Public/2_24.png",
        ":/CorvexFunc/Public/Image/Public/2_click.png",
        ":/CorvexFunc/Public/Image/Public/2_nor.png",
        ":/CorvexFunc/Public/Image/Public/3_click.png",
        ":/CorvexFunc/Public/Image/Public/3_nor.png",
        ":/CorvexFunc/Public/Image/Public/4_click.png",
        ":/CorvexFunc/Public/Image/Public/4_nor.png",
        ":/CorvexFunc/Public/Image/Public/confirm.png",
        ":/CorvexFunc/Public/Image/Public/error.png",
        ":/CorvexFunc/Public/Image/Public/hint.png",
        ":/CorvexFunc/Public/Image/Public/ic_abnormal.png",
        ":/CorvexFunc/Public/Image/Public/ic_correct.png",
        ":/CorvexFunc/Public/Image/Public/ic_remind_nor.png",
        ":/CorvexFunc/Public/Image/Public/ic_tips_16x16.png",
        ":/CorvexFunc/Public/Image/Public/ic_unnormal_16x16_nor.png",
        ":/CorvexFunc/Public/Image/Public/operation_sucessed.png",
        ":/CorvexFunc/Public/Image/Public/success.png",
        ":/CorvexFunc/Public/Image/Public/warn.png",
        ":/CorvexFunc/Upgrade/Image/Upagrade/cancel.png",
        ":/CorvexTool/Image/Corvex/common_details nor.png",
        ":/CorvexTool/Image/Corvex/common_filter nor.png",
        ":/CorvexTool/Image/Corvex/common_filter sli.png",
        ":/CorvexTool/Image/Logo/logo96.png",
        ":/CorvexTool/Images/CorvexTool/Fold/fold_hov.png",
        ":/CorvexTool/Images/CorvexTool/Fold/fold_nor.png",
        ":/CorvexTool/Images/CorvexTool/Fold/unfold_hov.png",
        ":/CorvexTool/Images/CorvexTool/Fold/unfold_nor.png",
        ":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss",
        ":/PluginSkin/Qss/CorvexPlugin/CorvexPlugin.qss",
        ":/PluginSkin/Qss/CorvexPlugin/CorvexTool.qss",
        ":/PluginSkin/Qss/CorvexPlugin/QUARNFunction.qss",
    };
    // The path is also the failure message, so a missing resource is named at once. The loop stops
    // at the first one.
    for (const char *path : paths)
        QVERIFY2(QFile::exists(QString::fromUtf8(path)), path);
    // Images load as images, style sheets are not empty.
    QVERIFY(!QPixmap(QStringLiteral(":/CorvexTool/Image/Logo/logo96.png")).isNull());
    // config.svg is not in the table above, so this is its only check. It is drawn at 24 by 24
    // because a null result also reveals that SVG files cannot be rendered, which the mere
    // existence of the file would not show.
    QVERIFY(!QIcon(QStringLiteral(":/CorvexFunc/Image/Corvex/config.svg")).pixmap(24, 24).isNull());
    QFile sheet(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexTool.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // Looks for one known widget name in the sheet, so a file that opens but is empty or has other
    // content fails.
    QVERIFY(sheet.readAll().contains("m_fixUpdateBtn_active"));
}

// Supplies main() with a QApplication and runs the class. The .moc file included after it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestShellToolkit)
#include "tst_shell_toolkit.moc"
