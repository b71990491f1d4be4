#pragma once

#include <functional>

class QUrl;

namespace CorvexPlugin {

// Opens an address with the desktop's browser. Tests and unattended runs put their own opener in its place.
class UrlOpener
{
public:
    using Opener = std::function<bool(const QUrl &)>;

    // False when no browser could be started for it.
    static bool open(const QUrl &url);
    // nullptr puts the desktop's browser back.
    static void setOpener(const Opener &opener);

private:
    static Opener &opener();
};

} // namespace CorvexPlugin
