/*
 * Collects the sources of the panels and tips, has them compared with the translation files and
 * fails with a list of the texts that lack a translation. The panel folder is read at run time, so
 * a new panel is covered without a change here unless its name is in ownFiles.
 */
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

void TestDialogsTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    // The upgrade, password and discovery panels and the one-key wizard keep their own translation files (checked
    // with them).
    const QStringList ownFiles{QStringLiteral("UpgradeDialog"),          QStringLiteral("UpgradeReportDialog"),
                               QStringLiteral("FixUpdateDialog"),        QStringLiteral("UpdateTimeDialog"),
                               QStringLiteral("ResetPasswordDialog"),    QStringLiteral("RestorePasswordDialog"),
                               QStringLiteral("ActiveDialog"),           QStringLiteral("ModifyNetParamDialog"),
                               QStringLiteral("FastConfigSettingDialog")};
    QStringList sources{root + QStringLiteral("/ui/Tips")};
    const QDir panels(root + QStringLiteral("/ui/BaseWidget"));
    for (const QString &entry : panels.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The whole entry name must match, so a folder is left out but a file of the same name
        // with an ending is not.
        if (!ownFiles.contains(entry))
            sources << panels.filePath(entry);
    }
    // Pieces the panels share with the small widgets.
    sources << root + QStringLiteral("/ui/Common/CgiChoice.cpp")
            << root + QStringLiteral("/ui/Common/SettingsTemplate");
    QString error;
    // The path of the lupdate tool is a macro fixed at build time, while the source folder comes
    // from the environment at run time.
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources,
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        {root + QStringLiteral("/translations/CorvexPlugin_dialogs_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_dialogs_zh_CN.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_config_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_config_zh_CN.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_templatecopy_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_templatecopy_zh_CN.ts")},
        &error);
    // Checked before the list, so that a comparison that reported an error is not taken for one
    // that found nothing missing.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// No widget is created here, so the test needs no display.
QTEST_GUILESS_MAIN(TestDialogsTranslations)
#include "tst_dialogs_translations.moc"
