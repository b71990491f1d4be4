#include "DialogTestSupport.h"
#include "PaintedText.h"
#include "ProgramLanguage.h"
#include "ShownToolTip.h"

#include "RemoteConfigWindow.h"
#include "OvrinStateRecords.h"
#include "controller/QuarnCommon/QuarnExportFile.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"
#include "ui/Tips/TipDialogWithButtom.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/Skin.h"
#include "kalui/TipDialogWithButtom.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QTcpServer>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

using namespace CorvexPlugin;

namespace {

enum Place {
    ErrorDetailsTip,
    ChannelClientsTip,
    KeyRequestNotice,
    PreviewAddress,
    RemoteHeading,
    RemoteValue,
    TemplateDeviceType,
    TemplateSoftware,
    PluginMessageBox,
    ToolkitMessageBox,
};

// What the user reads in a widget: its painted lines, and the text they should read.
struct Shown
{
    QStringList lines;
    QString expected;
    // The device's words within it as this place gives them (a file name writes a line break as "\x0A").
    QString part;
};

// The lines a label paints.
QStringList paintedLines(QWidget *widget)
{
    return PaintedText::linesIn(PaintedText::of(widget), widget->rect());
}

// A port on 127.0.0.1 that nothing listens on: a login there is refused at once.
quint16 closedPort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 1;
}

} // namespace

Q_DECLARE_METATYPE(Place)

// A device's texts (names, serials, reasons, file names made from them) hold markup of their own: every widget that
// shows them paints them as written, tags, entities and line breaks included.
class TestDialogsDeviceTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceTextsPaintAsWritten_data();
    void deviceTextsPaintAsWritten();
    void errorTipsWrapOnlyLongReasons_data();
    void errorTipsWrapOnlyLongReasons();

private:
    Shown show(Place place, const QString &text);
    std::vector<std::unique_ptr<QWidget>> m_shown;
    QPointer<QWidget> m_tip; // the tool tip show() last brought up
};

void TestDialogsDeviceTexts::initTestCase()
{
    QVERIFY(kalui::LoadSkin());
    qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
}

void TestDialogsDeviceTexts::deviceTextsPaintAsWritten_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    const QList<QPair<const char *, QString>> samples = {
        {"<br>", QStringLiteral("k<br>GET /ORDAL/AccessControl/AcsCfg: written OK")},
        {"<b>", QStringLiteral("<b>B</b>old")},
        {"<a href>", QStringLiteral("<a href='x'>LNK</a><hr>A")},
        {"&lt;", QStringLiteral("&lt;u&gt;T")},
        {"line break", QStringLiteral("<i>I</i>talic\nNEXT")},
    };
    const QList<QPair<const char *, Place>> places = {
        {"error list's Details tool tip", ErrorDetailsTip},
        {"channel state's clients tool tip", ChannelClientsTip},
        {"reset panel's key request notice", KeyRequestNotice},
        {"preview's camera address", PreviewAddress},
        {"remote configuration heading", RemoteHeading},
        {"remote configuration value", RemoteValue},
        {"template panel's device type", TemplateDeviceType},
        {"template panel's software", TemplateSoftware},
        {"plug-in message box", PluginMessageBox},
        {"toolkit message box", ToolkitMessageBox},
    };
    for (const auto &place : places) {
        const bool inBoth = place.second == ErrorDetailsTip || place.second == KeyRequestNotice;
        for (const QString &language : inBoth ? QStringList{"en", "zh_CN"} : QStringList{"en"}) {
            for (const auto &sample : samples) {
                QTest::addRow("%s, %s, %s", place.first, qPrintable(language), sample.first)
                    << place.second << language << sample.second;
            }
        }
    }
}

