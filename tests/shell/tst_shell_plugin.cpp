// The plug-in's entry object as the host sees it, and the plug-in's shared language groups.
#include "Common/LanguageGroups.h"
#include "Common/SharedData.h"
#include "CorvexPluginInterface.h"
#include "ShellTestHome.h"

#include <QApplication>
#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>
#include <QtTest>

namespace {

// What a callback saw: how often it was called, and the flag and user of the latest call.
struct CallRecord
{
    int calls = 0;
    bool flag = false;
    void *user = nullptr;
};

// Global because the plug-in takes plain function pointers, which can't capture a test object. A
// test resets the records it uses before it starts.
CallRecord g_flagFirst;
CallRecord g_flagSecond;
CallRecord g_plain;

void flagFirst(bool flag, void *user)
{
    // Built from the old count plus one, so the count grows while flag and user are replaced.
    g_flagFirst = {g_flagFirst.calls + 1, flag, user};
}
void flagSecond(bool flag, void *user)
{
    g_flagSecond = {g_flagSecond.calls + 1, flag, user};
}
void plain(void *user)
{
    g_plain = {g_plain.calls + 1, false, user};
}

QString pluginFile()
{
    return qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/CorvexToolPlugins/CorvexPlugin.so");
}

} // namespace

// All tests work on the one root object loaded in initTestCase(), and callbacks stay registered in
// it from one test to the next. callbacks() expects that no plain callback has been set yet, so it
// has to stay ahead of mainWindowSignalsReachTheHost().
class TestShellPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void metadata();
    void sameEntryObject();
    void identity();
    void callbacks();
    void mainWindowSignalsReachTheHost();
    void languageGroups_data();
    void languageGroups();
    void wizardImagesExist();

private:
    ShellTestHome *m_home = nullptr;
    QObject *m_root = nullptr;
};

void TestShellPlugin::initTestCase()
{
    // Otherwise closing the last window during a test would end the application.
    qApp->setQuitOnLastWindowClosed(false);
    m_home = new ShellTestHome;
    // A further plug-in whose root object is no plug-in interface must not disturb the start.
    QDir().mkpath(m_home->filePath(QStringLiteral("CorvexToolPlugins")));
    QVERIFY(QFile::copy(ShellTestHome::testPluginPath(QStringLiteral("NotInterfacePlugin.so")),
                        m_home->filePath(QStringLiteral("CorvexToolPlugins/MirranePlugin.so"))));
    // The loader is local, but its destructor doesn't unload the library, so m_root stays valid
    // for the tests that follow.
    QPluginLoader loader(pluginFile());
    m_root = loader.instance();
    QVERIFY2(m_root, qPrintable(loader.errorString()));
}

void TestShellPlugin::cleanupTestCase()
{
    // The cast gives null when loading failed, and then there is no widget to delete. The root
    // object itself belongs to the plug-in library and is not deleted here.
    if (auto *plugin = dynamic_cast<CorvexPluginInterface *>(m_root))
        delete plugin->pluginWidget();
    delete m_home;
}

void TestShellPlugin::metadata()
{
    // The metadata can be read without creating the root object, so this looks at what is built
    // into the file.
    QPluginLoader loader(pluginFile());
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value(QStringLiteral("IID")).toString(),
             QStringLiteral("NORV.CorvexTool.CorvexPluginInterfaceClass/0.1"));
    QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("CorvexPluginInterfaceClass"));
    // Empty because the plug-in is expected to carry no JSON data of its own besides the IID.
    QVERIFY(meta.value(QStringLiteral("MetaData")).toObject().isEmpty());
}

void TestShellPlugin::sameEntryObject()
{
    // Loaders for the same file share one library and one root object, so the host gets the same
    // entry object and main widget however often it asks.
    QPluginLoader again(pluginFile());
    QCOMPARE(again.instance(), m_root);
    auto *plugin = dynamic_cast<CorvexPluginInterface *>(m_root);
    QVERIFY(plugin);
    QWidget *widget = plugin->pluginWidget();
    QVERIFY(widget);
    QCOMPARE(dynamic_cast<CorvexPluginInterface *>(again.instance())->pluginWidget(), widget);
}

void TestShellPlugin::identity()
{
    // The identity calls are made through the generic interface, the part that a host can use
    // without knowing the larger one.
    Interface *plugin = dynamic_cast<Interface *>(m_root);
    QVERIFY(plugin);
    QCOMPARE(plugin->pluginName(), QStringLiteral("CorvexPlugin"));
    QCOMPARE(plugin->pluginVendor(), QStringLiteral("norv"));
    QCOMPARE(plugin->pluginTitle(), QStringLiteral("Corvex"));
    QCOMPARE(plugin->pluginVersion(), QStringLiteral("0.1"));
    QVERIFY(plugin->pluginInit());
    QVERIFY(plugin->pluginRelease());
    // A meta-object cast by the interface's name gives the interface part.
    QCOMPARE(static_cast<CorvexPluginInterface *>(m_root->qt_metacast("CorvexPluginInterface")),
             dynamic_cast<CorvexPluginInterface *>(m_root));
}

