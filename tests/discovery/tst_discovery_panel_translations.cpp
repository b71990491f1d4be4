#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the discovery page's activation and network-parameter panels, and of the window's hand-over to
// them and to the reset panels, is translated into English and Chinese.
class TestDiscoveryPanelTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestDiscoveryPanelTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    const QStringList sources = {root + QStringLiteral("/ui/BaseWidget/ActiveDialog"),
                                 root + QStringLiteral("/ui/BaseWidget/ModifyNetParamDialog"),
                                 root + QStringLiteral("/Common/CloudServiceText.cpp"),
                                 root + QStringLiteral("/Common/SecurityQuestions.cpp")};
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources,
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_discoverypanels_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_discoverypanels_zh_CN.ts")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestDiscoveryPanelTranslations)
#include "tst_discovery_panel_translations.moc"
