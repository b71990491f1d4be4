// The template copy panel offscreen over a simulated template device: its group boxes, the template read, the
// "Select All" states, what confirming checks, in order, and its titles in full in both languages.

#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"

#include "DialogTestSupport.h"

#include "BaseCopyer.h"
#include "kalui/CheckBox.h"
#include "kalui/Skin.h"

#include <Ovrin.h>

#include "SimulatorFixture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using CorvexPlugin::CorvexDialog;
using CorvexPlugin::DeviceRowInfo;

namespace {

// Both simulated devices are given this one account, so row() can log in to either unless a test
// passes another password.
const char *const kUser = "admin";
const char *const kPassword = "Copy-Pass1";
const char *const kTemplate = "127.0.94.1";
const char *const kOther = "127.0.94.2";

// Boxes come back in layout order. A missing layout gives an empty list, over which a caller's
// loop checks nothing, so groupBoxesLaidOut() tests the layout itself first.
QList<kalui::CheckBox *> groupBoxes(const CorvexDialog &dialog)
{
    QList<kalui::CheckBox *> boxes;
    auto *layout = dialog.findChild<QGridLayout *>(QStringLiteral("checkBoxLayout"));
    for (int i = 0; layout && i < layout->count(); ++i)
        boxes << qobject_cast<kalui::CheckBox *>(layout->itemAt(i)->widget());
    return boxes;
}

// The widget is found by its object name, so renaming it in the panel breaks these tests when they
// run, not when they compile.
kalui::CheckBox *selectAll(const CorvexDialog &dialog)
{
    return dialog.findChild<kalui::CheckBox *>(QStringLiteral("checkBox"));
}

} // namespace

class TestConfigdialogsTemplateDialog : public QObject
{
    Q_OBJECT

private:
    // One simulator serves the whole run: initTestCase() starts it, cleanupTestCase() stops it,
    // and row() asks it for the port of each address.
    devsim::Simulator m_simulator;

    // tableRow is the number that getTemplateIndex() must hand back, not a position in the group:
    // rows 3 and 5 sit at combo box positions 0 and 1.
    DeviceRowInfo row(int tableRow, const char *address, const char *password = kPassword)
    {
        DeviceRowInfo info;
        info.row = tableRow;
        info.device.ip = QString::fromLatin1(address);
        info.device.port = m_simulator.device(address)->sdkPort();
        info.device.userName = QString::fromLatin1(kUser);
        info.device.password = QString::fromLatin1(password);
        info.device.software = QStringLiteral("V5.0");
        info.device.deviceName = QStringLiteral("CAM-1");
        return info;
    }

private slots:
    void initTestCase()
    {
        // The shell puts the toolkit's skin, with its font, on the whole application before any panel is built.
        QVERIFY(kalui::LoadSkin());
        // Both limits are in the environment before OVRIN_Init() runs and before any dialog is
        // built.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
        const std::vector<devsim::UserAccount> users{{kUser, kPassword}};
        // The same users on both devices let a test switch the template without a second set of
        // credentials.
        std::vector<devsim::FleetEntry> fleet{SimulatorFixture::entry(kTemplate, "camera", users),
                                              SimulatorFixture::entry(kOther, "camera", users)};
        fleet[0].mac = "02:00:00:00:94:01";
        fleet[1].mac = "02:00:00:00:94:02";
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
    }

