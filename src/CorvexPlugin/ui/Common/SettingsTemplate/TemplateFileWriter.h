#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace CorvexPlugin {

// Shared steps of the template buttons of the file pages. The pages pass their own translated texts.
namespace TemplateFileWriter {

// The save dialog; an empty text when cancelled.
QString askFileName(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter);
// Replaces the save dialog (tests and unattended runs); null restores it. Gets the proposed path in the home folder.
using FileNameAsker = std::function<QString(QWidget *parent, const QString &title, const QString &proposed)>;
void setFileNameAsker(const FileNameAsker &asker);
// Appends `extension` unless the name already ends with one of `accepted` (case-sensitive).
QString withExtension(const QString &name, const QStringList &accepted, const QString &extension);
// True when the file does not exist or the user agreed to replace it.
bool confirmReplace(const QString &fileName, const QString &question, QWidget *parent);
void showWarning(const QString &text, QWidget *parent);

} // namespace TemplateFileWriter

} // namespace CorvexPlugin
