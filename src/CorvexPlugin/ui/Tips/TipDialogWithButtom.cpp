/*
 * Serves as both a modal question box and a timed tip, built from the same form. The static
 * helpers go through runModal, which fills a dialog on the stack, runs it and returns its result.
 * A light tip is built with an id instead; showLightTip starts its timer and returns at once, and
 * the timeout or the close button then ends in onTimeout, which hands the id to
 * LightTipDialogManager for removal. Both constructors must call setupUi before commonSetup, since
 * the latter works on the form's widgets.
 */
#include "ui/Tips/TipDialogWithButtom.h"

#include "ui/Tips/CustomShadowEffect.h"
#include "ui/Tips/LightTipDialogManager.h"
#include "kalui/ShareTools.h"
#include "ui_TipDialogWithButtom.h"

#include "kalui/ModalAnswer.h"

#include <QPainter>
#include <QPixmap>

namespace CorvexPlugin {

namespace {
// In milliseconds; calling showLightTip again on the same tip restarts the full count.
constexpr int kLightTipMs = 2000;
} // namespace

TipDialogWithButtom::TipDialogWithButtom(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TipDialogWithButtom)
{
    ui->setupUi(this);
    commonSetup();
    ui->closeFrame->hide();
}

// Only this constructor connects the timer and keeps an id; the modal variant leaves the id at -1
// and never starts the timer.
TipDialogWithButtom::TipDialogWithButtom(int id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TipDialogWithButtom)
    , m_id(id)
{
    ui->setupUi(this);
    CORVEX_CHECK_CONNECT(connect(&m_timer, &QTimer::timeout, this, &TipDialogWithButtom::onTimeout));
    commonSetup();
    ui->okBtn->hide();
    ui->cancelBtn->hide();
}

TipDialogWithButtom::~TipDialogWithButtom()
{
    if (m_timer.isActive())
        m_timer.stop();
    // Frees only the struct of pointers; the widgets themselves are children of the dialog and go
    // with it.
    delete ui;
}

void TipDialogWithButtom::commonSetup()
{
    setFixedSize(320, 168);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    auto *shadow = new CustomShadowEffect(this);
    shadow->setBlurRadius(4.0);
    shadow->setDistance(4.0);
    shadow->setColor(QColor(0, 0, 0, 20));
    setGraphicsEffect(shadow);
    // Its messages carry reasons, file names and device texts: shown as written, never read as markup.
    ui->textLabel->setTextFormat(Qt::PlainText);
    CORVEX_CHECK_CONNECT(connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept));
    CORVEX_CHECK_CONNECT(connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject));
    CORVEX_CHECK_CONNECT(connect(ui->closeBtn, &QPushButton::clicked, this, &TipDialogWithButtom::onTimeout));
}

// The dialog lives only for this call, so the result must be returned by value and no pointer to
// it may be kept.
int TipDialogWithButtom::runModal(const QString &iconPath, const QString &text, const QString &buttonText,
                                  bool withCancel, QWidget *parent)
{
    TipDialogWithButtom dialog(parent);
    dialog.setIcon(iconPath);
    dialog.setText(text);
    dialog.setOkButtonText(buttonText);
    if (!withCancel)
        dialog.ui->cancelBtn->hide();
    return kalui::ExecModal(&dialog);
}

int TipDialogWithButtom::showConfirm(const QString &iconPath, const QString &text, QWidget *parent)
{
    return runModal(iconPath, text, QString(), true, parent);
}

int TipDialogWithButtom::showConfirmWithButtonText(const QString &iconPath, const QString &text,
                                                   const QString &buttonText, QWidget *parent)
{
    return runModal(iconPath, text, buttonText, true, parent);
}

int TipDialogWithButtom::showInfo(const QString &iconPath, const QString &text, QWidget *parent)
{
    return runModal(iconPath, text, QString(), false, parent);
}

void TipDialogWithButtom::showLightTip(const QString &iconPath, const QString &text, QWidget *parent)
{
    Q_UNUSED(parent)
    m_timer.start(kLightTipMs);
    setIcon(iconPath);
    setText(text);
    raise();
    show();
}

void TipDialogWithButtom::setIcon(const QString &iconPath)
{
    ui->iconLabel->setPixmap(QPixmap(iconPath));
}

void TipDialogWithButtom::setText(const QString &text)
{
    ui->textLabel->setText(text);
}

void TipDialogWithButtom::setOkButtonText(const QString &text)
{
    // An empty text keeps the caption from the form; showConfirm and showInfo rely on this by
    // passing an empty string.
    if (!text.isEmpty())
        ui->okBtn->setText(text);
}

void TipDialogWithButtom::onClose()
{
    close();
}

void TipDialogWithButtom::onTimeout()
{
    hide();
    // The timer is not single-shot, so it is still active here even when its own timeout made the
    // call.
    if (m_timer.isActive())
        m_timer.stop();
    // Removing the tip destroys this object: nothing may touch members afterwards.
    LightTipDialogManager::instance()->removeTip(m_id);
}

void TipDialogWithButtom::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setBrush(QBrush(Qt::white));
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The inset of 8 pixels per side turns the fixed 320 x 168 window into a white card of 304 x
    // 152, leaving a border around it for the shadow.
    painter.drawRoundedRect(rect().adjusted(8, 8, -8, -8), 2.0, 2.0, Qt::AbsoluteSize);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace CorvexPlugin
