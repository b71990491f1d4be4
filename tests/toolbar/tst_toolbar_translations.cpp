/*
 * Checks that the texts in the sources of the tool bar and of the remote configuration window are
 * translated in their .ts files. Each data row names source folders, include folders and the
 * translation files that belong to them; the test hands these to TranslationCoverage with the path
 * of lupdate and expects no missing text.
 */
#include "TranslationCoverage.h"

#include <QtTest>

class TestToolbarTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void TestToolbarTranslations::everyTextTranslated_data()
{
    // The sources are read at run time, so the environment must name the source tree.
    const QString source = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR");
    const QString plugin = source + QStringLiteral("/src/CorvexPlugin");
    const QString sorvik = source + QStringLiteral("/src/platform/Sorvik");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("includes");
    QTest::addColumn<QStringList>("tsFiles");
    QTest::newRow("tool bar, menus, strip, splitter, export panel")
        << QStringList{plugin + "/ui/MainWidget/CorvexWidget/ToolBar", plugin + "/ui/MainWidget/SheduleStateBar",
                       plugin + "/ui/MainWidget/Splitter", plugin + "/ui/SimpleWidget/ExportCsvWidget"}
        << QStringList{plugin, source + "/src/platform/Pellix"}
        << QStringList{plugin + "/translations/CorvexPlugin_toolbar_en.ts",
                       plugin + "/translations/CorvexPlugin_toolbar_zh_CN.ts"};
    QTest::newRow("remote configuration window")
        << QStringList{sorvik} << QStringList{sorvik}
        << QStringList{sorvik + "/translations/Sorvik_en.ts", sorvik + "/translations/Sorvik_zh_CN.ts"};
}

void TestToolbarTranslations::everyTextTranslated()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, includes);
    QFETCH(QStringList, tsFiles);
    QString error;
    const QStringList missing = TranslationCoverage::missingTexts(QStringLiteral(CORVEX_LUPDATE), sources, includes,
                                                                  tsFiles, &error);
    // Checked first: if the scan itself failed, an empty list of missing texts would look like
    // success.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Nothing here opens a window, so no GUI application is created.
QTEST_GUILESS_MAIN(TestToolbarTranslations)
#include "tst_toolbar_translations.moc"
