/*
 * Hands the Mirrane sources and the two .ts catalogues to TranslationCoverage and passes only when
 * that reports neither an error nor a missing text.
 */
#include "TranslationCoverage.h"

#include <QtTest>

// Every group name and description is translated into English and Chinese.
class TestMirraneTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestMirraneTranslations::everyTextTranslated()
{
    const QString source = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src");
    const QString root = source + QStringLiteral("/Mirrane");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), {root}, {root, source + QStringLiteral("/platform/Ovrin")},
        {root + QStringLiteral("/translations/Mirrane_en.ts"), root + QStringLiteral("/translations/Mirrane_zh_CN.ts")},
        &error);
    // Checked before the list, so a scan that failed shows its own message and an empty list is
    // not taken for full coverage.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestMirraneTranslations)
#include "tst_mirrane_translations.moc"
