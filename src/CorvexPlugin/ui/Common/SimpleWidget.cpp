/*
 * Builds and paints a frameless dialog frame around content that a form supplies. Both
 * constructors end in setUp, which loads the form and the style sheet and decides once whether the
 * window is translucent. paintEvent then picks one of three looks from m_shadow and m_translucent.
 */
#include "ui/Common/SimpleWidget.h"

#include "ui_SimpleWidget.h"

#include "kalui/Compositing.h"
#include "kalui/ShareTools.h"
#include "kalui/Widget.h"

#include <QFile>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace CorvexPlugin {

namespace {
constexpr int kInset = 8;
const QColor kOutline(170, 170, 180);
} // namespace

SimpleWidget::SimpleWidget(QWidget *parent)
    : SimpleWidget(true, parent)
{
}

SimpleWidget::SimpleWidget(bool shadow, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::SimpleWidget)
    , m_shadow(shadow)
{
    setUp();
}

SimpleWidget::~SimpleWidget()
{
    delete m_ui;
}

void SimpleWidget::setUp()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SimpleWidget"));
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    // The shadow needs see-through pixels; without a compositor they show black, so the frame stays opaque.
    m_translucent = m_shadow && kalui::Compositing::translucentWindows();
    if (m_translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    CORVEX_CHECK_CONNECT(
        connect(m_ui->confirmBtn, &QPushButton::clicked, this, &SimpleWidget::signalConfirmButtonClicked));
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
}

QWidget *SimpleWidget::getSetupUiWidget()
{
    if (m_contentAdded)
        return m_contentWidget;
    m_contentWidget = new kalui::Widget(this);
    // takeAt hands the layout item to the caller, and deleting that item leaves its widget alive.
    // The placeholder label is therefore deleted separately below.
    while (QLayoutItem *item = m_ui->contentLayout->takeAt(0))
        delete item;
    delete m_ui->labelNULL;
    m_ui->labelNULL = nullptr;
    m_ui->contentLayout->addWidget(m_contentWidget);
    m_contentAdded = true;
    return m_contentWidget;
}

void SimpleWidget::hideConfirmButton()
{
    m_ui->widget->hide();
}

void SimpleWidget::setShadow(bool shadow)
{
    // Changes the painting alone: m_translucent keeps its value from setUp, so a frame built
    // without shadow gets the opaque outline when this is switched on later.
    m_shadow = shadow;
    update();
}

void SimpleWidget::setPopupButton(QAbstractButton *button)
{
    m_popupButton = button;
}

void SimpleWidget::resetAndShow()
{
    clearErrorState();
    show();
}

void SimpleWidget::clearErrorState() { }

void SimpleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (!m_shadow) {
        // An overridden paintEvent has to draw PE_Widget itself for the style sheet's background
        // to appear.
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        return;
    }
    if (!m_translucent) {
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QPen(kOutline, 1));
        // A one-pixel pen draws a rectangle one pixel beyond its width and height, so both are
        // reduced to keep the right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(kInset, kInset, width() - 2 * kInset, height() - 2 * kInset, Qt::white);
    // Draws eight nested outlines from the panel's edge outwards, each fainter than the last:
    // alpha is 150 at i = 0, 100 at i = 1, 50 at i = 4 and 17 at i = 7.
    for (int i = 0; i < kInset; ++i) {
        QColor color(kOutline);
        color.setAlpha(static_cast<int>(150 - 50 * std::sqrt(static_cast<double>(i))));
        painter.setPen(QPen(color, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(kInset - i, kInset - i, width() - 2 * (kInset - i), height() - 2 * (kInset - i));
    }
}

} // namespace CorvexPlugin
