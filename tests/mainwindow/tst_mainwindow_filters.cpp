// The device table's type and model filters used as a user does: a click on the filter icon in the table header
// opens the panel, a ticked row and confirm filter the table, Reset and confirm show every device again.
#include "PageFixture.h"
#include "WindowFixture.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceTypeFilterView.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/HeaderView.h"
#include "kalui/ItemDataRole.h"
#include "kalui/PushButton.h"
#include "kalui/TableView.h"

#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

// Drives the device table's header filters with mouse clicks on a window that init builds for each
// test, holding four imported devices of three models and two classes. A test goes through
// openFilter, which clicks a header icon and hands back the panel's view, then clickTick or
// clickTickRow, then confirm, and reads the outcome with shownColumn, iconOf and iconShot. The
// panel is not stored: it is looked up through the window's slide animation or from the view's
// parents. A failed check inside a helper returns from that helper only, so tests check the
// returned view again before using it.
class TestMainwindowFilters : public QObject
{
    Q_OBJECT

private:
    // Prepared once in initTestCase and shared by all the tests. Declared before m_window, so it
    // is destroyed after it.
    TestProgramFolder m_home;
    // Set by init and closed by cleanup. page() and the helpers built on it dereference it
    // unchecked, so they work only between those two.
    std::unique_ptr<MainWindow> m_window;

