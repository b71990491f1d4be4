/*
 * Brings the program up, runs its event loop and takes it down again. run() starts the application
 * shell, start() builds the plug-in, window and update check on top of it, and exec() blocks in
 * the event loop and then calls release(). The window, update dialog and handlers are held in
 * QPointers, which turn null on deletion, so release() can tell whether there is still something
 * to free. The shell must be running before start(), because the edition and language come from
 * it.
 */
#include "ShellStartup.h"

#include "CorvexTool.h"
#include "PluginManager.h"
#include "UpgradePromptSettings.h"
#include "UpgradeTool.h"
#include "WindowPlacement.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/ShareTools.h"

#include <QApplication>
#include <QRegExp>
#include <QScreen>
#include <QVBoxLayout>

#include <sys/prctl.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

ShellStartup::ShellStartup() = default;

// Covers callers that use start() without exec(); after exec() the pointers are already null and
// release() returns at once.
ShellStartup::~ShellStartup()
{
    release();
}

// The process holds device passwords in clear while it works: no core file and no same-user debugger or
// /proc reader may copy its memory.
void ShellStartup::keepMemoryPrivate()
{
    // Soft and hard limit are both 0, so an unprivileged process cannot raise the limit again
    // later. A failure of either call is only printed and the start goes on.
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_CORE, &none) != 0)
        std::fprintf(stderr, "core files stay possible: %s\n", std::strerror(errno));
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        std::fprintf(stderr, "the process stays dumpable: %s\n", std::strerror(errno));
}

int ShellStartup::run(int &argc, char **argv)
{
    keepMemoryPrivate();
    // Qt takes this attribute into account when the application object is constructed, so it has
    // to be set before the shell is initialised.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("CorvexTool"), false);
    hull->setAppName(QCoreApplication::translate("CorvexTool", "CorvexTool"));
    if (!hull->startApp())
        return 0;
    int exitCode = 0;
    if (!start(&exitCode)) {
        // start() fails before it creates a window or update dialog, so release() would return
        // early here and the shell has to be shut down directly.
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
    // Must come before the UpgradeTool is created: its constructor reads Prompt from the same
    // file, so an answer given now already counts for this session.
    UpgradePromptSettings::applyEditionRule(hull->versionType(), &UpgradePromptSettings::askFirstRunQuestion);

    PluginManager *plugins = kalui::UiSingleton<PluginManager>::instance();
    plugins->loadPlugin();
    m_pluginWidget = plugins->getPluginWidget();
    if (!m_pluginWidget) {
        stop(plugins->lastError());
        return false;
    }

    // Neither the window nor the update dialog gets a parent, so release() has to delete both.
    m_window = new CorvexTool(nullptr);
    auto *layout = new QVBoxLayout(m_window->getSetupUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pluginWidget);
    m_window->show();
    // Placed after show() so that the layout has already sized the plug-in widget, whose size is
    // used for centring.
    placeWindow();

    // appProperty() takes the version from the window's text, so the window must exist by now;
    // without it the version would be empty.
    m_updateTool = new UpgradeTool(appProperty(), nullptr);
    m_handlers = new UpdateCheckHandlers(m_updateTool, m_window, this);
    CORVEX_CHECK_CONNECT(
        connect(m_updateTool, &UpgradeTool::signalUpdateCheckOver, m_handlers, &UpdateCheckHandlers::onCheckFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_window, &CorvexTool::signalShowInquiryIfDialog, m_handlers, &UpdateCheckHandlers::onAutomaticCheck));
    CORVEX_CHECK_CONNECT(
        connect(m_window, &CorvexTool::signalCheckUpdate, m_handlers, &UpdateCheckHandlers::onManualCheck));
    return true;
}

// Below 800 pixels in either direction the window nearly fills the area: 1366 x 768 gives a size
// of 1364 x 766 at (1, 1). Without a primary screen, 1920 x 1080 is assumed.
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
    // Resized before the position is worked out, because the plug-in widget's size follows the
    // window through the layout.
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

int ShellStartup::exec()
{
    const int result = QApplication::exec();
    release();
    return result;
}

// Can be called repeatedly: once the window and update dialog are gone it returns before the shell
// is shut down a second time. The handlers go first, since they serve the other two objects'
// signals.
void ShellStartup::release()
{
    if (!m_window && !m_updateTool)
        return;
    // The window goes at once; deleting it waits for device calls still in flight (bounded by their time-outs,
    // so they log out), and only then is the program folder free for another instance.
    if (m_window)
        m_window->hide();
    delete m_handlers;
    delete m_updateTool;
    delete m_window;
    kal::ToolApplicationHull::instance()->distory();
}
