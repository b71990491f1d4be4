#pragma once

namespace CorvexPlugin {

// The CGI choice of one batch run or one wizard step.
struct CgiSettingInfo
{
    bool enable = false;
    int authType = 0; // 0 "digest", 1 "digest/basic", 2 CGI off (no type)
};

} // namespace CorvexPlugin
