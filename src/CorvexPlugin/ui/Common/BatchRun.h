#pragma once

#include "ui/Common/BackgroundJob.h"

#include "kalui/ChaseImageDialog.h"

#include <QObject>
#include <QScopedPointer>

#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

namespace CorvexPlugin {

// One modal run: the busy spinner the user waits behind, what ends it, what its Cancel does, and the wait.
// A command that runs devices returns only once its run has ended, so the nested event loop this needs is
// here and nowhere else: wait() shows the spinner modally until the run's end signal (or its work) stops it.
class BatchRun
{
public:
    enum class CancelButton { Shown, Hidden };

    // `operation` names the run in the log of a failed connection.
    BatchRun(QWidget *parent, const char *operation, CancelButton cancel = CancelButton::Shown);
    ~BatchRun();
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    static kalui::ChaseImageDialog *createSpinner(QWidget *parent, CancelButton cancel);

    // The run has ended when `sender` sends `signal`.
    template <typename Sender, typename Signal>
    void endOn(const Sender *sender, Signal signal, Qt::ConnectionType type = Qt::AutoConnection)
    {
        logConnect(
            QObject::connect(sender, signal, m_spinner.data(), &kalui::ChaseImageDialog::OnImmediatelyStopChase, type));
    }

    // Cancel asks `receiver` to stop; the run still ends with its end signal.
    template <typename Receiver, typename Slot>
    void onCancel(Receiver *receiver, Slot slot)
    {
        logConnect(QObject::connect(m_spinner.data(), &kalui::ChaseImageDialog::SignalCancel, receiver, slot));
    }

    // Cancel ends the run itself: for workers whose stop sends no end signal.
    void endOnCancel();
    void setCancelShown(bool shown);
    void setTitle(const QString &title);
    void setText(const QString &text);

    // Shows the spinner modally until the run has ended (at once when it already has). A scripted answer to
    // modal dialogs (tests, unattended runs) decides instead.
    void wait();
    // As wait(), but the spinner turns until the end also when modal dialogs are answered by script.
    void waitUnscripted();

    // Runs `work` on the thread pool behind the spinner and returns its result once it is done: the window keeps
    // painting and answering meanwhile.
    template <typename Result>
    Result runWork(const std::function<Result()> &work)
    {
        BackgroundJob<Result> job;
        startWork(job, work);
        wait();
        // A scripted answer to the spinner returns before the work is done; the result is the work's all the same.
        if constexpr (std::is_void<Result>::value)
            job.wait();
        else
            return job.result();
    }

    // As runWork, with Cancel shown: Cancel ends the wait at once and there is no result. The work is asked to
    // stop (it polls its JobCancel) and winds down in `job`, which the caller keeps beyond the wait: a device call
    // in flight ends with its own time-out, not the user's.
    template <typename Result>
    std::optional<Result> runCancellable(BackgroundJob<Result> &job, const typename BackgroundJob<Result>::Work &work)
    {
        static_assert(!std::is_void<Result>::value, "a cancellable wait is for a result");
        setCancelShown(true);
        kalui::ChaseImageDialog *spinner = m_spinner.data();
        std::optional<Result> result;
        job.start(spinner, work, [&result, spinner](const Result &value) {
            result = value;
            spinner->OnImmediatelyStopChase();
        });
        bool cancelled = false;
        const QMetaObject::Connection cancel = QObject::connect(spinner, &kalui::ChaseImageDialog::SignalCancel,
                                                                spinner, [&cancelled, spinner] {
                                                                    cancelled = true;
                                                                    spinner->OnImmediatelyStopChase();
                                                                });
        logConnect(cancel);
        wait();
        QObject::disconnect(cancel);
        // A scripted answer to the spinner returns before the work is done; without a Cancel the result counts.
        if (!result && !cancelled)
            result = job.result();
        // No continuation may run after this frame: it writes into it.
        job.cancel();
        return cancelled ? std::nullopt : result;
    }

private:
    template <typename Result>
    void startWork(BackgroundJob<Result> &job, const std::function<Result()> &work)
    {
        kalui::ChaseImageDialog *spinner = m_spinner.data();
        if constexpr (std::is_void<Result>::value) {
            job.start(
                spinner, [work](const JobCancel &) { work(); }, [spinner] { spinner->OnImmediatelyStopChase(); });
        } else {
            job.start(
                spinner, [work](const JobCancel &) { return work(); },
                [spinner](const Result &) { spinner->OnImmediatelyStopChase(); });
        }
    }

    void logConnect(bool connected) const;

    const char *m_operation;
    QScopedPointer<kalui::ChaseImageDialog> m_spinner;
};

} // namespace CorvexPlugin
