#pragma once

#include <QWidget>

namespace Ui {
class PreviewResultWidget;
}

namespace CorvexPlugin {

struct PreviewChannelInfo;

class PreviewWidget;

// The preview area: the live picture on page 0, a grey "Preview Failed" page on page 1.
class PreviewResultWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewResultWidget(QWidget *parent = nullptr);
    ~PreviewResultWidget() override;

    void setPreviewState(bool ok);
    bool isPreviewShown() const;
    void startPreview(const PreviewChannelInfo &info);
    void stopPreview();
    PreviewWidget *previewWidget() const;

signals:
    void signalChannelControlResult(QString ip, int port, int type, int item, int channel, int code);

private:
    Ui::PreviewResultWidget *m_ui = nullptr;
};

} // namespace CorvexPlugin
