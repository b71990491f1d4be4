#include "ui/Tips/TipMessageItem.h"

#include "ui_TipMessageItem.h"

#include <QPixmap>

namespace CorvexPlugin {

TipMessageItem::TipMessageItem(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::TipMessageItem)
{
    ui->setupUi(this);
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

} // namespace CorvexPlugin
