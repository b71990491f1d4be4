/*
 * Collects one request line and an XML body, typed or taken from a file, and signals when both are
 * fit to send. The confirm button runs isInputValid, and only a pass emits signalOrdalConfig;
 * getOrdalConfig is there for the receiver to fetch the values, and it reads a chosen file again.
 * The radio group holds the mode, while showMode only switches the frames to match it. Errors on
 * the two text fields go when the field gains focus, and resetTips clears them all, the path error
 * included.
 */
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"

#include "ui_OrdalDialog.h"

#include "Public/Csv/SettingsTemplateFile.h"

#include "ui/Common/PluginStyle.h"

#include "kalui/ShareTools.h"
#include "kalui/WidgetStyle.h"

#include <QButtonGroup>
#include <QRegularExpression>

namespace CorvexPlugin {

namespace {
using State = kalui::MultiStateLineEdit::LineEditState;
} // namespace

OrdalDialog::OrdalDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::OrdalDialog)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("ORDAL Configuration"));
    applyPluginStyle(this);
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_ui->inputXmlRadioButton, TypedXml);
    m_modeGroup->addButton(m_ui->exportXmlRadioButton, XmlFile);
    m_ui->inputXmlRadioButton->setChecked(true);
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this, &OrdalDialog::onOkButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_modeGroup, &QButtonGroup::idClicked, this, &OrdalDialog::onRadioButtonsClicked));
    m_ui->xmlTextEdit->installEventFilter(this);
    m_ui->urlLineEdit->installEventFilter(this);
    // QButtonGroup::idClicked follows a click and not setChecked, so the starting mode has to be
    // shown by a direct call.
    showMode(TypedXml);
    m_ui->exportXmlPathComboBox->SetFileMode(QFileDialog::ExistingFiles);
    m_ui->exportXmlPathComboBox->SetFilter(QStringLiteral("*.xml"));
    resetTips();
}

OrdalDialog::~OrdalDialog()
{
    // Frees only the form object; the widgets it points to belong to their Qt parents.
    delete m_ui;
}

// Both patterns are needed: "$" also matches just before a final newline, so "GET /ORDAL/a" plus a
// newline passes the first one and is refused only by the control test. The method is
// case-sensitive and takes exactly one space after it: "GET /ORDAL/System/time" passes, while "get
// /ORDAL/System/time" or a path with a blank inside fails. "GET /ORDAL/" alone passes.
bool OrdalDialog::isRequestLine(const QString &url)
{
    static const QRegularExpression line(QStringLiteral("^(GET|PUT|POST|DELETE) /ORDAL/[^\\s]*$"));
    static const QRegularExpression control(QStringLiteral("[\\x{0}-\\x{1f}\\x{7f}]"));
    return !url.contains(control) && line.match(url).hasMatch();
}

void OrdalDialog::showMode(int mode)
{
    const bool file = mode == XmlFile;
    m_ui->frame_5->setVisible(file);
    m_ui->exportXmlLabel->setVisible(file);
    m_ui->frame_4->setVisible(!file);
    m_ui->frame_2->setVisible(!file);
}

void OrdalDialog::onRadioButtonsClicked(int id)
{
    if (id == TypedXml || id == XmlFile)
        showMode(id);
}

// The error look is tied to the object name, so the style has to be reloaded after each rename.
// While the error shows, a lookup by the name "xmlTextEdit" does not find the editor; the m_ui
// pointer still does.
void OrdalDialog::setXmlErrorLook(bool error)
{
    m_ui->xmlTextEdit->setObjectName(error ? QStringLiteral("xmlTextEditError") : QStringLiteral("xmlTextEdit"));
    m_ui->xmlTextEdit->setStyleSheet(QString());
    ShareTools::reloadStyle(m_ui->xmlTextEdit);
}

void OrdalDialog::showXmlError(const QString &text, bool pathError)
{
    m_ui->xmlErrorFrame->setText(text);
    m_ui->xmlErrorFrame->show();
    if (pathError)
        m_ui->exportXmlPathComboBox->setErrorState(true);
    else
        setXmlErrorLook(true);
}