// Each widget is shown with the device's text and read from its painting: nothing of the text is taken for markup
// (its tags and entities read as written) and its line break starts a line of its own.
void TestDialogsDeviceTexts::deviceTextsPaintAsWritten()
{
    QFETCH(Place, place);
    QFETCH(QString, language);
    QFETCH(QString, text);
    const ProgramLanguage texts(language);
    QVERIFY(texts.loaded());
    const Shown shown = show(place, text);
    QVERIFY(!shown.expected.isEmpty());
    const QString part = shown.part.isNull() ? text : shown.part;
    QVERIFY2(shown.expected.contains(part), qPrintable(shown.expected));
    // A long line may wrap where it has a space: the words and their order are what is read.
    const auto words = [](QString line) { return line.remove(QRegularExpression(QStringLiteral("\\s"))); };
    QVERIFY2(words(shown.lines.join(QString())) == words(shown.expected),
             qPrintable(shown.lines.join(QStringLiteral(" / "))));
    const int lineBreak = part.indexOf(QLatin1Char('\n'));
    if (lineBreak >= 0) {
        const QString next = part.mid(lineBreak + 1);
        QVERIFY2(std::any_of(shown.lines.cbegin(), shown.lines.cend(),
                             [&](const QString &line) { return line.trimmed().startsWith(next); }),
                 qPrintable(shown.lines.join(QStringLiteral(" / "))));
    }
    // Each client address is one line of the tip: none is read as two clients.
    if (place == ChannelClientsTip)
        QCOMPARE(shown.lines.size(), 2);
    QToolTip::hideText();
    m_shown.clear();
}

void TestDialogsDeviceTexts::errorTipsWrapOnlyLongReasons_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("a short reason") << QStringLiteral("duplicate key 'k'") << false;
    QTest::newRow("a short reason and a line break") << QStringLiteral("duplicate key 'k'\nat line 2") << false;
    QString words;
    while (words.size() < 600)
        words += QStringLiteral("could not be written back as read ");
    QTest::newRow("a long reason") << words.trimmed() << true;
}

// A reason that fits keeps its lines whole (a rich-text tool tip would break it into a near-square box of its
// own); a longer one wraps within a bounded width instead of running off the screen.
void TestDialogsDeviceTexts::errorTipsWrapOnlyLongReasons()
{
    QFETCH(QString, reason);
    QFETCH(bool, wraps);
    const Shown shown = show(ErrorDetailsTip, reason);
    QVERIFY2(m_tip, qPrintable(shown.lines.join(QStringLiteral(" / "))));
    const int bound = QFontMetrics(QToolTip::font()).horizontalAdvance(QLatin1Char('x')) * 80 + 40;
    const int lines = reason.count(QLatin1Char('\n')) + 1;
    if (wraps) {
        QVERIFY2(shown.lines.size() > lines, qPrintable(shown.lines.join(QStringLiteral(" / "))));
        QVERIFY2(m_tip->width() <= bound, qPrintable(QString::number(m_tip->width())));
    } else {
        QCOMPARE(shown.lines.size(), lines);
    }
    QToolTip::hideText();
    m_shown.clear();
}

