/*
 * Shows a frameless modal dialog whose image turns on a timer until the owner calls
 * OnImmediatelyStopChase(). showEvent() centres the dialog and starts the timer, and each tick
 * advances the angle and redraws the image. m_stopped ties the parts together: it makes exec()
 * return at once, keeps the timer from starting again and lets a close event through. Nothing in
 * the class resets it, so an object serves one run.
 */
#include "ChaseImageDialog.h"

#include "PushButton.h"
#include "ShareTools.h"

#include <QFrame>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace kalui {

namespace {
constexpr int kImageSize = 48;
constexpr int kTickMs = 60;
} // namespace

ChaseImageDialog::ChaseImageDialog(QWidget *parent, const QString &imagePath, const QString &text, bool hideCancel,
                                   bool translucent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_image(imagePath)
{
    setObjectName(QStringLiteral("kaluiChaseImageDialog"));
    setModal(true);
    setWindowOpacity(translucent ? 0.92 : 1.0);
    setFixedSize(220, 160);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("kaluiChaseImageDialog_Frame"));
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(8);
    m_imageLabel = new QLabel(frame);
    m_imageLabel->setFixedSize(kImageSize, kImageSize);
    m_textLabel = new QLabel(text, frame);
    m_textLabel->setObjectName(QStringLiteral("kaluiChaseImageDialog_Text"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_cancelButton = new PushButton(tr("Cancel"), frame);
    m_cancelButton->setObjectName(QStringLiteral("kaluiChaseImageDialog_CancelBtn"));
    m_cancelButton->setFixedSize(80, 28);
    m_cancelButton->setVisible(!hideCancel);
    // Keeps Enter from pressing Cancel as the dialog's automatic default button.
    m_cancelButton->setAutoDefault(false);
    layout->addWidget(m_imageLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
    CORVEX_CHECK_CONNECT(connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        // Disabled before the signal goes out, so repeated clicks ask for one cancel only; nothing
        // in this class enables it again.
        m_cancelButton->setEnabled(false);
        emit SignalCancel();
    }));
    paintImage();
}

void ChaseImageDialog::setText(const QString &text)
{
    m_textLabel->setText(text);
}

void ChaseImageDialog::setStopBtnVisible(bool visible)
{
    m_cancelButton->setVisible(visible);
}

QString ChaseImageDialog::text() const
{
    return m_textLabel->text();
}

int ChaseImageDialog::exec()
{
    // A stop that came earlier has no event loop to end, so entering one now would wait for a stop
    // that is already past.
    if (m_stopped)
        return result();
    return QDialog::exec();
}

void ChaseImageDialog::OnImmediatelyStopChase()
{
    // Set before done(), so code that runs while the dialog finishes already sees it as stopped.
    m_stopped = true;
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    setResult(QDialog::Accepted);
    done(QDialog::Accepted);
}

void ChaseImageDialog::showEvent(QShowEvent *event)
{
    // The base class may place the dialog itself, so the move comes after it. The centre is taken
    // in screen coordinates: for an owner window centred at (800, 450), the 220 by 160 dialog goes
    // to (690, 370).
    QDialog::showEvent(event);
    if (QWidget *owner = parentWidget()) {
        const QWidget *window = owner->window();
        const QPoint centre = window->mapToGlobal(window->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    // Showing the dialog again while the timer runs must not start a second one, whose id would
    // replace the first.
    if (!m_timerId && !m_stopped)
        m_timerId = startTimer(kTickMs);
}

void ChaseImageDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QDialog::timerEvent(event);
        return;
    }
    // Twelve steps of 30 degrees make a turn, about 720 ms at 60 ms a tick; 330 wraps to 0.
    m_angle = (m_angle + 30) % 360;
    paintImage();
}

void ChaseImageDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape must not close the spinner: only the owner's stop does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ChaseImageDialog::closeEvent(QCloseEvent *event)
{
    // Nor may the window's close: the owner waits for its work behind the spinner.
    if (!m_stopped) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ChaseImageDialog::paintImage()
{
    QPixmap canvas(kImageSize, kImageSize);
    canvas.fill(Qt::transparent);
    // Without a loaded image the canvas stays transparent and the label looks empty.
    if (!m_image.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The origin moves to the centre so that the image turns about its middle. It is scaled
        // from the original each time, so no blur builds up; a 96 by 48 image becomes 48 by 24 and
        // is drawn from (-24, -12).
        painter.translate(kImageSize / 2.0, kImageSize / 2.0);
        painter.rotate(m_angle);
        const QPixmap scaled = m_image.scaled(kImageSize, kImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(-scaled.width() / 2, -scaled.height() / 2, scaled);
    }
    m_imageLabel->setPixmap(canvas);
}

} // namespace kalui
