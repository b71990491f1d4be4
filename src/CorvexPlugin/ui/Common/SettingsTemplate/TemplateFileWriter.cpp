/*
 * Carries out the steps around saving a file: asking for a name, completing its extension,
 * confirming a replacement and warning of a failure. The only state they share is the asker that
 * setFileNameAsker stores, which askFileName prefers to the Qt dialog. The extension comes before
 * the confirmation, since it can change which file is meant.
 */
#include "ui/Common/SettingsTemplate/TemplateFileWriter.h"

#include "kalui/TipDialogWithButtom.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace CorvexPlugin {
namespace TemplateFileWriter {

namespace {
FileNameAsker &fileNameAsker()
{
    // Built on first use and empty until one is set; while it is empty, the Qt dialog is shown.
    static FileNameAsker asker;
    return asker;
}
} // namespace

void setFileNameAsker(const FileNameAsker &asker)
{
    fileNameAsker() = asker;
}

QString askFileName(QWidget *parent, const QString &title, const QString &startFolder, const QString &filter)
{
    if (fileNameAsker())
        return fileNameAsker()(parent, title, QDir::home().filePath(startFolder));
    // The replace question is ours, asked once the name is known.
    return QFileDialog::getSaveFileName(parent, title, QDir::home().filePath(startFolder), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString withExtension(const QString &name, const QStringList &accepted, const QString &extension)
{
    // With ".csv" accepted and as the extension, "a.csv" stays as it is and "a" becomes "a.csv".
    for (const QString &ending : accepted) {
        if (name.endsWith(ending, Qt::CaseSensitive))
            return name;
    }
    return name + extension;
}

bool confirmReplace(const QString &fileName, const QString &question, QWidget *parent)
{
    if (!QFileInfo::exists(fileName))
        return true;
    return kalui::TipDialogWithButtom::showMessageInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                                                       question, parent)
        == 1;
}

void showWarning(const QString &text, QWidget *parent)
{
    kalui::TipDialogWithButtom::showWarnMessageInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"), text,
                                                    parent);
}

} // namespace TemplateFileWriter
} // namespace CorvexPlugin
