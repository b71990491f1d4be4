/*
 * Collects a file name and a folder for a CSV export and checks them before the export is
 * announced. Confirming runs onConfirm(), which stops at the first check that fails and shows its
 * message for the field concerned; when none fails, signalExportCsv() goes out and the panel is
 * accepted. The event filter closes the panel when it loses the activation and clears a field's
 * error when that field gets the focus. m_autoClose, which follows a signal of the path box, can
 * suspend the closing.
 */
#include "ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.h"

#include "ui_ExportCsvWidget.h"

#include "kalui/ShareTools.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>

namespace CorvexPlugin {

namespace {
// Applies to the folder text alone, without the file name and ".csv": 260 characters pass, 261 are
// refused.
constexpr int kMaxFolderLength = 260;
}

ExportCsvWidget::ExportCsvWidget(QWidget *parent)
    : SimpleWidget(parent)
    , m_form(new Ui::ExportCsvWidget)
{
    m_form->setupUi(getSetupUiWidget());
    m_form->m_lineEditFilename->setMaxLength(32);
    m_form->m_lineEditFilepath->SetFileMode(QFileDialog::Directory);
    m_form->m_lineEditFilepath->SetFilter(QStringLiteral("*.csv"));
    m_form->m_lineEditFilepath->setEditable(true);
    m_form->m_lineEditFilename->installEventFilter(this);
    m_form->m_lineEditFilepath->installEventFilter(this);
    // The inner edit is watched as well as the box, so that focus arriving at either one clears
    // the path error in eventFilter().
    if (QLineEdit *edit = m_form->m_lineEditFilepath->lineEdit())
        edit->installEventFilter(this);
    m_form->m_lineEditFilename->setFocus();
    CORVEX_CHECK_CONNECT(connect(this, &SimpleWidget::signalConfirmButtonClicked, this, &ExportCsvWidget::onConfirm));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    CORVEX_CHECK_CONNECT(connect(m_form->m_lineEditFilepath, &kalui::PathComboBox::signalCloseMenuWidget, this,
                                 &ExportCsvWidget::onPathComboBoxShowPopup));
    // Measures the caption texts, so it can only run after setupUi() has set them.
    fitSize();
    m_form->nameErrorFrame->hide();
    m_form->pathErrorFrame->hide();
}

ExportCsvWidget::~ExportCsvWidget()
{
    delete m_form;
}

QString ExportCsvWidget::getFilePath() const
{
    return m_form->m_lineEditFilepath->currentText();
}

QString ExportCsvWidget::getFileName() const
{
    return m_form->m_lineEditFilename->text();
}

QString ExportCsvWidget::joinTargetPath(const QString &folder, const QString &name)
{
    // On Windows, the folder "D:\out" and the name "list" give "D:/out/list.csv"; a folder that
    // already ends in a separator does not get a second one.
    return QDir(QDir::fromNativeSeparators(folder)).filePath(name + QStringLiteral(".csv"));
}

// Gives both captions the width of the wider one, so that the fields beside them line up, and
// derives the fixed panel width from it. Captions of 60 and 84 pixels: the first is set to 84 and
// the panel becomes 84 + 316 = 400 wide. The texts are measured in the font built here, not in the
// one the labels carry.
void ExportCsvWidget::fitSize()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int upWidth = metrics.horizontalAdvance(m_form->upLabel->text());
    const int downWidth = metrics.horizontalAdvance(m_form->downLable->text());
    if (upWidth < downWidth)
        m_form->upLabel->setFixedWidth(downWidth);
    else if (downWidth < upWidth)
        m_form->downLable->setFixedWidth(upWidth);
    setFixedSize(qMax(upWidth, downWidth) + 316, 248);
}

void ExportCsvWidget::clearErrorState()
{
    m_form->pathErrorFrame->hide();
    m_form->nameErrorFrame->hide();
    m_form->m_lineEditFilepath->setErrorState(false);
    m_form->m_lineEditFilename->setLineEditState(kalui::MultiStateLineEdit::NormalState);
}

void ExportCsvWidget::showNameError(const QString &text)
{
    m_form->m_lineEditFilename->setLineEditState(kalui::MultiStateLineEdit::ErrorState);
    m_form->nameErrorFrame->setText(text);
    m_form->nameErrorFrame->show();
}

void ExportCsvWidget::showPathError(const QString &text)
{
    m_form->pathErrorFrame->setText(text);
    m_form->pathErrorFrame->show();
    m_form->m_lineEditFilepath->setErrorState(true);
}

void ExportCsvWidget::onConfirm()
{
    const QString folder = getFilePath();
    if (getFileName().isEmpty()) {
        showNameError(tr("Please input file name."));
        return;
    }
    // A lone slash names a root directory and would pass the existence test below, so it is caught
    // here and reported as a missing path.
    if (folder == QLatin1String("/")) {
        showPathError(tr("Please input file path."));
        return;
    }
    if (folder.size() > kMaxFolderLength) {
        showPathError(tr("The file path is too long."));
        return;
    }
    if (folder.isEmpty() || !QFileInfo::exists(folder)) {
        showPathError(tr("The file path is incorrect."));
        return;
    }
    m_form->m_lineEditFilepath->SetDirectory(folder);
    // Emitted before accept(), so slots connected directly can read getFilePath() and
    // getFileName() while the panel is still open.
    emit signalExportCsv();
    accept();
}

void ExportCsvWidget::onPathComboBoxShowPopup(bool autoClose)
{
    m_autoClose = autoClose;
}

bool ExportCsvWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate && m_autoClose) {
        close();
        // The panel closes itself here without a click on its button, so the button's checked
        // state has to be taken back by hand; there may be no button.
        if (QAbstractButton *button = popupButton())
            button->setChecked(false);
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == m_form->m_lineEditFilename) {
            m_form->m_labelHintFileName->clear();
            m_form->m_lineEditFilename->setLineEditState(kalui::MultiStateLineEdit::NormalState);
            if (m_form->nameErrorFrame->isVisible())
                m_form->nameErrorFrame->hide();
        } else if (watched == m_form->m_lineEditFilepath || watched == m_form->m_lineEditFilepath->lineEdit()) {
            m_form->m_labelHintFilePath->clear();
            if (m_form->pathErrorFrame->isVisible())
                m_form->pathErrorFrame->hide();
            m_form->m_lineEditFilepath->setErrorState(false);
        }
    }
    return SimpleWidget::eventFilter(watched, event);
}

void ExportCsvWidget::resizeEvent(QResizeEvent *event)
{
    SimpleWidget::resizeEvent(event);
}

} // namespace CorvexPlugin
