// At 1280 by 800, in English and in Chinese, the window cuts no text: the device table's headers, and every label,
// header and the confirm button of the inspection panel on each of its pages; at 1280 by 800 and 1920 by 1080 the
// panel's confirm button paints its whole text after a report export; every serial and MAC of the device
// table and the discovery page reads whole on one line. At 1280 by 800 and 1920 by 1080 the error list's row of a
// request refused for too many answers reads what happened and what to do in the lines it shows.
#include "HeaderDrag.h"
#include "PageFixture.h"
#include "PaintedText.h"
#include "ProgramLanguage.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/BaseWidget/BaseWidget.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"

#include "kalui/HeaderView.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"
#include "kalui/Skin.h"
#include "kalui/TableView.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace CorvexPlugin;

namespace {

bool shown(const QWidget *widget, const QWidget *root)
{
    return widget->isVisibleTo(root) && widget->width() > 0;
}

// The texts a widget tree cuts, as "object name: text".
QStringList cutTexts(const QWidget *root)
{
    QStringList cut;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!shown(label, root) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QRect room = label->contentsRect();
        const bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height() + 1
                                            : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
        if (!fits)
            cut << label->objectName() + QStringLiteral(": ") + label->text();
    }
    for (const kalui::HeaderView *header : root->findChildren<kalui::HeaderView *>()) {
        if (!shown(header, root))
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            if (!header->isSectionHidden(section) && !text.isEmpty()
                && header->sectionSize(section) < header->sectionSizeHint(section))
                cut << header->parentWidget()->objectName() + QStringLiteral(" header: ") + text;
        }
    }
    return cut;
}

// Serials that differ only where a cut would fall: at the end, by an invisible character, by a backslash written out,
// in the middle; the longest a device can send in printable characters.
const QByteArray kSerials[] = {
    "CVX-C2140-N20230109100000020LONG-TAIL-A1",
    "CVX-C2140-N20230109100000020LONG-TAIL-A2",
    "CVX-C2140-N20230109100000020LONG-TAIL-A\xe2\x80\x8b"
    "1",
    "CVX-C2140-N20230109100000020LONG-TAIL/A1",
    "CVX-LOOK\\u200B-0001",
    "CVX-LOOK\xe2\x80\x8b-0001",
    "CVX-2CD2143G2-IS-20211012AAWRG1234567",
    "CVX-2CD2ZZZZZZZZZZZZZZZZZZZZZZZ234567",
    "CVX-WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

QUARN_DEVICE_INFO_V40 announced(const QByteArray &serial, int number)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::memcpy(record.serialNumber, serial.constData(), qMin(size_t(serial.size()), sizeof(record.serialNumber)));
    const QByteArray mac = QByteArray("02:ab:cd:00:00:") + QByteArray::number(10 + number)
        + (number % 2 ? "\xe2\x80\x8b" : "");
    std::memcpy(record.macAddress, mac.constData(), size_t(mac.size()));
    std::strcpy(record.ipv4Address, "127.0.95.9");
    return record;
}

// The lines each cell of a column paints (sorted), and the cells whose text runs past their edge.
QStringList paintedColumn(QAbstractItemView *view, int column, QStringList *runOver)
{
    QStringList shown;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const PaintedText::Cell cell = PaintedText::cell(view, view->model()->index(row, column));
        shown << cell.lines.join(QStringLiteral(" / "));
        if (!cell.inside)
            *runOver << shown.last();
    }
    shown.sort();
    return shown;
}

// The cells of a column in sight as the view stands, unscrolled, that do not read their whole text or its two ends
// inside the part of the cell in sight (a text the view's edge cuts reads as a whole one); counts the cells seen.
QStringList cutInSight(QAbstractItemView *view, int column, int *seen)
{
    QStringList cut;
    const QRect sight = view->viewport()->rect();
    const QVector<PaintedText::Run> runs = PaintedText::of(view->viewport());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, column);
        const QRect cell = view->visualRect(index);
        const QRectF area = cell & sight;
        if (area.isEmpty() || cell.top() < sight.top() || cell.bottom() > sight.bottom())
            continue;
        ++*seen;
        const QString text = index.data().toString();
        const QStringList lines = PaintedText::linesIn(runs, area);
        if (!(lines == QStringList{text} || PaintedText::bothEnds(lines, text))
            || !area.contains(PaintedText::boundsIn(runs, area)))
            cut << lines.join(QStringLiteral(" / "));
    }
    return cut;
}

