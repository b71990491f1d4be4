/*
 * Provides the common frame of the side panels: title bar, exchangeable content area, and a bottom
 * bar with buttons and a result line. Button clicks are relayed as signals, and what they mean is
 * left to the subclass or its owner. Content comes in either through contentWidget(), which
 * creates a widget on demand, or through setContentWidget(), which takes over a given one;
 * m_contentCreated tells the two cases apart. An event filter keeps the bottom buttons wide enough
 * for their text.
 */
#include "ui/BaseWidget/BaseWidget.h"

#include "kalui/ShareTools.h"
#include "ui_BaseWidget.h"

#include "kalui/PushButton.h"

#include <QEvent>
#include <QMovie>
#include <QPainter>
#include <QStyleOption>

namespace CorvexPlugin {

namespace {
constexpr int kButtonMinimumWidth = 96;
} // namespace

BaseWidget::BaseWidget(QWidget *parent)
    : kalui::Widget(parent)
    , ui(new Ui::BaseWidget)
{
    ui->setupUi(this);

    // Signals are connected straight to signals, so a click on cancel or close does not hide the
    // frame by itself.
    CORVEX_CHECK_CONNECT(
        connect(ui->confirmButton, &QPushButton::clicked, this, &BaseWidget::signalConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(ui->cancelButton, &QPushButton::clicked, this, &BaseWidget::signalCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(ui->closeBtn, &QPushButton::clicked, this, &BaseWidget::signalCloseButtonClicked));
    CORVEX_CHECK_CONNECT(connect(ui->backBtn, &QPushButton::clicked, this, &BaseWidget::signalBackButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(ui->refreshToolButton, &QToolButton::clicked, this, &BaseWidget::siganlRefreshButtonClicked));
    // The confirm button's loss of keyboard focus is relayed as a signal of the frame.
    ui->confirmButton->installEventFilter(this);
    // The bottom bar lays its buttons out again after a text, font or look of theirs changed: they keep room for it.
    ui->widget->installEventFilter(this);
    fitButtonsToText();

    // These optional parts start hidden; a panel that needs them turns them on through the setters
    // below.
    ui->refreshToolButton->hide();
    ui->deviceInfoFrame->hide();
    ui->checkInfoFrame->hide();
    ui->backBtn->hide();
}

BaseWidget::~BaseWidget()
{
    // Needs the form object, so it runs before ui is deleted. A content widget that was passed in
    // is left to its Qt parent.
    clearLayout(ui->contentLayout);
    if (m_contentCreated)
        delete m_contentWidget;
    delete ui;
}

QWidget *BaseWidget::contentWidget()
{
    if (!m_contentWidget) {
        m_contentWidget = new kalui::Widget(this);
        // Must be set before the next call: it selects the branch that keeps the widget. The other
        // branch would delete m_contentWidget and then insert the same pointer.
        m_contentCreated = true;
        setContentWidget(m_contentWidget);
    }
    return m_contentWidget;
}

// Takes over the widget. Earlier content is deleted, whether it was created here or passed in, so
// pointers into it become invalid.
void BaseWidget::setContentWidget(QWidget *widget)
{
    if (widget == m_contentWidget && m_contentCreated) {
        clearLayout(ui->contentLayout);
        ui->contentLayout->addWidget(widget);
        delete ui->labelNULL;
        // Set to null so that a later call deletes a null pointer, which does nothing, and not the
        // placeholder a second time.
        ui->labelNULL = nullptr;
        return;
    }
    m_contentCreated = false;
    clearLayout(ui->contentLayout);
    delete m_contentWidget;
    delete ui->labelNULL;
    ui->labelNULL = nullptr;
    ui->contentLayout->addWidget(widget);
    m_contentWidget = widget;
}

// takeAt() hands the item to the caller, hence the delete. Deleting the item of a widget does not
// delete the widget.
void BaseWidget::clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
}

void BaseWidget::setTitle(const QString &text)
{
    ui->title->setText(text);
}

QString BaseWidget::title() const
{
    return ui->title->text();
}

void BaseWidget::setConfirmButtonText(const QString &text)
{
    ui->confirmButton->setText(text);
    // Also while the bar is hidden, when it may be laid out on its next show without a request first.
    fitButtonsToText();
}

// Takes the larger of 96 and the size hint: a hint of 70 gives 96, a hint of 130 gives 130.
// Setting an unchanged minimum asks for no new layout, so calling this from the layout request
// handler does not loop.
void BaseWidget::fitButtonsToText()
{
    // A minimum below the text's width would let the bar's expanding spacer share its shortage with the button
    // whenever the result line takes room, and the text would be cut at both ends.
    for (kalui::PushButton *button : {ui->confirmButton, ui->cancelButton})
        button->setMinimumWidth(qMax(kButtonMinimumWidth, button->sizeHint().width()));
}

void BaseWidget::setConfirmButtonEnabled(bool enabled)
{
    ui->confirmButton->setEnabled(enabled);
}

void BaseWidget::setConfirmButtonVisible(bool visible)
{
    ui->confirmButton->setVisible(visible);
}

void BaseWidget::setCancelButtonVisible(bool visible)
{
    ui->cancelButton->setVisible(visible);
}

kalui::PushButton *BaseWidget::confirmButton() const
{
    return ui->confirmButton;
}

kalui::PushButton *BaseWidget::cancelButton() const
{
    return ui->cancelButton;
}

void BaseWidget::setRefreshButtonVisible(bool visible)
{
    ui->refreshToolButton->setVisible(visible);
}

void BaseWidget::setRefreshButtonEnabled(bool enabled)
{
    ui->refreshToolButton->setEnabled(enabled);
}

void BaseWidget::showBackButton()
{
    ui->backBtn->show();
}

void BaseWidget::hideBackButton()
{
    ui->backBtn->hide();
}

void BaseWidget::showCloseButton()
{
    ui->closeBtn->show();
}

void BaseWidget::hideCloseButton()
{
    ui->closeBtn->hide();
}

void BaseWidget::hideTitleBar()
{
    ui->widget_2->hide();
}

void BaseWidget::hideBottomBar()
{
    ui->widget->hide();
}

void BaseWidget::setDeviceInfoVisible(bool visible)
{
    ui->deviceInfoFrame->setVisible(visible);
}

// A negative count stands for "no number": 3 and -1 show as "3" and "/", whereas 0 shows as "0".
void BaseWidget::setDeviceCount(int succeeded, int failed)
{
    const QString slash = QStringLiteral("/");
    ui->succeedDeviceNumberLabel->setText(succeeded < 0 ? slash : QString::number(succeeded));
    ui->failedDeviceNumberLabel->setText(failed < 0 ? slash : QString::number(failed));
}

void BaseWidget::setCheckInfoVisible(bool visible)
{
    ui->checkInfoFrame->setVisible(visible);
}

void BaseWidget::setWaitingState(const QString &text)
{
    auto *movie = new QMovie(QStringLiteral(":/CorvexFunc/Public/Image/Gif/waiting_gif.gif"), QByteArray(),
                             ui->iconLabel);
    // The label does not own its movie, so without this each repeated waiting state would leave
    // one more behind until the label goes. Deferred deletion keeps the old one valid until
    // setMovie() has replaced it.
    if (QMovie *old = ui->iconLabel->movie())
        old->deleteLater();
    ui->iconLabel->setMovie(movie);
    movie->start();
    ui->textLabel->setText(text);
}

void BaseWidget::setResultState(const QString &text, bool success)
{
    // Fetched before setPixmap(), after which the label no longer knows its movie. Nothing happens
    // here if no waiting state came first.
    if (QMovie *old = ui->iconLabel->movie()) {
        old->stop();
        old->deleteLater();
    }
    ui->iconLabel->setPixmap(QPixmap(success ? QStringLiteral(":/CorvexFunc/Public/Image/Public/success.png")
                                             : QStringLiteral(":/CorvexFunc/Image/Corvex/ic_delete_nor.png")));
    ui->textLabel->setText(text);
}

// resetTips() is virtual, so a subclass hides its own messages before the panel becomes visible.
void BaseWidget::resetAndShow()
{
    resetTips();
    show();
}

// Does nothing by default, for panels that have no tips.
void BaseWidget::resetTips() { }

// A QWidget subclass does not draw its style sheet background and border by itself; painting
// PE_Widget through the style does that.
void BaseWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

bool BaseWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->confirmButton && event->type() == QEvent::FocusOut)
        emit signalConfirmBtnFocusOut();
    // Before the bar's layout takes the request.
    if (watched == ui->widget && event->type() == QEvent::LayoutRequest)
        fitButtonsToText();
    // Both events are only observed here and go on to the watched widget.
    return kalui::Widget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