Shown TestDialogsDeviceTexts::show(Place place, const QString &text)
{
    const auto label = [](QWidget *window, const char *name) -> Shown {
        auto *found = window->findChild<QLabel *>(QLatin1String(name));
        if (!found)
            return {{QStringLiteral("no label %1").arg(QLatin1String(name))}, QString(), QString()};
        QCoreApplication::processEvents();
        return {paintedLines(found), found->text(), QString()};
    };
    switch (place) {
    case ErrorDetailsTip: {
        auto panel = std::make_unique<ErrorMessageWidget>();
        panel->resize(1280, 400);
        panel->show();
        ResultRow row;
        row.ip = QStringLiteral("127.0.1.10");
        row.port = 8000;
        row.kind = 3;
        row.code = 8011;
        row.request = QStringLiteral("GET /ORDAL/AccessControl/AcsCfg");
        row.reason = text;
        panel->errorModel()->addResultRow(row);
        auto *view = panel->findChild<ErrorView *>(QStringLiteral("errorView"));
        const QModelIndex cell = view->model()->index(0, ErrorModel::DetailsColumn);
        QWidget *tip = ShownToolTip::showFor(view, cell);
        m_tip = tip;
        m_shown.push_back(std::move(panel));
        if (!tip)
            return {{QStringLiteral("no tool tip")}, QString(), QString()};
        return {paintedLines(tip), cell.data().toString(), QString()};
    }
    case ChannelClientsTip: {
        // A channel with two clients: the first at the address the device wrote, shown as serials are (a line
        // break in it an escape), then an ordinary one.
        auto state = std::make_unique<OVRIN_WORKSTATE_V40>();
        std::memset(state.get(), 0, sizeof *state);
        OVRIN_CHANNELSTATE_V40 &channel = state->channels[0];
        channel.channelNo = 1;
        for (OVRIN_CHANNEL_CLIENT &client : channel.clients)
            std::strcpy(client.address, "0.0.0.0");
        const QByteArray address = text.toUtf8().left(int(sizeof channel.clients[0].address) - 1);
        std::memcpy(channel.clients[0].address, address.constData(), size_t(address.size()) + 1);
        std::strcpy(channel.clients[1].address, "127.0.0.2");
        auto model = std::make_unique<ChannelModel>();
        DeviceInfo device;
        device.ip = QStringLiteral("127.0.1.10");
        device.port = 8000;
        model->onAddChannelInformation(device, *state);
        auto view = std::make_unique<QTableView>();
        view->setModel(model.get());
        view->resize(1280, 400);
        view->show();
        const int clientsColumn = 7; // the client count, its tool tip the addresses
        QWidget *tip = ShownToolTip::showFor(view.get(), model->index(0, clientsColumn));
        view->setModel(nullptr);
        m_shown.push_back(std::move(view));
        if (!tip)
            return {{QStringLiteral("no tool tip")}, QString(), QString()};
        const QString shownAddress = quarnShown(address);
        return {paintedLines(tip), shownAddress + QStringLiteral("\n127.0.0.2"), shownAddress};
    }
    case KeyRequestNotice: {
        // The panel's own sentence, with the name it gives the file of a device with this serial.
        const QString file = QuarnExportFile::name(text.toUtf8(), QDateTime::currentDateTime());
        auto tip = std::make_unique<TipMessageItem>();
        tip->setNotice(true);
        tip->setText(
            QCoreApplication::translate("CorvexPlugin::ResetPasswordDialog", "Key request exported as %1.").arg(file));
        tip->resize(900, 80);
        tip->show();
        Shown shown = label(tip.get(), "textLabel");
        shown.part = file;
        m_shown.push_back(std::move(tip));
        return shown;
    }
    case PreviewAddress: {
        // The address line names the device opened; a login without a port is refused before any call.
        ModalRecorder modal(1);
        auto preview = std::make_unique<PreviewDialog>();
        preview->resize(1280, 900);
        preview->show();
        DeviceInfo device;
        device.ip = text;
        device.port = 0;
        device.userName = QStringLiteral("admin");
        preview->setDeviceInfo(device);
        Shown shown = label(preview.get(), "ipAdressLabel");
        m_shown.push_back(std::move(preview));
        return shown;
    }
    case RemoteHeading:
    case RemoteValue: {
        Sorvik::SettingGroup group;
        group.title = QStringLiteral("Device");
        group.lines = {{QStringLiteral("Device name"), text}, {QStringLiteral("Serial No"), QStringLiteral("S1")}};
        auto window = std::make_unique<Sorvik::RemoteConfigWindow>(QVector<Sorvik::SettingGroup>{group},
                                                                   QStringLiteral("admin"), nullptr);
        window->show();
        Shown shown = label(window.get(), place == RemoteHeading ? "titleLabel" : "valueLabel");
        m_shown.push_back(std::move(window));
        return shown;
    }
    case TemplateDeviceType:
    case TemplateSoftware: {
        ModalRecorder modal(1); // the login refused by the closed port
        auto dialog = std::make_unique<CorvexDialog>();
        dialog->resize(1280, 800);
        dialog->show();
        DeviceRowInfo row;
        row.device.ip = QStringLiteral("127.0.0.1");
        row.device.port = closedPort();
        row.device.userName = QStringLiteral("admin");
        row.device.password = QStringLiteral("Pass-12345");
        row.device.software = text;
        row.device.deviceName = text;
        dialog->setDeviceInfoGroup({row});
        Shown shown = label(dialog.get(), place == TemplateDeviceType ? "deviceTypeLabel" : "deviceSerialLabel");
        m_shown.push_back(std::move(dialog));
        return shown;
    }
    case PluginMessageBox: {
        auto box = std::make_unique<TipDialogWithButtom>();
        box->setText(QStringLiteral("Show remote configuration fail: ") + text);
        box->show();
        Shown shown = label(box.get(), "textLabel");
        m_shown.push_back(std::move(box));
        return shown;
    }
    case ToolkitMessageBox: {
        auto box = std::make_unique<kalui::TipDialogWithButtom>();
        box->setText(QStringLiteral("Export failed: ") + text);
        box->show();
        Shown shown = label(box.get(), "kaluiTipDialog_Text");
        m_shown.push_back(std::move(box));
        return shown;
    }
    }
    return {};
}

QTEST_MAIN(TestDialogsDeviceTexts)
#include "tst_dialogs_device_texts.moc"
