/*
 * Takes video parameters from a filled-in template file. TemplateFilePart supplies the path box,
 * the export button, the reading and the error display; VideoParaTemplate turns the rows into a
 * VideoParaInfo. Confirming runs readFile(), and only when it succeeds does
 * signalConfirmVideoConfig() go out, after which getVideoParaInfo() returns the new record. Losing
 * the activation closes the pop-up only while two flags are both true: m_autoClose, set from
 * outside, and m_popupClosable, which is lowered during an export and otherwise follows the path
 * box.
 */
#include "ui/SimpleWidget/SetVideoParaByExcelWidget/SetVideoParaByExcelWidget.h"

#include "ui/Common/SettingsTemplate/VideoParaTemplate.h"
#include "ui/Common/SettingsTemplate/TemplateFilePart.h"

#include "kalui/Label.h"
#include "kalui/PathComboBox.h"
#include "ui/Common/PopupClose.h"

#include "kalui/ShareTools.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace CorvexPlugin {

SetVideoParaByExcelWidget::SetVideoParaByExcelWidget(bool shadow, QWidget *parent, QWidget *messageParent)
    : SimpleWidget(shadow, parent)
{
    // Everything below configures or connects this part, so it has to be created first.
    m_part = TemplateFilePart::fill(getSetupUiWidget());
    getSetupUiWidget()->resize(546, 210);
    if (auto *grid = m_part->layout())
        grid->setContentsMargins(20, 32, 16, 0);
    m_part->setTemplate(VideoParaTemplate::content(tr("Expoet Template")));
    // Without a separate message parent, the panel's own parent is used.
    m_part->setMessageParent(messageParent ? messageParent : parent);
    m_part->pathComboBox()->SetFileMode(QFileDialog::ExistingFiles);
    if (auto *caption = m_part->findChild<kalui::Label *>(QStringLiteral("label")))
        caption->setText(tr("File Path"));
    CORVEX_CHECK_CONNECT(
        connect(m_part->exportButton(), &QPushButton::clicked, this, &SetVideoParaByExcelWidget::onExpoetTemplate));
    CORVEX_CHECK_CONNECT(
        connect(this, &SimpleWidget::signalConfirmButtonClicked, this, &SetVideoParaByExcelWidget::onOkButtonClicked));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    CORVEX_CHECK_CONNECT(connect(m_part->pathComboBox(), &kalui::PathComboBox::signalCloseMenuWidget, this,
                                 &SetVideoParaByExcelWidget::onPathComboBoxShowPopup));
}

SetVideoParaByExcelWidget::~SetVideoParaByExcelWidget() = default;

VideoParaInfo SetVideoParaByExcelWidget::getVideoParaInfo() const
{
    return m_videoParaInfo;
}

// Not a pure query: a path that passes is also stored in m_filePath.
bool SetVideoParaByExcelWidget::isInputValid()
{
    return checkFilePath();
}

// m_filePath changes only when the check passes, so restoreFilePath() goes back to the last path
// that did, even if reading that file failed afterwards.
bool SetVideoParaByExcelWidget::checkFilePath()
{
    if (!m_part->checkFilePath())
        return false;
    m_filePath = m_part->path();
    return true;
}

bool SetVideoParaByExcelWidget::readFile()
{
    QVector<SettingsTemplateFile::Row> rows;
    // The order counts: readRows() is not reached when the path fails its check.
    if (!checkFilePath() || !m_part->readRows(rows))
        return false;
    QStringList problems;
    if (!VideoParaTemplate::takeRows(rows, m_videoParaInfo, problems)) {
        m_part->showFileProblems(problems);
        return false;
    }
    return true;
}

void SetVideoParaByExcelWidget::restoreFilePath()
{
    m_part->pathComboBox()->SetDirectory(m_filePath);
    m_part->clearError();
}

void SetVideoParaByExcelWidget::setAutoClose(bool on)
{
    m_autoClose = on;
}

void SetVideoParaByExcelWidget::setFieldWidth(int width)
{
    // The captions are looked up by object name; one that is not found is skipped.
    for (const char *name : {"label_2", "label"}) {
        if (auto *caption = m_part->findChild<QLabel *>(QLatin1String(name)))
            caption->setFixedWidth(width);
    }
}

QWidget *SetVideoParaByExcelWidget::lastFocusWidget() const
{
    return m_part->pathComboBox();
}

void SetVideoParaByExcelWidget::clearErrorState()
{
    m_part->clearError();
}

void SetVideoParaByExcelWidget::onExpoetTemplate()
{
    // The save dialog takes the activation; the pop-up must survive it.
    m_popupClosable = false;
    // The flag is raised again as soon as this call returns, so it covers only windows opened and
    // closed within the call.
    m_part->onExpertTemplate();
    m_popupClosable = true;
}

void SetVideoParaByExcelWidget::onPathComboBoxShowPopup(bool closable)
{
    m_popupClosable = closable;
}

void SetVideoParaByExcelWidget::onOkButtonClicked()
{
    if (!readFile())
        return;
    // Embedded (no closing of its own) the form stays where the page put it.
    if (m_autoClose)
        accept();
    // Sent in both modes, embedded or pop-up; the record has been filled by readFile() at this
    // point.
    emit signalConfirmVideoConfig();
}

bool SetVideoParaByExcelWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && watched == this && m_popupClosable && m_autoClose) {
        closePopup(this);
    }
    return SimpleWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
