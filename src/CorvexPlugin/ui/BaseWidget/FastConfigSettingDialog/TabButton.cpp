#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"

#include "ui_TabButton.h"

#include "kalui/ShareTools.h"

#include <QMouseEvent>

namespace CorvexPlugin {

namespace {
const char kSelectedStyle[] = "background-color: #fa3239; color: #ffffff;";
const char kNormalStyle[] = "background-color: #ffffff;";
const char kHoverStyle[] = "background-color: #f2f2f2;";
const char kTipImage[] = ":/CorvexFunc/Public/Image/Public/ic_tips_16x16.png";
// What the title may take of the fixed width: margins, box, tip icon and the gaps between them are left over.
constexpr int kTitleWidth = 240 - 13 - 14 - 10 - 10 - 16 - 12;
} // namespace

TabButton::TabButton(QWidget *parent)
    : kalui::Widget(parent)
    , m_ui(new Ui::TabButton)
{
    m_ui->setupUi(this);
    setFixedSize(240, 32);
    m_ui->checkBox->setFixedSize(14, 14);
    CORVEX_CHECK_CONNECT(
        connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &TabButton::signalCheckBoxStateChanged));
    m_ui->tipLabel->setPixmap(QPixmap(QLatin1String(kTipImage)));
    m_ui->tipLabel->hide();
}

TabButton::~TabButton()
{
    delete m_ui;
}

// A title longer than the bar is cut with an ellipsis and shown whole as the tool tip.
void TabButton::setText(const QString &text)
{
    m_text = text;
    const QString shown = m_ui->textLabel->fontMetrics().elidedText(text, Qt::ElideRight, kTitleWidth);
    m_ui->textLabel->setText(shown);
    setToolTip(shown == text ? QString() : text);
}

QString TabButton::text() const
{
    return m_text;
}

bool TabButton::isChecked() const
{
    return m_ui->checkBox->isChecked();
}

void TabButton::setChecked(bool checked)
{
    m_ui->checkBox->setChecked(checked);
}

void TabButton::setSelected(bool selected)
{
    m_selected = selected;
    setStyleSheet(QLatin1String(selected ? kSelectedStyle : kNormalStyle));
}

bool TabButton::isTipVisible() const
{
    return !m_ui->tipLabel->isHidden();
}

void TabButton::setTipVisible(bool visible)
{
    m_ui->tipLabel->setVisible(visible);
}

void TabButton::setCheckBoxEnabled(bool enabled)
{
    m_ui->checkBox->setEnabled(enabled);
}

QCheckBox *TabButton::checkBox() const
{
    return m_ui->checkBox;
}

// A press on the check box is taken by the box itself; only presses elsewhere arrive here. Neither handler
// passes the event on, so presses on a tab never reach the page.
void TabButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signalTabButtonClicked();
}

void TabButton::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void TabButton::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    if (!m_selected)
        setStyleSheet(QLatin1String(kHoverStyle));
}

void TabButton::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    if (!m_selected)
        setStyleSheet(QLatin1String(kNormalStyle));
}

} // namespace CorvexPlugin
