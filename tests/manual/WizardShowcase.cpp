// The one-key wizard at one of its steps, for looking at by eye and for screenshots. --step 1..4 chooses the
// step (the earlier ones are passed with a valid password); --error shows the step's check failing; the texts
// are the English ones, or with --chinese the Chinese ones.

#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

using namespace CorvexPlugin;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("screenshot"), QStringLiteral("Grab the window to FILE and exit."), QStringLiteral("FILE")});
    parser.addOption(
        {QStringLiteral("step"), QStringLiteral("Show step N (1 to 4)."), QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("error"), QStringLiteral("Show the step's check failing.")});
    parser.addOption({QStringLiteral("chinese"), QStringLiteral("Show the Chinese texts.")});
    parser.process(app);
    // The texts of the wizard and of the panels it embeds.
    const QString language = parser.isSet(QStringLiteral("chinese")) ? QStringLiteral("zh_CN") : QStringLiteral("en");
    // One translation file for each area; with --chinese the second is
    // CorvexPlugin_upgrade_zh_CN.qm. English is loaded from files as well. The application owns
    // the translators, so they outlive the loop.
    for (const char *area : {"fastconfigwizard", "upgrade", "config", "dialogs"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("%1/../bin/translations/CorvexPlugin_%2_%3.qm")
                                 .arg(QCoreApplication::applicationDirPath(), QLatin1String(area), language)))
            app.installTranslator(translator);
    }

    // Created after the translators are installed, so texts translated during construction are
    // already in the chosen language.
    FastConfigSettingDialog wizard;
    wizard.resize(1280, 800);
    wizard.show();
    wizard.resetSteps();
    auto *next = wizard.findChild<QPushButton *>(QStringLiteral("nextBtn"));
    // Text that is not a number becomes 0 and is raised to 1; a 9 is lowered to 4.
    const int step = qBound(1, parser.value(QStringLiteral("step")).toInt(), 4);
    const bool error = parser.isSet(QStringLiteral("error"));
    // The passwords are left out just for step 1 with --error, where their absence is what the
    // check has to refuse. Later steps need them to get past step 1.
    if (step > 1 || !error)
        wizard.passwordForm()->setPasswords(QStringLiteral("Corvex2024"), QStringLiteral("Corvex2024"));
    // Step 3 clicks twice. click() runs the directly connected slots before it returns, so the
    // page is reached before it is prepared below.
    for (int i = 1; i < step; ++i)
        next->click();
    // The preparation comes after the clicks above and concerns the step now shown; steps 1 and 4
    // have none.
    if (step == 2) {
        wizard.networkPage()->findChild<QCheckBox *>(QStringLiteral("enableCheckBox"))->setChecked(true);
        if (error)
            wizard.networkPage()
                ->findChild<QLineEdit *>(QStringLiteral("m_lineEditStartIp"))
                ->setText(QStringLiteral("0.0.0.0"));
    }
    if (step == 3) {
        wizard.afterAddPage()->tabButton(FastConfigAterAddDialog::OnvifTab)->setChecked(true);
        wizard.afterAddPage()->tabButton(FastConfigAterAddDialog::CgiTab)->setChecked(true);
        // The box is ticked but nothing is filled in for it, and the click below then checks that
        // state.
        if (error)
            wizard.afterAddPage()->findChild<QCheckBox *>(QStringLiteral("addUserCheckBox"))->setChecked(true);
    }
    // One more click than needed to reach the step, so that its own check runs.
    if (error)
        next->click();

    const QString shot = parser.value(QStringLiteral("screenshot"));
    if (!shot.isEmpty()) {
        // Waits for the event loop to lay out and paint the wizard, then saves the picture and
        // ends exec().
        QTimer::singleShot(1500, &app, [&wizard, shot] {
            wizard.grab().save(shot);
            QApplication::quit();
        });
    }
    return app.exec();
}
