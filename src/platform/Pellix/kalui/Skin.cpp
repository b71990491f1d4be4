/*
 * Reads style sheets from resources and installs the base one on the application.
 */
#include "Skin.h"

#include <QApplication>
#include <QFile>

namespace kalui {

QString ReadStyleSheet(const QString &resourcePath, bool *opened)
{
    QFile file(resourcePath);
    const bool ok = file.open(QIODevice::ReadOnly);
    if (opened)
        *opened = ok;
    return ok ? QString::fromUtf8(file.readAll()) : QString();
}

bool LoadSkin()
{
    // Yields null without an application object, and also for a plain QCoreApplication, which has
    // no style sheet.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application)
        return false;
    bool opened = false;
    const QString sheet = ReadStyleSheet(QStringLiteral(":/CommonSkin/Qss/Pellix.qss"), &opened);
    // After a failed read the current style sheet stays in place.
    if (opened)
        application->setStyleSheet(sheet);
    return opened;
}

} // namespace kalui
