/*
 * Defines the values that the plug-in's windows share: step image paths, remembered file dialog
 * places and paint colours. The images and colours are constant, while the remembered places can
 * be changed by any caller.
 */
#include "SharedData.h"

#include <QDir>

namespace CorvexPlugin {

const char *const FastConfigStepImages[kWizardStepImageCount] = {
    ":/CorvexFunc/Public/Image/Public/1_click.png", ":/CorvexFunc/Public/Image/Public/2_click.png",
    ":/CorvexFunc/Public/Image/Public/3_click.png", ":/CorvexFunc/Public/Image/Public/4_click.png",
    ":/CorvexFunc/Public/Image/Public/success.png", ":/CorvexFunc/Public/Image/Public/2_nor.png",
    ":/CorvexFunc/Public/Image/Public/3_nor.png",   ":/CorvexFunc/Public/Image/Public/4_nor.png",
};

namespace {
// The file dialogs start at the root of the file system until the user has chosen a place.
QString rootFolder()
{
    return QDir::rootPath();
}
} // namespace

// Returns a reference to the one stored string, so a caller remembers a new folder by assigning to
// the result. The start value is set on the first call only; the two functions below work the same
// way.
QString &passwordResetExportFolder()
{
    static QString folder = rootFolder();
    return folder;
}

QString &passwordResetImportFile()
{
    static QString file = rootFolder();
    return file;
}

QString &csvExportFolder()
{
    static QString folder = rootFolder();
    return folder;
}

// Namespace constants are private to their source file by default; the extern declarations in the
// header make these visible elsewhere.
const QColor g_grey153(153, 153, 153);
const QColor g_grey156(156, 156, 156);
const QColor g_grey244(244, 244, 244);
const QColor g_lightBlue(209, 230, 255);
const QColor g_grey223(223, 223, 223);
const QColor g_grey85(85, 85, 85);

} // namespace CorvexPlugin
