// A device document the window's task refuses says why where the user looks: the error list's row, in English and
// in Chinese, holds the code's text, then the request and the reason, in its Details cell, its tooltip and what the
// list paints. With CORVEX_SCREENSHOT_DIR set the list is also saved there.
#include "FleetFixture.h"
#include "HostileXml.h"
#include "LoopbackSubnets.h"
#include "PaintedText.h"
#include "ProgramLanguage.h"
#include "ShownToolTip.h"

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"
#include "ui/MainWidget/MainWindow.h"

#include <json/json.h>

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
        // What the device wrote is shown escaped: U+202E turns no text around.
        const QByteArray turned = "<?xml version=\"1.0\" encoding=\"x\xe2\x80\xaey\"?>";
        const QString escaped = QStringLiteral("GET %1: unknown encoding x\\u202Ey: bytes E2 80 AE at offset 31")
                                    .arg(QLatin1String(kWdr));
        QTest::newRow("en, U+202E in the encoding's name") << "en" << turned + head + tail << en.arg(escaped);
        QTest::newRow("zh, U+202E in the encoding's name") << "zh_CN" << turned + head + tail << inChinese(escaped);
        // Turned away by the bounded reader before any parse: unreadable, with the reader's reason.
        const QString nested = QStringLiteral("GET %1: nested deeper than 256 levels").arg(QLatin1String(kWdr));
        QTest::newRow("en, nested too deep")
            << "en" << nestedXml("WDR", 300) << "Unreadable device reply; nothing was written. \u2014 " + nested;
        const int colon = nested.indexOf(QStringLiteral(": "));
        QTest::newRow("zh, nested too deep") << "zh_CN" << nestedXml("WDR", 300)
                                             << QStringLiteral("设备返回内容无法解析，未写入。原因（%1）：%2")
                                                    .arg(nested.left(colon), nested.mid(colon + 2));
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
        shownWhole(language, details);
    }

    // The program's own value that no document can hold, and a write whose reply cannot be read: each row says what
    // is known (nothing was sent; the request may have been carried out), then the request and the reason, in both
    // languages, painted and in its tooltip.
    void ownBodyAndUnreadReplySayWhy_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("writeReply"); // what the device answers the write with; empty: its own
        QTest::addColumn<QString>("logged");        // a part of the log line
        QTest::addColumn<QString>("details");
        const QString put = QStringLiteral("PUT %1").arg(QLatin1String(kWdr));
        const QString control = QStringLiteral("holds U+0001, a character XML does not allow");
        const QString mode = QStringLiteral("op\x01"
                                            "en");
        QTest::newRow("en, a mode holding U+0001")
            << "en" << mode << QByteArray() << " refused, not sent "
            << "The program could not make the document to send; nothing was sent. \u2014 " + put + ": " + control;
        QTest::newRow("zh, a mode holding U+0001")
            << "zh_CN" << mode << QByteArray() << " refused, not sent "
            << "程序无法生成要发送的文档，未发送。原因（" + put + "）：" + control;
        const QString nested = QStringLiteral("nested deeper than 256 levels");
        QTest::newRow("en, a write reply nested too deep")
            << "en" << QStringLiteral("open") << nestedXml("ResponseStatus", 300) << " sent, its reply refused "
            << "The device's reply could not be read; the request may have been carried out. \u2014 " + put + ": "
                + nested;
        QTest::newRow("zh, a write reply nested too deep")
            << "zh_CN" << QStringLiteral("open") << nestedXml("ResponseStatus", 300) << " sent, its reply refused "
            << "无法解析设备的回复，请求可能已执行。原因（" + put + "）：" + nested;
    }
    void ownBodyAndUnreadReplySayWhy()
    {
        QFETCH(QString, language);
        QFETCH(QString, mode);
        QFETCH(QByteArray, writeReply);
        QFETCH(QString, logged);
        QFETCH(QString, details);
        const ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        const std::string address = controller().toStdString();
        SimulatorFixture::withDevice(m_simulator, address, [](devsim::DeviceState &state) {
            state.setDocument(kWdr, "<WDR><mode>close</mode></WDR>");
            return 0;
        });
        Json::Value faults(Json::objectValue);
        if (!writeReply.isEmpty())
            faults["ordalReplies"][std::string("PUT ") + kWdr] = writeReply.toStdString();
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address,
                                             Json::writeString(Json::StreamWriterBuilder(), faults).c_str(), error),
                 error.c_str());
        m_window->errorWidget()->onClearBtnClicked();
        CorvexWidget *page = m_window->corvexWidget();
        PageFixture::tickAll(page->deviceModel());
        struImageCfg image;
        image.wdrMode = mode;
        image.wdrModeFlag = true;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(logged)));
        page->setAcsImageConfig(image);
        QTRY_VERIFY(!m_window->isBusy());
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, "{}", error), error.c_str());
        shownWhole(language, details);
    }

private:
    // The error list holds one row, the controller's, whose Details cell and tooltip read `details`; what the list
    // paints of it, raised, and the tip hovered show it on the screen.
    void shownWhole(const QString &language, const QString &details)
    {
        ErrorMessageWidget *errors = m_window->errorWidget();
        auto *view = errors->findChild<ErrorView *>(QStringLiteral("errorView"));
        QVERIFY(view);
        QCOMPARE(view->model()->rowCount(), 1);
        const QModelIndex cell = view->model()->index(0, ErrorModel::DetailsColumn);
        QCOMPARE(cell.data().toString(), details);
        QCOMPARE(ShownToolTip::text(cell.data(Qt::ToolTipRole).toString()), details);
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
