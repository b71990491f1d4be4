// The command table against the controls of the running window: every code a control of the device page raises has
// exactly one handler, and every handler has a control. The tool bar's buttons and (sub-)menu entries are read by the
// codes they carry; the header's filter icons and the row buttons are clicked and the code that runs is recorded.
#include "PageFixture.h"
#include "WindowControls.h"

#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/CommandTable.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/HeaderView.h"
#include "kalui/ItemDataRole.h"
#include "kalui/TableDelegate.h"
#include "kalui/TableView.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace CorvexPlugin;

class TestMainwindowCommands : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    std::unique_ptr<MainWindow> m_window;
    DeviceInfo m_recorder;
    // Each code a control raised, with the control.
    QMap<int, QString> m_raised;
    QList<int> m_run;

    CorvexWidget *page() const { return m_window->corvexWidget(); }
    const CommandTable &table() const { return page()->commands(); }
    QWidget *openPanel() const
    {
        auto *panel = qobject_cast<QWidget *>(m_window->panelAnimation()->targetObject());
        return panel && panel->isVisible() ? panel : nullptr;
    }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }

    void clickHeaderIcon(int section)
    {
        kalui::HeaderView *header = page()->tableView()->GetTableView()->headerView();
        const QRect icon = header->pixmapRect(section);
        QVERIFY(icon.isValid());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    }
    // A button of the recorder's row, clicked where the table's delegate paints it.
    void clickRowButton(int column, int role)
    {
        QString why;
        QVERIFY2(WindowControls::clickRowButton(page(), m_recorder.ip, column, role, &why), qPrintable(why));
    }
    // Clicks the control, records the command that ran and closes the panel it opened.
    void record(const QString &control, const std::function<void()> &click)
    {
        m_run.clear();
        click();
        QTRY_VERIFY2(!m_run.isEmpty(), qPrintable(control + QStringLiteral(" ran no command")));
        QCOMPARE(m_run.size(), 1);
        m_raised.insert(m_run.first(), control);
        QTRY_VERIFY(openPanel() && settled());
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && !openPanel() && !m_window->isBusy());
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
        QVERIFY(PageFixture::prepareHome(m_home));
        // The Chinese edition: the national-standard entries show too.
        QVERIFY(m_home.writeFile(QStringLiteral("Setup.xml"),
                                 "<Setup><Translator><Value>1</Value></Translator>"
                                 "<Thread><Value>8</Value></Thread></Setup>"));
        PageFixture::answerDialogs(1);
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        page()->onInitModel();

        // A recorder shown on line without IP channels: its row has every button; nothing answers at its address.
        m_recorder = PageFixture::device(QStringLiteral("127.0.97.1"), 1);
        m_recorder.offlineAdd = true;
        page()->importDevice({m_recorder});
        QTRY_VERIFY(page()->findDeviceRow(m_recorder.ip, m_recorder.port) >= 0);
        m_recorder.recorderType = 2;
        m_recorder.online = true;
        page()->deviceModel()->updateDevice(m_recorder);

        for (int code : WindowControls::raisedCodes(page()->toolBar()))
            m_raised.insert(code, QStringLiteral("tool bar"));
        page()->commands().setTrace([this](int code) { m_run.append(code); });
        record(QStringLiteral("model filter icon"), [this] { clickHeaderIcon(DeviceListModel::ModelColumn); });
        record(QStringLiteral("type filter icon"), [this] { clickHeaderIcon(DeviceListModel::TypeColumn); });
        record(QStringLiteral("row upgrade button"),
               [this] { clickRowButton(DeviceListModel::OperationColumn, kalui::PixmapButtonRole2); });
        record(QStringLiteral("row channel button"),
               [this] { clickRowButton(DeviceListModel::ChannelColumn, kalui::PixmapButtonRole1); });
        page()->commands().setTrace({});
    }
    void cleanupTestCase()
    {
        m_window.reset();
        DatabaseHandler::instance()->deleteAllDevices();
        DatabaseHandler::instance()->closeDatabase();
    }

    void everyRaisedCodeHasOneHandler_data()
    {
        QTest::addColumn<int>("code");
        for (auto raised = m_raised.cbegin(); raised != m_raised.cend(); ++raised)
            QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(raised.key()).arg(raised.value()))) << raised.key();
    }
    void everyRaisedCodeHasOneHandler()
    {
        QFETCH(int, code);
        QVERIFY(isRaisedOperateType(code));
        QVERIFY2(table().contains(code), "no handler");
        QVERIFY2(!table().duplicates().contains(code), "registered more than once");
    }

    void everyHandlerHasAControl_data()
    {
        QTest::addColumn<int>("code");
        for (int code : table().codes())
            QTest::newRow(qPrintable(QStringLiteral("command %1").arg(code))) << code;
    }
    void everyHandlerHasAControl()
    {
        QFETCH(int, code);
        if (code == CusIpConfig)
            QEXPECT_FAIL("", "the window answers 32 (network addresses from a file), but no control raises it",
                         Continue);
        QVERIFY2(m_raised.contains(code), "no tool-bar button, menu entry, header icon or row button raises it");
    }

    // The table itself: one handler per code (a second registration replaces the first and is listed); codes only
    // below the enum's end; a handler runs only from the dispatch of the object that registered it.
    void tableKeepsOneHandlerPerCode()
    {
        QObject page;
        QObject window;
        CommandTable commands(QStringLiteral("test"), ToolBarOperateTypeEnd);
        QStringList ran;
        QVERIFY(commands.add(Reboot, &page, [&ran] { ran << "first"; }));
        QVERIFY(commands.duplicates().isEmpty());
        QVERIFY(!commands.add(Reboot, &window, [&ran] { ran << "second"; }));
        QVERIFY(!commands.add(ToolBarOperateTypeEnd, &window, [] {}));
        QVERIFY(!commands.add(-1, &window, [] {}));
        QCOMPARE(commands.codes(), QList<int>{Reboot});
        QCOMPARE(commands.duplicates(), QList<int>{Reboot});
        QVERIFY(!commands.run(Reboot, &page));
        QVERIFY(commands.run(Reboot, &window));
        QCOMPARE(ran, QStringList{"second"});
        QVERIFY(!commands.run(Refresh, &window));
    }

    // The real window registers nothing twice, and only codes a control may raise, besides the known 32.
    void windowTableIsWellFormed()
    {
        QCOMPARE(table().end(), int(ToolBarOperateTypeEnd));
        QVERIFY(table().duplicates().isEmpty());
        for (int code : table().codes())
            QVERIFY2(isRaisedOperateType(code) || code == CusIpConfig, qPrintable(QString::number(code)));
    }
};

QTEST_MAIN(TestMainwindowCommands)
#include "tst_mainwindow_commands.moc"
