/*
 * Runs the main window: title bar buttons, About panel, repair alarm and exit question. Clicks on
 * the title buttons go to PluginManager, while the plug-in's alarm and inquiry requests come back
 * as its signals. The alarm blinks by switching the repair button's object name on a timer and
 * reloading its style. Each way of closing is decided by one flag, m_exitConfirmed, so that the
 * user is asked at most once after agreeing. The constructor needs initUi before initConnect,
 * because the latter connects the widgets that the former creates.
 */
#include "CorvexTool.h"

#include "AboutMenuDialog.h"
#include "PluginManager.h"
#include "TipDialogWithButtom.h"
#include "ui_CorvexTool.h"

#include "kalui/PushButton.h"
#include "kalui/ShareTools.h"
#include "kalui/WidgetStyle.h"
#include "kalui/Skin.h"
#include "kalui/WindowTitle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimerEvent>

namespace {
const QString kConfirmIcon = QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png");
// Time between two changes of the button, so a full on-and-off cycle takes 700 ms.
constexpr int kBlinkMs = 350;
} // namespace

CorvexTool::CorvexTool(QWidget *parent)
    : kalui::ToolMainWindow(parent)
    , ui(new Ui::CorvexTool)
{
    // The form only carries the window's names and a spare layout; the framed window draws everything else.
    m_formHolder = new QWidget(this);
    m_formHolder->hide();
    ui->setupUi(m_formHolder);
    setObjectName(QStringLiteral("CorvexTool"));
    setWindowTitle(QStringLiteral("CorvexTool"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    initUi();
    initConnect();
}

CorvexTool::~CorvexTool()
{
    delete ui;
}

// The name is set before the style is reloaded, so that rules selecting by object name can match.
// The title bar is the button's parent and so owns it.
kalui::PushButton *CorvexTool::createTitleButton(const char *objectName, const QString &toolTip)
{
    auto *button = new kalui::PushButton(winTitle());
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(26, 26);
    button->setToolTip(toolTip);
    ShareTools::reloadStyle(button);
    winTitle()->addCustomButton(button);
    return button;
}

void CorvexTool::initUi()
{
    kalui::WindowTitle *title = winTitle();
    title->setAppTitle(tr("Corvex Tool"));
    const QPixmap logo(QStringLiteral(":/CorvexTool/Image/Logo/logo96.png"));
    title->setAppIcon(logo);
    setWindowIcon(QIcon(logo));
    title->setFixedHeight(34);

    m_fixUpdateBtn = createTitleButton("m_fixUpdateBtn", tr("Repair Upgrade"));

    m_aboutDialog = new AboutMenuDialog(this);
    m_aboutDialog->setNameText(tr("Corvex"));
    m_aboutDialog->setFixedSize(312, 154);
    m_aboutDialog->hide();

    m_UpgradeTimeSettingBtn = createTitleButton("m_UpgradeTimeSettingBtn", tr("Set upgrade time"));

    title->windowTitleButton(kalui::WindowTitle::MinimizeButton)->setToolTip(tr("Minimize"));
    title->windowTitleButton(kalui::WindowTitle::MaximizeButton)->setToolTip(tr("Maximize"));
    title->windowTitleButton(kalui::WindowTitle::AboutButton)->setToolTip(tr("About"));
    title->windowTitleButton(kalui::WindowTitle::CloseButton)->setToolTip(tr("Close"));

    CORVEX_CHECK_CONNECT(connect(title, SIGNAL(signalSystemMenu()), this, SLOT(onShowAboutDialog())));
    CORVEX_CHECK_CONNECT(connect(title, SIGNAL(signalCloseApp()), this, SLOT(onClose())));

    setScrollBarWidgetHorizontalPolicy(Qt::ScrollBarAlwaysOff);
    setScrollBarWidgetVerticalPolicy(Qt::ScrollBarAlwaysOff);

    bool opened = false;
    const QString sheet = kalui::ReadStyleSheet(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexTool.qss"),
                                                &opened);
    if (opened)
        setStyleSheet(sheet);

    setMinimumSize(1024, 720);
}

void CorvexTool::initConnect()
{
    PluginManager *plugins = kalui::UiSingleton<PluginManager>::instance();
    if (m_fixUpdateBtn)
        CORVEX_CHECK_CONNECT(connect(m_fixUpdateBtn, SIGNAL(clicked()), this, SLOT(onFixUpgradeClicked())));
    // These are automatic connections: if the plug-in raises its callback on another thread, the
    // slot is queued to the window's thread, where startTimer and killTimer have to be called.
    CORVEX_CHECK_CONNECT(connect(plugins, SIGNAL(signalStartAlarmTip()), this, SLOT(onStartAlarmTip())));
    CORVEX_CHECK_CONNECT(connect(plugins, SIGNAL(signalStopAlarmTip()), this, SLOT(onStopAlarmTip())));
    CORVEX_CHECK_CONNECT(connect(m_aboutDialog, SIGNAL(signalCheckUpdate()), this, SIGNAL(signalCheckUpdate())));
    CORVEX_CHECK_CONNECT(connect(m_UpgradeTimeSettingBtn, SIGNAL(clicked()), this, SLOT(onUpgradeTimeBtnClicked())));
    CORVEX_CHECK_CONNECT(
        connect(plugins, SIGNAL(signalShowInquiryIfDialog()), this, SIGNAL(signalShowInquiryIfDialog())));
}

QString CorvexTool::getVersionText() const
{
    return m_aboutDialog ? m_aboutDialog->versionText() : QString();
}

void CorvexTool::addPluginWidget(QWidget *widget)
{
    if (widget)
        ui->verticalLayout->addWidget(widget);
}

// Lets the next close go through without the question, for callers that have already settled the
// exit.
void CorvexTool::setExitConfirmed()
{
    m_exitConfirmed = true;
}

void CorvexTool::onFixUpgradeClicked()
{
    kalui::UiSingleton<PluginManager>::instance()->repairUpgrade();
    // The alarm may be in its "_active" phase at this moment, and onStopAlarmTip only ends the
    // timer, so the normal name and style are put back here.
    m_fixUpdateBtn->setObjectName(QStringLiteral("m_fixUpdateBtn"));
    ShareTools::reloadStyle(m_fixUpdateBtn);
    onStopAlarmTip();
}

void CorvexTool::onUpgradeTimeBtnClicked()
{
    kalui::UiSingleton<PluginManager>::instance()->setUpgradeTime();
}

void CorvexTool::onShowAboutDialog()
{
    if (!m_aboutDialog)
        return;
    m_aboutDialog->show();
    // The panel is a window of its own, so it is placed in screen coordinates. For a window at x
    // 100 and 1024 wide the panel starts at 746; being 312 wide it ends at 1058, which is 66
    // pixels short of the window's right edge at 1124.
    m_aboutDialog->move(x() + width() - 378, y() + 23);
    // The panel closes on losing activation, so it must first be the active window for a click
    // elsewhere to dismiss it.
    m_aboutDialog->activateWindow();
}

void CorvexTool::onStartAlarmTip()
{
    // Repeated alarm signals keep the one running timer; a second would lose the first id and
    // could not be stopped. startTimer returns 0 on failure, which counts as not running, so a
    // later signal tries again.
    if (m_alarmTimerId <= 0)
        m_alarmTimerId = startTimer(kBlinkMs, Qt::CoarseTimer);
}

void CorvexTool::onStopAlarmTip()
{
    if (m_alarmTimerId > 0) {
        killTimer(m_alarmTimerId);
        m_alarmTimerId = -1;
    }
}

void CorvexTool::timerEvent(QTimerEvent *event)
{
    // Other timers of the window pass straight to the base class; a stopped alarm holds -1, which
    // no timer id equals.
    if (event->timerId() == m_alarmTimerId && m_fixUpdateBtn) {
        const bool active = m_fixUpdateBtn->objectName() == QLatin1String("m_fixUpdateBtn_active");
        m_fixUpdateBtn->setObjectName(active ? QStringLiteral("m_fixUpdateBtn")
                                             : QStringLiteral("m_fixUpdateBtn_active"));
        ShareTools::reloadStyle(m_fixUpdateBtn);
    }
    kalui::ToolMainWindow::timerEvent(event);
}

bool CorvexTool::askExit()
{
    return TipDialogWithButtom::showConfirm(kConfirmIcon, tr("Exit the Corvex software?"), this) == 1;
}

void CorvexTool::onClose()
{
    if (askExit()) {
        // Must be set before close(), which calls closeEvent; otherwise the user would be asked a
        // second time.
        m_exitConfirmed = true;
        close();
    }
}

void CorvexTool::closeEvent(QCloseEvent *event)
{
    // A confirmed exit skips the question through the short-circuit. Answering no ignores the
    // event, which keeps the window open and leaves the flag unset.
    if (m_exitConfirmed || askExit()) {
        m_exitConfirmed = true;
        event->accept();
        return;
    }
    event->ignore();
}

void CorvexTool::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the manual directly, without showing the About panel.
    if (event->key() == Qt::Key_F1 && m_aboutDialog)
        m_aboutDialog->onUserManual();
}