    CorvexWidget *page() const { return m_window->corvexWidget(); }
    kalui::HeaderView *header() const { return page()->tableView()->GetTableView()->headerView(); }
    // Takes the target of the slide animation as the current panel, whichever filter it belongs
    // to. Gives null when nothing has been slid yet, when the target is no widget, or when the
    // panel is hidden again.
    QWidget *openPanel() const
    {
        auto *panel = qobject_cast<QWidget *>(m_window->panelAnimation()->targetObject());
        return panel && panel->isVisible() ? panel : nullptr;
    }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }

    // The texts of one column of the rows the device table shows.
    QStringList shownColumn(int column) const
    {
        // This is the model attached to the view, so filtered-out devices are missing from it;
        // page()->deviceModel() would still count them.
        const QAbstractItemModel *shown = page()->tableView()->GetTableView()->model();
        QStringList texts;
        for (int row = 0; row < shown->rowCount(); ++row)
            texts << shown->index(row, column).data().toString();
        // Sorting makes the result independent of the table's current sort order. Expected lists
        // must therefore be written in ascending order.
        texts.sort();
        return texts;
    }
    QString iconOf(int section) const
    {
        return page()->deviceModel()->headerData(section, Qt::Horizontal, kalui::HeaderButtonImageRole).toString();
    }
    // Catches what is really painted, whereas iconOf only reads the icon name the model reports.
    QImage iconShot(int section) const { return header()->grab(header()->pixmapRect(section)).toImage(); }
    void clickIcon(int section)
    {
        const QRect icon = header()->pixmapRect(section);
        QVERIFY(icon.isValid());
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier, icon.center());
    }
    // Ticks the panel row whose name column reads `name` by clicking its check box.
    static void clickTick(DeviceTypeFilterView *view, const QString &name)
    {
        const QAbstractItemModel *rows = view->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            // Stops at the first match, so rows that share a name, such as the unnamed classes,
            // have to be ticked by row number with clickTickRow.
            if (rows->index(row, 1).data().toString() == name) {
                clickTickRow(view, row);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no panel row %1").arg(name)));
    }
    // Asks the view's style where it draws the check box inside the cell and clicks its centre, so
    // the click lands right under whatever style the test runs with.
    static void clickTickRow(DeviceTypeFilterView *view, int row)
    {
        const QModelIndex cell = view->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(cell);
        // Without this flag the style lays the cell out as one with no check box and gives no
        // usable rectangle for it.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        // The click toggles the box, so the row must be unticked beforehand; clicking a ticked row
        // would clear it and fail here.
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }
    void confirm(QWidget *panel)
    {
        auto *frame = qobject_cast<BaseWidget *>(panel);
        QVERIFY(frame);
        QTest::mouseClick(frame->confirmButton(), Qt::LeftButton);
        // The panel slides out before it is hidden, so its visibility is checked only once the
        // animation has stopped.
        QTRY_VERIFY(settled());
        QVERIFY(!openPanel());
    }
    // Opens the panel behind the icon of `section` and waits for its rows.
    void openFilter(int section, const QString &panelClass, int panelRows, DeviceTypeFilterView *&view)
    {
        // Cleared first so that a check failing before the view is found leaves null behind, not
        // the view of an earlier opening, and the caller's own check on it stops the test.
        view = nullptr;
        clickIcon(section);
        QWidget *panel = openPanel();
        QVERIFY(panel);
        QCOMPARE(QString::fromLatin1(panel->metaObject()->className()), panelClass);
        view = panel->findChild<DeviceTypeFilterView *>(QStringLiteral("tableView"));
        QVERIFY(view);
        // The rows may arrive after the panel is shown, so they get up to five seconds. The panel
        // may still be sliding at this point; callers wait for settled() before they click in it.
        QTRY_COMPARE_WITH_TIMEOUT(view->model()->rowCount(), panelRows, 5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PageFixture::prepareHome(m_home));
        PageFixture::answerDialogs(0);
    }
    void init()
    {
        QVERIFY(WindowFixture::show(m_window, QSize(1280, 800)));
        page()->onInitModel();
        QVector<DeviceInfo> devices;
        // The values make the two filters give different answers: CAM-A occurs twice among three
        // models, while class 0 covers three devices and class 102 just one.
        const struct
        {
            const char *ip;
            const char *model;
            int deviceClass;
        } fleet[] = {{"127.0.94.1", "CAM-A", 0},
                     {"127.0.94.2", "CAM-B", 0},
                     {"127.0.94.3", "ACS-1", 102},
                     {"127.0.94.4", "CAM-A", 0}};
        for (const auto &entry : fleet) {
            DeviceInfo device = PageFixture::device(QString::fromLatin1(entry.ip), 8000,
                                                    QString::fromLatin1(entry.model));
            device.deviceClass = entry.deviceClass;
            device.offlineAdd = true;
            devices << device;
        }
        page()->importDevice(devices);
        // A test starts only when all four rows are there, since the panel row counts it expects
        // follow from them.
        QTRY_COMPARE(page()->deviceModel()->rowCount(), 4);
    }
    void cleanup() { WindowFixture::close(m_window); }

    // Each row gives the column, the panel class expected behind its icon, the number of rows in
    // the panel, the row to tick and the addresses left afterwards.
    void headerIconOpensFilterThatFiltersAndClears_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("panelClass");
        QTest::addColumn<int>("panelRows");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QStringList>("shownIps");
        // Models CAM-A, CAM-B and ACS-1 make three panel rows; ticking CAM-A keeps the first and
        // fourth devices.
        QTest::newRow("DeviceModel icon: model filter")
            << int(DeviceListModel::ModelColumn) << "CorvexPlugin::DeviceTypeFilterDialog" << 3 << "CAM-A"
            << QStringList{"127.0.94.1", "127.0.94.4"};
        // Classes 0 and 102 make two panel rows; AccessController is the name shown for 102, which
        // only the third device has.
        QTest::newRow("DeviceType icon: class filter")
            << int(DeviceListModel::TypeColumn) << "CorvexPlugin::DeviceClassFilterDialog" << 2 << "AccessController"
            << QStringList{"127.0.94.3"};
    }
    void headerIconOpensFilterThatFiltersAndClears()
    {
        QFETCH(int, section);
        QFETCH(QString, panelClass);
        QFETCH(int, panelRows);
        QFETCH(QString, ticked);
        QFETCH(QStringList, shownIps);
        const QStringList allIps{"127.0.94.1", "127.0.94.2", "127.0.94.3", "127.0.94.4"};
        const QString normal = QString::fromLatin1(DeviceListModel::kFilterNormalIcon);
        const QString active = QString::fromLatin1(DeviceListModel::kFilterActiveIcon);

        // Both filter columns show the icon; the other columns have none.
        QCOMPARE(iconOf(section), normal);
        QVERIFY(header()->pixmapRect(DeviceListModel::IpColumn).isNull());
        // Taken before any click, as the reference for the active icon, which must differ, and for
        // the icon after the reset, which must match it pixel for pixel.
        const QImage normalShot = iconShot(section);

        // A click on the icon opens the panel and does not sort the table.
        const int sortedBy = header()->sortIndicatorSection();
        const Qt::SortOrder order = header()->sortIndicatorOrder();
        DeviceTypeFilterView *view = nullptr;
        openFilter(section, panelClass, panelRows, view);
        QVERIFY(view);
        QCOMPARE(header()->sortIndicatorSection(), sortedBy);
        QCOMPARE(header()->sortIndicatorOrder(), order);
        QVERIFY(m_window->isBusy());
        QTRY_VERIFY(settled());

        clickTick(view, ticked);
        confirm(openPanelOf(view));
        QCOMPARE(shownColumn(DeviceListModel::IpColumn), shownIps);
        QCOMPARE(iconOf(section), active);
        QVERIFY(iconShot(section) != normalShot);

        // Opened again, the panel keeps the tick; Reset and confirm show every device again.
        openFilter(section, panelClass, panelRows, view);
        QVERIFY(view);
        QTRY_VERIFY(settled());
        auto *reset = openPanelOf(view)->findChild<QPushButton *>(QStringLiteral("resetButton"));
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        confirm(openPanelOf(view));
        QCOMPARE(shownColumn(DeviceListModel::IpColumn), allIps);
        QCOMPARE(iconOf(section), normal);
        QCOMPARE(iconShot(section), normalShot);
    }

    // Classes without a name (-1, 2, 103) keep a row each, named as the class table says (empty), and a tick
    // shows only the devices of that class.
    void unnamedClassesStayApart()
    {
        QVector<DeviceInfo> devices;
        const QPair<const char *, int> unnamed[] = {{"127.0.94.5", 2}, {"127.0.94.6", 103}, {"127.0.94.7", -1}};
        for (const auto &entry : unnamed) {
            DeviceInfo device = PageFixture::device(QString::fromLatin1(entry.first), 8000, QStringLiteral("X"));
            device.deviceClass = entry.second;
            device.offlineAdd = true;
            devices << device;
        }
        page()->importDevice(devices);
        QTRY_COMPARE(page()->deviceModel()->rowCount(), 7);

        DeviceTypeFilterView *view = nullptr;
        // The three new devices join classes 0 and 102 from init, so the panel has five rows: -1,
        // 0, 2, 102 and 103.
        openFilter(DeviceListModel::TypeColumn, QStringLiteral("CorvexPlugin::DeviceClassFilterDialog"), 5, view);
        QVERIFY(view);
        QTRY_VERIFY(settled());
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            names << view->model()->index(row, 1).data().toString();
        // The rows stand in ascending order of class number, so the empty names at rows 0, 2 and 4
        // are -1, 2 and 103. The row numbers ticked below rely on this order.
        QCOMPARE(names, (QStringList{QString(), "EncodingDevice", QString(), "AccessController", QString()}));

        clickTickRow(view, 2); // class 2
        confirm(openPanelOf(view));
        QCOMPARE(shownColumn(DeviceListModel::IpColumn), QStringList{"127.0.94.5"});

        openFilter(DeviceListModel::TypeColumn, QStringLiteral("CorvexPlugin::DeviceClassFilterDialog"), 5, view);
        QTRY_VERIFY(settled());
        clickTickRow(view, 0); // class -1 as well
        confirm(openPanelOf(view));
        QCOMPARE(shownColumn(DeviceListModel::IpColumn), (QStringList{"127.0.94.5", "127.0.94.7"}));
    }

    // The version details' back button shows its arrow (not an empty square) and leads back to the model filter.
    void versionDetailsBackButtonHasItsIcon()
    {
        DeviceTypeFilterView *view = nullptr;
        openFilter(DeviceListModel::ModelColumn, QStringLiteral("CorvexPlugin::DeviceTypeFilterDialog"), 3, view);
        QTRY_VERIFY(settled());
        auto *models = qobject_cast<DeviceTypeFilterDialog *>(openPanelOf(view));
        QVERIFY(models);
        // Raises the panel's signal directly for CAM-A instead of clicking a button in its row.
        emit models->signalDeviceVersionBtnClicked(QStringLiteral("CAM-A"));
        auto *versions = m_window->findChild<DeviceVersionDialog *>();
        QVERIFY(versions);
        QTRY_VERIFY(versions->isVisible());
        auto *back = versions->findChild<QPushButton *>(QStringLiteral("backBtn"));
        QVERIFY(back);
        QVERIFY(back->isVisible());
        const QImage shot = back->grab().toImage();
        int inked = 0;
        // Leaves out a margin of four pixels on each side, so a dark border is not counted as part
        // of the arrow.
        for (int y = 4; y < shot.height() - 4; ++y) {
            for (int x = 4; x < shot.width() - 4; ++x)
                inked += qGray(shot.pixel(x, y)) < 0xc0 ? 1 : 0;
        }
        // A pixel counts when its grey value is below 192, so 128 counts and 240 does not. A
        // light, empty square gives 0 and fails.
        QVERIFY2(inked >= 8, qPrintable(QStringLiteral("%1 inked pixels inside the back button").arg(inked)));

        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY(!versions->isVisible());
        QTRY_VERIFY(models->isVisible());
    }

    // Beside the icon the header text still sorts, and opens nothing.
    void headerTextSortsWithoutOpening()
    {
        const QRect icon = header()->pixmapRect(DeviceListModel::ModelColumn);
        // Twelve pixels in from the section's left edge, at the height of the icon's centre. The
        // next check makes sure the point misses the icon.
        const QPoint text(header()->sectionViewportPosition(DeviceListModel::ModelColumn) + 12, icon.center().y());
        QVERIFY(!icon.contains(text));
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier, text);
        QCOMPARE(header()->sortIndicatorSection(), int(DeviceListModel::ModelColumn));
        QVERIFY(!openPanel());
        // The click may leave either sort order, so the expected first row follows it: ACS-1 comes
        // first ascending, CAM-B descending.
        const QString first = header()->sortIndicatorOrder() == Qt::AscendingOrder ? QStringLiteral("ACS-1")
                                                                                   : QStringLiteral("CAM-B");
        QCOMPARE(page()->tableView()->GetTableView()->model()->index(0, DeviceListModel::ModelColumn).data().toString(),
                 first);
    }

private:
    // Climbs from the child itself to the nearest BaseWidget, the frame that holds the confirm
    // button. It stays outside the private slots, since Qt Test would run a slot without arguments
    // as a test.
    QWidget *openPanelOf(QWidget *child) const
    {
        for (QWidget *widget = child; widget; widget = widget->parentWidget()) {
            if (qobject_cast<BaseWidget *>(widget))
                return widget;
        }
        return nullptr;
    }
};

QTEST_MAIN(TestMainwindowFilters)
#include "tst_mainwindow_filters.moc"
