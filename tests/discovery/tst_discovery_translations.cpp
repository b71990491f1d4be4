#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the discovery page and its tool bar is translated into English and Chinese.
class TestDiscoveryTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestDiscoveryTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    const QString translations = root + QStringLiteral("/translations/CorvexPlugin_");
    // The table model's texts stand with the rest of the discovery library's.
    const QString page = root + QStringLiteral("/ui/MainWidget/QuarnFuncWidget/");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE),
        {page + QStringLiteral("QuarnFuncWidget.cpp"), page + QStringLiteral("QuarnFuncWidgetOperations.cpp"),
         page + QStringLiteral("QuarnFuncWidget.ui"), page + QStringLiteral("ToolBar")},
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {translations + QStringLiteral("discoverypage_en.ts"), translations + QStringLiteral("discoverypage_zh_CN.ts")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestDiscoveryTranslations)
#include "tst_discovery_translations.moc"
