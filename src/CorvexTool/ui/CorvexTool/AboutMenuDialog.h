#pragma once

#include "kalui/Widget.h"

#include <functional>

namespace Ui {
class AboutMenuDialog;
}

// The About panel: logo, product name, version with build date, and User Manual, Open Source Software
// Licenses and Check Update.
class AboutMenuDialog : public kalui::Widget
{
    Q_OBJECT
public:
    explicit AboutMenuDialog(QWidget *parent = nullptr);
    ~AboutMenuDialog() override;

    void setNameText(const QString &text);
    void setVersionText(const QString &text);
    QString versionText() const;
    bool isCheckUpdateShown() const;

    // yyyymmdd from a compiler date text ("Jul 11 2022", "Jan  1 2024").
    static unsigned buildDate(const char *compilerDate = __DATE__);
    // The manual's path relative to the program folder for a language and an edition.
    static QString manualRelativePath(int language, int versionType);
    // Opens a URL with the desktop services (replaceable so tests open nothing).
    using UrlOpener = std::function<bool(const QUrl &)>;
    static void setUrlOpener(const UrlOpener &opener);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalCheckUpdate();

public slots:
    bool onUserManual();
    bool onOpenSourceSoftwareLicenses();

private:
    void init();
    static bool openUrl(const QUrl &url);

    Ui::AboutMenuDialog *ui;
};
