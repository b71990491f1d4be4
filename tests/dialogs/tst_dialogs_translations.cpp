#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the side panels, their pages and the tips is translated into English and Chinese.
class TestDialogsTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestDialogsTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    // The template copy panel keeps its texts in files of its own.
    const QString ts = root + QStringLiteral("/translations/CorvexPlugin_%1_%2.ts");
    QVector<QStringList> languages;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh_CN")})
        languages << QStringList{ts.arg(QStringLiteral("dialogs"), language), ts.arg(QStringLiteral("templatecopy"), language)};
    const QStringList missing = TranslationCoverage::missingTextsPerLanguage(
        QStringLiteral(CORVEX_LUPDATE), {root + QStringLiteral("/ui/BaseWidget"), root + QStringLiteral("/ui/Tips")},
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")}, languages,
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestDialogsTranslations)
#include "tst_dialogs_translations.moc"
