/*
 * Builds the file and key form inside the frame's content widget and turns the frame's confirm
 * signal into signalBinFileConfig. Confirm first runs the path through
 * SettingsTemplateFile::checkPath; a refused path shows its reason in the form and stops there.
 * The stored path therefore changes only on an accepted confirm, while the key is read from its
 * field at each getSecretKey call.
 */
#include "ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.h"

#include "ui_BinFileConfigDialog.h"

#include "Public/Csv/SettingsTemplateFile.h"

#include "ui/Common/PluginStyle.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

BinFileConfigDialog::BinFileConfigDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::BinFileConfigDialog)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("Bin File Config"));
    applyPluginStyle(this);
    m_ui->pathComboBox->SetFileMode(QFileDialog::ExistingFiles);
    m_ui->pathComboBox->SetFilter(QStringLiteral("*.bin"));
    m_ui->deviceTypeHint->setText(tr("Not suggest to config different type or different verison devices."));
    m_ui->label_4->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png")));
    // Needed for eventFilter to see the box gain focus, which takes down the error of a refused
    // confirm.
    m_ui->pathComboBox->installEventFilter(this);
    m_ui->errorFrame->hide();
    // The limit counts outer blanks too, since trimming comes later in getSecretKey: 16 characters
    // with two outer blanks give a key of 14.
    m_ui->secrectkeyEdit->setMaxLength(MaxKeyLength);
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &BinFileConfigDialog::onOkButtonClicked));
}

BinFileConfigDialog::~BinFileConfigDialog()
{
    delete m_ui;
}

bool BinFileConfigDialog::checkFilePath()
{
    const SettingsTemplateFile::PathState state = SettingsTemplateFile::checkPath(m_ui->pathComboBox->currentText(),
                                                                                  MaxPathLength);
    if (state == SettingsTemplateFile::PathOk)
        return true;
    m_ui->errorFrame->setText(SettingsTemplateFile::pathMessage(state));
    m_ui->errorFrame->show();
    m_ui->pathValidLabel->setPixmap(QPixmap());
    m_ui->pathComboBox->setErrorState(true);
    return false;
}

void BinFileConfigDialog::onOkButtonClicked()
{
    if (!checkFilePath())
        return;
    // Stored before the signal, so that a directly connected slot already gets the new path from
    // getFilePath.
    m_filePath = m_ui->pathComboBox->currentText();
    emit signalBinFileConfig();
}

QString BinFileConfigDialog::getFilePath() const
{
    return m_filePath;
}

QString BinFileConfigDialog::getSecretKey()
{
    m_secretKey = m_ui->secrectkeyEdit->text().trimmed();
    return m_secretKey;
}

void BinFileConfigDialog::clearSecretKey()
{
    m_ui->secrectkeyEdit->clear();
    m_secretKey.clear();
}

void BinFileConfigDialog::resetTips()
{
    m_ui->errorFrame->hide();
    m_ui->pathValidLabel->clear();
    m_ui->pathComboBox->setErrorState(false);
}

bool BinFileConfigDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->pathComboBox && event->type() == QEvent::FocusIn)
        resetTips();
    return BaseWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
