#pragma once

#include "Common/Device/DocumentRefusal.h"

#include <QByteArray>
#include <QString>

namespace CorvexPlugin {

// The device's network-integration (Integrate) document as the CGI and ONVIF switches use it.
struct NetworkIntegrateInfo
{
    bool cgiPresent = false;   // the document has a CGI element
    bool onvifPresent = false; // the document has an ONVIF element
    QByteArray onvifEnable;    // texts as the device sent them (UTF-8)
    QByteArray cgiEnable;
    QByteArray certificateType;
};

// An ONVIF user to create; level 0 media user, 1 operator, 2 administrator, any other value no user type.
struct OnvifUserInfo
{
    QByteArray userName; // UTF-8
    QByteArray password; // UTF-8
    int level = 0;
};

// Reading and writing the Integrate document and adding an ONVIF user, over an open SDK login. The request
// operations give 0 or the error: the SDK's, 30000 + the status of a refusing ResponseStatus reply, 8010 for
// a body too long for the request buffer (nothing is sent then), CodeBadReply for a read whose reply holds
// something that is not XML (nothing is written after it), CodeDocumentNotKept for a document read whose own texts
// the write would keep hold a character XML does not allow, CodeBodyNotMade for a body the program cannot make (a
// user's name or password holding such a character; nothing is sent), and CodeSentReplyUnread for a write whose reply
// the bounded reader refuses (it went out). Each of those says why in `refusal` when one is given (the shared reader
// logs a refused read otherwise), for the task to log with its device and show on its row.
class NetworkIntegrate
{
public:
    static constexpr int BufferSize = 8192;

    static int read(int userId, NetworkIntegrateInfo &info, DocumentRefusal *refusal = nullptr);
    static int write(int userId, const NetworkIntegrateInfo &info, DocumentRefusal *refusal = nullptr);
    // Before a write of a record read from the device: CodeDocumentNotKept, refused as read, when a text of it holds a
    // character XML does not allow (the device's own, which no write gives back), else 0.
    static int keptAsRead(const NetworkIntegrateInfo &info, DocumentRefusal *refusal = nullptr);
    static int addOnvifUser(int userId, const OnvifUserInfo &user, DocumentRefusal *refusal = nullptr);
    // A request whose body goes in a zero-filled buffer of BufferSize bytes, the whole buffer sent, as devices
    // expect for these writes; a body that does not fit with its terminating zero is refused.
    static int sendPadded(int userId, const QByteArray &requestLine, const QByteArray &body,
                          DocumentRefusal *refusal = nullptr);

    // Switches CGI in the document (read, patch, write): 8000 when the device has no CGI element. Authentication
    // 0 "digest", 1 "digest/basic"; any other value keeps the device's certificate type.
    static int setCgi(int userId, bool enable, int authentication, DocumentRefusal *refusal = nullptr);
    // Switches ONVIF likewise, then adds `user` when given and the switch was written. On failure `item` names
    // the step that failed (ItemOnvifSwitch or ItemOnvifUser).
    static int setOnvif(int userId, bool enable, const OnvifUserInfo *user, int &item,
                        DocumentRefusal *refusal = nullptr);

    // The reply of a read: 0 with the CGI and ONVIF children of the root, whatever the root's name, taken into
    // `info` (an empty reply gives the empty record), or CodeBadReply, `info` empty, for a reply that is not XML.
    static int parse(const QByteArray &reply, NetworkIntegrateInfo &info, DocumentRefusal *refusal = nullptr);
    // The document as written: CR LF between lines, none after the last, every text escaped; empty for a text that
    // holds a character XML does not allow, the reason naming it to `reason` (logged when none is given).
    static QByteArray build(const NetworkIntegrateInfo &info, QString *reason = nullptr);
    static QByteArray buildOnvifUser(const OnvifUserInfo &user, QString *reason = nullptr);
};

} // namespace CorvexPlugin
