/*
 * Qt Test cases that pin how settings are read from setup.xml and ConfigTool.xml, which fallbacks
 * apply when a file, key or value is absent or unusable, and what is written back. Each test
 * writes its XML into one shared TestHome, loads it through ConfigureManager or ConfigToolSettings
 * and compares the getters. The manager is reached through an instance() call and outlives a
 * single test, so a load has to replace what an earlier one left. The two files are deleted before
 * every test function and data row. The last test swaps translators through LanaguageManager and
 * needs the environment variable CORVEX_BIN_DIR.
 */
#include "TestHome.h"

#include "Configure/ConfigToolSettings.h"
#include "Configure/ConfigureManager.h"
#include "Configure/LanaguageManager.h"

#include <QtTest>

using namespace CorvexPlugin;

namespace {

// Wraps ready-made key elements in a declaration and a Setup root. The argument is inserted as it
// is, so it has to be well-formed XML already; an empty one gives a valid file without keys.
QByteArray setupXml(const QByteArray &keys)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n" + keys + "</Setup>\n";
}

// Puts the value in a Value child, the shape the settings are read from: key("Thread", "5") gives
// a Thread element holding a Value element with the text 5. Nothing is escaped, so markup
// characters in the value would change the document.
QByteArray key(const char *name, const char *value)
{
    return QByteArray(" <") + name + "><Value>" + value + "</Value></" + name + ">\n";
}

} // namespace

class TestCoreSettings : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

