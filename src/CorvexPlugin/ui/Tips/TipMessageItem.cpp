/*
 * Shows one line of text with an icon, either as a problem or as a notice. The constructor sets up
 * the problem state, and setNotice switches icon and text colour together.
 */
#include "ui/Tips/TipMessageItem.h"

#include "ui_TipMessageItem.h"

#include <QPixmap>

namespace CorvexPlugin {

namespace {

constexpr int kIconSide = 16;

} // namespace

TipMessageItem::TipMessageItem(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::TipMessageItem)
{
    ui->setupUi(this);
    // Its texts carry file names and device texts: shown as written, never read as markup.
    ui->textLabel->setTextFormat(Qt::PlainText);
    ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_abnormal.png")));
}

TipMessageItem::~TipMessageItem()
{
    delete ui;
}

void TipMessageItem::setText(const QString &text)
{
    ui->textLabel->setText(text);
}

QString TipMessageItem::text() const
{
    return ui->textLabel->text();
}

void TipMessageItem::setNotice(bool notice)
{
    // A new item already counts as a problem, so setNotice(false) on it changes nothing.
    if (notice == m_notice)
        return;
    m_notice = notice;
    const QString icon = notice ? QStringLiteral(":/CorvexFunc/Public/Image/Public/success.png")
                                : QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_abnormal.png");
    ui->iconLabel->setPixmap(QPixmap(icon).scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // An empty style sheet drops the label's own red, so the inherited colour applies again.
    ui->textLabel->setStyleSheet(notice ? QString() : QStringLiteral("color: #FA3239;"));
}

} // namespace CorvexPlugin
