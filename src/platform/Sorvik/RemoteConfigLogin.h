#pragma once

#include "SorvikGlobal.h"

#include "Ovrin.h"

#include <QString>

class QWidget;

namespace Sorvik {

// One login for the remote-configuration window, logged out when it goes out of scope, whatever happened.
// GUI thread only (the window needs it).
class SORVIK_EXPORT RemoteConfigLogin
{
public:
    // Logs in at once; texts longer than the login record's fields are refused, never cut.
    RemoteConfigLogin(const QString &address, quint16 port, const QString &userName, const QString &password);
    ~RemoteConfigLogin();
    RemoteConfigLogin(const RemoteConfigLogin &) = delete;
    RemoteConfigLogin &operator=(const RemoteConfigLogin &) = delete;

    bool isLoggedIn() const { return m_userId >= 0; }
    int userId() const { return m_userId; }
    // Shows the window for this login and returns when it is closed; false when there is no login or the
    // window could not be shown (lastError() says why).
    bool show(QWidget *owner);
    int lastError() const { return m_error; }

private:
    int m_userId = -1;
    int m_error = 0;
    QByteArray m_userName;
    uint8_t m_charEncodeType = 0;
};

} // namespace Sorvik
