/*
 * Decides when an update check runs and what the user sees of its result. Both check slots note in
 * m_manualCheck who asked and then call checkUpdate() on the dialog, which emits its result signal
 * before it returns; onCheckFinished() reads the flag to choose between silence, a message and the
 * update dialog. The tool and window are QPointers, so a deleted one is seen as null.
 */
#include "UpdateCheckHandlers.h"

#include "UpgradeTool.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/ModalAnswer.h"
#include "kalui/WarningDialog.h"

UpdateCheckHandlers::UpdateCheckHandlers(UpgradeTool *tool, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_tool(tool)
    , m_window(window)
{
}

// Runs only for edition 0 and only while prompting is on.
void UpdateCheckHandlers::onAutomaticCheck()
{
    if (!m_tool || kal::ToolApplicationHull::instance()->versionType() != 0 || m_tool->isNoPrompt())
        return;
    // Set before checkUpdate(), because onCheckFinished() already runs inside that call.
    m_manualCheck = false;
    m_tool->checkUpdate();
}

void UpdateCheckHandlers::onManualCheck()
{
    if (!m_tool)
        return;
    m_manualCheck = true;
    m_tool->checkUpdate();
}

QString UpdateCheckHandlers::noUpdateText() const
{
    // "No update" from a check nobody answered proves nothing: say the check could not be made, and why.
    if (!m_tool || m_tool->lastCheckAnswered())
        return tr("Currently the latest version.");
    if (m_tool->serverAddress().isEmpty())
        return tr("The update check could not be made: no update server is configured.");
    return tr("The update check could not be made: the update server did not answer.");
}

void UpdateCheckHandlers::onCheckFinished(bool isNeedUpdate)
{
    if (!isNeedUpdate) {
        if (m_manualCheck) {
            QPoint point;
            // Shifts the point left and up from the window's centre: a 1280 x 800 window at (100,
            // 50) gives (585, 390). Without a window it stays (0, 0).
            if (m_window)
                point = QPoint(m_window->x() + m_window->width() / 2 - 155,
                               m_window->y() + m_window->height() / 2 - 60);
            // A check that could not be made is a failure, not the good news of the latest version.
            const bool answered = !m_tool || m_tool->lastCheckAnswered();
            kalui::WarningDialog::showWarningDialog(
                point, answered ? kalui::WarningDialog::Notice : kalui::WarningDialog::Error, noUpdateText(), m_window,
                false, false);
            m_manualCheck = false;
        }
        return;
    }
    // "No Prompt" silences automatic checks only; a manual check still shows the update.
    if (!m_tool || (!m_manualCheck && m_tool->isNoPrompt()))
        return;
    const QString version = m_tool->newVersionText();
    // setNewVersion() puts "V" before the server's text, so a bare "V" means that no version came
    // with the answer and there is nothing to offer.
    if (version == QLatin1String("V") || version == QLatin1String("v"))
        return;
    if (kalui::ExecModal(m_tool) == 1)
        m_tool->onUpgrade();
}
