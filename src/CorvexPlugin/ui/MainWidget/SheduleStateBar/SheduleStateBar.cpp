/*
 * Shows the texts and counts of a run and, in work mode 4, lets a watch object on a second thread
 * decide the state text. setWorkMode() loads the upgrade periods and starts the watch; its
 * verdicts come back queued to onWatchVerdict(), and onShowResult() ends the watch once an upgrade
 * reaches 100. m_round and m_watchRunning belong to the GUI thread and decide which verdicts still
 * count. The buttons stop or continue nothing themselves: they emit signals for the owner to act
 * on.
 */
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "ui_SheduleStateBar.h"

#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <QThread>

namespace CorvexPlugin {

namespace {
constexpr int kLocalUpgrade = 4;
constexpr int kAppUpload = 6;
} // namespace

SheduleStateBar::SheduleStateBar(QWidget *parent)
    : kalui::Widget(parent)
    , m_form(new Ui::SheduleStateBar)
    , m_watchThread(new QThread(this))
    , m_watch(new UpgradeWindowWatch)
{
    m_form->setupUi(this);
    m_watchThread->setObjectName(QStringLiteral("UpgradeWindowWatch"));
    // Qt refuses to move an object that has a parent, so m_watch is created without one and the
    // destructor deletes it.
    m_watch->moveToThread(m_watchThread);
    // Runs on the watch thread as it ends, so its timer stops where it lives.
    CORVEX_CHECK_CONNECT(
        connect(m_watchThread, &QThread::finished, m_watch, &UpgradeWindowWatch::stop, Qt::DirectConnection));
    // The verdict is emitted on the watch thread; queuing it makes the slot, which writes to
    // labels, run on the GUI thread.
    CORVEX_CHECK_CONNECT(connect(m_watch, &UpgradeWindowWatch::signalVerdict, this, &SheduleStateBar::onWatchVerdict,
                                 Qt::QueuedConnection));
    CORVEX_CHECK_CONNECT(connect(m_form->stopBtn, &QToolButton::clicked, this, &SheduleStateBar::onCancelClicked));
    CORVEX_CHECK_CONNECT(connect(m_form->closBtn, &QToolButton::clicked, this, &SheduleStateBar::signalCloseClicked));
    CORVEX_CHECK_CONNECT(
        connect(m_form->continueBtn, &QToolButton::clicked, this, &SheduleStateBar::onContinueUpgrade));
    m_form->continueBtn->hide();
}

// The thread must have ended before m_watch is deleted, or a round could still be running in it.
// If the thread was never started, quit() and wait() return at once.
SheduleStateBar::~SheduleStateBar()
{
    stopWatch();
    m_watchThread->quit();
    m_watchThread->wait();
    delete m_watch;
    delete m_form;
}

void SheduleStateBar::setWorkMode(int mode)
{
    m_workMode = mode;
    if (mode == kAppUpload)
        setStateTexts(tr("Issued progress"), tr("Issueding"));
    else
        setStateTexts(tr("Upgrade progress"), tr("Upgrading"));
    // Whatever the new mode is, a watch left from the previous run ends here, before its verdicts
    // can replace the texts just set.
    stopWatch();
    if (mode != kLocalUpgrade)
        return;
    // The periods are read anew for each local upgrade and handed over before the start, so the
    // first verdict already uses them.
    setUpgradePeriods(readUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml"))));
    startWatch();
}

void SheduleStateBar::setUpgradePeriods(const QVector<UpdateTimeConfigItem> &periods)
{
    QVector<UpgradeWindowWatch::Window> windows;
    windows.reserve(periods.size());
    for (const UpdateTimeConfigItem &period : periods)
        windows.append({period.beginTime, period.endTime});
    m_watch->setWindows(windows);
}

void SheduleStateBar::setClock(const UpgradeWindowWatch::Clock &clock)
{
    m_watch->setClock(clock);
}

void SheduleStateBar::setWatchInterval(int milliseconds)
{
    m_watch->setInterval(milliseconds);
}

// The thread is started on first use and then kept; stopWatch() only stops the timer in it. A call
// queued before the thread's event loop runs is carried out once it does.
void SheduleStateBar::startWatch()
{
    if (!m_watchThread->isRunning())
        m_watchThread->start();
    const int round = ++m_round;
    m_watchRunning = true;
    UpgradeWindowWatch *watch = m_watch;
    QMetaObject::invokeMethod(
        m_watch, [watch, round] { watch->start(round); }, Qt::QueuedConnection);
}

void SheduleStateBar::stopWatch()
{
    if (!m_watchRunning)
        return;
    // A verdict may already be queued when the watch is stopped. If round 1 was running, the
    // number becomes 2 here and the late report tagged 1 no longer matches; the next start uses 3.
    ++m_round;
    m_watchRunning = false;
    QMetaObject::invokeMethod(m_watch, &UpgradeWindowWatch::stop, Qt::QueuedConnection);
}

// A verdict of kind Keep matches neither branch and leaves the texts as they are.
void SheduleStateBar::onWatchVerdict(int round, int kind, const QTime &start)
{
    if (!m_watchRunning || round != m_round)
        return;
    if (kind == UpgradeWindowWatch::Verdict::Upgrading)
        setStateTexts(tr("Upgrade progress"), tr("Upgrading"));
    else if (kind == UpgradeWindowWatch::Verdict::StartsAt)
        setStateTexts(tr("Upgrade progress"),
                      tr("Upgrade start time is %1.").arg(start.toString(QStringLiteral("hh:mm:ss"))));
}

void SheduleStateBar::setContinueVisible(bool visible)
{
    m_form->continueBtn->setVisible(visible);
    m_form->continueBtn->setToolTip(tr("Continue upgrading"));
    // The state text is hidden whichever way the button is switched; onContinueUpgrade() or a type
    // 1 result shows it again.
    m_form->sectionStateTitle->hide();
}

void SheduleStateBar::setProgressValue(int value)
{
    m_form->valueProgressBar->setValue(value);
}

void SheduleStateBar::setCloseVisible(bool visible)
{
    m_form->closBtn->setVisible(visible);
    m_form->closBtn->setToolTip(tr("Close"));
}

void SheduleStateBar::setStopVisible(bool visible)
{
    m_form->stopBtn->setVisible(visible);
    m_form->stopBtn->setToolTip(tr("Stop upgrading"));
}

void SheduleStateBar::setStateTexts(const QString &title, const QString &state)
{
    m_form->SectionTitleLabel->setText(title);
    m_form->sectionStateTitle->setText(state);
}

void SheduleStateBar::setCounts(int progress, int total, int success, int fail)
{
    setProgressValue(progress);
    m_form->totalLable->setText(QString::number(total));
    m_form->successLabel->setText(QString::number(success));
    m_form->failedLabel->setText(QString::number(fail));
}

// Types other than 1 and 12 update only the counts and the progress bar. At 99 the stop button is
// shown and close is hidden; from 100 on it is the reverse.
void SheduleStateBar::onShowResult(int type, int progress, int total, int success, int fail)
{
    setCounts(progress, total, success, fail);
    const bool finished = progress >= 100;
    if (type == 1) {
        m_form->sectionStateTitle->show();
        if (finished) {
            // Stopped before the finish text is written, so that a verdict still queued cannot put
            // "Upgrading" back over it.
            stopWatch();
            if (m_workMode == kAppUpload)
                setStateTexts(tr("Issued progress"), tr("Issued finish"));
            else
                setStateTexts(tr("Upgrade progress"), tr("Upgrade finish"));
        }
    } else if (type == 12) {
        setStateTexts(tr("Fast Config"), finished ? tr("Config finish") : tr("Configing"));
    } else {
        return;
    }
    setCloseVisible(finished);
    setStopVisible(!finished);
}

// signalNeedCover and signalDisCover bracket the confirmation and are emitted as a pair whatever
// the answer. Only answer 1 cancels, and signalCancelClicked goes out before the cover is lifted.
void SheduleStateBar::onCancelClicked()
{
    emit signalNeedCover();
    const int answer = TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                                                        tr("Are you sure to cancel upgrade?"), this);
    if (answer == 1)
        emit signalCancelClicked();
    emit signalDisCover();
}

void SheduleStateBar::onContinueUpgrade()
{
    m_form->continueBtn->hide();
    m_form->sectionStateTitle->show();
    emit signalContinueUpgrade();
}

} // namespace CorvexPlugin
