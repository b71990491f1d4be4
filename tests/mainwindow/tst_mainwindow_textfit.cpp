// At 1280 by 800, in English and in Chinese, the window cuts no text: the device table's headers, and every label,
// header and the confirm button of the inspection panel on each of its pages.
#include "PageFixture.h"

#include "ui/BaseWidget/BaseWidget.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/HeaderView.h"
#include "kalui/PushButton.h"
#include "kalui/TableView.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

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

} // namespace

class TestMainwindowTextfit : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    QList<QTranslator *> m_translators;

    void loadLanguage(const QString &suffix)
    {
        const QDir folder(qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations"));
        const QStringList files = folder.entryList({QStringLiteral("*_%1.qm").arg(suffix)}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            auto *translator = new QTranslator;
            QVERIFY(translator->load(folder.filePath(file)));
            QCoreApplication::installTranslator(translator);
            m_translators << translator;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PageFixture::prepareHome(m_home));
        PageFixture::answerDialogs(0);
    }
    void cleanup()
    {
        for (QTranslator *translator : qAsConst(m_translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_translators.clear();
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
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CorvexWidget *page = window.corvexWidget();
        page->onInitModel();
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
};

QTEST_MAIN(TestMainwindowTextfit)
#include "tst_mainwindow_textfit.moc"
