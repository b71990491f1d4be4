#pragma once

#include "ui/MainWidget/SheduleStateBar/UpgradeWindowWatch.h"

#include "Common/UpdateTimeConfig.h"

#include "kalui/Widget.h"

class QThread;

namespace Ui {
class SheduleStateBar;
}

namespace CorvexPlugin {

// The progress strip shown in place of the device page's tool bar while an upgrade, app upload or fast
// configuration runs: title, percentage, state text, counts, and stop / continue / close buttons. For a local
// (scheduled) upgrade it watches the daily upgrade windows on a thread of its own; the GUI thread never waits
// for that watch.
class SheduleStateBar : public kalui::Widget
{
    Q_OBJECT

public:
    explicit SheduleStateBar(QWidget *parent);
    ~SheduleStateBar() override;

    // The upgrade method of the run (6: app upload; 4: local upgrade, which starts the window watch).
    void setWorkMode(int mode);
    int workMode() const { return m_workMode; }
    void setUpgradePeriods(const QVector<UpdateTimeConfigItem> &periods);
    void setContinueVisible(bool visible);
    void setProgressValue(int value);
    void setCloseVisible(bool visible);
    void setStopVisible(bool visible);
    void setStateTexts(const QString &title, const QString &state);

    // The time of day the window watch reads (the system clock by default), and its round interval.
    void setClock(const UpgradeWindowWatch::Clock &clock);
    void setWatchInterval(int milliseconds);
    bool isWatchRunning() const { return m_watchRunning; }

signals:
    void signalCancelClicked();
    void signalCloseClicked();
    void signalNeedCover();
    void signalDisCover();
    void signalContinueUpgrade();

public slots:
    // type 1: upgrade or upload run; type 12: fast configuration.
    void onShowResult(int type, int progress, int total, int success, int fail);
    void onCancelClicked();
    void onContinueUpgrade();

private slots:
    void onWatchVerdict(int round, int kind, const QTime &start);

private:
    void startWatch();
    void stopWatch();
    void setCounts(int progress, int total, int success, int fail);

    Ui::SheduleStateBar *m_form;
    int m_workMode = 1;
    QThread *m_watchThread;
    UpgradeWindowWatch *m_watch;
    // Reports of an earlier round are dropped, so a stopped watch never writes texts again.
    int m_round = 0;
    bool m_watchRunning = false;
};

} // namespace CorvexPlugin
