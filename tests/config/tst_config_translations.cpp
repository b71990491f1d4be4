#include "TranslationCoverage.h"

#include <QtTest>

// Every text of the configuration dialogs and panels is translated into English and Chinese.
class TestConfigTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated();
};

void TestConfigTranslations::everyTextTranslated()
{
    const QString root = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/CorvexPlugin");
    QStringList sources;
    // The device and error lists' shared pieces in ui/Common keep their texts with the device list (checked there).
    const QDir common(root + QStringLiteral("/ui/Common"));
    for (const QString &entry : common.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!QStringList{"DeviceList", "ErrorList", "Buttons"}.contains(entry))
            sources << common.filePath(entry);
    }
    for (const char *folder :
         {"ui/SimpleWidget", "ui/BaseWidget/SettingsTemplate", "ui/BaseWidget/ParloConfigDialog",
          "ui/BaseWidget/GB28181ConfigDialog", "ui/BaseWidget/IpConfigDialog", "ui/BaseWidget/OsdConfigDialog",
          "ui/BaseWidget/SetVideoParaByExcelDialog", "ui/BaseWidget/CGIDialog", "ui/BaseWidget/OnvifSettingDialog",
          "ui/BaseWidget/OrdalDialog", "ui/BaseWidget/BinFileConfigDialog", "ui/BaseWidget/TrafiicPlateListCfgDialog",
          "ui/BaseWidget/APPissued", "Public/Csv/SettingsTemplateFile.cpp", "Public/Csv/TemplateCells.cpp",
          "Public/Csv/TemplateCells.h"})
        sources << root + QLatin1Char('/') + QLatin1String(folder);
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(
        QStringLiteral(CORVEX_LUPDATE), sources,
        {root, qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/src/platform/Pellix")},
        // The panel frame and the CSV export panel beside these forms are translated with the tool bar.
        {root + QStringLiteral("/translations/CorvexPlugin_config_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_config_zh_CN.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_toolbar_en.ts"),
         root + QStringLiteral("/translations/CorvexPlugin_toolbar_zh_CN.ts")},
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestConfigTranslations)
#include "tst_config_translations.moc"
