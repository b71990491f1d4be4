/*
 * Builds a small frameless message box and runs it modally for a question or a plain notice. Both
 * static entry points go through run, which fills in a fresh dialog, shows or hides Cancel and
 * hands back the result of ExecModal. The buttons are wired to the dialog's accept and reject, so
 * a click and the matching key end it the same way.
 */
#include "TipDialogWithButtom.h"

#include "ModalAnswer.h"
#include "PushButton.h"
#include "ShareTools.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace kalui {

TipDialogWithButtom::TipDialogWithButtom(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("kaluiTipDialog"));
    // The size does not follow the text. Inside the margins 308 by 136 pixels remain; less the
    // icon and its gap the text gets 308 - 48 - 16 = 244 in width, and less the button row and its
    // gap 136 - 30 - 12 = 94 in height.
    setFixedSize(360, 180);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("kaluiTipDialog_Frame"));
    outer->addWidget(frame);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(32, 28, 20, 16);
    layout->setSpacing(12);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    m_iconLabel = new QLabel(frame);
    m_iconLabel->setFixedSize(48, 48);
    // Any image is stretched to the 48 by 48 square, so one that is not square appears distorted.
    m_iconLabel->setScaledContents(true);
    m_textLabel = new QLabel(frame);
    m_textLabel->setObjectName(QStringLiteral("kaluiTipDialog_Text"));
    m_textLabel->setWordWrap(true);
    // Its messages carry reasons and file names: shown as written, never read as markup.
    m_textLabel->setTextFormat(Qt::PlainText);
    row->addWidget(m_iconLabel, 0, Qt::AlignTop);
    row->addWidget(m_textLabel, 1);
    layout->addLayout(row, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_okButton = new PushButton(tr("OK"), frame);
    m_okButton->setObjectName(QStringLiteral("kaluiTipDialog_OkBtn"));
    m_okButton->setFixedSize(90, 30);
    // Enter reaches this button through QDialog's key handling, which clicks the default button.
    m_okButton->setDefault(true);
    m_cancelButton = new PushButton(tr("Cancel"), frame);
    m_cancelButton->setObjectName(QStringLiteral("kaluiTipDialog_CancelBtn"));
    m_cancelButton->setFixedSize(90, 30);
    buttons->addWidget(m_okButton);
    buttons->addSpacing(10);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);

    CORVEX_CHECK_CONNECT(connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept));
    CORVEX_CHECK_CONNECT(connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject));
}

void TipDialogWithButtom::setIcon(const QString &path)
{
    m_iconLabel->setPixmap(QPixmap(path));
}

void TipDialogWithButtom::setText(const QString &text)
{
    m_textLabel->setText(text);
}

QString TipDialogWithButtom::text() const
{
    return m_textLabel->text();
}

void TipDialogWithButtom::setCancelVisible(bool visible)
{
    // Hiding affects the button only: reject stays reachable, so Escape still closes a box that
    // shows just OK.
    m_cancelButton->setVisible(visible);
}

int TipDialogWithButtom::run(const QString &iconPath, const QString &text, QWidget *parent, bool question)
{
    // Lives on the stack, so the dialog and its widgets are gone once the modal call returns and
    // only the result is left to the caller.
    TipDialogWithButtom dialog(parent);
    dialog.setIcon(iconPath);
    dialog.setText(text);
    dialog.setCancelVisible(question);
    return ExecModal(&dialog);
}

int TipDialogWithButtom::showMessageInfo(const QString &iconPath, const QString &text, QWidget *parent)
{
    return run(iconPath, text, parent, true);
}

int TipDialogWithButtom::showWarnMessageInfo(const QString &iconPath, const QString &text, QWidget *parent)
{
    return run(iconPath, text, parent, false);
}

void TipDialogWithButtom::keyPressEvent(QKeyEvent *event)
{
    // Escape closes as Cancel; Enter confirms through the default button.
    QDialog::keyPressEvent(event);
}

} // namespace kalui
