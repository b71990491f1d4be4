#pragma once

#include <QColor>
#include <QString>

namespace CorvexPlugin {

// Step images of the one-key wizard's step indicator: 1..4 current, success, 2..4 not reached.
constexpr int kWizardStepImageCount = 8;
extern const char *const FastConfigStepImages[kWizardStepImageCount];

// Folders remembered by file dialogs for the life of the process (never saved). GUI thread only.
QString &passwordResetExportFolder();
QString &passwordResetImportFile();
QString &csvExportFolder();

// Colours of the plug-in's painting.
extern const QColor g_grey153;
extern const QColor g_grey156;
extern const QColor g_grey244;
extern const QColor g_lightBlue;
extern const QColor g_grey223;
extern const QColor g_grey85;

} // namespace CorvexPlugin
