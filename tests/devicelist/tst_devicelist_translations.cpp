/*
 * Checks the translations of the device list and the error list in two ways: a scan of the sources
 * against the .ts files, and texts asked for at run time with a .qm file loaded. The scan finds
 * its folders through CORVEX_TEST_SOURCE_DIR, the loading through CORVEX_BIN_DIR, so both
 * variables must be set for the run. An installed translator acts on the whole application, so the
 * tests that install one remove it again.
 */
#include "TranslationCoverage.h"

#include "ui/Common/DeviceList/TicksOutOfSight.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/ErrorList/ErrorModel.h"

#include <QDir>
#include <QTranslator>
#include <QtTest>

using namespace CorvexPlugin;

// Every text of the device list and the error list is translated into English and Chinese.
class TestDevicelistTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
    void chineseTexts();
    void ticksOutOfSightCountInTheSingular_data();
    void ticksOutOfSightCountInTheSingular();
};

void TestDevicelistTranslations::everyTextTranslated()
{
    const QString source = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR");
    const QString root = source + QStringLiteral("/src/CorvexPlugin");
    // The tool bar, the progress strip and the splitter keep their texts in the tool-bar translations.
    const QDir mainWidget(root + QStringLiteral("/ui/MainWidget"));
    QStringList sources;
    for (const QFileInfo &entry : mainWidget.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // Only these three names are left out; whatever else lies in the folder is scanned, so a
        // new entry is covered without a change here.
        if (!QStringList{"CorvexWidget", "SheduleStateBar", "Splitter"}.contains(entry.fileName()))
            sources << entry.filePath();
    }
    for (const char *shared : {"DeviceList", "ErrorList", "Buttons"})
        sources << root + QStringLiteral("/ui/Common/") + QLatin1String(shared);
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources, {root, source + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_devicelist_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_devicelist_zh_CN.ts")},
        &error);
    // The error is checked first: if the scan itself failed, an empty list of missing texts would
    // prove nothing.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestDevicelistTranslations::chineseTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("CORVEX_BIN_DIR")
                            + QStringLiteral("/translations/CorvexPlugin_devicelist_zh_CN.qm")));
    QCoreApplication::installTranslator(&translator);
    ErrorModel model;
    // The composite texts join their parts with the Chinese enumeration comma.
    QCOMPARE(model.taskText(21), QStringLiteral("M1 卡可制卡、EM 卡可制卡参数设置失败"));
    QCOMPARE(ErrorMessage::sdkErrorText(-1), QStringLiteral("错误码：-1"));
    QCOMPARE(ErrorMessage::getDeviceClassName(102), QStringLiteral("门禁控制器"));
    QCOMPARE(model.detailText(9, -1, 23), QStringLiteral("设备不支持此功能。"));
    QCoreApplication::removeTranslator(&translator);
}

void TestDevicelistTranslations::ticksOutOfSightCountInTheSingular_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QString>("question");
    QTest::newRow("English, one") << "en" << 1 << 1 << "1 device is ticked, and it is out of sight. Go on with it?";
    // One device is out of sight here as in the row above, yet the plural is expected: the wording
    // follows the number ticked, not the number hidden.
    QTest::newRow("English, two") << "en" << 2 << 1
                                  << "2 devices are ticked, 1 of them out of sight. Go on with all 2?";
    QTest::newRow("Chinese, one") << "zh_CN" << 1 << 1 << "已勾选 1 台设备，它不在视野内。是否继续？";
    QTest::newRow("Chinese, two") << "zh_CN" << 2 << 2 << "已勾选 2 台设备，其中 2 台不在视野内。是否对全部 2 台继续？";
}

void TestDevicelistTranslations::ticksOutOfSightCountInTheSingular()
{
    QFETCH(QString, language);
    QFETCH(int, ticked);
    QFETCH(int, hidden);
    QFETCH(QString, question);
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("CORVEX_BIN_DIR")
                            + QStringLiteral("/translations/CorvexPlugin_devicelist_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // The question is built while the translator is installed and compared only after its removal,
    // because a failing QCOMPARE leaves the method at once.
    const QString asked = TicksOutOfSight::question(ticked, hidden);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(asked, question);
}

// Creates a QCoreApplication only, so no test here may build a widget.
QTEST_GUILESS_MAIN(TestDevicelistTranslations)
#include "tst_devicelist_translations.moc"
