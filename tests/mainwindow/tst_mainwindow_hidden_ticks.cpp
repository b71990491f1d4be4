// Ticks out of sight on the device page: before a run that changes devices, ticked rows on other pages or hidden
// by a filter are named ("N devices are ticked, M of them out of sight. Go on with all N?"); declined, nothing
// runs, agreed, the command's own question follows and the run reaches all N devices.
#include "WindowControls.h"
#include "WindowFleet.h"
#include "LoopbackSubnets.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/MainWindow.h"

#include "Ovrin.h"
#include "kalui/HeaderView.h"
#include "kalui/TableView.h"

#include <QPushButton>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
constexpr int kDevices = 10;
constexpr int kPageRows = 4;
const char *const kPassword = "Ticks-Pass12";
} // namespace

class TestMainwindowHiddenTicks : public QObject, public WindowFleet
{
    Q_OBJECT

private:
    QStringList m_tips;
    int m_answer = 1;
    QStringList m_addresses;

    DeviceMultiPageTableView *table() const { return page()->tableView(); }
    kalui::HeaderView *header() const { return table()->GetTableView()->headerView(); }
    void untickAll()
    {
        for (int row = 0; row < model()->rowCount(); ++row)
            PageFixture::tick(model(), row, false);
    }
    // The header's check box ticks the rows of the page shown.
    void clickHeaderBox() { QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier, headerBox()); }
    QPoint headerBox() const { return QPoint(14, header()->height() / 2); }
    void clickPageButton(const char *name)
    {
        auto *button = table()->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The devices whose clock was set, sorted.
    QStringList timed()
    {
        QStringList addresses;
        for (const QString &address : m_addresses) {
            const QByteArray latin = address.toLatin1();
            if (read(latin.constData(),
                     [](devsim::DeviceState &d) { return d.record(OVRIN_GET_TIMECFG, 0) != nullptr; }))
                addresses << address;
        }
        addresses.sort();
        return addresses;
    }
    QStringList tickedAddresses() const
    {
        QStringList addresses;
        for (const DeviceInfo &device : page()->getCheckedDevices())
            addresses << device.ip;
        addresses.sort();
        return addresses;
    }
    // Clicks the tool bar's Time entry; the questions asked are kept in m_tips.
    void clickTime()
    {
        m_tips.clear();
        QString why;
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), SchoolTime), &why), qPrintable(why));
        QTRY_VERIFY(!m_window->isBusy());
    }
    void checkDeclined(int ticked, int hidden)
    {
        m_answer = 0;
        clickTime();
        m_answer = 1;
        QCOMPARE(m_tips.size(), 1);
        const QString question = QStringLiteral("%1 devices are ticked, %2 of them out of sight. Go on with all %1?")
                                     .arg(ticked)
                                     .arg(hidden);
        QVERIFY2(m_tips.first().contains(question), qPrintable(m_tips.first()));
        QTest::qWait(200);
        QVERIFY(timed().isEmpty());
    }
    void checkAgreed(const QStringList &ticked)
    {
        clickTime();
        QCOMPARE(m_tips.size(), 2);
        QVERIFY2(m_tips.last().contains(QLatin1String("Are you sure school time?")), qPrintable(m_tips.last()));
        QTRY_COMPARE_WITH_TIMEOUT(timed(), ticked, 10000);
    }

private slots:
    void initTestCase()
    {
        PageFixture::answerDialogsKeepingTexts(&m_answer, &m_tips);
        for (int host = 1; host <= kDevices; ++host)
            m_addresses << LoopbackSubnet::address(host);
        FleetOptions options;
        options.answerDialogs = false;
        options.kinds = {"camera", "camera", "camera", "camera", "camera", "camera", "recorder", "recorder"};
        QVERIFY2(startFleet(m_addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QCOMPARE(model()->rowCount(), kDevices);
        table()->SetPageSize(kPageRows);
        QCOMPARE(table()->pageCount(), 3);
    }
    void cleanupTestCase() { stopWindow(); }
    void init()
    {
        untickAll();
        page()->setDeviceModelFilter({});
        table()->SetCurrentPage(0);
        for (const QString &address : m_addresses) {
            const QByteArray latin = address.toLatin1();
            read(latin.constData(), [](devsim::DeviceState &d) {
                d.reset();
                return 0;
            });
        }
        QVERIFY(timed().isEmpty());
    }

    // The header box ticks one page; ticks on the page left stay. A Time run names them first.
    void ticksOnOtherPagesAreNamed()
    {
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), kPageRows);
        clickPageButton("CMultiPageTableView_NextBtn");
        QCOMPARE(table()->currentPage(), 1);
        QTRY_COMPARE(header()->checkState(), Qt::Unchecked);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), 2 * kPageRows);
        QCOMPARE(page()->hiddenCheckedCount(), kPageRows);
        const QStringList ticked = tickedAddresses();

        checkDeclined(2 * kPageRows, kPageRows);
        checkAgreed(ticked);
    }

    // Only the ticks on the page shown: no question beyond the command's own.
    void ticksInSightAskNothingMore()
    {
        clickHeaderBox();
        QCOMPARE(page()->hiddenCheckedCount(), 0);
        clickTime();
        QCOMPARE(m_tips.size(), 1);
        QVERIFY2(m_tips.first().contains(QLatin1String("Are you sure school time?")), qPrintable(m_tips.first()));
        QTRY_COMPARE_WITH_TIMEOUT(timed(), tickedAddresses(), 10000);
    }

    // Ticked rows the model filter hides (ticks taken over by the table, as a resumed run's rows are) are named too.
    void ticksHiddenByAFilterAreNamed()
    {
        table()->SetPageSize(50);
        const QString camera = model()->index(0, DeviceListModel::ModelColumn).data().toString();
        page()->setDeviceModelFilter({camera});
        const int shown = table()->GetTableView()->model()->rowCount();
        QVERIFY(shown > 0 && shown < kDevices);
        PageFixture::tickAll(model());
        QCOMPARE(page()->hiddenCheckedCount(), kDevices - shown);

        checkDeclined(kDevices, kDevices - shown);
        checkAgreed(tickedAddresses());
        table()->SetPageSize(kPageRows);
    }
};

QTEST_MAIN(TestMainwindowHiddenTicks)
#include "tst_mainwindow_hidden_ticks.moc"
