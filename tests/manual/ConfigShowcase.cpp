// The configuration panels and side dialogs side by side, some of them showing an error, for looking at by eye
// and for screenshots. With --chinese the Chinese translation of these forms is loaded.

#include "ui/BaseWidget/CGIDialog/CGIDialog.h"
#include "ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.h"
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"
#include "ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"
#include "ui/SimpleWidget/LogInWidget/LogInWidget.h"
#include "ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QTimer>
#include <QTranslator>

using namespace CorvexPlugin;

// Builds one window with seven configuration forms in a grid, brings some of them into a
// particular state by calling their setters and confirm handlers, and shows it until it is closed.
// With --screenshot the window is grabbed into the given file after a short wait and the program
// ends by itself. The translator has to be installed before the forms are created, so that their
// texts come out translated.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("screenshot"), QStringLiteral("Grab the window to FILE and exit."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("chinese"), QStringLiteral("Show the Chinese texts.")});
    parser.process(app);
    QTranslator translator;
    // If the file cannot be loaded, the forms simply keep their untranslated texts.
    if (parser.isSet(QStringLiteral("chinese"))
        && translator.load(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../bin/translations/CorvexPlugin_config_zh_CN.qm")))
        app.installTranslator(&translator);

    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget#showcase { background: #E8E8EC; }"));
    window.setObjectName(QStringLiteral("showcase"));
    auto *grid = new QGridLayout(&window);
    auto *active = new ActiveWidget;
    // Keeps the form open for as long as the window is looked at.
    active->disableAutoClose();
    active->setPasswords(QStringLiteral("Abcd1234"), QStringLiteral("Abcd1234"));
    auto *login = new LogInWidget;
    // Confirmed with nothing entered, as a user might do by mistake.
    login->onConfirmLogin();
    auto *cgi = new CGIDialog;
    cgi->setProtocalCheck(1);
    cgi->onConfirmBtnClicked();
    auto *onvif = new OnvifSettingDialog;
    auto *ordal = new OrdalDialog;
    ordal->setOrdalConfig(QStringLiteral("<Time><timeMode>NTP</timeMode></Time>"), QStringLiteral("/ORDAL/System/time"),
                          0);
    ordal->onOkButtonClicked();
    auto *parlo = new ParloConfigDialog;
    parlo->onOkButtonClicked();
    auto *restore = new RestoreDefaultDialog;
    // Adding a form to the grid makes it a child of the window, which then deletes it.
    grid->addWidget(active, 0, 0);
    grid->addWidget(login, 1, 0);
    grid->addWidget(restore, 2, 0, 1, 2);
    grid->addWidget(cgi, 0, 1);
    grid->addWidget(parlo, 1, 1);
    grid->addWidget(onvif, 0, 2, 2, 1);
    grid->addWidget(ordal, 0, 3, 2, 1);
    window.resize(2400, 1300);
    window.show();
    const QString shot = parser.value(QStringLiteral("screenshot"));
    if (!shot.isEmpty()) {
        // The wait of 1.5 seconds runs inside app.exec(), giving the forms time to be laid out and
        // painted.
        QTimer::singleShot(1500, &app, [&window, shot] {
            window.grab().save(shot);
            QApplication::quit();
        });
    }
    return app.exec();
}
