/*
 * Shows a fixed-size, frameless message box and returns the user's answer as a dialog code. The
 * static functions showConfirm() and showInfo() build a dialog on the stack, fill in icon and
 * text, and block in ExecModal() until a button or close() ends it. The two differ only in the
 * Cancel button.
 */
#include "TipDialogWithButtom.h"

#include "ui_TipDialogWithButtom.h"

#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"

TipDialogWithButtom::TipDialogWithButtom(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TipDialogWithButtom)
{
    ui->setupUi(this);
    init();
}

TipDialogWithButtom::~TipDialogWithButtom()
{
    delete ui;
}

// The box has no title bar, so the buttons are its visible way out: accept() ends it with 1,
// reject() with 0.
void TipDialogWithButtom::init()
{
    setFixedSize(320, 168);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    CORVEX_CHECK_CONNECT(connect(ui->okBtn, SIGNAL(clicked()), this, SLOT(accept())));
    CORVEX_CHECK_CONNECT(connect(ui->cancelBtn, SIGNAL(clicked()), this, SLOT(reject())));
}

void TipDialogWithButtom::retranslate()
{
    // Kept for a language switch at run time; the form's own texts come from its translation context.
}

void TipDialogWithButtom::setIcon(const QString &path)
{
    ui->iconLabel->setPixmap(QPixmap(path));
}

void TipDialogWithButtom::setText(const QString &text)
{
    ui->textLabel->setText(text);
}

QString TipDialogWithButtom::text() const
{
    return ui->textLabel->text();
}

void TipDialogWithButtom::setCancelVisible(bool visible)
{
    if (!visible)
        ui->cancelBtn->hide();
}

// Asks isHidden() rather than isVisible(), because before the dialog is shown isVisible() is false
// for a button that will appear.
bool TipDialogWithButtom::isCancelShown() const
{
    return !ui->cancelBtn->isHidden();
}

int TipDialogWithButtom::showConfirm(const QString &iconPath, const QString &text, QWidget *parent)
{
    TipDialogWithButtom dialog(parent);
    dialog.setIcon(iconPath);
    dialog.setText(text);
    return kalui::ExecModal(&dialog);
}

int TipDialogWithButtom::showInfo(const QString &iconPath, const QString &text, QWidget *parent)
{
    TipDialogWithButtom dialog(parent);
    dialog.setIcon(iconPath);
    dialog.setText(text);
    dialog.setCancelVisible(false);
    return kalui::ExecModal(&dialog);
}

bool TipDialogWithButtom::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}

// Closing a visible QDialog rejects it, so a modal call ends with 0, as for Cancel.
void TipDialogWithButtom::onClose()
{
    close();
}
