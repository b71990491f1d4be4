#pragma once

namespace CorvexPlugin {

// Settings of the CGI panel.
struct CgiSettingInfo
{
    bool enable = false;
    int authentication = 0;  // 0 "digest", 1 "digest/basic"
};

} // namespace CorvexPlugin