private slots:
    // Qt Test runs this once before the other tests and runs none of them if it fails, so they can
    // rely on the home existing.
    void initTestCase() { QVERIFY(m_home.create()); }

    // Qt Test calls this before every test function and every data row. Without it, a "no file"
    // row would find the file of the row before it.
    void init()
    {
        QFile::remove(m_home.file(QStringLiteral("setup.xml")));
        QFile::remove(m_home.file(QStringLiteral("ConfigTool.xml")));
    }

    // Defaults of "setup.xml" as ConfigureManager reads them (an empty content stands for no file).
    void setupDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<unsigned>("translator");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("logSaveDay");

        QTest::newRow("no file") << QByteArray() << false << 0u << 1 << -1;
        QTest::newRow("not xml") << QByteArray("<Setup>") << false << 0u << 1 << -1;
        QTest::newRow("keys missing") << setupXml("") << true << 0u << 1 << -1;
        QTest::newRow("values") << setupXml(key("Translator", "1") + key("VersionType", "0") + key("LogSaveDay", "30"))
                                << true << 1u << 0 << 30;
        // An empty value is not the same as a missing key: the version type becomes 0 here, while
        // the row without the key keeps the default 1.
        QTest::newRow("empty version type") << setupXml(key("VersionType", "")) << true << 0u << 0 << -1;
        QTest::newRow("translator not a number")
            << setupXml(key("Translator", "x") + key("VersionType", "2")) << true << 0u << 2 << -1;
        // Text placed directly in the element does not count: LogSaveDay holds 7 but has no Value
        // child, so it reads as 0. It is not -1 either, because the key itself exists.
        QTest::newRow("value child missing")
            << setupXml(" <VersionType/>\n <LogSaveDay>7</LogSaveDay>\n") << true << 0u << 0 << 0;
    }

    void setupDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loads);
        QFETCH(unsigned, translator);
        QFETCH(int, versionType);
        QFETCH(int, logSaveDay);

        if (!content.isEmpty())
            QVERIFY(m_home.write(QStringLiteral("setup.xml"), content));
        ConfigureManager *manager = ConfigureManager::instance();
        QCOMPARE(manager->load(m_home.file(QStringLiteral("setup.xml"))), loads);
        QCOMPARE(manager->getTranslator(), translator);
        QCOMPARE(manager->getVersionType(), versionType);
        QCOMPARE(manager->getLogSaveDay(), logSaveDay);
    }

    // Checks that a second load drops entries of the first, and that setValue changes existing
    // entries only and reaches the file.
    void reloadReplacesEntries()
    {
        ConfigureManager *manager = kalui::UiSingleton<ConfigureManager>::instance();
        QVERIFY(m_home.write(QStringLiteral("setup.xml"),
                             setupXml(key("Skin", "dark") + key("Thread", "5") + key("Languages", "0,1,x"))));
        QVERIFY(manager->load(m_home.file(QStringLiteral("setup.xml"))));
        QVERIFY(manager->getConfigure(Skin));
        QCOMPARE(manager->getConfigure(Skin)->value(), QStringLiteral("dark"));
        // The list is split at commas and a part that is not a number becomes 0 instead of being
        // dropped, so "0,1,x" gives three entries.
        QCOMPARE(manager->getLanguages(), (QList<unsigned>{0, 1, 0}));
        QVERIFY(m_home.write(QStringLiteral("setup.xml"), setupXml(key("PingThread", "4"))));
        QVERIFY(manager->load(m_home.file(QStringLiteral("setup.xml"))));
        // The second file has no Skin key, so the entry from the first load must be gone, not left
        // with its old value.
        QVERIFY(!manager->getConfigure(Skin));
        QCOMPARE(manager->getPingThread(), 4);
        QVERIFY(!manager->getConfigure(static_cast<ConfigureType>(42)));

        QVERIFY(manager->setValue(PingThread, QStringLiteral("9")));
        QCOMPARE(manager->getPingThread(), 9);
        QVERIFY(!manager->setValue(Skin, QStringLiteral("x")));
        // Loading the file again shows that setValue stored the 9 on disk; a change in memory
        // alone would come back as 4.
        QVERIFY(manager->load(m_home.file(QStringLiteral("setup.xml"))));
        QCOMPARE(manager->getPingThread(), 9);
    }

    // The rows mark the edges of the accepted range: 1 and 64 are taken as they are, while 0, 65,
    // text and a missing file all give 10.
    void threadCount_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        QTest::newRow("0") << setupXml(key("Thread", "0")) << 10;
        QTest::newRow("1") << setupXml(key("Thread", "1")) << 1;
        QTest::newRow("64") << setupXml(key("Thread", "64")) << 64;
        QTest::newRow("65") << setupXml(key("Thread", "65")) << 10;
        QTest::newRow("not a number") << setupXml(key("Thread", "many")) << 10;
        QTest::newRow("no file") << QByteArray() << 10;
    }

    void threadCount()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        if (!content.isEmpty())
            QVERIFY(m_home.write(QStringLiteral("Setup.xml"), content));
        QCOMPARE(ConfigToolSettings::getThreadCount(), count);
        // init() deletes setup.xml, and where file names are case-sensitive that is a different
        // file from Setup.xml. It is therefore deleted here, so that the "no file" row really
        // finds none.
        QFile::remove(m_home.file(QStringLiteral("Setup.xml")));
    }

    // Only zero, an empty element and a missing element turn into 10. A negative number comes back
    // unchanged, so -3 stays -3; there is no range check like the one for the thread count.
    void upgradeThread_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<int>("count");
        QTest::newRow("0") << QByteArray("<UpgradeThread>0</UpgradeThread>") << 10;
        QTest::newRow("empty") << QByteArray("<UpgradeThread></UpgradeThread>") << 10;
        QTest::newRow("7") << QByteArray("<UpgradeThread>7</UpgradeThread>") << 7;
        QTest::newRow("-3") << QByteArray("<UpgradeThread>-3</UpgradeThread>") << -3;
        QTest::newRow("missing") << QByteArray() << 10;
    }

    void upgradeThread()
    {
        QFETCH(QByteArray, element);
        QFETCH(int, count);
        QVERIFY(m_home.write(QStringLiteral("ConfigTool.xml"), "<ConfigTool>" + element + "</ConfigTool>"));
        ConfigToolSettings settings;
        QVERIFY(settings.load(m_home.file(QStringLiteral("ConfigTool.xml"))));
        QCOMPARE(settings.getUpgradeThread(), count);
        // The file has no elements for these two counts, so both give their own default whatever
        // UpgradeThread holds.
        QCOMPARE(settings.getFixUpgradeThread(), 10);
        QCOMPARE(settings.getBatchThread(), 10);
    }

    void missingConfigTool()
    {
        ConfigToolSettings settings;
        QVERIFY(!settings.load(m_home.file(QStringLiteral("ConfigTool.xml"))));
        QCOMPARE(settings.getUpgradeThread(), 10);
        QCOMPARE(settings.getServer(), QString());
        // A setter after a failed load reports failure and must not create the file as a side
        // effect.
        QVERIFY(!settings.setUpgradeThread(5));
        QVERIFY(!QFile::exists(m_home.file(QStringLiteral("ConfigTool.xml"))));
    }

    // Translator 1 selects the Server element; 0, text that is not a number and a missing setup
    // file select OverseasServer.
    void server_data()
    {
        QTest::addColumn<QByteArray>("translator");
        QTest::addColumn<QString>("server");
        QTest::newRow("chinese") << QByteArray("1") << QStringLiteral("cn.packages.test");
        QTest::newRow("english") << QByteArray("0") << QStringLiteral("intl.packages.test");
        QTest::newRow("not a number") << QByteArray("x") << QStringLiteral("intl.packages.test");
        QTest::newRow("no setup file") << QByteArray() << QStringLiteral("intl.packages.test");
    }

    void server()
    {
        QFETCH(QByteArray, translator);
        QFETCH(QString, server);
        if (!translator.isEmpty())
            QVERIFY(m_home.write(QStringLiteral("setup.xml"), setupXml(key("Translator", translator.constData()))));
        QVERIFY(m_home.write(QStringLiteral("ConfigTool.xml"),
                             "<ConfigTool><Server>cn.packages.test</Server>"
                             "<OverseasServer>intl.packages.test</OverseasServer>"
                             "<ServerEn>repair.test</ServerEn></ConfigTool>"));
        ConfigToolSettings settings;
        QVERIFY(settings.load(m_home.file(QStringLiteral("ConfigTool.xml"))));
        QCOMPARE(settings.getServer(), server);
        // ServerEn does not depend on the translator, so the same value is expected in every row.
        QCOMPARE(settings.getServerEn(), QStringLiteral("repair.test"));
    }

    void writeThreadCounts()
    {
        const QString path = m_home.file(QStringLiteral("ConfigTool.xml"));
        QVERIFY(m_home.write(QStringLiteral("ConfigTool.xml"),
                             "<ConfigTool><FixUpgradeThread>3</FixUpgradeThread><UpgradeThread>4</UpgradeThread>"
                             "<Server>keep</Server></ConfigTool>"));
        {
            // The block ends the life of this object before the file is read again, so the values
            // below can only come from disk.
            ConfigToolSettings settings;
            QVERIFY(settings.load(path));
            QVERIFY(settings.setFixUpgradeThread(12));
            // The setter accepts 0, but reading it back gives 10, by the same zero rule that
            // upgradeThread() checks.
            QVERIFY(settings.setUpgradeThread(0));
        }
        ConfigToolSettings again;
        QVERIFY(again.load(path));
        QCOMPARE(again.getFixUpgradeThread(), 12);
        QCOMPARE(again.getUpgradeThread(), 10);

        // A missing element is not created, and the file stays as it was.
        QVERIFY(m_home.write(QStringLiteral("ConfigTool.xml"), "<ConfigTool><Server>keep</Server></ConfigTool>"));
        const QByteArray before = m_home.read(QStringLiteral("ConfigTool.xml"));
        ConfigToolSettings partial;
        QVERIFY(partial.load(path));
        QVERIFY(!partial.setUpgradeThread(6));
        // Comparing the bytes also catches a file that was rewritten with equal content but
        // different formatting.
        QCOMPARE(m_home.read(QStringLiteral("ConfigTool.xml")), before);
    }

    // The language's files come from the program folder; a new language replaces the installed translators.
    void languageLoaderInstallsAndReplaces()
    {
        const QString bin = QString::fromLocal8Bit(qgetenv("CORVEX_BIN_DIR"));
        QDir(m_home.path()).mkpath(QStringLiteral("translations"));
        const QString chinese = m_home.file(QStringLiteral("translations/corvexplugin_zh.qm"));
        // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(chinese);
        QVERIFY(QFile::copy(bin + QStringLiteral("/translations/CorvexPlugin_dialogs_zh_CN.qm"), chinese));
        const QString source = QStringLiteral("Add mode");
        LanaguageManager *languages = LanaguageManager::instance();

        languages->loadLanguage(1);
        QCOMPARE(languages->translatorCount(), 6);
        QCOMPARE(languages->locale().language(), QLocale::Chinese);
        QVERIFY(QCoreApplication::translate("AddDeviceDialog", "Add mode") != source);

        languages->loadLanguage(0);
        QCOMPARE(languages->translatorCount(), 5);
        QCOMPARE(languages->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
        // With no translation installed for this text, translate() returns the source text, which
        // shows that the Chinese translators were removed and not merely covered.
        QCOMPARE(QCoreApplication::translate("AddDeviceDialog", "Add mode"), source);

        // An unknown language still yields five file names, all empty, and the translator count
        // stays at 5.
        languages->loadLanguage(7);
        QCOMPARE(languages->translatorCount(), 5);
        QCOMPARE(LanaguageManager::translationFiles(7),
                 QStringList() << QString() << QString() << QString() << QString() << QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCoreSettings)
#include "tst_core_settings.moc"
