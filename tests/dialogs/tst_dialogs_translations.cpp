#include "TranslationCoverage.h"

#include <QDir>
#include <QtTest>

// Every text of the side panels, their pages and the tips is translated into English and Chinese.
class TestDialogsTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

// The side panels and tips, but the reset panels, which have translation files of their own.
QStringList sources(const QString &root)
{
    QStringList found{root + QStringLiteral("/ui/Tips")};
    const QDir panels(root + QStringLiteral("/ui/BaseWidget"));
    for (const QFileInfo &entry : panels.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!entry.fileName().endsWith(QLatin1String("PasswordDialog")))
            found << entry.filePath();
    }
    return found;
}

void TestDialogsTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources(root),
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_dialogs_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_dialogs_zh_CN.ts")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestDialogsTranslations)
#include "tst_dialogs_translations.moc"