void TestShellPlugin::callbacks()
{
    auto *plugin = dynamic_cast<CorvexPluginInterface *>(m_root);
    int userA = 0;
    int userB = 0;
    g_flagFirst = g_flagSecond = g_plain = {};
    // The registration function has two overloads that differ in the callback's type; the cast
    // spells out which one is meant. The address of userA serves as a mark that has to come back
    // unchanged.
    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginFlagMsgCallBack>(&flagFirst), &userA);
    plugin->onStartAlarmTip();
    QCOMPARE(g_flagFirst.calls, 1);
    QVERIFY(g_flagFirst.flag);
    QCOMPARE(g_flagFirst.user, static_cast<void *>(&userA));

    // A second registration replaces the first; the plain pair is independent.
    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginFlagMsgCallBack>(&flagSecond), &userB);
    plugin->onStopAlarmTip();
    QCOMPARE(g_flagFirst.calls, 1);
    QCOMPARE(g_flagSecond.calls, 1);
    QVERIFY(!g_flagSecond.flag);
    QCOMPARE(g_flagSecond.user, static_cast<void *>(&userB));
    // Called by name through the meta-object, as this slot is not reached through the interface.
    // No plain callback is registered yet, so nothing may arrive, not even at the flag callback,
    // whose count is checked at the end.
    QVERIFY(QMetaObject::invokeMethod(m_root, "onShowInquiryIfDialog"));
    QCOMPARE(g_plain.calls, 0);

    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginMsgCallBack>(&plain), &userA);
    QVERIFY(QMetaObject::invokeMethod(m_root, "onShowInquiryIfDialog"));
    QCOMPARE(g_plain.calls, 1);
    QCOMPARE(g_plain.user, static_cast<void *>(&userA));
    QCOMPARE(g_flagSecond.calls, 1);
}

void TestShellPlugin::mainWindowSignalsReachTheHost()
{
    auto *plugin = dynamic_cast<CorvexPluginInterface *>(m_root);
    int user = 0;
    g_flagFirst = g_plain = {};
    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginFlagMsgCallBack>(&flagFirst), &user);
    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginMsgCallBack>(&plain), &user);
    QWidget *mainWindow = plugin->pluginWidget();
    // Invoking a signal by name emits it. This tests the connection from the main window through
    // the entry object to the host's callbacks: start gives true, stop gives false, and the
    // inquiry goes to the plain callback.
    QVERIFY(QMetaObject::invokeMethod(mainWindow, "signalStartAlarmTip"));
    QCOMPARE(g_flagFirst.calls, 1);
    QVERIFY(g_flagFirst.flag);
    QVERIFY(QMetaObject::invokeMethod(mainWindow, "signalStopAlarmTip"));
    QCOMPARE(g_flagFirst.calls, 2);
    QVERIFY(!g_flagFirst.flag);
    QVERIFY(QMetaObject::invokeMethod(mainWindow, "signalShowInquiryIfDialog"));
    QCOMPARE(g_plain.calls, 1);
    QCOMPARE(g_plain.user, static_cast<void *>(&user));
}

void TestShellPlugin::languageGroups_data()
{
    QTest::addColumn<QList<QByteArray>>("languages");
    QTest::addColumn<int>("code");
    // The first two rows hold the same languages in another order and must give the same code.
    QTest::newRow("tr and en") << QList<QByteArray>{"tr", "en"} << 7;
    QTest::newRow("en and tr") << QList<QByteArray>{"en", "tr"} << 7;
    // English alone, or with languages that don't make up a complete group, gives -1. The full
    // group with ja and ko is the row with code 4.
    QTest::newRow("en alone") << QList<QByteArray>{"en"} << -1;
    QTest::newRow("en, ja, ko") << QList<QByteArray>{"en", "ja", "ko"} << -1;
    QTest::newRow("group 2 shuffled") << QList<QByteArray>{"es", "pt", "nl", "pl", "fr", "sk", "cs",
                                                           "it", "de", "el", "hu", "bg", "en"}
                                      << 5;
    // The group numbers in the row names are not the codes: group 1 gives 4 and group 2 gives 5.
    QTest::newRow("group 1") << QList<QByteArray>{"zh_TW", "vi", "th", "ko", "ja", "en"} << 4;
    QTest::newRow("vi and en") << QList<QByteArray>{"vi", "en"} << 12;
}

void TestShellPlugin::languageGroups()
{
    QFETCH(QList<QByteArray>, languages);
    QFETCH(int, code);
    // The list becomes a set here, so order and repeats can't affect the code.
    QCOMPARE(CorvexPlugin::languageGroupCode(QSet<QByteArray>(languages.begin(), languages.end())), code);
}

void TestShellPlugin::wizardImagesExist()
{
    // The path doubles as the failure message, so a missing image is named.
    for (const char *path : CorvexPlugin::FastConfigStepImages)
        QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
}

// The plug-in makes widgets, so this test needs the QApplication that QTEST_MAIN creates when the
// widgets module is in use.
QTEST_MAIN(TestShellPlugin)
#include "tst_shell_plugin.moc"
