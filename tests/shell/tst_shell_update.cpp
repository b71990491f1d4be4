// The update check: the update dialog's settings, the three check handlers, and the self-update client's
// refusals and time-outs (loopback only).
#include "UpdateCheckHandlers.h"
#include "TestTime.h"
#include "LoopbackHttpsServer.h"
#include "ModalRecorder.h"
#include "ShellTestHome.h"
#include "UpgradeTool.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/WarningDialog.h"
#include "upgrade/Upgrade.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// "Class:text" of the first modal dialog, empty when none was shown.
void verifyShown(const QStringList &kinds, const QStringList &texts, const QString &expected)
{
    // Takes the text after the last "::" of the class name, so "kalui::WarningDialog" with the
    // text "Busy" gives "WarningDialog:Busy". A name without "::" stays whole. Later dialogs are
    // not looked at.
    const QString seen = kinds.isEmpty()
        ? QString()
        : kinds.first().section(QLatin1String("::"), -1) + QLatin1Char(':') + texts.first();
    // A failed QCOMPARE returns from this helper only. The test is marked as failed, but its
    // remaining lines still run.
    QCOMPARE(seen, expected);
}

// The running application as the tests present it. The version is repeated in the "same version"
// replies and in the request line that clientOverHttps expects, so they have to change together.
upgrade::tagAppProperty appProperty()
{
    upgrade::tagAppProperty app;
    app.appName = "corvex";
    app.version = "3.1.2.8";
    return app;
}

} // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase first, and calls
// each slot once per row of the slot named after it with "_data". Helpers therefore stay out of
// the slots section.
class TestShellUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dialogSettings_data();
    void dialogSettings();
    void noPromptIsStoredAtOnce();
    void checkFinished_data();
    void checkFinished();
    void automaticCheckSkippedWithNoPrompt();

    void clientWithoutServer();
    void clientRefusesPlainHttp();
    void clientUnreachableLoopback();
    void clientSilentLoopbackTimesOut();
    void clientOverHttps_data();
    void clientOverHttps();
    void versionComparison_data();
    void versionComparison();

private:
    // The hull is one instance shared by all the tests, so it is told to reload after the setup is
    // written; otherwise settings from an earlier test could linger.
    void setHome(ShellTestHome &home, int language, int edition)
    {
        home.writeSetup(language, edition);
        kal::ToolApplicationHull::instance()->reloadSettings();
    }
};

void TestShellUpdate::initTestCase()
{
    int argc = 1;
    // A writable array, because argv takes char * and a string literal does not convert to it.
    // Being static, the characters stay valid after this function returns.
    static char name[] = "tst_shell_update";
    char *argv[] = {name, nullptr};
    kal::ToolApplicationHull::instance()->initialize(argc, argv, QStringLiteral("setup.xml"),
                                                     QStringLiteral("CorvexTool"), false);
    // Tests open and close windows. By default Qt quits the application when the last one closes,
    // which would disturb the tests that follow.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellUpdate::dialogSettings_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("withServers");
    QTest::addColumn<bool>("noPrompt");
    QTest::addColumn<QString>("server");

    QTest::newRow("English server, prompt on") << 0 << "1" << true << false << "127.0.0.1:9";
    QTest::newRow("prompt off") << 0 << "0" << true << true << "127.0.0.1:9";
    // Text that is not a number counts like "0": the prompt is off.
    QTest::newRow("prompt not a number") << 0 << "on" << true << true << "127.0.0.1:9";
    // Every row writes the same server address, yet languages 1 and 2 expect none. The address
    // written here counts for language 0 only.
    QTest::newRow("Chinese without its server") << 1 << "1" << true << false << "";
    QTest::newRow("other language: no server") << 2 << "1" << true << false << "";
}

void TestShellUpdate::dialogSettings()
{
    QFETCH(int, language);
    QFETCH(QString, prompt);
    QFETCH(bool, withServers);
    QFETCH(bool, noPrompt);
    QFETCH(QString, server);

    ShellTestHome home;
    setHome(home, language, 0);
    // The settings are in place before the tool is built, since the tool is questioned right after
    // its construction.
    home.writeUpgrade(QStringLiteral("0"), prompt, withServers, QStringLiteral("127.0.0.1:9"));
    UpgradeTool tool(appProperty());
    QCOMPARE(tool.isNoPrompt(), noPrompt);
    QCOMPARE(tool.isNoPromptTicked(), noPrompt);
    QCOMPARE(tool.serverAddress(), server);
    // The address has to reach the client as well as the tool, because it is the client that makes
    // the request.
    QCOMPARE(QString::fromStdString(tool.client()->serverAddr()), server);
}

