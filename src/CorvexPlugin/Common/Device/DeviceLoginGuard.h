#pragma once

struct OVRIN_DEVICEINFO_V30;
struct OVRIN_DEVICEINFO_V40;
struct OVRIN_USER_LOGIN_INFO;

namespace CorvexPlugin {

struct DeviceInfo;

// One SDK login to one device, closed when the guard goes away: every path out of a task logs out.
// A failed login keeps the SDK's last error, read right after the call. Movable, not copyable.
class DeviceLoginGuard
{
public:
    DeviceLoginGuard() = default;
    // Logs in with the record's address, SDK port and credentials; `info` receives the device's login
    // record when given.
    explicit DeviceLoginGuard(const DeviceInfo &device, OVRIN_DEVICEINFO_V30 *info = nullptr);
    // Logs in with a filled login record (the live view's login); `result` receives the device's answer.
    DeviceLoginGuard(OVRIN_USER_LOGIN_INFO *loginInfo, OVRIN_DEVICEINFO_V40 *result);
    // Logs in with the record's address, SDK port and credentials through the login record, in the given login
    // mode. Texts too long for their fields are refused (parameter error), never cut.
    static DeviceLoginGuard withLoginMode(const DeviceInfo &device, int loginMode);
    ~DeviceLoginGuard();

    DeviceLoginGuard(DeviceLoginGuard &&other) noexcept;
    DeviceLoginGuard &operator=(DeviceLoginGuard &&other) noexcept;
    DeviceLoginGuard(const DeviceLoginGuard &) = delete;
    DeviceLoginGuard &operator=(const DeviceLoginGuard &) = delete;

    bool isLoggedIn() const { return m_userId >= 0; }
    explicit operator bool() const { return isLoggedIn(); }
    // The SDK user id; negative when not logged in.
    int userId() const { return m_userId; }
    // 0 while logged in; after a failed login the SDK's error of that call.
    int error() const { return m_error; }
    // Closes the login now; harmless when there is none.
    void logout();

private:
    int m_userId = -1;
    int m_error = 0;
};

} // namespace CorvexPlugin
