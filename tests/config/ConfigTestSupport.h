/*
 * Shared helpers for the config tests: scripted answers for modal and save dialogs, and functions
 * that fill a path field, write input files and collect the errors a form shows.
 */
#pragma once

#include "DialogTestSupport.h"

#include "ui/Common/SettingsTemplate/TemplateFileWriter.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/PathComboBox.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTextCodec>
#include <QWidget>

// Answers the toolkit's modal dialogs with `answer` (recording what they showed) and the save dialog with
// `saveName`.
class ModalScript : public ModalRecorder
{
public:
    explicit ModalScript(int answer = 1, const QString &saveName = QString())
        : ModalRecorder(answer)
    {
        // The asker is static and outlives this constructor, so the name is captured by value.
        CorvexPlugin::TemplateFileWriter::setFileNameAsker(
            [saveName](QWidget *, const QString &, const QString &) { return saveName; });
    }
    // Without this, later tests would still be answered with this script's name.
    ~ModalScript() { CorvexPlugin::TemplateFileWriter::setFileNameAsker(nullptr); }
};

// The visible error lines of a form, as their texts.
inline QStringList shownErrors(const QWidget *form)
{
    QStringList texts;
    for (const CorvexPlugin::TipMessageItem *tip : form->findChildren<CorvexPlugin::TipMessageItem *>()) {
        // isVisibleTo disregards whether the form itself is shown, so forms that were never opened
        // can be checked too.
        if (tip->isVisibleTo(form))
            texts << tip->text();
    }
    return texts;
}

inline void setPath(const QWidget *form, const QString &path, const char *name = "pathComboBox")
{
    form->findChild<kalui::PathComboBox *>(QLatin1String(name))->setEditText(path);
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray encoded(const QString &text, const char *codec)
{
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}