bool OrdalDialog::checkUrl()
{
    const QString url = m_ui->urlLineEdit->text().trimmed();
    QString message;
    if (url.isEmpty())
        message = tr("The url data can not be empty.");
    else if (!isRequestLine(url))
        message = tr("The url must be a method and a path under /ORDAL/, for example \"GET /ORDAL/System/time\".");
    if (message.isEmpty())
        return true;
    m_ui->urlErrorFrame->setText(message);
    m_ui->urlErrorFrame->show();
    m_ui->urlLineEdit->setLineEditState(State::ErrorState);
    return false;
}

// Tests the path first and the content second, stopping at the first problem. The document goes
// into a local object, so a check leaves m_xml as it was.
bool OrdalDialog::checkXmlFile()
{
    const QString path = m_ui->exportXmlPathComboBox->currentText();
    const SettingsTemplateFile::PathState state = SettingsTemplateFile::checkPath(path);
    if (state != SettingsTemplateFile::PathOk) {
        showXmlError(SettingsTemplateFile::pathMessage(state), true);
        return false;
    }
    // A file that is no XML, or holds a character no document is written with, would send an empty body to every
    // device.
    kalui::GenericDS probe;
    if (!probe.loadXML(path) || probe.toString(1).isEmpty()) {
        showXmlError(tr("The file is not correct."), true);
        return false;
    }
    return true;
}

// Checks the body first and the request line only if the body passes. With both fields empty, one
// call reports just the xml error, and the url error comes on the next try.
bool OrdalDialog::isInputValid()
{
    if (m_modeGroup->checkedId() == XmlFile) {
        if (!checkXmlFile())
            return false;
    } else if (m_ui->xmlTextEdit->toPlainText().trimmed().isEmpty()) {
        showXmlError(tr("The xml data can not be empty."), false);
        return false;
    }
    return checkUrl();
}

void OrdalDialog::onOkButtonClicked()
{
    if (isInputValid())
        emit signalOrdalConfig();
}

// When the file no longer loads, for example because it was removed after the check, xml keeps the
// value the caller passed in, while url and mode are still set.
void OrdalDialog::getOrdalConfig(QString &xml, QString &url, int &mode)
{
    mode = m_modeGroup->checkedId() == XmlFile ? XmlFile : TypedXml;
    url = m_ui->urlLineEdit->text().trimmed();
    if (mode == TypedXml)
        xml = m_ui->xmlTextEdit->toPlainText();
    else if (m_xml.loadXML(m_ui->exportXmlPathComboBox->currentText()))
        xml = m_xml.toString(1);
}

void OrdalDialog::setOrdalConfig(const QString &xml, const QString &url, int mode)
{
    // Every value except TypedXml selects file mode, so 7 would show the file frames.
    // getOrdalConfig leans the other way: whatever is not XmlFile is returned as TypedXml.
    const int shown = mode == TypedXml ? TypedXml : XmlFile;
    m_modeGroup->button(shown)->setChecked(true);
    showMode(shown);
    m_ui->urlLineEdit->setText(url);
    m_ui->urlLineEdit->setLineEditState(State::NormalState);
    if (shown == XmlFile) {
        m_ui->xmlTextEdit->clear();
        return;
    }
    m_ui->xmlTextEdit->setPlainText(xml);
    m_ui->urlErrorFrame->hide();
    m_ui->xmlErrorFrame->hide();
    m_ui->urlWarnIconabel->clear();
    m_ui->exportXmlPathComboBox->setEditText(QString());
}

QWidget *OrdalDialog::lastFocusWidget() const
{
    return m_ui->urlLineEdit;
}

void OrdalDialog::resetTips()
{
    m_ui->urlErrorFrame->hide();
    m_ui->urlWarnIconabel->clear();
    setXmlErrorLook(false);
    m_ui->xmlErrorFrame->hide();
    m_ui->exportXmlPathComboBox->setErrorState(false);
    m_ui->urlLineEdit->setLineEditState(State::NormalState);
}

// Focus on a field takes its error away before the user types. The event still goes on to
// BaseWidget, since swallowing it here would keep the field from handling its own focus change.
bool OrdalDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_ui->xmlTextEdit && m_ui->xmlErrorFrame->isVisible()) {
            m_ui->xmlErrorFrame->hide();
            setXmlErrorLook(false);
        } else if (watched == m_ui->urlLineEdit) {
            m_ui->urlWarnIconabel->clear();
            m_ui->urlLineEdit->setLineEditState(State::NormalState);
            m_ui->urlErrorFrame->hide();
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
