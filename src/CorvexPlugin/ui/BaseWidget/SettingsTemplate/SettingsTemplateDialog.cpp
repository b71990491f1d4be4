/*
 * Runs the confirm sequence shared by the panels that read a template file. The file part reads
 * the rows, the derived class converts them in takeRows(), and emitConfirm() follows only if no
 * line was refused and there is something to run.
 */
#include "ui/BaseWidget/SettingsTemplate/SettingsTemplateDialog.h"

#include "ui/Common/PluginStyle.h"
#include "kalui/ShareTools.h"

#include <QPushButton>

namespace CorvexPlugin {

SettingsTemplateDialog::SettingsTemplateDialog(QWidget *parent)
    : BaseWidget(parent)
{
    m_part = TemplateFilePart::fill(contentWidget());
    applyPluginStyle(this);
    CORVEX_CHECK_CONNECT(
        connect(m_part->exportButton(), &QPushButton::clicked, this, &SettingsTemplateDialog::onExpertTemplate));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &SettingsTemplateDialog::onOkButtonClicked));
}

void SettingsTemplateDialog::setUpTemplate(const QString &panelTitle, const TemplateFilePart::Template &content)
{
    setTitle(panelTitle);
    m_part->setTemplate(content);
}

bool SettingsTemplateDialog::checkFilePath()
{
    return m_part->checkFilePath();
}

void SettingsTemplateDialog::onExpertTemplate()
{
    m_part->onExpertTemplate();
}

void SettingsTemplateDialog::onOkButtonClicked()
{
    QVector<SettingsTemplateFile::Row> rows;
    if (!m_part->readRows(rows))
        return;
    QStringList problems;
    const bool runnable = takeRows(rows, problems);
    // Problems are tested before the return value, so one refused line stops the confirm even if
    // takeRows() returned true.
    if (!problems.isEmpty()) {
        m_part->showFileProblems(problems);
        return;
    }
    // No line was refused, yet nothing can run: the file part gets an empty list.
    if (!runnable) {
        m_part->showFileProblems({});
        return;
    }
    emitConfirm();
}

} // namespace CorvexPlugin
