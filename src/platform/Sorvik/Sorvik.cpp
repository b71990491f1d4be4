/*
 * Backs the C functions that show a device's settings. SORVIK_ShowDeviceConfig checks the request
 * and the thread, reads the groups with the caller's login and only then builds the window, so a
 * failed read puts nothing on the screen. Failures go through fail, which keeps the reason per
 * thread for SORVIK_GetLastError.
 */
#include "Sorvik.h"

#include "DeviceSettingsReader.h"
#include "RemoteConfigWindow.h"

#include "Ovrin.h"

#include "kalui/ModalAnswer.h"
#include "kalui/TargetPath.h"

#include <QApplication>
#include <QThread>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

thread_local int t_lastError = 0;

// Installed by SORVIK_SetLanguageType; GUI thread only.
std::unique_ptr<QTranslator> &translator()
{
    static std::unique_ptr<QTranslator> instance;
    return instance;
}

// Answers 0 so that a caller can record the reason and leave in one statement.
int fail(int error)
{
    t_lastError = error;
    return 0;
}

bool onGuiThread()
{
    // The cast gives null without an application and for a plain QCoreApplication, so both count
    // as the wrong thread.
    return qobject_cast<QApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

SORVIK_API int SORVIK_Init(void)
{
    t_lastError = 0;
    return 1;
}

SORVIK_API int SORVIK_Cleanup(void)
{
    // Taken out of the application before reset deletes it.
    if (translator() && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator().get());
    translator().reset();
    t_lastError = 0;
    return 1;
}

SORVIK_API int SORVIK_SetLanguageType(int language)
{
    if (language != 0 && language != 1)
        return fail(OVRIN_ERROR_PARAMETER);
    if (!onGuiThread())
        return fail(OVRIN_ERROR_NOT_ALLOWED);
    // Runs before the load, so when the new file cannot be loaded the earlier translation is
    // already gone.
    SORVIK_Cleanup();
    auto next = std::make_unique<QTranslator>();
    const QString file = kalui::GetTargetPath() + QStringLiteral("translations/Sorvik_")
        + (language == 1 ? QStringLiteral("zh_CN.qm") : QStringLiteral("en.qm"));
    if (!next->load(file))
        return fail(OVRIN_ERROR_OPEN_FILE);
    QCoreApplication::installTranslator(next.get());
    translator() = std::move(next);
    return 1;
}

SORVIK_API int SORVIK_ShowDeviceConfig(int userId, SORVIK_DEVICE_CONFIG_PARAM *param)
{
    if (userId < 0 || !param)
        return fail(OVRIN_ERROR_PARAMETER);
    if (!onGuiThread())
        return fail(OVRIN_ERROR_NOT_ALLOWED);
    QVector<Sorvik::SettingGroup> groups;
    int error = 0;
    if (!Sorvik::DeviceSettingsReader::read(userId, groups, error))
        return fail(error);
    const QString userName = QString::fromLocal8Bit(
        param->userName, static_cast<int>(strnlen(param->userName, sizeof(param->userName))));
    Sorvik::RemoteConfigWindow window(groups, userName, static_cast<QWidget *>(param->ownerWindow));
    kalui::ExecModal(&window);
    t_lastError = 0;
    return 1;
}

SORVIK_API int SORVIK_GetLastError(void)
{
    return t_lastError;
}
