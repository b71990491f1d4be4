/*
 * Builds a frameless dialog from three stacked parts inside one frame: a title bar, a replaceable
 * content widget and a bottom bar with two buttons. Clicks on the buttons that end the dialog go
 * through the virtual slots onConfirmClicked() and onCancelClicked(), which emit a signal and then
 * finish the dialog. The mouse handlers move the window by its title bar, sharing m_dragging and
 * m_dragOffset between press, move and release.
 */
#include "BaseDialog.h"

#include "PushButton.h"
#include "Widget.h"
#include "ShareTools.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kalui {

namespace {
constexpr int kTitleHeight = 40;
constexpr int kBottomHeight = 56;

// The object name lets a style sheet address the button. Without keyboard focus it stays out of
// the tab order of the form.
QPushButton *titleButton(QWidget *parent, const char *name, const QString &tip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

BaseDialog::BaseDialog(bool showMinimize, bool showMaximize, bool resizable, bool showHelp, bool showClose,
                       bool showConfirm, bool showCancel, QWidget *parent)
    : QDialog(parent)
{
    // Without the system frame there is no native title bar, so the one built below and the mouse
    // handlers take its place.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setSizeGripEnabled(resizable);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("BaseDialog_Frame"));
    outer->addWidget(m_frame);

    auto *frameLayout = new QVBoxLayout(m_frame);
    // Leaves one pixel around the content, where a border of the frame stays visible.
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->setSpacing(0);

    m_titleBar = new QWidget(m_frame);
    m_titleBar->setObjectName(QStringLiteral("BaseDialog_TitleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground, true);
    m_titleBar->setFixedHeight(kTitleHeight);
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(16, 0, 8, 0);
    titleLayout->setSpacing(4);
    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("BaseDialog_TitleLabel"));
    // The stretch of 1 gives the label all spare width and pushes the buttons to the right edge.
    titleLayout->addWidget(m_titleLabel, 1);
    if (showHelp)
        titleLayout->addWidget(titleButton(m_titleBar, "BaseDialog_HelpBtn", tr("Help")));
    if (showMinimize) {
        QPushButton *button = titleButton(m_titleBar, "BaseDialog_MinBtn", tr("Minimize"));
        CORVEX_CHECK_CONNECT(connect(button, &QPushButton::clicked, this, &QWidget::showMinimized));
        titleLayout->addWidget(button);
    }
    if (showMaximize) {
        QPushButton *button = titleButton(m_titleBar, "BaseDialog_MaxBtn", tr("Maximize"));
        CORVEX_CHECK_CONNECT(
            connect(button, &QPushButton::clicked, this, [this] { isMaximized() ? showNormal() : showMaximized(); }));
        titleLayout->addWidget(button);
    }
    // Created even when hidden, so closeButton() never returns null. It shares the cancel slot, so
    // closing here counts as cancelling.
    m_closeButton = titleButton(m_titleBar, "BaseDialog_CloseBtn", tr("Close"));
    m_closeButton->setVisible(showClose);
    CORVEX_CHECK_CONNECT(connect(m_closeButton, &QPushButton::clicked, this, &BaseDialog::onCancelClicked));
    titleLayout->addWidget(m_closeButton);
    frameLayout->addWidget(m_titleBar);

    // A layout of its own lets setCenterMargin() and setCenterWidget() change the middle without
    // touching the bars.
    m_centerLayout = new QVBoxLayout;
    m_centerLayout->setContentsMargins(20, 16, 20, 8);
    m_center = new Widget(m_frame);
    m_center->setObjectName(QStringLiteral("BaseDialog_Center"));
    m_centerLayout->addWidget(m_center);
    frameLayout->addLayout(m_centerLayout, 1);

    m_bottomBar = new QWidget(m_frame);
    m_bottomBar->setObjectName(QStringLiteral("BaseDialog_BottomBar"));
    m_bottomBar->setAttribute(Qt::WA_StyledBackground, true);
    m_bottomBar->setFixedHeight(kBottomHeight);
    auto *bottomLayout = new QHBoxLayout(m_bottomBar);
    bottomLayout->setContentsMargins(20, 10, 20, 16);
    bottomLayout->setSpacing(10);
    bottomLayout->addStretch(1);
    m_confirmButton = new PushButton(tr("OK"), m_bottomBar);
    m_confirmButton->setObjectName(QStringLiteral("BaseDialog_ConfirmBtn"));
    m_confirmButton->setMinimumSize(90, 30);
    // Enter then triggers this button while no other push button has the focus.
    m_confirmButton->setDefault(true);
    m_confirmButton->setVisible(showConfirm);
    m_cancelButton = new PushButton(tr("Cancel"), m_bottomBar);
    m_cancelButton->setObjectName(QStringLiteral("BaseDialog_CancelBtn"));
    m_cancelButton->setMinimumSize(90, 30);
    m_cancelButton->setVisible(showCancel);
    bottomLayout->addWidget(m_confirmButton);
    bottomLayout->addWidget(m_cancelButton);
    frameLayout->addWidget(m_bottomBar);
    // With both buttons hidden the bar would be an empty strip. Showing a button later does not
    // bring the bar back; setBottomVisible(true) is needed as well.
    m_bottomBar->setVisible(showConfirm || showCancel);

    // The slots are virtual, so a click reaches a subclass's override although the connection is
    // made here in the base constructor.
    CORVEX_CHECK_CONNECT(connect(m_confirmButton, &QPushButton::clicked, this, &BaseDialog::onConfirmClicked));
    CORVEX_CHECK_CONNECT(connect(m_cancelButton, &QPushButton::clicked, this, &BaseDialog::onCancelClicked));
}

QWidget *BaseDialog::getSetupUiWidget() const
{
    return m_center;
}

// Null and the current widget are ignored; without the second check the widget would be scheduled
// for deletion and then installed again. Pointers from an earlier getSetupUiWidget() must not be
// used after a replacement.
void BaseDialog::setCenterWidget(QWidget *widget)
{
    if (!widget || widget == m_center)
        return;
    if (m_center) {
        m_centerLayout->removeWidget(m_center);
        // Deferred deletion lets a handler of the old widget that led here return first.
        m_center->deleteLater();
    }
    m_center = widget;
    widget->setParent(m_frame);
    m_centerLayout->addWidget(widget);
    // Changing the parent hides a widget, so it has to be shown again.
    widget->show();
}

void BaseDialog::setCenterMargin(int margin)
{
    m_centerLayout->setContentsMargins(margin, margin, margin, margin);
}

void BaseDialog::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

QString BaseDialog::titleText() const
{
    return m_titleLabel->text();
}

void BaseDialog::setTitleVisible(bool visible)
{
    m_titleBar->setVisible(visible);
}

void BaseDialog::setBottomVisible(bool visible)
{
    m_bottomBar->setVisible(visible);
}

void BaseDialog::setConfirmText(const QString &text)
{
    m_confirmButton->setText(text);
}

void BaseDialog::setCancelText(const QString &text)
{
    m_cancelButton->setText(text);
}

void BaseDialog::setConfirmVisible(bool visible)
{
    m_confirmButton->setVisible(visible);
}

void BaseDialog::setCancelVisible(bool visible)
{
    m_cancelButton->setVisible(visible);
}

void BaseDialog::setConfirmEnabled(bool enabled)
{
    m_confirmButton->setEnabled(enabled);
}

// The signal goes out before accept(), so receivers run before the dialog finishes. An override
// that rejects the input returns without calling this version.
void BaseDialog::onConfirmClicked()
{
    emit signalConfirm();
    accept();
}

void BaseDialog::onCancelClicked()
{
    emit signalCancel();
    reject();
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    // The title bar's geometry is relative to m_frame, so the position is mapped there first. A
    // hidden title bar starts no drag.
    if (event->button() == Qt::LeftButton && m_titleBar->isVisible()
        && m_titleBar->geometry().contains(m_frame->mapFrom(this, event->pos()))) {
        m_dragging = true;
        // Remembers where the window was gripped. With the window at (100, 50) and a press at
        // (130, 60) the offset is (30, 10); moving the pointer to (200, 90) then puts the window
        // at (170, 80).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The button state is checked too, so a drag whose release never arrived does not keep moving
    // the window.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any button ends the drag, not just the left one.
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace kalui