    void cleanupTestCase()
    {
        // The library is shut down while the simulated devices are still running, the reverse of
        // the order in initTestCase().
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    // Seventeen groups, four to a row, all disabled until a template has been read.
    void groupBoxesLaidOut()
    {
        CorvexDialog dialog;
        auto *layout = dialog.findChild<QGridLayout *>(QStringLiteral("checkBoxLayout"));
        QVERIFY(layout);
        QCOMPARE(layout->count(), 17);
        // Seventeen boxes at four to a row need five rows, the last holding a single box.
        QVector<int> perRow(5, 0);
        for (int i = 0; i < layout->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            // Only the row is used, but getItemPosition() fills all four values.
            layout->getItemPosition(i, &r, &c, &rs, &cs);
            ++perRow[r];
        }
        QCOMPARE(perRow, (QVector<int>{4, 4, 4, 4, 1}));
        for (kalui::CheckBox *box : groupBoxes(dialog))
            QVERIFY(!box->isEnabled());
        // Only the end of the label is compared, so the text before the line break may change
        // freely.
        dialog.setDeviceSameHint(false);
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("tipLabel"))
                    ->text()
                    .endsWith(QStringLiteral("\nDevice Not Same, Settings maybe not work!")));
    }

    // The template is read at once: readable groups become available, unchecked; the table row is kept.
    void readTemplateAndSelect()
    {
        CorvexDialog dialog;
        // The recorder has to exist before the devices are handed over, as a message raised during
        // the read would otherwise be missed.
        ModalRecorder modal;
        // The checks follow with no wait in between, so the read must be finished when this call
        // returns.
        dialog.setDeviceInfoGroup({row(3, kTemplate), row(5, kOther)});
        // The first device of the group becomes the template, reported by its table row 3 rather
        // than its position 0.
        QCOMPARE(dialog.getTemplateIndex(), 3);
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(selectAll(dialog)->isEnabled());
        // How many groups are readable depends on the simulated device, so they are counted here
        // and the count is compared with the copyers later.
        int enabled = 0;
        for (kalui::CheckBox *box : groupBoxes(dialog)) {
            enabled += box->isEnabled();
            QVERIFY(!box->isChecked());
        }
        // Without one readable group the comparisons below would hold for empty lists and prove
        // nothing.
        QVERIFY(enabled > 0);

        // Select All reaches only the enabled boxes; copyers come in ascending group type.
        selectAll(dialog)->setCheckState(Qt::Checked);
        const QVector<Mirrane::BaseCopyer *> copyers = dialog.getSelectedCopyers();
        QCOMPARE(copyers.size(), enabled);
        // The comparison is strict, so two copyers of the same type fail as well as a wrong order.
        for (int i = 1; i < copyers.size(); ++i)
            QVERIFY(copyers[i - 1]->getCopyParaInfo().type < copyers[i]->getCopyParaInfo().type);

        // Another template unchecks everything and reads again.
        dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(1);
        QCOMPARE(dialog.getTemplateIndex(), 5);
        QVERIFY(dialog.getSelectedCopyers().isEmpty());
        QCOMPARE(selectAll(dialog)->checkState(), Qt::Unchecked);
    }

    // The value -1 is a marker for every enabled box, not an index; selectAllStates() tests for it
    // before it uses the numbers as positions.
    void selectAllStates_data()
    {
        QTest::addColumn<QVector<int>>("checkedBoxes"); // indexes among the enabled boxes
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QVector<int>{} << int(Qt::Unchecked);
        QTest::newRow("one") << QVector<int>{0} << int(Qt::PartiallyChecked);
        QTest::newRow("all") << QVector<int>{-1} << int(Qt::Checked);
    }

    void selectAllStates()
    {
        QFETCH(QVector<int>, checkedBoxes);
        QFETCH(int, expected);
        // No device is involved: the results are fed straight to the slot that takes them.
        CorvexDialog dialog;
        for (int type : {2, 3, 8})
            dialog.onGetTemplateParaResult(QString(), 0, 1, type, 1, 0);
        // This fourth result differs in its last argument, 23 instead of 0, and must leave its
        // group disabled: four results, three enabled boxes.
        dialog.onGetTemplateParaResult(QString(), 0, 1, 5, 1, 23);
        QList<kalui::CheckBox *> enabled;
        for (kalui::CheckBox *box : groupBoxes(dialog)) {
            if (box->isEnabled())
                enabled << box;
        }
        QCOMPARE(enabled.size(), 3);
        if (checkedBoxes == QVector<int>{-1}) {
            for (kalui::CheckBox *box : enabled)
                box->setChecked(true);
        } else {
            // With three enabled boxes, ticking index 0 alone gives the partial state; an empty
            // list ticks nothing.
            for (int i : checkedBoxes)
                enabled[i]->setChecked(true);
        }
        // Select All itself is not touched, so its state can only have followed from the single
        // boxes.
        QCOMPARE(int(selectAll(dialog)->checkState()), expected);
    }

    // Confirm checks, in order: a group must be ticked; then the panel emits.
    void confirmChecks_data()
    {
        QTest::addColumn<bool>("tickGroup");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("emitted");
        QTest::newRow("no group") << false << QStringLiteral("please select parameter") << 0;
        QTest::newRow("a group") << true << QString() << 1;
    }

    void confirmChecks()
    {
        QFETCH(bool, tickGroup);
        QFETCH(QString, tip);
        QFETCH(int, emitted);
        CorvexDialog dialog;
        ModalRecorder modal;
        QSignalSpy spy(&dialog, &CorvexDialog::signalCorvex);
        // One readable group is enough. Without it, Select All would have no enabled box to tick
        // and both rows would act alike.
        dialog.onGetTemplateParaResult(QString(), 0, 1, 8, 1, 0);
        if (tickGroup)
            selectAll(dialog)->setCheckState(Qt::Checked);
        // Emitting the signal stands in for a click on the confirm button.
        emit dialog.signalConfirmButtonClicked();
        QCOMPARE(spy.count(), emitted);
        // A message appears exactly when a tip is expected, so the successful row also proves that
        // the user is not disturbed.
        QCOMPARE(modal.shown.isEmpty(), tip.isEmpty());
        if (!tip.isEmpty())
            QVERIFY(modal.showed(tip));
    }

    void titlesShownInFull_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << QStringLiteral("en");
        QTest::newRow("chinese") << QStringLiteral("zh_CN");
    }

    // Shown as the window shows it, each block's title holds its whole text in the panel's font, and the fields of
    // both blocks start at one place.
    void titlesShownInFull()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("CorvexPlugin_templatecopy_") + language,
                                qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations")));
        // The translator is in place only while the panel is built, so texts count as translated
        // only if the panel takes them up during construction.
        QCoreApplication::installTranslator(&translator);
        CorvexDialog dialog;
        QCoreApplication::removeTranslator(&translator);
        dialog.adjustSize();
        // The height is fixed but the width is not, as the width decides whether a title is cut
        // off.
        dialog.setFixedHeight(800);
        dialog.resetAndShow();
        // Sizes and positions are measured only once the window is exposed, when the layout has
        // been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *name : {"seclectTitle", "paramTitle"}) {
            auto *title = dialog.findChild<QLabel *>(QLatin1String(name));
            QVERIFY(title && title->isVisible());
            const int needed = title->fontMetrics().horizontalAdvance(title->text());
            // The width needed is held against the label's contents rectangle, which leaves out
            // frame and margins. A title needing 120 pixels in a rectangle of 118 fails, and the
            // message reads "120 > 118".
            QVERIFY2(needed <= title->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                    .arg(QLatin1String(name), title->text())
                                    .arg(needed)
                                    .arg(title->contentsRect().width())));
        }
        // Positions are mapped to the dialog, since x() alone is relative to each widget's own
        // parent and could not be compared across blocks.
        const auto left = [&dialog](const char *name) {
            return dialog.findChild<QWidget *>(QLatin1String(name))->mapTo(&dialog, QPoint(0, 0)).x();
        };
        QCOMPARE(left("comboBox"), left("checkBox"));
    }

    // A template whose login fails leaves every group disabled and tells the user why.
    void failedTemplateLoginIsShown()
    {
        CorvexDialog dialog;
        ModalRecorder modal;
        // The device exists and answers; only the password is wrong, so the login fails rather
        // than the connection.
        dialog.setDeviceInfoGroup({row(0, kTemplate, "Wrong-Pass1")});
        QVERIFY(!selectAll(dialog)->isEnabled());
        for (kalui::CheckBox *box : groupBoxes(dialog))
            QVERIFY(!box->isEnabled());
        // Exactly one message: the failure must not be reported again for each group.
        QCOMPARE(modal.shown.size(), 1);
        QVERIFY(modal.showed(QStringLiteral("Failed to log in to the template device")));

        // The remote configuration says the same instead of blaming the window.
        modal.shown.clear();
        dialog.onRemoteConfig();
        QVERIFY(modal.showed(QStringLiteral("Failed to log in to the template device")));
    }
};

QTEST_MAIN(TestConfigdialogsTemplateDialog)
#include "tst_configdialogs_template_dialog.moc"
