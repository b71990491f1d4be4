/*
 * Asks whether upgrade detection should be on, using the base dialog's own confirm and cancel
 * buttons under the captions Enable and Disable. The form goes into the base dialog's content
 * widget, and init() must follow setupUi because it fills the form's labels.
 */
#include "InquiryIfUpdatePromptDialog.h"

#include "ui_InquiryIfUpdatePromptDialog.h"

InquiryIfUpdatePromptDialog::InquiryIfUpdatePromptDialog(QWidget *parent)
    : kalui::BaseDialog(false, false, false, false, false, true, true, parent)
    , ui(new Ui::InquiryIfUpdatePromptDialog)
{
    ui->setupUi(getSetupUiWidget());
    init();
}

InquiryIfUpdatePromptDialog::~InquiryIfUpdatePromptDialog()
{
    delete ui;
}

void InquiryIfUpdatePromptDialog::init()
{
    setConfirmText(tr("Enable"));
    setCancelText(tr("Disable"));
    setTitle(tr("Upgrade Detect"));
    ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexTool/CommonSkin/Image/Public/confirm.png")));
    ui->textLabel->setText(tr("Enable upgrade detection will automatically prompt new relased version, enable it?"));
    setFixedSize(464, 265);
}

QString InquiryIfUpdatePromptDialog::text() const
{
    return ui->textLabel->text();
}
