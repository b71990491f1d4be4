// A device document the window's task refuses says why where the user looks: the error list's row, in English and
// in Chinese, holds the code's text, then the request and the reason, in its Details cell, its tooltip and what the
// list paints. With CORVEX_SCREENSHOT_DIR set the list is also saved there.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "PaintedText.h"
#include "ProgramLanguage.h"

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"
#include "ui/MainWidget/MainWindow.h"

#include <QDir>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kPassword = "Refuse-Pass1";
const char *const kWdr = "/ORDAL/Image/channels/1/WDR";

QString controller()
{
    return LoopbackSubnet::address(1);
}

} // namespace

class TestMainwindowRefusals : public QObject, public FleetFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FleetOptions options;
        options.kinds = {"accessController"};
        QVERIFY2(startFleet({controller()}, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        m_window->resize(1920, 1080);
    }
    void cleanupTestCase() { stopFleet(); }

    void refusedDocumentSaysWhy_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("details");
        const QByteArray head = "<WDR><mode>close</mode><name>a";
        const QByteArray tail = "b</name></WDR>";
        const QByteArray shiftJis = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
        const QByteArray cp950 = "<?xml version=\"1.0\" encoding=\"cp950\"?>";
        // Shift_JIS 87 90 reads, but Qt writes it back as 81 E0; Qt knows no cp950 and reads it as UTF-8.
        const QString changed = QStringLiteral("GET %1: could not be written back as read: Shift_JIS bytes 87 90 at "
                                               "offset %2")
                                    .arg(QLatin1String(kWdr))
                                    .arg(shiftJis.size() + head.size());
        const QString unknown = QStringLiteral("GET %1: unknown encoding cp950: bytes A4 A4 at offset %2")
                                    .arg(QLatin1String(kWdr))
                                    .arg(cp950.size() + head.size());
        const QString en = QStringLiteral(
            "The device's document could not be kept as the device wrote it; nothing was written. \u2014 %1");
        const QString zh = QStringLiteral("无法按设备写入的原样保留设备的文档，未写入。原因（%1）：%2");
        const auto inChinese = [&zh](const QString &said) {
            const int colon = said.indexOf(QStringLiteral(": "));
            return zh.arg(said.left(colon), said.mid(colon + 2));
        };
        QTest::newRow("en, Shift_JIS written back otherwise")
            << "en" << shiftJis + head + "\x87\x90" + tail << en.arg(changed);
        QTest::newRow("zh, Shift_JIS written back otherwise")
            << "zh_CN" << shiftJis + head + "\x87\x90" + tail << inChinese(changed);
        QTest::newRow("en, an unknown encoding") << "en" << cp950 + head + "\xa4\xa4" + tail << en.arg(unknown);
        QTest::newRow("zh, an unknown encoding") << "zh_CN" << cp950 + head + "\xa4\xa4" + tail << inChinese(unknown);
    }
    void refusedDocumentSaysWhy()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, document);
        QFETCH(QString, details);
        const ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        SimulatorFixture::withDevice(m_simulator, controller().toStdString(), [&](devsim::DeviceState &state) {
            state.setDocument(kWdr, document.toStdString());
            return 0;
        });
        ErrorMessageWidget *errors = m_window->errorWidget();
        errors->onClearBtnClicked();
        CorvexWidget *page = m_window->corvexWidget();
        PageFixture::tickAll(page->deviceModel());
        struImageCfg image;
        image.wdrMode = QStringLiteral("open");
        image.wdrModeFlag = true;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(" refused as read, not written ")));
        page->setAcsImageConfig(image);
        QTRY_VERIFY(!m_window->isBusy());

        auto *view = errors->findChild<ErrorView *>(QStringLiteral("errorView"));
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), 1);
        const QModelIndex cell = view->model()->index(0, ErrorModel::DetailsColumn);
        QCOMPARE(cell.data().toString(), details);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), details);
        QVERIFY(view->model()->index(0, ErrorModel::IpColumn).data().toString().contains(controller()));

        // What the list paints, raised: the reason is on the screen, not only in the model.
        if (!errors->isSpread())
            errors->onSpread();
        QTRY_VERIFY(errors->isSpread());
        QCoreApplication::processEvents();
        const PaintedText::Cell painted = PaintedText::cell(view, cell);
        const QString dir = qEnvironmentVariable("CORVEX_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(m_window->grab().save(QDir(dir).filePath(QStringLiteral("refused-%1.png").arg(language))));
        // Inside the cell, wrapped over the row's lines or cut at its edge where the window is too narrow for it:
        // the code's text, the request and the reason's beginning are on the screen; the tooltip holds the rest.
        QVERIFY2(!painted.lines.isEmpty() && painted.inside, qPrintable(painted.lines.join(QLatin1Char('|'))));
        QString shown = inkOf(painted.lines.join(QString()));
        shown.remove(QChar(0x2026));
        const int reason = inkOf(details.left(details.indexOf(QLatin1String(kWdr)) + int(qstrlen(kWdr)) + 2)).size();
        QVERIFY2(inkOf(details).startsWith(shown) && shown.size() > reason + 5,
                 qPrintable(painted.lines.join(QLatin1Char('|'))));

        // Hovered, the cell shows its tip: every character of the text is painted inside it, on the screen.
        const Tip tip = hover(view, cell);
        QVERIFY2(tip.shown, "no tooltip over the Details cell");
        QCOMPARE(inkOf(tip.lines.join(QString())), inkOf(details));
        QVERIFY2(tip.inside, qPrintable(tip.lines.join(QLatin1Char('\n'))));
        QToolTip::hideText();
    }

private:
    // A tooltip as the user reads it: the lines painted in it, and whether all of them lie inside the tip and the tip
    // fits on the screen (one wider than the screen is cut at its edge wherever it is placed).
    struct Tip
    {
        bool shown = false;
        QStringList lines;
        bool inside = false;
    };
    static Tip hover(QAbstractItemView *view, const QModelIndex &index)
    {
        const QPoint at = view->visualRect(index).center();
        QTest::mouseMove(view->viewport(), at);
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &help);
        QWidget *label = nullptr;
        if (!QTest::qWaitFor([&label] { return (label = shownTip()) != nullptr; }, 2000))
            return {};
        QCoreApplication::processEvents();
        const QVector<PaintedText::Run> runs = PaintedText::of(label);
        const QRectF all(-100000, -100000, 200000, 200000);
        const QRectF bounds = PaintedText::boundsIn(runs, all);
        const QRect screen = label->screen()->geometry();
        return {true, PaintedText::linesIn(runs, all),
                !bounds.isNull() && QRectF(label->rect()).contains(bounds) && label->width() <= screen.width()
                    && label->height() <= screen.height()};
    }
    static QWidget *shownTip()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
                return widget;
        }
        return nullptr;
    }
    // What a text broken over lines still shows, in order.
    static QString inkOf(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }
};

QTEST_MAIN(TestMainwindowRefusals)
#include "tst_mainwindow_refusals.moc"
