/*
 * Plugs the video parameters into the template panel: the base class reads the file on confirm,
 * takeRows() turns its rows into m_videoParaInfo, and emitConfirm() announces that
 * getVideoParaInfo() can be read.
 */
#include "ui/BaseWidget/SetVideoParaByExcelDialog/SetVideoParaByExcelDialog.h"

#include "ui/Common/SettingsTemplate/VideoParaTemplate.h"

#include "kalui/Label.h"

namespace CorvexPlugin {

SetVideoParaByExcelDialog::SetVideoParaByExcelDialog(QWidget *parent)
    : SettingsTemplateDialog(parent)
{
    setUpTemplate(tr("Video Para Config"), VideoParaTemplate::content(tr("Expoet Template")));
    // Found by type and object name; without such a child the caption is left alone.
    if (auto *caption = filePart()->findChild<kalui::Label *>(QStringLiteral("label")))
        caption->setText(tr("File Path"));
}

SetVideoParaByExcelDialog::~SetVideoParaByExcelDialog() = default;

VideoParaInfo SetVideoParaByExcelDialog::getVideoParaInfo() const
{
    return m_videoParaInfo;
}

bool SetVideoParaByExcelDialog::takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems)
{
    return VideoParaTemplate::takeRows(rows, m_videoParaInfo, problems);
}

void SetVideoParaByExcelDialog::emitConfirm()
{
    emit signalConfirmVideoConfig();
}

} // namespace CorvexPlugin
