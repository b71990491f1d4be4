/*
 * Asks the user about a device database that cannot be read and, if agreed, has it put aside under
 * a new name. The handler's state decides whether there is a question at all, and the file is
 * touched only after a yes. The result is true only when the database was put aside; each other
 * way returns false.
 */
#include "ui/MainWidget/CorvexWidget/DamagedDatabasePrompt.h"

#include "Database/DatabaseHandler.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

#include <QFileInfo>

namespace CorvexPlugin {

namespace {
const char *const kConfirmIcon = ":/CorvexFunc/Public/Image/Public/confirm.png";
const char *const kHintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
} // namespace

bool DamagedDatabasePrompt::offerFreshStart(QWidget *parent)
{
    DatabaseHandler *database = DatabaseHandler::instance();
    // A database that is merely closed and not damaged brings no question.
    if (database->isOpen() || !database->isDamaged())
        return false;
    ShareTools::debugMessage(QStringLiteral("CorvexWidget: %1").arg(database->lastError()));
    const int answer = TipDialogWithButtom::showConfirm(
        QLatin1String(kConfirmIcon),
        tr("The device database \"DeviceInfoDB.db\" is damaged and cannot be read. Keep it under a new name and "
           "start a new, empty device list? Otherwise the device list stays empty and nothing is saved."),
        parent);
    if (answer != 1)
        return false;
    QString keptAs;
    // keptAs is filled by this call and is read only after it succeeded.
    if (!database->setDamagedAside(&keptAs)) {
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: %1").arg(database->lastError()));
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon),
                                      tr("A new device database cannot be started: %1").arg(database->lastError()),
                                      parent);
        return false;
    }
    TipDialogWithButtom::showInfo(
        QLatin1String(kHintIcon),
        tr("The damaged device database is kept as \"%1\".").arg(QFileInfo(keptAs).fileName()), parent);
    return true;
}

} // namespace CorvexPlugin
