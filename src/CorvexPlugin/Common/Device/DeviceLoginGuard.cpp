/*
 * Owns one SDK login as a user id and gives it back with a logout on destruction. Each way of
 * logging in ends in the same state: either an id of 0 or more, or -1 together with an error code.
 * Moving hands both values over and leaves the source logged out, so one login is closed by one
 * guard only.
 */
#include "Common/Device/DeviceLoginGuard.h"

#include "Common/Device/DeviceInfo.h"
#include "kalui/TextConvert.h"

#include "Ovrin.h"

#include <cstring>
#include <utility>

namespace CorvexPlugin {

DeviceLoginGuard::DeviceLoginGuard(const DeviceInfo &device, OVRIN_DEVICEINFO_V30 *info)
{
    const QByteArray address = kalui::ConvertFromUnicode(device.ip);
    const QByteArray user = kalui::ConvertFromUnicode(device.userName);
    const QByteArray password = kalui::ConvertFromUnicode(device.password);
    // Checked before the cast to 16 bits, which would wrap: 65616 would become port 80.
    if (device.port <= 0 || device.port > 65535) {
        m_error = OVRIN_ERROR_PARAMETER;
        return;
    }
    m_userId = OVRIN_Login_V30(address.constData(), uint16_t(device.port), user.constData(), password.constData(),
                               info);
    if (m_userId < 0) {
        m_error = OVRIN_GetLastError();
        m_userId = -1;
    }
}

DeviceLoginGuard::DeviceLoginGuard(OVRIN_USER_LOGIN_INFO *loginInfo, OVRIN_DEVICEINFO_V40 *result)
{
    m_userId = OVRIN_Login_V40(loginInfo, result);
    if (m_userId < 0) {
        m_error = OVRIN_GetLastError();
        m_userId = -1;
    }
}

namespace {

bool copyText(char *field, size_t size, const QByteArray &text)
{
    // The text must be shorter than the field so that a zero byte remains behind it: a 16-byte
    // field takes at most 15 bytes. The copy writes no terminator itself and relies on the caller
    // having zeroed the field. A zero inside the text would end it early, so that is refused too.
    if (size_t(text.size()) >= size || text.contains('\0'))
        return false;
    std::memcpy(field, text.constData(), size_t(text.size()));
    return true;
}

} // namespace

DeviceLoginGuard DeviceLoginGuard::withLoginMode(const DeviceInfo &device, int loginMode)
{
    OVRIN_USER_LOGIN_INFO login;
    std::memset(&login, 0, sizeof login);
    if (device.port <= 0 || device.port > 65535
        || !copyText(login.deviceAddress, sizeof login.deviceAddress, kalui::ConvertFromUnicode(device.ip))
        || !copyText(login.userName, sizeof login.userName, kalui::ConvertFromUnicode(device.userName))
        || !copyText(login.password, sizeof login.password, kalui::ConvertFromUnicode(device.password))) {
        DeviceLoginGuard refused;
        refused.m_error = OVRIN_ERROR_PARAMETER;
        return refused;
    }
    login.port = uint16_t(device.port);
    login.loginMode = uint8_t(loginMode);
    OVRIN_DEVICEINFO_V40 result;
    std::memset(&result, 0, sizeof result);
    // The device's answer goes into a local record and is dropped; the caller gets just the id or
    // the error.
    return DeviceLoginGuard(&login, &result);
}

DeviceLoginGuard::~DeviceLoginGuard()
{
    logout();
}

DeviceLoginGuard::DeviceLoginGuard(DeviceLoginGuard &&other) noexcept
    : m_userId(std::exchange(other.m_userId, -1))
    , m_error(std::exchange(other.m_error, 0))
{
}

DeviceLoginGuard &DeviceLoginGuard::operator=(DeviceLoginGuard &&other) noexcept
{
    // Without this check a self-assignment would log out the very login it is meant to keep.
    if (this != &other) {
        logout();
        m_userId = std::exchange(other.m_userId, -1);
        m_error = std::exchange(other.m_error, 0);
    }
    return *this;
}

void DeviceLoginGuard::logout()
{
    if (m_userId < 0)
        return;
    OVRIN_Logout(m_userId);
    // Cleared so that a second call, or the destructor after an explicit logout, does not close
    // the same id twice.
    m_userId = -1;
}

} // namespace CorvexPlugin
