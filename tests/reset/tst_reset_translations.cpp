/*
 * Hands the source folders of two dialogs, the lupdate program and the translation files to
 * TranslationCoverage, and fails if it reports a text as missing.
 */
#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the password-reset and restore panels is translated into English and Chinese.
class TestResetTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

QStringList sources(const QString &root)
{
    return {root + QStringLiteral("/ui/BaseWidget/ResetPasswordDialog"),
            root + QStringLiteral("/ui/BaseWidget/RestorePasswordDialog")};
}

void TestResetTranslations::everyTextTranslated()
{
    // Both paths hang on this environment variable; when it is unset they start at the file system
    // root and the sources aren't found.
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources(root),
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_reset_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_reset_zh_CN.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_reset_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_reset_zh_CN.ts")},
        &error);
    // The error is checked first, so a scan that couldn't run shows its own message. Missing texts
    // are then printed one to a line.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestResetTranslations)
#include "tst_reset_translations.moc"
