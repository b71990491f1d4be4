#include "ShellStartup.h"

#include "CorvexTool.h"
#include "PluginManager.h"
#include "UpgradePromptSettings.h"
#include "UpgradeTool.h"
#include "WindowPlacement.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"
#include "kalui/WarningDialog.h"

#include <QApplication>
#include <QRegExp>
#include <QScreen>
#include <QVBoxLayout>

ShellStartup::ShellStartup() = default;

ShellStartup::~ShellStartup()
{
    release();
}

int ShellStartup::run(int &argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("CorvexTool"), false);
    hull->setAppName(QCoreApplication::translate("CorvexTool", "CorvexTool"));
    if (!hull->startApp())
        return 0;
    int exitCode = 0;
    if (!start(&exitCode)) {
        hull->distory();
        return exitCode;
    }
    return exec();
}

void ShellStartup::stop(const QString &reason)
{
    m_stopReason = reason;
    ShareTools::debugMessage(QStringLiteral("Corvex stops: %1").arg(reason));
}

bool ShellStartup::start(int *exitCode)
{
    *exitCode = 0;
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    UpgradePromptSettings::applyEditionRule(hull->versionType(), &UpgradePromptSettings::askFirstRunQuestion);

    PluginManager *plugins = kalui::UiSingleton<PluginManager>::instance();
    plugins->loadPlugin();
    m_pluginWidget = plugins->getPluginWidget();
    if (!m_pluginWidget) {
        stop(plugins->lastError());
        return false;
    }

    m_window = new CorvexTool(nullptr);
    auto *layout = new QVBoxLayout(m_window->getSetupUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pluginWidget);
    m_window->show();
    placeWindow();

    m_updateTool = new UpgradeTool(appProperty(), nullptr);
    CORVEX_CHECK_CONNECT(connect(m_updateTool, &UpgradeTool::signalUpdateCheckOver, this, &ShellStartup::onCheckFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_window, &CorvexTool::signalShowInquiryIfDialog, this, &ShellStartup::onAutomaticCheck));
    CORVEX_CHECK_CONNECT(connect(m_window, &CorvexTool::signalCheckUpdate, this, &ShellStartup::onManualCheck));
    return true;
}

void ShellStartup::placeWindow()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1920, 1080);
    if (available.height() < 800 || available.width() < 800) {
        const WindowPlacement placement = WindowPlacement::fillingScreen(available);
        m_window->setMinimumSize(placement.minimumSize);
        m_window->resize(placement.size);
        m_window->move(placement.position);
        return;
    }
    m_window->resize(1280, 800);
    const WindowPlacement placement = WindowPlacement::forScreen(available, m_pluginWidget->size());
    m_window->move(placement.position);
}

QByteArray ShellStartup::versionFromText(const QString &versionText)
{
    QString text = versionText;
    text.remove(QLatin1Char(' '));
    const QRegExp pattern(QStringLiteral("v[(\\d+)]"), Qt::CaseSensitive, QRegExp::RegExp);
    const int position = pattern.indexIn(text);
    const QString kept = text.right(text.length() - position);
    const int build = kept.indexOf(QStringLiteral("build"), 0, Qt::CaseInsensitive);
    return kept.mid(1, build < 0 ? -1 : build - 1).toUtf8();
}

upgrade::tagAppProperty ShellStartup::appProperty() const
{
    const kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    upgrade::tagAppProperty property;
    property.language = hull->language();
    property.versionType = hull->versionType();
    property.appName = "corvex";
    property.version = versionFromText(m_window ? m_window->getVersionText() : QString()).toStdString();
    return property;
}

void ShellStartup::onAutomaticCheck()
{
    if (!m_updateTool || kal::ToolApplicationHull::instance()->versionType() != 0 || m_updateTool->isNoPrompt())
        return;
    m_manualCheck = false;
    m_updateTool->checkUpdate();
}

void ShellStartup::onManualCheck()
{
    if (!m_updateTool)
        return;
    m_manualCheck = true;
    m_updateTool->checkUpdate();
}

void ShellStartup::onCheckFinished(bool isNeedUpdate)
{
    if (!isNeedUpdate) {
        if (m_manualCheck && m_window) {
            const QPoint point(m_window->x() + m_window->width() / 2 - 155, m_window->y() + m_window->height() / 2 - 60);
            kalui::WarningDialog::showWarningDialog(point, 1, tr("Currently the latest version."), m_window, false,
                                                    false);
            m_manualCheck = false;
        }
        return;
    }
    if (!m_updateTool || (!m_manualCheck && m_updateTool->isNoPrompt()))
        return;
    const QString version = m_updateTool->newVersionText();
    if (version == QLatin1String("V") || version == QLatin1String("v"))
        return;
    if (kalui::ExecModal(m_updateTool) == 1)
        m_updateTool->onUpgrade();
}

int ShellStartup::exec()
{
    const int result = QApplication::exec();
    release();
    return result;
}

void ShellStartup::release()
{
    if (!m_window && !m_updateTool)
        return;
    kal::ToolApplicationHull::instance()->distory();
    delete m_updateTool;
    delete m_window;
}
