/*
 * Lets the user pick a file and, on confirmation, emits its path if the file opens within the size
 * limit and has a third line that is not empty. Only the path is passed on, not the content.
 */
#include "ui/BaseWidget/APPissued/APPDownload.h"

#include "ui/Common/PluginStyle.h"
#include "ui/Common/SettingsTemplate/TemplateFilePart.h"

#include "kalui/PathComboBox.h"
#include "kalui/ShareTools.h"
#include "kalui/Label.h"

#include "RegularQFile.h"

#include <QFile>

namespace CorvexPlugin {

APPDownloadDialog::APPDownloadDialog(QWidget *parent)
    : BaseWidget(parent)
{
    m_part = TemplateFilePart::fill(contentWidget());
    m_part->setExportVisible(false);
    if (auto *caption = m_part->findChild<kalui::Label *>(QStringLiteral("label")))
        caption->setText(tr("File Path"));
    setTitle(tr("APPIssuedPYECIeQYMO"));
    applyPluginStyle(this);
    m_part->pathComboBox()->SetFilter(QString());
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &APPDownloadDialog::onOkButtonClicked));
}

APPDownloadDialog::~APPDownloadDialog() = default;

bool APPDownloadDialog::checkFilePath()
{
    return m_part->checkFilePath();
}

QString APPDownloadDialog::getFilePath() const
{
    return m_filePath;
}

void APPDownloadDialog::onOkButtonClicked()
{
    if (!checkFilePath())
        return;
    const QString path = m_part->path();
    QFile file;
    switch (FileGuard::RegularQFile::open(file, path, MaxFileBytes)) {
    case FileGuard::FileCheck::Ok:
        break;
    case FileGuard::FileCheck::TooLarge:
        m_part->showError(tr("ImportFileTooLarge"));
        return;
    default:
        m_part->showError(tr("Failed to open the file."));
        return;
    }
    // Skips two lines. A line longer than MaxLineBytes is read in pieces that each count as one:
    // 200 KB without a line break still gives a third piece, while 100 KB ends within the second
    // and is refused.
    file.readLine(MaxLineBytes);
    file.readLine(MaxLineBytes);
    QByteArray third = file.readLine(MaxLineBytes);
    // Strips the line ending, so a third line holding just "\r\n" counts as empty.
    while (third.endsWith('\n') || third.endsWith('\r'))
        third.chop(1);
    file.close();
    m_filePath = path;
    if (third.isEmpty()) {
        m_part->showError(tr("The file is not correct."));
        return;
    }
    emit signalAppuploadConfig(m_filePath);
}

} // namespace CorvexPlugin
