#include "RemoteConfigLogin.h"

#include "Sorvik.h"
#include "kalui/TextConvert.h"

#include <openssl/crypto.h>

#include <cstring>

namespace Sorvik {

namespace {

// Copies text into a zero-filled field, leaving room for the terminator; false when it does not fit.
bool putField(char *field, size_t size, const QByteArray &text)
{
    if (text.size() >= static_cast<int>(size) || text.contains('\0'))
        return false;
    std::memcpy(field, text.constData(), static_cast<size_t>(text.size()));
    return true;
}

} // namespace

RemoteConfigLogin::RemoteConfigLogin(const QString &address, quint16 port, const QString &userName,
                                     const QString &password)
    : m_userName(kalui::ConvertFromUnicode(userName))
{
    OVRIN_USER_LOGIN_INFO login;
    std::memset(&login, 0, sizeof login);
    // The same conversion as every other device login of the program.
    QByteArray secret = kalui::ConvertFromUnicode(password);
    const bool fits = putField(login.deviceAddress, sizeof login.deviceAddress, address.toLatin1())
        && putField(login.userName, sizeof login.userName, m_userName)
        && putField(login.password, sizeof login.password, secret);
    OPENSSL_cleanse(secret.data(), static_cast<size_t>(secret.size()));
    login.port = port;
    if (!fits) {
        OPENSSL_cleanse(&login, sizeof login);
        m_error = OVRIN_ERROR_PARAMETER;
        return;
    }
    OVRIN_DEVICEINFO_V40 device;
    std::memset(&device, 0, sizeof device);
    m_userId = OVRIN_Login_V40(&login, &device);
    OPENSSL_cleanse(&login, sizeof login);
    if (m_userId < 0)
        m_error = OVRIN_GetLastError();
    else
        m_charEncodeType = device.charEncodeType;
}

RemoteConfigLogin::~RemoteConfigLogin()
{
    if (m_userId >= 0)
        OVRIN_Logout(m_userId);
}

bool RemoteConfigLogin::show(QWidget *owner)
{
    if (m_userId < 0)
        return false;
    SORVIK_DEVICE_CONFIG_PARAM request;
    std::memset(&request, 0, sizeof request);
    // The user name is only shown: a name longer than the field is cut at its last whole character.
    QByteArray name = m_userName;
    while (name.size() >= static_cast<int>(sizeof request.userName))
        name = kalui::ConvertFromUnicode(kalui::ConvertToUnicode(name).chopped(1));
    std::memcpy(request.userName, name.constData(), static_cast<size_t>(name.size()));
    request.ownerWindow = owner;
    request.showSettings = 1;
    request.startPage = 0;
    request.charEncodeType = m_charEncodeType;
    if (SORVIK_ShowDeviceConfig(m_userId, &request))
        return true;
    m_error = SORVIK_GetLastError();
    return false;
}

} // namespace Sorvik