void TestShellUpdate::noPromptIsStoredAtOnce()
{
    ShellTestHome home;
    setHome(home, 0, 0);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    UpgradeTool tool(appProperty());
    // The stored value is the reverse of the tick: Checked writes "0" and Unchecked writes "1". It
    // is read back while the tool still exists, so storing cannot depend on the dialog being
    // closed.
    tool.onCheckBoxStateChange(Qt::Checked);
    QCOMPARE(home.upgradeValue(QStringLiteral("Prompt")), QStringLiteral("0"));
    QVERIFY(tool.isNoPrompt());
    QVERIFY(tool.isNoPromptTicked());
    tool.onCheckBoxStateChange(Qt::Unchecked);
    QCOMPARE(home.upgradeValue(QStringLiteral("Prompt")), QStringLiteral("1"));
    QVERIFY(!tool.isNoPrompt());
    QVERIFY(!tool.isNoPromptTicked());
}

void TestShellUpdate::checkFinished_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("needUpdate");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("server"); // "" none, "same" answers the running version, "gone" nobody listens
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("picture"); // of the warning dialog shown, -1 for none

    const int none = -1;
    const int notice = kalui::WarningDialog::Notice;
    const int error = kalui::WarningDialog::Error;
    QTest::newRow("manual, latest") << true << false << "1"
                                    << ""
                                    << "same"
                                    << "WarningDialog:Currently the latest version." << notice;
    QTest::newRow("manual, no server")
        << true << false << "1"
        << ""
        << ""
        << "WarningDialog:The update check could not be made: no update server is configured." << error;
    QTest::newRow("manual, server gone")
        << true << false << "1"
        << ""
        << "gone"
        << "WarningDialog:The update check could not be made: the update server did not answer." << error;
    QTest::newRow("automatic, latest") << false << false << "1"
                                       << ""
                                       << "same"
                                       << "" << none;
    QTest::newRow("automatic, no server") << false << false << "1"
                                          << ""
                                          << ""
                                          << "" << none;
    // A manual check shows the update dialog even with No Prompt ticked; the next row, the same
    // but automatic, shows nothing.
    QTest::newRow("manual, newer, No Prompt ticked") << true << true << "0"
                                                     << "3.2.0.0"
                                                     << ""
                                                     << "UpgradeTool:" << none;
    QTest::newRow("automatic, newer, No Prompt ticked") << false << true << "0"
                                                        << "3.2.0.0"
                                                        << ""
                                                        << "" << none;
    // The expected text ends at the colon because nothing is recorded as text for this dialog. The
    // picture column is not compared in rows that need an update.
    QTest::newRow("automatic, newer") << false << true << "1"
                                      << "3.2.0.0"
                                      << ""
                                      << "UpgradeTool:" << none;
    // An update reported without a version opens no dialog, even for a manual check.
    QTest::newRow("newer without version text") << true << true << "1"
                                                << ""
                                                << ""
                                                << "" << none;
}

void TestShellUpdate::checkFinished()
{
    QFETCH(bool, manual);
    QFETCH(bool, needUpdate);
    QFETCH(QString, prompt);
    QFETCH(QString, version);
    QFETCH(QString, server);
    QFETCH(QString, shown);
    QFETCH(int, picture);

    // Started in every row, also where its address is not used, so that the request count at the
    // end can prove that nobody asked it.
    LoopbackHttpsServer answering;
    answering.setFallbackReply(200, R"({"version":"3.1.2.8"})");
    QVERIFY(answering.start());
    QString address;
    if (server == QLatin1String("same")) {
        address = QStringLiteral("127.0.0.1:%1").arg(answering.serverPort());
    } else if (server == QLatin1String("gone")) {
        // Listening without a port number lets the system choose a free one. The probe is
        // destroyed at the end of this block, so nothing listens there when the check runs.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        address = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
    }
    ShellTestHome home;
    setHome(home, 0, 0);
    home.writeUpgrade(QStringLiteral("0"), prompt, true, address);
    UpgradeTool tool(appProperty());
    QCOMPARE(tool.serverAddress(), address);
    tool.client()->setCaFile(LoopbackHttpsServer::certificatePath().toStdString());
    tool.client()->setTimeouts(500, 1000);
    QWidget window;
    window.setGeometry(100, 100, 1280, 800);
    UpdateCheckHandlers handlers(&tool, &window);
    // Has to exist before a check starts, so that it is there when a modal dialog opens.
    ModalRecorder modal;
    modal.answer = 0;
    if (needUpdate) {
        // Without a server the check itself answers "no update"; start it unheard, then report an update.
        if (manual)
            handlers.onManualCheck();
        else
            handlers.onAutomaticCheck();
        // Connected only after the check was started, so the handler misses that check's own "no
        // update". Starting it still matters: it tells the handlers whether the check is manual or
        // automatic.
        QObject::connect(&tool, &UpgradeTool::signalUpdateCheckOver, &handlers, &UpdateCheckHandlers::onCheckFinished);
        // Set before the signal, because the handler runs inside the emit and the dialog depends
        // on the version.
        tool.setNewVersion(version);
        emit tool.signalUpdateCheckOver(true);
        return verifyShown(modal.kinds, modal.texts, shown);
    }
    // Connected before the start here, because the answer is expected by the time the call
    // returns; no event loop is run in between.
    QObject::connect(&tool, &UpgradeTool::signalUpdateCheckOver, &handlers, &UpdateCheckHandlers::onCheckFinished);
    if (manual) {
        handlers.onManualCheck();
    } else {
        handlers.onAutomaticCheck();
    }
    verifyShown(modal.kinds, modal.texts, shown);
    // With no dialog recorded, value() falls back to -1, which is the "none" of the rows.
    QCOMPARE(modal.pictures.value(0, -1), picture);
    QCOMPARE(answering.requests().size(), server == QLatin1String("same") ? 1 : 0);
    // The manual mark must be gone once the check is over, or a later automatic check could be
    // taken for a manual one.
    QVERIFY(!handlers.isManualCheck());
}

