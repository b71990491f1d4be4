/*
 * Measures the add dialogs and a tip in each language and gathers the layout faults as strings, so
 * that one run can report many at once. For each language row pages() installs the translation
 * first, then builds the dialogs and sizes them with showAsPanel. checkPages then selects one page
 * after another by its radio button and hands the panel to layoutFaults, which works on the
 * geometry the widgets have at that moment. Events must therefore be processed after each switch
 * and before measuring.
 */
#include "DialogTestSupport.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/RadioButton.h"
#include "kalui/Skin.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

using namespace CorvexPlugin;

// Shows every page of both add dialogs as the main window does (panel height of the window) with the
// first check failing, and looks for texts cut off, widgets outside the panel and widgets on top of each
// other. With CORVEX_SCREENSHOT_DIR set each page is also saved there as a PNG to look at.
namespace {

constexpr int kPanelHeight = 800;

// An edit gives an empty string here, which layoutFaults takes as nothing to measure.
QString visibleText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

// Leaf widgets the user sees: labels, buttons and edits, not the containers around them.
QList<QWidget *> shownLeaves(QWidget *panel)
{
    QList<QWidget *> leaves;
    for (QWidget *child : panel->findChildren<QWidget *>()) {
        // isVisibleTo does not ask whether the panel itself is on screen, but it drops the
        // children of hidden containers, so a page that is not selected is not measured.
        if (!child->isVisibleTo(panel) || child->width() <= 1 || child->height() <= 1)
            continue;
        if (qobject_cast<QLabel *>(child) || qobject_cast<QAbstractButton *>(child) || qobject_cast<QLineEdit *>(child))
            leaves << child;
    }
    return leaves;
}

QRect rectIn(const QWidget *widget, const QWidget *panel)
{
    // mapTo needs panel to be an ancestor of widget; this holds for the leaves because they come
    // from findChildren.
    return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size());
}

// Widgets that sit inside one another (a button inside an edit, a label inside a tip line) are meant to.
// So are the parts of one compound field (the browse button over a path box's edit).
bool nested(const QWidget *a, const QWidget *b)
{
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return true;
    // Only the nearest combo box around a decides. Looking from a alone is enough: if a is in no
    // combo box, the two cannot share one.
    for (const QWidget *w = a->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox *>(w))
            return w->isAncestorOf(b);
    }
    return false;
}

QStringList layoutFaults(QWidget *panel)
{
    QStringList faults;
    const QList<QWidget *> leaves = shownLeaves(panel);
    for (QWidget *leaf : leaves) {
        const QRect rect = rectIn(leaf, panel);
        if (!panel->rect().contains(rect))
            faults << QStringLiteral("%1 outside the panel").arg(leaf->objectName());
        const QString text = visibleText(leaf);
        // horizontalAdvance measures plain characters on one line, so texts with line breaks and
        // rich text, whose tags would be counted, are left out.
        if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) && !text.startsWith(QLatin1Char('<'))) {
            const int needed = leaf->fontMetrics().horizontalAdvance(text);
            // A label draws inside its contents rectangle, without frame and margins; for a button
            // the whole width counts.
            const int room = qobject_cast<QLabel *>(leaf) ? leaf->contentsRect().width() : leaf->width();
            // A text 130 pixels wide in a room of 100 is reported as (130 > 100), while one of
            // exactly 100 still fits. A label with word wrap can continue on its next line and
            // passes.
            if (needed > room && !(qobject_cast<QLabel *>(leaf) && static_cast<QLabel *>(leaf)->wordWrap()))
                faults
                    << QStringLiteral("%1 cuts \"%2\" (%3 > %4)").arg(leaf->objectName(), text).arg(needed).arg(room);
        }
    }
    for (int i = 0; i < leaves.size(); ++i) {
        // Starting at i + 1 compares each pair once, so an overlap is not reported a second time
        // with the names swapped.
        for (int j = i + 1; j < leaves.size(); ++j) {
            if (nested(leaves.at(i), leaves.at(j)))
                continue;
            // Neighbours that only touch pass: a widget 10 pixels wide at x = 0 ends at 9 and does
            // not intersect one that starts at 10.
            if (rectIn(leaves.at(i), panel).intersects(rectIn(leaves.at(j), panel)))
                faults << QStringLiteral("%1 overlaps %2").arg(leaves.at(i)->objectName(), leaves.at(j)->objectName());
        }
    }
    return faults;
}

