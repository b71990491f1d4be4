/*
 * Builds the modal spinner of a run, wires what closes it and blocks in its event loop until it is
 * closed. The end conditions and Cancel have to be connected before the wait begins, because the
 * waiting call does not return to its caller until the spinner ends. Connections made here and in
 * the header's templates report failure through one log function.
 */
#include "ui/Common/BatchRun.h"

#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

namespace {
const char *const kLoadingImage = ":/CommonSkin/Loading/Images/Public/Control/Loading/Obj-1.png";
} // namespace

BatchRun::BatchRun(QWidget *parent, const char *operation, CancelButton cancel)
    : m_operation(operation)
    , m_spinner(createSpinner(parent, cancel))
{
}

BatchRun::~BatchRun() = default;

kalui::ChaseImageDialog *BatchRun::createSpinner(QWidget *parent, CancelButton cancel)
{
    return new kalui::ChaseImageDialog(parent, QLatin1String(kLoadingImage), kalui::ChaseImageDialog::tr("Loading..."),
                                       cancel == CancelButton::Hidden, false);
}

void BatchRun::endOnCancel()
{
    logConnect(QObject::connect(m_spinner.data(), &kalui::ChaseImageDialog::SignalCancel, m_spinner.data(),
                                &kalui::ChaseImageDialog::OnImmediatelyStopChase));
}

void BatchRun::setCancelShown(bool shown)
{
    m_spinner->setStopBtnVisible(shown);
}

void BatchRun::setTitle(const QString &title)
{
    m_spinner->setWindowTitle(title);
}

void BatchRun::setText(const QString &text)
{
    m_spinner->setText(text);
}

void BatchRun::wait()
{
    kalui::ExecModal(m_spinner.data());
}

void BatchRun::waitUnscripted()
{
    m_spinner->exec();
}

// __FILE__ and __LINE__ expand here and not at the caller, so m_operation is what tells one run's
// failed connection from another's.
void BatchRun::logConnect(bool connected) const
{
    if (!connected)
        ShareTools::debugMessage(QStringLiteral("connect failure! %1:%2 in CorvexPlugin::BatchRun %3")
                                     .arg(QLatin1String(__FILE__))
                                     .arg(__LINE__)
                                     .arg(QLatin1String(m_operation)));
}

} // namespace CorvexPlugin
