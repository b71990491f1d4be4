/*
 * Lets the user choose between two kinds of restore and returns the choice as a RestoreType
 * number. The radio buttons are the only place where the choice is kept: setRestoreType() ticks
 * one of them, and the getters look at the simple button and take the complete restore when it is
 * not checked. The reboot box is ticked and then hidden, yet isRebootChecked() still answers from
 * it.
 */
#include "ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.h"

#include "ui_RestoreDefaultDialog.h"

#include "kalui/ShareTools.h"

#include <QPixmap>

namespace CorvexPlugin {

RestoreDefaultDialog::RestoreDefaultDialog(QWidget *parent)
    : kalui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new Ui::RestoreDefaultDialog)
{
    m_ui->setupUi(getSetupUiWidget());
    // A dialog confirmed untouched thus stays with the restore that leaves the IP addresses alone.
    m_ui->simpleRestoreBtn->setChecked(true);
    m_ui->rebootCheckBox->setChecked(true);
    setTitle(tr("Restore Parameter in Batch"));
    baseTitle()->setFixedHeight(40);
    setFixedHeight(277);
    const QPixmap tips(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_tips_16x16.png"));
    m_ui->simpleRestoreTipLabel->setPixmap(tips);
    m_ui->simpleRestoreTipLabel->setToolTip(tr("Restore some parameters, not including IP addresses."));
    m_ui->completeRestoreTipLabel->setPixmap(tips);
    m_ui->completeRestoreTipLabel->setToolTip(tr("Restore all parameters, including IP addresses etc."));
    hideRebootOption();
    CORVEX_CHECK_CONNECT(
        connect(m_ui->simpleRestoreBtn, &QAbstractButton::clicked, this, &RestoreDefaultDialog::onRestoreTypeChanged));
    CORVEX_CHECK_CONNECT(connect(m_ui->CompleteRestoreBtn, &QAbstractButton::clicked, this,
                                 &RestoreDefaultDialog::onRestoreTypeChanged));
}

RestoreDefaultDialog::~RestoreDefaultDialog()
{
    delete m_ui;
}

int RestoreDefaultDialog::getRestoreType() const
{
    return m_ui->simpleRestoreBtn->isChecked() ? SimpleRestore : CompleteRestore;
}

bool RestoreDefaultDialog::isRebootChecked() const
{
    // A partially checked box would count as a reboot too.
    return m_ui->rebootCheckBox->checkState() != Qt::Unchecked;
}

void RestoreDefaultDialog::hideRebootOption()
{
    m_ui->rebootCheckBox->hide();
}

// The step flag has no influence: (0, 2) ticks the complete restore just as (1, 2) does, while a
// type of 0, 1 or 3 ticks the simple one.
void RestoreDefaultDialog::setRestoreType(int stepEnabled, int restoreType)
{
    Q_UNUSED(stepEnabled)
    // An unknown saved value must never pick the restore that also resets the addresses.
    if (restoreType == CompleteRestore)
        m_ui->CompleteRestoreBtn->setChecked(true);
    else
        m_ui->simpleRestoreBtn->setChecked(true);
}

// Uses the same test as getRestoreType(), so the button returned matches the type reported.
QAbstractButton *RestoreDefaultDialog::lastFocusWidget() const
{
    return m_ui->simpleRestoreBtn->isChecked() ? static_cast<QAbstractButton *>(m_ui->simpleRestoreBtn)
                                               : m_ui->CompleteRestoreBtn;
}

void RestoreDefaultDialog::onRestoreTypeChanged()
{
    // The reboot option is hidden and stays ticked; the choice of type needs nothing more.
}

} // namespace CorvexPlugin
