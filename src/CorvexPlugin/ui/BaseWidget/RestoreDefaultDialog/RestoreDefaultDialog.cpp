/*
 * Maps two radio buttons to restore type 1 or 2 and back, in a dialog that opens with the simple
 * restore chosen.
 */
#include "ui/BaseWidget/RestoreDefaultDialog/RestoreDefaultDialog.h"

#include "ui_RestoreDefaultDialog.h"

namespace CorvexPlugin {

RestoreDefaultDialog::RestoreDefaultDialog(QWidget *parent)
    : kalui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new Ui::RestoreDefaultDialog)
{
    m_ui->setupUi(getSetupUiWidget());
    setTitle(tr("Restore Parameter in Batch"));
    setFixedHeight(277);
    m_ui->simpleRadioButton->setChecked(true);
    m_ui->rebootCheckBox->setChecked(true);
    // With the box hidden the user cannot clear it, so isRebootChecked() keeps answering from the
    // check set just before.
    m_ui->rebootCheckBox->hide();
}

RestoreDefaultDialog::~RestoreDefaultDialog()
{
    delete m_ui;
}

int RestoreDefaultDialog::getRestoreType() const
{
    return m_ui->simpleRadioButton->isChecked() ? 1 : 2;
}

bool RestoreDefaultDialog::isRebootChecked() const
{
    return m_ui->rebootCheckBox->isChecked();
}

// A type other than 1, 0 included, picks the complete restore.
void RestoreDefaultDialog::setRestoreType(int type)
{
    (type == 1 ? m_ui->simpleRadioButton : m_ui->completeRadioButton)->setChecked(true);
}

} // namespace CorvexPlugin
