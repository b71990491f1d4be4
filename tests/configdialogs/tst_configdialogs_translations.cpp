/*
 * Hands the panel's source folder and its two .ts catalogues to
 * TranslationCoverage::missingTexts() and expects no error and an empty list back. The folders
 * come from CORVEX_TEST_SOURCE_DIR, the lupdate program from a build definition.
 */
#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the template copy panel is translated into English and Chinese.
class TestConfigdialogsTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestConfigdialogsTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), {root + QStringLiteral("/ui/BaseWidget/CorvexDialog")},
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_templatecopy_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_templatecopy_zh_CN.ts")},
        &error);
    // The error is checked first, because an empty list means nothing if the comparison could not
    // be made.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestConfigdialogsTranslations)
#include "tst_configdialogs_translations.moc"
