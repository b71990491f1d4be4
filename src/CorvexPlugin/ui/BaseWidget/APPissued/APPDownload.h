#pragma once

#include "ui/BaseWidget/BaseWidget.h"

namespace CorvexPlugin {

class TemplateFilePart;

// Side panel of the app download command: one app file uploaded unchanged to every ticked device.
class APPDownloadDialog : public BaseWidget
{
    Q_OBJECT

public:
    static constexpr qint64 MaxFileBytes = 104857600;
    // Longest line read while looking for the third one (an app file may hold no line break at all).
    static constexpr qint64 MaxLineBytes = 64 * 1024;

    explicit APPDownloadDialog(QWidget *parent = nullptr);
    ~APPDownloadDialog() override;

    bool checkFilePath();
    QString getFilePath() const;

signals:
    void signalAppuploadConfig(const QString &path);

public slots:
    void onOkButtonClicked();

private:
    TemplateFilePart *m_part;
    QString m_filePath;
};

} // namespace CorvexPlugin