void TestShellUpdate::automaticCheckSkippedWithNoPrompt()
{
    // A loopback listener stands for the update server: it only counts whether it was asked.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
    // Both passes share one listener. The pass with "1" shows that it does notice a check, which
    // gives the silence of the pass with "0" its meaning.
    for (const QString &prompt : {QStringLiteral("0"), QStringLiteral("1")}) {
        ShellTestHome home;
        setHome(home, 0, 0);
        home.writeUpgrade(QStringLiteral("0"), prompt, true, address);
        UpgradeTool tool(appProperty());
        // The listener never replies, so the check with prompt "1" ends only by its time-outs;
        // short ones keep the test quick.
        tool.client()->setTimeouts(300, 600);
        UpdateCheckHandlers handlers(&tool, nullptr);
        handlers.onAutomaticCheck();
        // The system completes the connection by itself, so it can still be found here after the
        // check has given up.
        const bool asked = server.waitForNewConnection(300);
        QCOMPARE(asked, prompt == QLatin1String("1"));
        // Empties the queue so that a connection from this pass is not left over for the next one
        // or for the edition check below.
        while (QTcpSocket *socket = server.nextPendingConnection())
            delete socket;
    }
    // Another edition never checks on its own.
    ShellTestHome home;
    // Apart from the edition, the settings equal those of the pass that did connect, so only the
    // edition can explain the silence.
    setHome(home, 0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"), true, address);
    UpgradeTool tool(appProperty());
    tool.client()->setTimeouts(300, 600);
    UpdateCheckHandlers handlers(&tool, nullptr);
    handlers.onAutomaticCheck();
    QVERIFY(!server.waitForNewConnection(300));
}

void TestShellUpdate::clientWithoutServer()
{
    upgrade::Upgrade client;
    std::string info;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!client.checkUpdate(info, appProperty()));
    QVERIFY(info.empty());
    QVERIFY(timer.elapsed() < TestTime::bound(1000));
    // No check has succeeded, so there is no package to fetch and the download must refuse too.
    QVERIFY(!client.dowmloadPackage());
}

void TestShellUpdate::clientRefusesPlainHttp()
{
    upgrade::Upgrade client;
    client.setServerAddr("http://127.0.0.1:9");
    // An address that names plain http yields an empty URL, and the check fails. The same address
    // without a scheme, set below, gets https in front.
    QVERIFY(client.checkUrl(appProperty()).empty());
    std::string info;
    QVERIFY(!client.checkUpdate(info, appProperty()));
    client.setServerAddr("127.0.0.1:9");
    QVERIFY(QString::fromStdString(client.checkUrl(appProperty())).startsWith(QStringLiteral("https://127.0.0.1:9/")));
}

void TestShellUpdate::clientUnreachableLoopback()
{
    // A loopback port nobody listens on.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // Read before close(), since a closed server reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    upgrade::Upgrade client;
    client.setServerAddr(QStringLiteral("127.0.0.1:%1").arg(port).toStdString());
    std::string info;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!client.checkUpdate(info, appProperty()));
    // No time-outs are set here, so the client's defaults apply and the bound is wider than in the
    // next test.
    QVERIFY(timer.elapsed() < TestTime::bound(6000));
}

