/*
 * Fails when a text in the listed folders is missing from either ACS catalogue, or when the scan
 * itself fails. Paths start from the CORVEX_TEST_SOURCE_DIR environment variable, and the lupdate
 * path comes from a build-time macro.
 */
#include "TranslationCoverage.h"

#include <QtTest>

class TestAcsTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestAcsTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), {root + QStringLiteral("/ui/BaseWidget/AcsParaCorvex")},
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_acs_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_acs_zh_CN.ts")},
        &error);
    // Checked first, since an empty list proves nothing after a failed scan.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestAcsTranslations)
#include "tst_acs_translations.moc"
