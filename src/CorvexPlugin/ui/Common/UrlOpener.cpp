/*
 * Opens a URL through a replaceable function shared by all callers, or through QDesktopServices
 * while that function is empty.
 */
#include "ui/Common/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace CorvexPlugin {

UrlOpener::Opener &UrlOpener::opener()
{
    static Opener instance;
    return instance;
}

bool UrlOpener::open(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setOpener(const Opener &replacement)
{
    opener() = replacement;
}

} // namespace CorvexPlugin
