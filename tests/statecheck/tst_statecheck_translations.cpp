/*
 * Hands the lupdate tool, the source paths, the root folders and four .ts files to
 * TranslationCoverage::missingTexts, and fails when that reports an error or returns any text.
 */
#include "TranslationCoverage.h"

#include <QtTest>

class TestStatecheckTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestStatecheckTranslations::everyTextTranslated()
{
    // An unset CORVEX_TEST_SOURCE_DIR reads as empty and makes this "/src/CorvexPlugin", so the
    // test needs the variable in its environment.
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE),
        {root + QStringLiteral("/ui/CorvexFunctions"), root + QStringLiteral("/ui/Common/SimpleWidget.cpp"),
         root + QStringLiteral("/ui/Common/SimpleWidget.ui"),
         root + QStringLiteral("/ui/Common/Buttons/BaseConfigButon.cpp"),
         root + QStringLiteral("/Public/DeviceStateManage")},
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_statecheck_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_statecheck_zh_CN.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_config_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_config_zh_CN.ts")},
        &error);
    // Checked before the list, since an empty list proves nothing if the search itself failed;
    // QVERIFY2 leaves the function here.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestStatecheckTranslations)
#include "tst_statecheck_translations.moc"
