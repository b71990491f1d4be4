/*
 * Switches between the live picture and the failure page, and passes playback calls and failure
 * signals between the dialog and PreviewWidget. Starting a view sets the page from its outcome;
 * stopping one leaves the page as it is.
 */
#include "ui/BaseWidget/PreviewDialog/PreviewResultWidget.h"

#include "Common/Device/PreviewChannelInfo.h"
#include "ui/BaseWidget/PreviewDialog/PreviewWidget.h"
#include "ui_PreviewResultWidget.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

PreviewResultWidget::PreviewResultWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PreviewResultWidget)
{
    m_ui->setupUi(this);
    m_ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Preview/Image/Corvex/Preview/video_defult.png")));
    m_ui->previewSuccessFrame->setFixedSize(608, 342);
    CORVEX_CHECK_CONNECT(connect(m_ui->previewSuccessFrame, &PreviewWidget::signalChannelControlResult, this,
                                 &PreviewResultWidget::signalChannelControlResult));
}

PreviewResultWidget::~PreviewResultWidget()
{
    delete m_ui;
}

// Only changes the page. It neither starts nor stops playback, so a view can keep running behind
// the failure page.
void PreviewResultWidget::setPreviewState(bool ok)
{
    m_ui->stackedWidget->setCurrentIndex(ok ? 0 : 1);
}

bool PreviewResultWidget::isPreviewShown() const
{
    return m_ui->stackedWidget->currentIndex() == 0;
}

void PreviewResultWidget::startPreview(const PreviewChannelInfo &info)
{
    // The live page comes up first because the picture is drawn into that page's own window; the
    // result then decides whether it stays.
    setPreviewState(true);
    const bool ok = m_ui->previewSuccessFrame->startPreview(info);
    setUpdatesEnabled(true);
    setPreviewState(ok);
}

void PreviewResultWidget::stopPreview()
{
    m_ui->previewSuccessFrame->stopPreview();
}

PreviewWidget *PreviewResultWidget::previewWidget() const
{
    return m_ui->previewSuccessFrame;
}

} // namespace CorvexPlugin
