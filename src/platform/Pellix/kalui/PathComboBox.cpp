/*
 * Adds a browse button to an editable combo box. A click runs browse(), which takes a path from
 * the process-wide chooser hook or, without one, from the file dialog that fits the file mode,
 * opened in the folder startFolder() derives. A chosen path enters the edit field before
 * signalPathChosen goes out, and signalCloseMenuWidget brackets the whole step.
 */
#include "PathComboBox.h"

#include "ShareTools.h"
#include "WidgetStyle.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace kalui {

namespace {
PathComboBox::Chooser &chooserHook()
{
    static PathComboBox::Chooser chooser;
    return chooser;
}
constexpr int kButtonWidth = 26;
constexpr int kArrowWidth = 22;
} // namespace

PathComboBox::PathComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Set from the start, so that a style sheet can select on it before the first setErrorState().
    setProperty("errorState", false);
    m_browseButton = new QToolButton(this);
    m_browseButton->setObjectName(QStringLiteral("PathComboBox_BrowseBtn"));
    m_browseButton->setCursor(Qt::PointingHandCursor);
    m_browseButton->setText(QStringLiteral("..."));
    m_browseButton->setToolTip(tr("Browse"));
    // Keeps typed text from running under the button, which lies over the field.
    lineEdit()->setTextMargins(0, 0, kButtonWidth, 0);
    m_browseButton->setFixedWidth(kButtonWidth);
    CORVEX_CHECK_CONNECT(connect(m_browseButton, &QToolButton::clicked, this, &PathComboBox::browse));
}

void PathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_fileMode = mode;
}

void PathComboBox::SetFilter(const QString &filter)
{
    m_filter = filter;
}

void PathComboBox::SetDirectory(const QString &directory)
{
    m_directory = directory;
}

void PathComboBox::setErrorState(bool error)
{
    m_error = error;
    setProperty("errorState", error);
    ShareTools::reloadStyle(this);
}

void PathComboBox::setChooser(const Chooser &chooser)
{
    chooserHook() = chooser;
}

QString PathComboBox::startFolder() const
{
    const QString current = currentText().trimmed();
    if (!current.isEmpty()) {
        const QFileInfo info(current);
        // An existing folder opens itself, anything else its parent: /data/a.csv starts the dialog
        // in /data.
        return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    }
    return m_directory;
}

void PathComboBox::browse()
{
    emit signalCloseMenuWidget(false);
    QString path;
    // The hook overrides every file mode, and no dialog is opened here.
    if (chooserHook()) {
        path = chooserHook()(this);
    } else if (m_fileMode == QFileDialog::Directory) {
        path = QFileDialog::getExistingDirectory(this, tr("Select Folder"), startFolder());
    } else if (m_fileMode == QFileDialog::AnyFile) {
        path = QFileDialog::getSaveFileName(this, tr("Save File"), startFolder(), m_filter);
    } else {
        path = QFileDialog::getOpenFileName(this, tr("Open File"), startFolder(), m_filter);
    }
    // An empty path means nothing was chosen, so the old text stays.
    if (!path.isEmpty()) {
        setEditText(path);
        emit signalPathChosen(path);
    }
    emit signalCloseMenuWidget(true);
}

void PathComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // In a box 200 pixels wide the button starts at 200 - 22 - 26 = 152, with one pixel left free
    // above and below.
    const int h = event->size().height();
    // The browse button sits just before the drop-down arrow of the path history.
    m_browseButton->setGeometry(width() - kArrowWidth - kButtonWidth, 1, kButtonWidth, h - 2);
}

} // namespace kalui
