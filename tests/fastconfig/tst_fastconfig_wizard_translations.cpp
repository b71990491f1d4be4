// Every text of the one-key wizard and its pages, and of the window's one-key commands, is translated into English
// and Chinese.
#include "TranslationCoverage.h"

#include <QtTest>

// Passes the wizard's folder, two wider source trees and both .ts files to a shared coverage
// helper, and passes only if it reports neither an error nor a missing text.
class TestFastconfigWizardTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestFastconfigWizardTranslations::everyTextTranslated()
{
    // Unset, the variable reads as empty and root becomes the absolute path /src/CorvexPlugin.
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), {root + QStringLiteral("/ui/BaseWidget/FastConfigSettingDialog")},
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_fastconfigwizard_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_fastconfigwizard_zh_CN.ts")},
        &error);
    // Comes before the list, so a reported error is shown as the reason.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFastconfigWizardTranslations)
#include "tst_fastconfig_wizard_translations.moc"
