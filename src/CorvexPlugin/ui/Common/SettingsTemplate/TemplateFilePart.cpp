/*
 * Lets the user pick a CSV file, checks it and reads it into rows, and writes an empty template to
 * fill in. Reading runs the path check first and then the reader of SettingsTemplateFile, and a
 * failure in either ends in showError, which marks the path field and keeps the error line up
 * until clearError. The event filter calls clearError once the field gains focus. Export takes its
 * texts from m_template, so setTemplate has to come before onExpertTemplate.
 */
#include "ui/Common/SettingsTemplate/TemplateFilePart.h"

#include "ui_TemplateFilePart.h"

#include "ui/Common/SettingsTemplate/TemplateFileWriter.h"

#include "kalui/WindowTools.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace CorvexPlugin {

namespace {
// The error line shows this many refused lines; the rest are counted.
constexpr int kShownProblems = 3;
} // namespace

TemplateFilePart::TemplateFilePart(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TemplateFilePart)
{
    m_ui->setupUi(this);
    m_ui->pathComboBox->SetFileMode(QFileDialog::ExistingFile);
    m_ui->pathComboBox->SetFilter(QStringLiteral("*.csv"));
    m_ui->pathValidLabel->hide();
    m_ui->errorFrame->hide();
    m_ui->pathComboBox->installEventFilter(this);
    // The line edit inside the combo box is a widget of its own and gets its own focus events, so
    // it is watched as well as the box.
    if (m_ui->pathComboBox->lineEdit())
        m_ui->pathComboBox->lineEdit()->installEventFilter(this);
}

TemplateFilePart *TemplateFilePart::fill(QWidget *content)
{
    // The layout installs itself on the content widget, which must not have a layout yet; that
    // widget also owns the new part.
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *part = new TemplateFilePart(content);
    layout->addWidget(part);
    return part;
}

TemplateFilePart::~TemplateFilePart()
{
    // The Ui object is a plain class without a Qt parent, so nothing else deletes it.
    delete m_ui;
}

void TemplateFilePart::setTemplate(const Template &content)
{
    m_template = content;
}

void TemplateFilePart::setExportVisible(bool visible)
{
    m_ui->label_2->setVisible(visible);
    m_ui->frame->setVisible(visible);
}

void TemplateFilePart::setMessageParent(QWidget *parent)
{
    m_messageParent = parent;
}

kalui::PathComboBox *TemplateFilePart::pathComboBox() const
{
    return m_ui->pathComboBox;
}

QPushButton *TemplateFilePart::exportButton() const
{
    return m_ui->exportButton;
}

QString TemplateFilePart::path() const
{
    return m_ui->pathComboBox->currentText();
}

void TemplateFilePart::showError(const QString &text)
{
    m_ui->errorFrame->setText(text);
    m_ui->errorFrame->show();
    m_ui->pathComboBox->setErrorState(true);
}

void TemplateFilePart::clearError()
{
    m_ui->errorFrame->hide();
    m_ui->pathComboBox->setErrorState(false);
}

bool TemplateFilePart::checkFilePath(int maxLength)
{
    const SettingsTemplateFile::PathState state = SettingsTemplateFile::checkPath(path(), maxLength);
    // A good path leaves the error line as it is; only clearError takes an earlier message away.
    if (state == SettingsTemplateFile::PathOk)
        return true;
    showError(SettingsTemplateFile::pathMessage(state));
    return false;
}

bool TemplateFilePart::readRows(QVector<SettingsTemplateFile::Row> &rows)
{
    if (!checkFilePath())
        return false;
    int badLine = 0;
    switch (SettingsTemplateFile::readRows(path(), rows, &badLine)) {
    case SettingsTemplateFile::ReadOk:
        return true;
    case SettingsTemplateFile::ReadOpenFailed:
        showError(tr("Failed to open the file."));
        return false;
    case SettingsTemplateFile::ReadNotFile:
        showError(SettingsTemplateFile::pathMessage(SettingsTemplateFile::PathNotFile));
        return false;
    case SettingsTemplateFile::ReadLineTooLong:
        showFileProblems({tr("Line %1: the line is too long.").arg(badLine)});
        return false;
    // Leaves the switch for the general message below, which also covers a result that has no case
    // here.
    case SettingsTemplateFile::ReadTooLarge:
        break;
    }
    showError(tr("The file is not correct."));
    return false;
}

void TemplateFilePart::showFileProblems(const QStringList &problems)
{
    QStringList lines{tr("The file is not correct.")};
    // With five problems the first three are listed and the last line counts 2 more; with three or
    // fewer no count is added.
    lines << problems.mid(0, kShownProblems);
    if (problems.size() > kShownProblems)
        lines << tr("%n more line(s) refused.", nullptr, problems.size() - kShownProblems);
    showError(lines.join(QLatin1Char('\n')));
}

void TemplateFilePart::onExpertTemplate()
{
    QWidget *messageParent = m_messageParent ? m_messageParent : kalui::GetIndependentWindow(this);
    const QString name = TemplateFileWriter::askFileName(window(), m_template.caption, m_template.proposedName,
                                                         QStringLiteral("*.csv"));
    if (name.isEmpty())
        return;
    // The ending is added before the replace question, so the question is about the file that is
    // really written: "list" is looked up as "list.csv".
    const QString fileName = TemplateFileWriter::withExtension(name, {QStringLiteral(".csv")}, QStringLiteral(".csv"));
    if (!TemplateFileWriter::confirmReplace(fileName, tr("The file name has been used; replace it?"), messageParent))
        return;
    // The old file is replaced only once the new one is complete.
    if (!SettingsTemplateFile::writeTemplate(fileName, m_template.title, m_template.header))
        TemplateFileWriter::showWarning(tr("Export failed."), messageParent);
}

bool TemplateFilePart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        clearError();
    // The event is passed on rather than swallowed, so the field still receives its focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
