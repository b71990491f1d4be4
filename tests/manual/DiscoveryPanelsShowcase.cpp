// The discovery page's side panels side by side for looking at by eye and for screenshots: activation (password
// page with a refusal, then the security questions) and network parameters (one device, then a batch). With
// --chinese the Chinese translation of these panels is loaded.

#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"
#include "ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QTranslator>

#include <cstring>

using namespace CorvexPlugin;

namespace {

// Builds one made-up device record for the network panels. The callers vary just the serial number
// and the IPv4 address, so in a batch the other fields are equal for all devices. Both strings
// must fit their fixed arrays together with the terminator, since strcpy copies up to the
// terminator.
QUARN_DEVICE_INFO device(const char *serial, const char *ip)
{
    // Value-initialised, so a field that is not set below is zero or an empty string.
    QUARN_DEVICE_INFO d{};
    std::strcpy(d.serialNumber, serial);
    std::strcpy(d.ipv4Address, ip);
    std::strcpy(d.ipv4SubnetMask, "255.255.255.0");
    std::strcpy(d.ipv4Gateway, "192.168.1.1");
    std::strcpy(d.ipv6Address, "fe80::1");
    std::strcpy(d.ipv6Gateway, "fe80::fffe");
    d.ipv6PrefixLength = 64;
    d.ipv6State = 1;
    d.supportFlags = 0x06;
    d.port = 8000;
    d.httpPort = 80;
    return d;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("screenshot"), QStringLiteral("Grab the window to FILE and exit."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("chinese"), QStringLiteral("Show the Chinese texts.")});
    parser.process(app);
    QTranslator translator;
    // The file is looked for relative to the executable and not to the working directory. If it
    // cannot be loaded, no translator is installed and the source texts are shown.
    if (parser.isSet(QStringLiteral("chinese"))
        && translator.load(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../bin/translations/CorvexPlugin_discoverypanels_zh_CN.qm")))
        app.installTranslator(&translator);

    // Built after the translator is installed, so that texts translated during construction come
    // out in the chosen language.
    QWidget window;
    // The #showcase selector keeps the background on this window; without it the rule would reach
    // the panels too.
    window.setStyleSheet(QStringLiteral("QWidget#showcase { background: #E8E8EC; }"));
    window.setObjectName(QStringLiteral("showcase"));
    auto *row = new QHBoxLayout(&window);
    // The panels have no parent yet; adding them to the row's layout makes the window their owner.
    auto *password = new ActiveDialog;
    auto *questions = new ActiveDialog;
    auto *single = new ModifyNetParamDialog;
    auto *batch = new ModifyNetParamDialog;
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget *panel : {static_cast<QWidget *>(password), static_cast<QWidget *>(questions),
                           static_cast<QWidget *>(single), static_cast<QWidget *>(batch)})
        row->addWidget(panel);
    window.resize(2500, 1000);
    window.show();

    password->setTessioVisible(true, true);
    password->setCurrentPage(0);
    // Fields are found by object name and used at once, so these names must match those set inside
    // the panel.
    password->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"))->setText(QStringLiteral("abcd1234"));
    password->findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword"))->setText(QStringLiteral("abcd1234"));
    password->findChild<QLineEdit *>(QStringLiteral("m_lineEditVerCode"))->setText(QStringLiteral("abcde"));
    password->findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmVerCode"))->setText(QStringLiteral("abcde"));
    // Directly connected slots run inside the emit, so the fields have to be filled before it.
    emit password->signalConfirmButtonClicked();
    questions->setCurrentPage(1);
    questions->setSecurityModes(true, true, false);
    // Index 1 is the second entry, which must be in the list by now.
    questions->findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"))->setCurrentIndex(1);
    emit questions->signalConfirmButtonClicked();
    single->setDeviceList({device("DS-0001", "192.168.1.64")});
    single->setTessioState(true, false, 1);
    batch->setDeviceList({device("DS-0001", "192.168.1.64"), device("DS-0002", "192.168.1.65")});
    batch->setTessioState(false, false, 0);

    const QString shot = parser.value(QStringLiteral("screenshot"));
    if (!shot.isEmpty()) {
        // The timer fires once exec() runs, which leaves 1.5 seconds for layout and painting
        // before the grab. The window may be captured by reference because main stays in exec()
        // until quit().
        QTimer::singleShot(1500, &app, [&window, shot] {
            window.grab().save(shot);
            QApplication::quit();
        });
    }
    return app.exec();
}