void saveShot(QWidget *panel, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVEX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    panel->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void showAsPanel(BaseWidget *panel)
{
    // adjustSize settles the width; the height it chooses is then replaced by the fixed one.
    panel->adjustSize();
    panel->setFixedHeight(kPanelHeight);
    panel->resetAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
}

QStringList checkPages(BaseWidget *panel, const QStringList &radios, const QString &language)
{
    QStringList allFaults;
    for (const QString &radioName : radios) {
        auto *radio = panel->findChild<kalui::RadioButton *>(radioName);
        // A radio button that is not found becomes a fault of its own, and the remaining pages are
        // still checked.
        if (!radio) {
            allFaults << radioName + QStringLiteral(" missing");
            continue;
        }
        radio->click();
        // Confirm on the emptied page: the first field shows its tip.
        emit panel->signalConfirmButtonClicked();
        // Layout changes are posted as events; without this call the shot and the measurements
        // could use the geometry from before the switch.
        QCoreApplication::processEvents();
        // section keeps what follows the last "::" of the class name, which gives file names such
        // as AddDeviceDialog_radioIP_en.
        saveShot(panel,
                 QString::fromLatin1(panel->metaObject()->className()).section(QStringLiteral("::"), -1)
                     + QLatin1Char('_') + radioName + QLatin1Char('_') + language);
        for (const QString &fault : layoutFaults(panel))
            allFaults << radioName + QStringLiteral(": ") + fault;
    }
    return allFaults;
}

const QStringList kAddDeviceRadios{QStringLiteral("radioIP"), QStringLiteral("radioIPSegment"),
                                   QStringLiteral("radioPortSegment"), QStringLiteral("radioBatchImport"),
                                   QStringLiteral("radioExcel")};
const QStringList kAddIpcRadios{QStringLiteral("radioIP"),          QStringLiteral("radioIPSegment"),
                                QStringLiteral("radioPortSegment"), QStringLiteral("radioBatchImport"),
                                QStringLiteral("radioDeviceList"),  QStringLiteral("radioquarn")};

} // namespace

class TestDialogsLook : public QObject
{
    Q_OBJECT

private slots:
    // The shell puts the toolkit's skin on the whole application before any panel is built.
    void initTestCase() { QVERIFY(kalui::LoadSkin()); }
    void pages_data();
    void pages();
};

void TestDialogsLook::pages_data()
{
    // The value is also the ending of the translation file's name and of the screenshot names.
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << QStringLiteral("en");
    QTest::newRow("chinese") << QStringLiteral("zh_CN");
}

void TestDialogsLook::pages()
{
    QFETCH(QString, language);
    QTranslator translator;
    const QString folder = qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations");
    QVERIFY(translator.load(QStringLiteral("CorvexPlugin_dialogs_") + language, folder));
    // Installed before any dialog exists, because a text translated in a constructor keeps the
    // language of that moment.
    QCoreApplication::installTranslator(&translator);
    ModalRecorder modals;

    AddDeviceDialog addDevice;
    showAsPanel(&addDevice);
    QStringList faults = checkPages(&addDevice, kAddDeviceRadios, language);

    AddIpcDialog addIpc;
    DeviceInfo camera;
    camera.ip = QStringLiteral("127.0.0.2");
    camera.port = 8000;
    camera.deviceName = QStringLiteral("CAM-2");
    camera.software = QStringLiteral("V5.0");
    camera.serialNo = QStringLiteral("SN-2");
    addIpc.reset();
    addIpc.setDeviceList({camera});
    addIpc.setQuarnDeviceList({camera});
    showAsPanel(&addIpc);
    faults << checkPages(&addIpc, kAddIpcRadios, language);

    TipDialogWithButtom tip;
    tip.setIcon(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"));
    // The lookup needs the context the text is stored under; when nothing is found, translate
    // returns the English source and the tip is measured with that.
    tip.setText(QCoreApplication::translate("CorvexPlugin::ImportClientWidget", "Load failed."));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    saveShot(&tip, QStringLiteral("TipDialogWithButtom_") + language);
    faults << layoutFaults(&tip);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // When a check above returns early, the translator's destructor takes it out of the
    // application instead, so the next row starts without it.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestDialogsLook)
#include "tst_dialogs_look.moc"
