#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the upgrade, time-window, report and repair panels is translated into English and Chinese.
class TestUpgradeuiTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestUpgradeuiTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QStringList sources;
    for (const char *folder : {"UpgradeDialog", "UpgradeReportDialog", "FixUpdateDialog", "UpdateTimeDialog"})
        sources << root + QStringLiteral("/ui/BaseWidget/") + QLatin1String(folder);
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources,
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_upgrade_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_upgrade_zh_CN.ts")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestUpgradeuiTranslations)
#include "tst_upgradeui_translations.moc"