// The room a push button's look leaves its label, to which the label is clipped.
QRect labelRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// How wide the ink of a painted button's text is: from the first to the last column holding a pixel other than its
// background (the colour at the middle of its top edge), over its height less its rounded corners.
int inkWidth(const QImage &button)
{
    const QRgb background = button.pixel(button.width() / 2, 1);
    int first = -1;
    int last = -1;
    for (int x = 0; x < button.width(); ++x) {
        for (int y = 3; y < button.height() - 3; ++y) {
            if (button.pixel(x, y) != background) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// Whether a button paints its whole text on one line inside the room its look leaves its label (the label is clipped
// to it), and in its pixels the ink spans the text's own width rather than the clip's; if not, why.
bool paintsWholeText(QPushButton *button, QString *why)
{
    const QString text = button->text();
    const QVector<PaintedText::Run> runs = PaintedText::of(button);
    const QStringList lines = PaintedText::linesIn(runs, button->rect());
    const QRectF bounds = PaintedText::boundsIn(runs, button->rect());
    const QRectF room = labelRoom(button);
    const int ink = inkWidth(button->grab().toImage());
    const int whole = button->fontMetrics().boundingRect(text).width();
    if (lines != QStringList{text})
        *why = QStringLiteral("painted \"%1\"").arg(lines.join(QStringLiteral("\" \"")));
    else if (!room.contains(bounds))
        *why = QStringLiteral("text over %1 px, room %2 px").arg(bounds.width()).arg(room.width());
    else if (ink < whole - 2)
        *why = QStringLiteral("ink %1 px of %2").arg(ink).arg(whole);
    else
        return true;
    *why += QStringLiteral(", button %1 px").arg(button->width());
    return false;
}

} // namespace

class TestMainwindowTextfit : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    std::unique_ptr<ProgramLanguage> m_language;

    void loadLanguage(const QString &suffix)
    {
        m_language = std::make_unique<ProgramLanguage>(suffix);
        QVERIFY(m_language->loaded());
    }

    // The window at its size, shown, its page loaded.
    static bool open(MainWindow &window, QSize size = QSize(1280, 800))
    {
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.corvexWidget()->onInitModel();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PageFixture::prepareHome(m_home));
        PageFixture::answerDialogs(0);
    }
    void cleanup()
    {
        m_language.reset();
        qApp->setStyleSheet(QString());
        DatabaseHandler::instance()->deleteAllDevices();
        DatabaseHandler::instance()->closeDatabase();
    }

    void nothingCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "en";
        QTest::newRow("chinese") << "zh_CN";
    }
    void nothingCut()
    {
        QFETCH(QString, language);
        loadLanguage(language);
        MainWindow window;
        QVERIFY(open(window));
        CorvexWidget *page = window.corvexWidget();
        DeviceInfo device = PageFixture::device(QStringLiteral("127.0.95.1"), 8000);
        device.offlineAdd = true;
        page->importDevice({device});
        QTRY_COMPARE(page->deviceModel()->rowCount(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(cutTexts(page->tableView()), QStringList());

        PageFixture::tickAll(page->deviceModel());
        window.onOperateBtnClickedShowDlg(DeviceCheck);
        auto *inspection = window.findChild<DeviceCheckWidget *>();
        QVERIFY(inspection && inspection->isVisible());
        for (const char *tab : {"stateCheckBtn", "networkCheckBtn", "portCheckBtn", "reoprtBtn"}) {
            auto *button = inspection->findChild<QPushButton *>(QLatin1String(tab));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY2(cutTexts(inspection).isEmpty(),
                     qPrintable(tab + QStringLiteral(": ") + cutTexts(inspection).join(QStringLiteral("; "))));
            QPushButton *confirm = inspection->confirmButton();
            // The button's text follows the page; its layout settles on a later turn of the event loop.
            QTRY_VERIFY2(confirm->width() >= confirm->sizeHint().width(), qPrintable(confirm->text()));
        }
    }

    void serialsReadWhole_data() { nothingCut_data(); }
    // In the window as it opens, with the program's look, serials that differ only where a cut would fall read
    // whole on one line in the device table and on the discovery page, each cell its own text, and so do MACs.
    void serialsReadWhole()
    {
        QFETCH(QString, language);
        loadLanguage(language);
        QVERIFY(kalui::LoadSkin());
        MainWindow window;
        QVERIFY(open(window));
        CorvexWidget *page = window.corvexWidget();
        QVector<DeviceInfo> devices;
        QStringList expected;
        for (const QByteArray &serial : kSerials) {
            devices << PageFixture::device(QStringLiteral("127.0.95.%1").arg(devices.size() + 1), 8000);
            devices.last().offlineAdd = true;
            devices.last().serialNo = quarnShown(serial);
            expected << devices.last().serialNo;
            QVERIFY(QMetaObject::invokeMethod(window.quarnFuncWidget(), "onDeviceLogin",
                                              Q_ARG(QUARN_DEVICE_INFO_V40, announced(serial, devices.size()))));
        }
        page->importDevice(devices);
        QTRY_COMPARE(page->deviceModel()->rowCount(), devices.size());
        QuarnFuncWidget *discovery = window.quarnFuncWidget();
        QTRY_COMPARE(discovery->model()->rowCount(), devices.size());
        QCoreApplication::processEvents();

        // As the window opens, the part of each cell in sight reads its serial or MAC whole or both its ends.
        QAbstractItemView *inSight[] = {page->tableView()->GetTableView(), discovery->view(), discovery->view()};
        const int columns[] = {DeviceListModel::SerialColumn, QuarnFuncModel::SerialColumn, QuarnFuncModel::MacColumn};
        for (int view = 0; view < 3; ++view) {
            int seen = 0;
            QCOMPARE(cutInSight(inSight[view], columns[view], &seen), QStringList());
            // The serial columns start in sight, cut by the view's edge; the MAC column lies further right.
            QVERIFY(seen > 0 || columns[view] == QuarnFuncModel::MacColumn);
        }

        expected.sort();
        QStringList runOver;
        QTableView *table = page->tableView()->GetTableView();
        QCOMPARE(paintedColumn(table, DeviceListModel::SerialColumn, &runOver), expected);
        QCOMPARE(paintedColumn(discovery->view(), QuarnFuncModel::SerialColumn, &runOver), expected);
        QStringList macs;
        for (int row = 0; row < discovery->model()->rowCount(); ++row)
            macs << discovery->model()->text(row, QuarnFuncModel::MacColumn);
        macs.sort();
        QCOMPARE(paintedColumn(discovery->view(), QuarnFuncModel::MacColumn, &runOver), macs);
        QCOMPARE(runOver, QStringList());
        // And the other texts still fit: no header is cut for the wider column.
        QCOMPARE(cutTexts(page->tableView()), QStringList());

        // Narrowed by hand, the column shows each serial whole or its two ends, on one line.
        HeaderDrag::sectionEdge(table->horizontalHeader(), DeviceListModel::SerialColumn, 150);
        QCOMPARE(table->columnWidth(DeviceListModel::SerialColumn), 150);
        int cut = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, DeviceListModel::SerialColumn);
            const QString serial = index.data().toString();
            const PaintedText::Cell cell = PaintedText::cell(table, index);
            cut += cell.lines != QStringList{serial};
            QVERIFY2((cell.lines == QStringList{serial} || PaintedText::bothEnds(cell.lines, serial)) && cell.inside,
                     qPrintable(cell.lines.join(QStringLiteral(" / "))));
        }
        QVERIFY(cut >= 4);
    }

    void reportButtonWholeAfterExport_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("english " + name) << "en" << size;
            QTest::newRow("chinese " + name) << "zh_CN" << size;
        }
    }
    // A report exported from the inspection panel, with the program's look: the result line takes room in the bottom
    // bar, and the confirm button still paints its whole text, inside the button, clear of its edges. With
    // CORVEX_SCREENSHOT_DIR set the bottom bar is also saved there.
    void reportButtonWholeAfterExport()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        loadLanguage(language);
        QVERIFY(kalui::LoadSkin());
        MainWindow window;
        QVERIFY(open(window, size));
        CorvexWidget *page = window.corvexWidget();
        DeviceInfo device = PageFixture::device(QStringLiteral("127.0.95.1"), 8000);
        device.offlineAdd = true;
        page->importDevice({device});
        QTRY_COMPARE(page->deviceModel()->rowCount(), 1);
        PageFixture::tickAll(page->deviceModel());
        window.onOperateBtnClickedShowDlg(DeviceCheck);
        auto *inspection = window.findChild<DeviceCheckWidget *>();
        QVERIFY(inspection && inspection->isVisible());
        QTest::mouseClick(inspection->findChild<QPushButton *>(QStringLiteral("reoprtBtn")), Qt::LeftButton);
        QTemporaryDir folder;
        auto *folders = inspection->findChild<kalui::PathComboBox *>(QStringLiteral("reportPathComboBox"));
        QVERIFY(folder.isValid() && folders);
        folders->addItem(folder.path());
        folders->setCurrentIndex(folders->count() - 1);

        QPushButton *confirm = inspection->confirmButton();
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("report.csv"))));
        const auto *result = inspection->findChild<QLabel *>(QStringLiteral("textLabel"));
        QCOMPARE(result->text(),
                 QCoreApplication::translate("CorvexPlugin::DeviceCheckWidget", "Export Report Complete"));
        QVERIFY(result->isVisible());
        const QString text = QCoreApplication::translate("CorvexPlugin::DeviceCheckWidget", "Export Report");
        QCOMPARE(confirm->text(), text);
        // As painted, once the layout has settled on a later turn of the event loop.
        QString why;
        QTRY_VERIFY2(paintsWholeText(confirm, &why), qPrintable(why));
        QVERIFY2(confirm->width() >= confirm->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(confirm->width()).arg(confirm->sizeHint().width())));
        // Never narrower than the frame's buttons are.
        QVERIFY2(confirm->width() >= 96, qPrintable(QString::number(confirm->width())));
        QTRY_VERIFY2(cutTexts(inspection).isEmpty(), qPrintable(cutTexts(inspection).join(QStringLiteral("; "))));
        const QString dir = qEnvironmentVariable("CORVEX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(confirm->parentWidget()->grab().save(
                QDir(dir).filePath(QStringLiteral("report-button-%1-%2.png").arg(language).arg(size.width()))));

        // A look with a larger font after the text was set: the button widens with it.
        const int whole = confirm->fontMetrics().horizontalAdvance(text);
        const int pixels = QFontInfo(confirm->font()).pixelSize();
        confirm->setStyleSheet(confirm->styleSheet()
                               + QStringLiteral("QPushButton#confirmButton{font-size:%1px;}").arg(pixels * 3 / 2));
        QVERIFY(confirm->fontMetrics().horizontalAdvance(text) > whole);
        QTRY_VERIFY2(paintsWholeText(confirm, &why), qPrintable(why));
        QVERIFY(labelRoom(confirm).width() >= confirm->fontMetrics().horizontalAdvance(text));
    }

    void crowdedRowSaysWhatToDo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // What happened and what to do, each as the language writes it.
        QTest::addColumn<QString>("happened");
        QTest::addColumn<QString>("toDo");
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("english " + name) << "en" << size << "Too many devices answered"
                                             << "then press Refresh and try again.";
            QTest::newRow("chinese " + name) << "zh_CN" << size << "网络中应答的设备过多"
                                             << "然后点击“刷新”并重试。";
        }
    }
    // A request refused because more devices answered than the library holds comes to the error list, raised: the
    // lines its row paints in the details column, as the window shows them with the program's look, begin with its
    // text, say what happened and what to do. With CORVEX_SCREENSHOT_DIR set the list is also saved there.
    void crowdedRowSaysWhatToDo()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, happened);
        QFETCH(QString, toDo);
        loadLanguage(language);
        QVERIFY(kalui::LoadSkin());
        MainWindow window;
        QVERIFY(open(window, size));
        ErrorMessageWidget *errors = window.errorWidget();
        errors->onQuarnError(QStringLiteral("127.0.95.7"), 8000, 0, 0, 2016);
        errors->onSpread();
        QTRY_COMPARE(errors->pos(), QPoint(0, size.height() - MainWindow::kErrorPanelHeight));
        auto *view = errors->findChild<ErrorView *>(QStringLiteral("errorView"));
        QVERIFY(view);
        const QModelIndex details = view->model()->index(0, ErrorModel::DetailsColumn);
        const QString text = details.data().toString();
        const PaintedText::Cell cell = PaintedText::cell(view, details);
        const QString shown = cell.lines.join(QString());
        const QString dir = qEnvironmentVariable("CORVEX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(errors->grab().save(
                QDir(dir).filePath(QStringLiteral("crowded-%1-%2.png").arg(language).arg(size.width()))));
        QVERIFY2(cell.inside, qPrintable(cell.lines.join(QStringLiteral(" / "))));
        QVERIFY2(shown.contains(happened) && shown.contains(toDo), qPrintable(cell.lines.join(QStringLiteral(" / "))));
        // The lines are the text's own beginning, however they break (the last may end in an ellipsis).
        QString start = shown;
        start.remove(QChar(0x2026));
        start.remove(QLatin1Char(' '));
        QVERIFY2(QString(text).remove(QLatin1Char(' ')).startsWith(start), qPrintable(shown));
    }
};

QTEST_MAIN(TestMainwindowTextfit)
#include "tst_mainwindow_textfit.moc"