void TestShellUpdate::clientSilentLoopbackTimesOut()
{
    // A loopback server that accepts and never answers: the check gives up within its bound.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    upgrade::Upgrade client;
    client.setServerAddr(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()).toStdString());
    client.setTimeouts(500, 1000);
    std::string info;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!client.checkUpdate(info, appProperty()));
    QVERIFY(timer.elapsed() < TestTime::bound(3000));
    // Shows that the client did connect and was not simply refused. The wait of 0 only polls; the
    // second condition covers a connection the server object has already queued.
    QVERIFY(silent.waitForNewConnection(0) || silent.hasPendingConnections());
}

void TestShellUpdate::clientOverHttps_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QString>("version");
    QTest::newRow("newer version") << QByteArray(R"({"version":"3.2.0.1","packageUrl":"https://127.0.0.1:1/p.pkg"})")
                                   << true << true << "3.2.0.1";
    QTest::newRow("same version") << QByteArray(R"({"version":"3.1.2.8"})") << true << false << "";
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << true << false << "";
    QTest::newRow("version not a text") << QByteArray(R"({"version":{"major":9}})") << true << false << "";
    // Only the version decides whether there is an update; an unusable package address does not
    // cancel it.
    QTest::newRow("package address not a text")
        << QByteArray(R"({"version":"3.2.0.1","packageUrl":["https://127.0.0.1:1/p.pkg"]})") << true << true
        << "3.2.0.1";
    // The offered version is far above the running one, so a "no" can come only from the refused
    // certificate.
    QTest::newRow("untrusted certificate") << QByteArray(R"({"version":"9.0.0.0"})") << false << false << "";
    // Well-formed JSON with a newer version, but 1,000 nested arrays beside it. The whole reply is
    // expected to be turned down, including the version.
    QTest::newRow("nested 1,000 deep") << R"({"version":"9.0.0.0","x":)" + QByteArray(1000, '[') + QByteArray(1000, ']')
            + "}" << true << false << "";
}

void TestShellUpdate::clientOverHttps()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, trusted);
    QFETCH(bool, newer);
    QFETCH(QString, version);

    LoopbackHttpsServer server;
    server.setFallbackReply(200, reply);
    QVERIFY(server.start());
    upgrade::Upgrade client;
    client.setServerAddr(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()).toStdString());
    // Untrusted: the system's certificate store, which does not know the test's certificate.
    if (trusted)
        client.setCaFile(LoopbackHttpsServer::certificatePath().toStdString());
    std::string info;
    QCOMPARE(client.checkUpdate(info, appProperty()), newer);
    // The version is handed back only when it is newer; in all other rows the string stays empty.
    QCOMPARE(QString::fromStdString(info), version);
    // Without trust the exchange ends in the handshake: no request reaches the server.
    QCOMPARE(server.requests().size(), trusted ? 1 : 0);
    // The guard is needed because last() must not be called on an empty list, which is what the
    // untrusted row leaves. The closing "&" means more parameters follow, and these are not
    // pinned.
    if (trusted)
        QVERIFY(server.requests().last().line.startsWith("GET /api/update/check?app=corvex&version=3.1.2.8&"));
}

void TestShellUpdate::versionComparison_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("newer");
    QTest::newRow("higher build") << "3.1.2.9"
                                  << "3.1.2.8" << true;
    QTest::newRow("same") << "3.1.2.8"
                          << "3.1.2.8" << false;
    // The first differing part decides: 1 is below 2 in the third place, so 20 against 8 in the
    // fourth no longer counts.
    QTest::newRow("older") << "3.1.1.20"
                           << "3.1.2.8" << false;
    // As numbers 10 is above 9; compared as text, "10" would sort before "9".
    QTest::newRow("numeric not textual") << "3.1.10.0"
                                         << "3.1.9.0" << true;
    // When all the shared parts are equal, the longer version counts as newer.
    QTest::newRow("extra part") << "3.1.2.8.1"
                                << "3.1.2.8" << true;
}

void TestShellUpdate::versionComparison()
{
    QFETCH(QString, offered);
    QFETCH(QString, running);
    QFETCH(bool, newer);
    QCOMPARE(upgrade::Upgrade::isNewer(offered.toStdString(), running.toStdString()), newer);
}

// Creates the application object before any slot runs, so initTestCase can already use qApp.
QTEST_MAIN(TestShellUpdate)
#include "tst_shell_update.moc"
