#pragma once

#include "kalui/ChaseImageDialog.h"
#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"

#include <QFutureWatcher>
#include <QScopedPointer>
#include <QtConcurrent>

#include <functional>

namespace CorvexPlugin {

// Device work that a command has to wait for, done on a worker thread while the busy spinner turns: the window
// keeps painting and answering, also while an off-line device holds a login for its whole connect time-out.
class SpinnerWork
{
public:
    template <typename Result>
    static Result run(QWidget *parent, const std::function<Result()> &work)
    {
        QFutureWatcher<Result> watcher;
        QScopedPointer<kalui::ChaseImageDialog> spinner(createSpinner(parent));
        CORVEX_CHECK_CONNECT(QObject::connect(&watcher, &QFutureWatcherBase::finished, spinner.data(),
                                              &kalui::ChaseImageDialog::OnImmediatelyStopChase));
        watcher.setFuture(QtConcurrent::run(work));
        kalui::ExecModal(spinner.data());
        // A scripted answer to the spinner returns before the work is done; the result is the work's all the same.
        watcher.waitForFinished();
        return watcher.result();
    }

    // The busy spinner without Cancel: a device call that has begun cannot be called back.
    static kalui::ChaseImageDialog *createSpinner(QWidget *parent);
};

} // namespace CorvexPlugin
