// How the simulator's HTTP ports take a request: credentials before the body, a body over the endpoint's limit
// refused from its announced length, a malformed request answered 400 before closing, a body nested too deep for
// its parser answered 400 while the fleet goes on answering, every input of the request fuzz corpus outlived, a
// header that trickles in cut off, a trailer or chunk size line past the header's limit refused on every HTTP port,
// a parsed document past its size bound refused, an I/O thread that outlives a throwing handler; a document written
// under another spelling of its path stored as that path's or refused; a number of a path, query or header read in
// one spelling within its range; a refusal's drain held to its time, TLS limits ending with the close notice; and
// fleet files with a member of the wrong type or nested too deep refused at start-up, naming the problem (inputs
// from the shared fuzz cases).

#include "DigestAuth.h"
#include "LoopbackHttpsServer.h"
#include "LoopbackSubnets.h"
#include "OvrinStateRecords.h"
#include "PackageServer.h"
#include "PeakMemory.h"
#include "Registry.h"
#include "SimulatorFixture.h"
#include "TestTime.h"

#include <QtTest>
#include <QDir>
#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

const char *const kAddress = LoopbackSubnet::text(6);
const char *const kController = LoopbackSubnet::text(7);
// A device as a fleet entry holds it by default, with the account the fuzz inputs log in with.
const char *const kFresh = LoopbackSubnet::text(8);
const char *const kIntegratePath = "/ORDAL/System/Network/Integrate";

// An endpoint that takes more than the port's default: the body's size is its answer.
const bool kLargeWebEndpoint = devsim::ResourceRegistry::web().add(
    devsim::ResourceSpec{"POST", "/test/large",
                         [](devsim::DeviceState &, const devsim::ResourceRequest &request) {
                             devsim::ResourceReply reply;
                             reply.body = std::to_string(request.body.size());
                             return reply;
                         },
                         200000},
    DEVSIM_HERE);

struct Exchange
{
    QByteArray reply; // everything read until the peer closed or the time ran out
    bool closed = false;
};

// Sends the bytes (never a body unless they hold one) and reads until the peer closes or the time runs out.
Exchange exchange(uint16_t port, const QByteArray &bytes, int timeoutMs = 2000, const char *address = kAddress)
{
    Exchange result;
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(2000))
        return result;
    socket.write(bytes);
    socket.waitForBytesWritten(1000);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (socket.state() != QAbstractSocket::ConnectedState || !socket.waitForReadyRead(50)) {
            if (socket.state() != QAbstractSocket::ConnectedState) {
                result.closed = true;
                break;
            }
        }
        result.reply += socket.readAll();
    }
    result.reply += socket.readAll();
    return result;
}

// Sends the bytes as they are, then ends the sending side, so that the device answers every request they hold and
// closes; the reply is everything read until then or until the time runs out.
QByteArray replay(const char *address, uint16_t port, const QByteArray &bytes)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(2000))
        return QByteArray();
    socket.write(bytes);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(2000)) { }
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 5000) {
        socket.waitForReadyRead(50);
        reply += socket.readAll();
    }
    return reply + socket.readAll();
}

QByteArray basicAuthorization(const QByteArray &password)
{
    return "Authorization: Basic " + ("admin:" + password).toBase64() + "\r\n";
}

// The fresh device keeps the fleet entry's default account.
QByteArray passwordOf(const char *address)
{
    return QByteArray(address) == kFresh ? QByteArray::fromStdString(devsim::FleetEntry().users.front().password)
                                         : QByteArray("Pass-word1");
}

QByteArray statusLine(const QByteArray &reply)
{
    return reply.left(reply.indexOf("\r\n"));
}

QByteArray nested(const QByteArray &open, const QByteArray &close, int depth)
{
    return open.repeated(depth) + close.repeated(depth);
}

// A header's value in a reply's head, empty when it has none.
QByteArray headerOf(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return QByteArray();
}

// A device-API or SDK answer: the HTTP status, the body and the error number it carries (the SDK's X-Ovrin-Error,
// or the statusCode of a device-API ResponseStatus).
struct ApiAnswer
{
    int status = 0;
    QByteArray body;
    QByteArray code;
    QByteArray head;
};

ApiAnswer apiAnswerOf(const QByteArray &reply)
{
    const int headEnd = reply.indexOf("\r\n\r\n");
    ApiAnswer answer{reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0,
                     headEnd < 0 ? QByteArray() : reply.mid(headEnd + 4), QByteArray(),
                     headEnd < 0 ? reply : reply.left(headEnd)};
    answer.code = headerOf(answer.head, "X-Ovrin-Error");
    const int code = answer.body.indexOf("<statusCode>");
    if (answer.code.isEmpty() && code >= 0)
        answer.code = answer.body.mid(code + 12, answer.body.indexOf('<', code + 12) - code - 12);
    return answer;
}

// Document counts stay as they are only if no spelling of a path adds one.
size_t documentCount(devsim::Device *device)
{
    std::lock_guard<std::mutex> lock(device->state().mutex());
    return device->state().documentCount();
}

// The simulator's ports that read HTTP.
enum class Port { Sdk, WebFile, DeviceApi, Control, Resolve, Package };

// A connection in clear, or over TLS without checking the peer (the package server's own certificate).
std::unique_ptr<QTcpSocket> connectTo(const char *address, uint16_t port, bool tls)
{
    if (!tls) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(address, port);
        return socket->waitForConnected(2000) ? std::move(socket) : nullptr;
    }
    auto socket = std::make_unique<QSslSocket>();
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->connectToHostEncrypted(address, port);
    return socket->waitForEncrypted(5000) ? std::move(socket) : nullptr;
}

// Ends the sending side, so that a server taking what is still sent after its answer sees the end.
void endSending(QTcpSocket &socket, bool tls)
{
    if (!tls)
        ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
}

// What a request that never stops growing got: the answer, whether the server closed, how much it was sent.
struct Cut
{
    QByteArray reply;
    bool closed = false;
    qint64 sent = 0;
};

// Sends start, then piece again and again (each once the last has left) until an answer comes, the server closes or
// most bytes have gone (without a piece: until an answer comes); then reads until the server closes.
Cut sendUntilCut(QTcpSocket &socket, bool tls, const QByteArray &start, const QByteArray &piece, qint64 most)
{
    Cut cut;
    socket.write(start);
    cut.sent = start.size();
    QElapsedTimer timer;
    timer.start();
    while (socket.state() == QAbstractSocket::ConnectedState && cut.reply.isEmpty()
           && (piece.isEmpty() || cut.sent < most) && timer.elapsed() < 20000) {
        if (socket.bytesToWrite() == 0 && !piece.isEmpty()) {
            socket.write(piece);
            cut.sent += piece.size();
        }
        socket.waitForBytesWritten(50);
        socket.waitForReadyRead(piece.isEmpty() ? 50 : 0);
        cut.reply += socket.readAll();
    }
    endSending(socket, tls);
    timer.restart();
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 5000) {
        socket.waitForReadyRead(50);
        cut.reply += socket.readAll();
    }
    cut.reply += socket.readAll();
    cut.closed = socket.state() != QAbstractSocket::ConnectedState;
    return cut;
}

// How a TLS connection ended, as OpenSSL tells it: the peer's close notice, or an end without one.
struct TlsEnd
{
    QByteArray reply;
    bool closeNotice = false;
    QByteArray why; // how it ended otherwise
};

// Sends the bytes over TLS to the loopback port (not checking the peer), then reads until the connection ends or
// 10 s have passed; while sending, more goes out in pieces (a body that never ends) until the server stops reading.
TlsEnd tlsEnd(uint16_t port, const QByteArray &bytes, bool sending)
{
    TlsEnd end;
    std::signal(SIGPIPE, SIG_IGN); // a write after the server closed must fail, not end the test
    SSL_CTX *context = SSL_CTX_new(TLS_client_method());
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval wait{0, 100 * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    SSL *ssl = SSL_new(context);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || !SSL_set_fd(ssl, fd)
        || SSL_connect(ssl) != 1) {
        end.why = "no TLS connection";
    } else if (SSL_write(ssl, bytes.constData(), bytes.size()) != bytes.size()) {
        end.why = "request not sent";
    } else {
        const QByteArray piece(1024, 'b');
        QElapsedTimer timer;
        timer.start();
        char buffer[4096];
        while (end.why.isEmpty() && !end.closeNotice && timer.elapsed() < 10000) {
            ERR_clear_error();
            const int got = SSL_read(ssl, buffer, sizeof buffer);
            if (got > 0) {
                end.reply += QByteArray(buffer, got);
                continue;
            }
            const int error = SSL_get_error(ssl, got);
            if (error == SSL_ERROR_ZERO_RETURN)
                end.closeNotice = true;
            else if (error != SSL_ERROR_WANT_READ)
                end.why = "ended without close notice (SSL error " + QByteArray::number(error) + ")";
            else if (sending && SSL_write(ssl, piece.constData(), piece.size()) <= 0)
                sending = false; // the server no longer reads; what it still sends is read on
        }
        if (end.why.isEmpty() && !end.closeNotice)
            end.why = "still open";
    }
    SSL_free(ssl);
    ::close(fd);
    SSL_CTX_free(context);
    return end;
}

// How long a server in clear goes on taking what the client sends after its answer: the bytes are sent, then more
// in pieces until the server no longer takes them (the connection is reset or closed for good) or 15 s have passed.
struct ClearEnd
{
    QByteArray reply;
    bool ended = false;
    qint64 elapsedMs = 0; // from the answer's first byte
};

ClearEnd clearEnd(const char *address, uint16_t port, const QByteArray &bytes)
{
    ClearEnd end;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &target.sin_addr);
    const timeval wait{0, 100 * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target) != 0
        || ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) != bytes.size()) {
        ::close(fd);
        return end;
    }
    const QByteArray piece(16384, 'b');
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer sinceAnswer;
    char buffer[4096];
    while (!end.ended && timer.elapsed() < 15000) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            if (end.reply.isEmpty())
                sinceAnswer.start();
            end.reply += QByteArray(buffer, int(got));
        }
        end.ended = (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            || (::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL) < 0 && errno != EAGAIN
                && errno != EWOULDBLOCK);
    }
    end.elapsedMs = sinceAnswer.isValid() ? sinceAnswer.elapsed() : -1;
    ::close(fd);
    return end;
}

// The routes that take a number from a path, a query or a header; each row spells the number another way.
enum class NumberRoute {
    Overlays,      // PUT of a channel's text overlays (device API)
    PlateList,     // PUT of a channel's licence-plate list (device API)
    Picture,       // GET of a channel's live picture (device API)
    CardReader,    // PUT of a card reader's document (device API)
    SdkChannel,    // PUT of a channel record (SDK, query "channel")
    SdkCommand,    // PUT of a channel record (SDK, query "command")
    SdkBufferSize, // GET of a channel record (SDK, header X-Ovrin-Buffer-Size)
    WorkStateSize, // POST of the work state, a device configuration (SDK, header X-Ovrin-Buffer-Size)
    RecordChannel, // PUT of a record (control interface, query "channel")
    RecordCommand, // PUT of a record (control interface, query "command")
    UpgradeModule, // POST of a firmware image (SDK, query "module")
    UpgradeNumber, // POST of a firmware image (SDK, query "number")
    UploadRecord,  // POST of a file upload (SDK, header X-Ovrin-Record-Size)
    LoginMode,     // POST of a login (SDK, header X-Ovrin-Login-Mode)
};

// A spelling that leaves the number out: the parameter or header is not sent at all.
const QByteArray kLeftOut = "(left out)";

// "name=number" for a query, nothing when the number is left out.
QByteArray parameter(const char *name, const QByteArray &number)
{
    return number == kLeftOut ? QByteArray() : "&" + QByteArray(name) + "=" + number;
}

// "Name: number" for a header, nothing when the number is left out.
QByteArray header(const char *name, const QByteArray &number)
{
    return number == kLeftOut ? QByteArray() : QByteArray(name) + ": " + number + "\r\n";
}

// Spellings of n that name nothing: trailing text, a sign, a fraction, a leading zero, hexadecimal, values that
// wrap to n in 32 bits or, behind a minus, in 64; in a query or a header also a blank (percent-encoded in a query)
// and none at all (a path drops an empty segment, and takes no percent escape, before any number is read); in a
// query the parameter named twice, the second time as n; in a header the header given twice, the first time as n.
QList<QByteArray> otherSpellings(qint64 n, bool inPath, const char *parameter, const char *header)
{
    const QByteArray digits = QByteArray::number(n);
    QList<QByteArray> spellings{digits + "x",
                                "+" + digits,
                                digits + ".9",
                                "0" + digits,
                                "0x" + QByteArray::number(n, 16),
                                QByteArray::number(n + (qint64(1) << 32)),
                                QByteArray::number(n - (qint64(1) << 32))};
    if (n > 0)
        spellings << "-" + QByteArray::number(quint64(0) - quint64(n));
    if (!inPath)
        spellings << "%20" + digits << QByteArray();
    if (parameter)
        spellings << digits + "x&" + parameter + "=" + digits << digits + "&" + parameter + "=" + digits;
    if (header)
        spellings << digits + "\r\n" + header + ": " + digits + "x" << digits + "\r\n" + header + ": " + digits;
    if (n == 0)
        spellings << "-0";
    return spellings;
}

// A compression record (116 bytes, its size word first) that carries the marker.
QByteArray compressionRecord(const QByteArray &marker)
{
    QByteArray record(116, '\0');
    record[0] = char(116);
    record.replace(40, marker.size(), marker);
    return record;
}
} // namespace

class TestDeviceDevsimRequests : public QObject
{
    Q_OBJECT

    devsim::Simulator m_simulator;
    devsim::Device *m_device = nullptr;
    std::string m_session;
    std::map<std::string, std::string> m_sessions;        // by device address, for deviceApi()
    int m_marks = 0;                                      // tells one row's write from another's
    std::unique_ptr<devsim::PackageServer> m_shortLimits; // a package server with short time limits, on its I/O
    static constexpr int kIdleLimitMs = 1500;
    static constexpr int kHeaderLimitMs = 700;

    const char *addressOf(Port port) const
    {
        return port == Port::Sdk || port == Port::WebFile || port == Port::DeviceApi ? kAddress : "127.0.0.1";
    }

    uint16_t portOf(Port port) const
    {
        switch (port) {
        case Port::Sdk:
            return m_device->sdkPort();
        case Port::WebFile:
        case Port::DeviceApi:
            return m_device->httpPort();
        case Port::Control:
            return m_simulator.controlPort();
        case Port::Resolve:
            return m_simulator.resolveServerPort();
        case Port::Package:
            break;
        }
        return m_simulator.packageServerPort();
    }

    // A request line each port reads a body for (or answers without one).
    static QByteArray requestLine(Port port, const QByteArray &method)
    {
        switch (port) {
        case Port::Sdk:
            return method + " /ovrin/v1/login HTTP/1.1\r\n";
        case Port::WebFile:
            return method + " /doc/xml/Languages.xml HTTP/1.1\r\n";
        case Port::DeviceApi:
            return method + " " + kIntegratePath + " HTTP/1.1\r\n";
        case Port::Control:
            return method + " /devices HTTP/1.1\r\n";
        case Port::Resolve:
            return method + " /resolve?serial=SER" + kAddress + " HTTP/1.1\r\n";
        case Port::Package:
            break;
        }
        return method + " /packages HTTP/1.1\r\n";
    }

    // The port's answer to a request that closes the connection.
    QByteArray ask(Port port, const QByteArray &request) const
    {
        const bool tls = port == Port::Package;
        const std::unique_ptr<QTcpSocket> socket = connectTo(addressOf(port), portOf(port), tls);
        if (!socket)
            return QByteArray();
        return sendUntilCut(*socket, tls, request, QByteArray(), 0).reply;
    }

    // The device that took a hostile request and another one still answer a request of their device API.
    void fleetAnswers() const
    {
        for (const char *address : {kAddress, kController}) {
            const Exchange got = exchange(m_simulator.device(address)->httpPort(),
                                          QByteArray("GET ") + kIntegratePath
                                              + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                              + basicAuthorization("Pass-word1") + "\r\n",
                                          5000, address);
            QVERIFY2(got.reply.startsWith("HTTP/1.1 200"),
                     (QByteArray(address) + ": " + got.reply.left(300)).constData());
        }
    }

    // A call on the SDK port inside a session of the device.
    ApiAnswer sdkCall(const char *address, const QByteArray &method, const QByteArray &target,
                      const QByteArray &headers = QByteArray(), const QByteArray &body = QByteArray())
    {
        devsim::Device *device = m_simulator.device(address);
        return apiAnswerOf(exchange(device->sdkPort(),
                                    method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                        + "X-Ovrin-Session: " + QByteArray(sessionOf(address).c_str()) + "\r\n"
                                        + headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                                        + body,
                                    5000, address)
                               .reply);
    }

    ApiAnswer control(const QByteArray &method, const QByteArray &target, const QByteArray &body = QByteArray())
    {
        return apiAnswerOf(exchange(m_simulator.controlPort(),
                                    method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                        + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                    5000, "127.0.0.1")
                               .reply);
    }

    int counterOf(const char *address, const char *counter)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        const auto it = state.counters.find(counter);
        return it == state.counters.end() ? 0 : it->second;
    }

    // The route's request with the number spelled so; marker tells its write apart.
    ApiAnswer numberRequest(NumberRoute route, const QByteArray &number, const QByteArray &marker)
    {
        const QByteArray records = "/devices/" + QByteArray(kFresh) + "/records?";
        const QByteArray hex = "{\"hex\": \"" + compressionRecord(marker).toHex() + "\"}";
        switch (route) {
        case NumberRoute::Overlays:
            return deviceApi(kFresh, false, "PUT", "/ORDAL/System/Video/inputs/channels/" + number + "/overlays",
                             "<VideoOverlay><TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled>"
                             "<displayText>"
                                 + marker + "</displayText></TextOverlay></TextOverlayList></VideoOverlay>");
        case NumberRoute::PlateList: {
            const ApiAnswer issued = deviceApi(kFresh, false, "GET", "/ORDAL/Security/token?format=json");
            const QByteArray token = QJsonDocument::fromJson(issued.body)
                                         .object()
                                         .value("Token")
                                         .toObject()
                                         .value("value")
                                         .toString()
                                         .toLatin1();
            return deviceApi(kFresh, false, "PUT",
                             "/ORDAL/Traffic/channels/" + number + "/licensePlateAuditData?token=" + token,
                             "plates " + marker);
        }
        case NumberRoute::Picture:
            return deviceApi(kFresh, false, "GET", "/ORDAL/Streaming/channels/" + number + "/picture");
        case NumberRoute::CardReader:
            return deviceApi(kController, false, "PUT", "/ORDAL/AccessControl/CardReaderCfg/" + number,
                             "{\"CardReaderCfg\":{\"cardReaderNo\":1,\"row\":\"" + marker + "\"}}");
        case NumberRoute::SdkChannel:
            return sdkCall(kFresh, "PUT", "/ovrin/v1/config?command=1041" + parameter("channel", number), QByteArray(),
                           compressionRecord(marker));
        case NumberRoute::SdkCommand:
            return sdkCall(kFresh, "PUT", "/ovrin/v1/config?channel=1" + parameter("command", number), QByteArray(),
                           compressionRecord(marker));
        case NumberRoute::SdkBufferSize:
            return sdkCall(kFresh, "GET", "/ovrin/v1/config?command=1040&channel=1",
                           header("X-Ovrin-Buffer-Size", number));
        case NumberRoute::WorkStateSize: {
            QByteArray condition(int(sizeof(OVRIN_WORKSTATE_COND)), '\0');
            condition[0] = char(sizeof(OVRIN_WORKSTATE_COND) & 0xFF);
            condition[1] = char(sizeof(OVRIN_WORKSTATE_COND) >> 8);
            return sdkCall(kFresh, "POST",
                           "/ovrin/v1/device-config?count=0&command=" + QByteArray::number(OVRIN_GET_WORKSTATE),
                           "X-Ovrin-Condition-Size: " + QByteArray::number(condition.size()) + "\r\n"
                               + header("X-Ovrin-Buffer-Size", number),
                           condition);
        }
        case NumberRoute::RecordChannel:
            return control("PUT", records + "command=1040" + parameter("channel", number), hex);
        case NumberRoute::RecordCommand:
            return control("PUT", records + "channel=1" + parameter("command", number), hex);
        case NumberRoute::UpgradeModule:
            return sdkCall(kFresh, "POST", "/ovrin/v1/upgrade?number=0" + parameter("module", number), QByteArray(),
                           "no image " + marker);
        case NumberRoute::UpgradeNumber:
            return sdkCall(kFresh, "POST", "/ovrin/v1/upgrade?module=0" + parameter("number", number), QByteArray(),
                           "no image " + marker);
        case NumberRoute::UploadRecord:
            return sdkCall(kFresh, "POST", "/ovrin/v1/upload?type=3&name=" + marker,
                           header("X-Ovrin-Record-Size", number), "file " + marker);
        case NumberRoute::LoginMode:
            return login(kFresh, header("X-Ovrin-Login-Mode", number));
        }
        return ApiAnswer();
    }

    // A login to the SDK port with the extra headers, answering the device's digest challenge.
    ApiAnswer login(const char *address, const QByteArray &headers)
    {
        const uint16_t port = m_simulator.device(address)->sdkPort();
        const QByteArray start = "POST /ovrin/v1/login HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + headers;
        const ApiAnswer challenge = apiAnswerOf(
            exchange(port, start + "Content-Length: 0\r\n\r\n", 5000, address).reply);
        const QByteArray authenticate = headerOf(challenge.head, "WWW-Authenticate");
        const int at = authenticate.indexOf("nonce=\"");
        if (challenge.status != 401 || at < 0)
            return challenge;
        const std::string nonce = authenticate.mid(at + 7, authenticate.indexOf('"', at + 7) - at - 7).toStdString();
        using devsim::DigestAuth;
        const std::string realm = "ovrin-device", uri = "/ovrin/v1/login";
        const std::string response = DigestAuth::md5Hex(
            DigestAuth::md5Hex("admin:" + realm + ":" + passwordOf(address).toStdString()) + ":" + nonce
            + ":00000001:c0ffee:auth:" + DigestAuth::md5Hex("POST:" + uri));
        const std::string answer = "Digest username=\"admin\", realm=\"" + realm + "\", nonce=\"" + nonce + "\", uri=\""
            + uri + "\", qop=auth, nc=00000001, cnonce=\"c0ffee\", response=\"" + response + "\"";
        return apiAnswerOf(
            exchange(port,
                     start + "Authorization: " + QByteArray::fromStdString(answer) + "\r\nContent-Length: 0\r\n\r\n",
                     5000, address)
                .reply);
    }

    // What the number's own spelling names, as the device shows it: channel 1's document or record, card reader 1's
    // document, the pictures or images the device took.
    QByteArray namedState(NumberRoute route)
    {
        switch (route) {
        case NumberRoute::Overlays:
            return deviceApi(kFresh, false, "GET", "/ORDAL/System/Video/inputs/channels/1/overlays").body;
        case NumberRoute::PlateList:
            return deviceApi(kFresh, false, "GET", "/ORDAL/Traffic/channels/1/licensePlateAuditData").body;
        case NumberRoute::Picture:
            return QByteArray::number(counterOf(kFresh, "preview-frame"));
        case NumberRoute::CardReader:
            return deviceApi(kController, false, "GET", "/ORDAL/AccessControl/CardReaderCfg/1").body;
        case NumberRoute::SdkChannel:
        case NumberRoute::SdkCommand:
        case NumberRoute::SdkBufferSize:
        case NumberRoute::WorkStateSize:
        case NumberRoute::RecordChannel:
        case NumberRoute::RecordCommand:
            return control("GET", "/devices/" + QByteArray(kFresh) + "/records?command=1040&channel=1").body;
        case NumberRoute::UpgradeModule:
        case NumberRoute::UpgradeNumber:
        case NumberRoute::UploadRecord:
            return SimulatorFixture::withDevice(m_simulator, kFresh, [](devsim::DeviceState &state) {
                return QByteArray::number(qulonglong(state.uploads.size()));
            });
        case NumberRoute::LoginMode:
            return SimulatorFixture::withDevice(m_simulator, kFresh, [](devsim::DeviceState &state) {
                return QByteArray::number(state.lastLoginMode);
            });
        }
        return QByteArray();
    }

    // The device that took a request and another one still answer a request of their device API.
    void deviceAndAnotherAnswer(const char *address)
    {
        for (const char *each : {address, address == kAddress ? kController : kAddress}) {
            const ApiAnswer got = deviceApi(each, false, "GET", kIntegratePath);
            QVERIFY2(got.status == 200, (QByteArray(each) + ": " + got.body.left(300)).constData());
        }
    }

private slots:
    void initTestCase()
    {
        std::string error;
        m_simulator.setResolveServer("127.0.0.1", 0);
        m_simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                     LoopbackHttpsServer::keyPath().toStdString());
        QVERIFY2(SimulatorFixture::start(
                     m_simulator,
                     {SimulatorFixture::entry(kAddress, "recorder", {{"admin", "Pass-word1"}}),
                      SimulatorFixture::entry(kController, "accessController", {{"admin", "Pass-word1"}}),
                      SimulatorFixture::entry(kFresh, devsim::FleetEntry().kind, devsim::FleetEntry().users)},
                     0, error),
                 error.c_str());
        m_device = m_simulator.device(kAddress);
        std::lock_guard<std::mutex> lock(m_device->state().mutex());
        m_session = m_device->state().openSession("admin", devsim::DeviceState::Clock::now());
    }

    // Each request announces a body it never sends: the answer must come from the header alone, and the
    // connection closes since the body stays unread.
    void answeredBeforeTheBody_data()
    {
        QTest::addColumn<bool>("sdkPort");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("status");
        const QByteArray session = "X-Ovrin-Session: " + QByteArray(m_session.c_str()) + "\r\n";
        const QByteArray basic = "Authorization: Basic " + QByteArray("admin:Pass-word1").toBase64() + "\r\n";
        QTest::newRow("sdk call without session")
            << true
            << QByteArray("POST /ovrin/v1/upload?type=1&name=a HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n")
            << QByteArray("HTTP/1.1 403");
        QTest::newRow("sdk call with unknown session")
            << true
            << QByteArray("PUT /ovrin/v1/config?command=1&channel=0 HTTP/1.1\r\nHost: x\r\nX-Ovrin-Session: feed\r\n"
                          "Content-Length: 100000\r\n")
            << QByteArray("HTTP/1.1 403");
        QTest::newRow("sdk call over its limit") << true
                                                 << "PUT /ovrin/v1/config?command=1&channel=0 HTTP/1.1\r\nHost: x\r\n"
                + session + "Content-Length: 33554433\r\n"
                                                 << QByteArray("HTTP/1.1 413");
        QTest::newRow("sdk upload over its limit")
            << true
            << "POST /ovrin/v1/upload?type=1&name=a HTTP/1.1\r\nHost: x\r\n" + session + "Content-Length: 335544321\r\n"
            << QByteArray("HTTP/1.1 413");
        QTest::newRow("sdk login over its limit")
            << true << QByteArray("POST /ovrin/v1/login HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n")
            << QByteArray("HTTP/1.1 413");
        QTest::newRow("device API without credentials")
            << false << QByteArray("PUT /ORDAL/System/time HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n")
            << QByteArray("HTTP/1.1 401");
        QTest::newRow("device API with a wrong password")
            << false
            << "PUT /ORDAL/System/time HTTP/1.1\r\nHost: x\r\nAuthorization: Basic "
                + QByteArray("admin:wrong").toBase64() + "\r\nContent-Length: 100000\r\n"
            << QByteArray("HTTP/1.1 401");
        // Credentials that are no Base64: padding alone, or padding past the end of credentials that otherwise
        // hold the right password.
        const QByteArray basicOf = "PUT /ORDAL/System/time HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n"
                                   "Authorization: Basic ";
        QTest::newRow("device API with Basic padding only") << false << basicOf + "====\r\n"
                                                            << QByteArray("HTTP/1.1 401");
        QTest::newRow("device API with Basic padding only, twice") << false << basicOf + "========\r\n"
                                                                   << QByteArray("HTTP/1.1 401");
        QTest::newRow("device API with Basic padding longer than the data") << false << basicOf + "A=======\r\n"
                                                                            << QByteArray("HTTP/1.1 401");
        QTest::newRow("device API with Basic padding past the end of the credentials")
            << false << basicOf + QByteArray("admin:Pass-word1").toBase64().replace('=', 'A') + "========\r\n"
            << QByteArray("HTTP/1.1 401");
        QTest::newRow("device API over its limit")
            << false << "PUT /ORDAL/System/time HTTP/1.1\r\nHost: x\r\n" + basic + "Content-Length: 33554433\r\n"
            << QByteArray("HTTP/1.1 413");
        QTest::newRow("web file over its limit")
            << false << QByteArray("POST /doc/xml/Languages.xml HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n")
            << QByteArray("HTTP/1.1 413");
    }

    void answeredBeforeTheBody()
    {
        QFETCH(bool, sdkPort);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, status);
        const uint16_t port = sdkPort ? m_device->sdkPort() : m_device->httpPort();
        const Exchange got = exchange(port, header + "\r\n");
        QVERIFY2(got.reply.startsWith(status), got.reply.constData());
        QVERIFY2(got.reply.contains("Connection: close"), got.reply.constData());
        QVERIFY(got.closed);
        fleetAnswers();
    }

    // A resource's own limit replaces the port's default.
    void endpointLimit()
    {
        QVERIFY(kLargeWebEndpoint);
        const QByteArray body(100000, 'b');
        const Exchange taken = exchange(m_device->httpPort(),
                                        "POST /test/large HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                        "Content-Length: 100000\r\n\r\n"
                                            + body);
        QVERIFY2(taken.reply.startsWith("HTTP/1.1 200"), taken.reply.left(200).constData());
        QVERIFY(taken.reply.endsWith("\r\n\r\n100000"));
        const Exchange refused = exchange(m_device->httpPort(),
                                          "POST /test/large HTTP/1.1\r\nHost: x\r\nContent-Length: 200001\r\n\r\n");
        QVERIFY2(refused.reply.startsWith("HTTP/1.1 413"), refused.reply.constData());
    }

    // A client that waits for the go-ahead gets it only once its credentials passed.
    void continueOnlyAfterTheChecks()
    {
        const QByteArray head = "PUT /ovrin/v1/config?command=1&channel=0 HTTP/1.1\r\nHost: x\r\nX-Ovrin-Session: "
            + QByteArray(m_session.c_str()) + "\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n";
        QTcpSocket socket;
        socket.connectToHost(kAddress, m_device->sdkPort());
        QVERIFY(socket.waitForConnected(2000));
        socket.write(head);
        QVERIFY(socket.waitForReadyRead(2000));
        QCOMPARE(statusLine(socket.readAll()), QByteArray("HTTP/1.1 100 Continue"));
        socket.write("abcd");
        QVERIFY(socket.waitForReadyRead(2000));
        QVERIFY(socket.readAll().startsWith("HTTP/1.1 "));

        const Exchange refused = exchange(m_device->sdkPort(),
                                          "PUT /ovrin/v1/config?command=1&channel=0 HTTP/1.1\r\nHost: x\r\n"
                                          "Expect: 100-continue\r\nContent-Length: 4\r\n\r\n");
        QVERIFY2(refused.reply.startsWith("HTTP/1.1 403"), refused.reply.constData());
        QVERIFY(!refused.reply.contains("100 Continue"));
    }

    void malformedRequestGets400_data()
    {
        QTest::addColumn<bool>("sdkPort");
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("no request line") << true << QByteArray("GARBAGE\r\n\r\n");
        QTest::newRow("bad version") << true << QByteArray("GET / HTTQ/1.1\r\n\r\n");
        QTest::newRow("bad content length")
            << true << QByteArray("POST /ovrin/v1/login HTTP/1.1\r\nContent-Length: x1\r\n\r\n");
        QTest::newRow("two content lengths")
            << false << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab");
        QTest::newRow("bad header line") << false << QByteArray("GET / HTTP/1.1\r\nNo colon here\r\n\r\n");
        QTest::newRow("bad chunk") << false
                                   << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n");
    }

    void malformedRequestGets400()
    {
        QFETCH(bool, sdkPort);
        QFETCH(QByteArray, request);
        const Exchange got = exchange(sdkPort ? m_device->sdkPort() : m_device->httpPort(), request);
        QVERIFY2(got.reply.startsWith("HTTP/1.1 400"), got.reply.constData());
        QVERIFY(got.closed);
    }

    // Stored documents take only a body their parser can read without risk: nesting too deep for it (a stack
    // overflow in the XML parser, an exception in the JSON one), however the markup before the deep part reads, or
    // no document at all is answered 400, and the device and the rest of the fleet still answer.
    void documentBodiesBeyondTheParser_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("Integrate XML nested 30,000 deep")
            << QByteArray(kAddress) << QByteArray("PUT") << QByteArray("/ORDAL/System/Network/Integrate")
            << "<Integrate>" + nested("<a>", "</a>", 30000) + "</Integrate>";
        QTest::newRow("Integrate XML with a quote in a name, nested 60,000 deep")
            << QByteArray(kAddress) << QByteArray("PUT") << QByteArray(kIntegratePath)
            << "<Integrate><a\"><a>" + QByteArray("<a>").repeated(60000);
        QTest::newRow("Integrate XML after a DOCTYPE holding a quote, nested 30,000 deep")
            << QByteArray(kAddress) << QByteArray("PUT") << QByteArray(kIntegratePath)
            << "<!DOCTYPE Integrate \"><Integrate>" + nested("<a>", "</a>", 30000) + "</Integrate>";
        QTest::newRow("ONVIF user XML with a quote in an attribute name, nested 30,000 deep")
            << QByteArray(kAddress) << QByteArray("POST") << QByteArray("/ORDAL/Security/ONVIF/users")
            << "<User><a b\"c='x'>" + nested("<a>", "</a>", 30000) + "</a></User>";
        QTest::newRow("ONVIF user XML nested 30,000 deep")
            << QByteArray(kAddress) << QByteArray("POST") << QByteArray("/ORDAL/Security/ONVIF/users")
            << "<User>" + nested("<a x=\"/>\">", "</a>", 30000) + "</User>";
        QTest::newRow("access-control XML nested 30,000 deep")
            << QByteArray(kController) << QByteArray("PUT") << QByteArray("/ORDAL/AccessControl/M1CardEncryptCfg")
            << "<M1CardEncryptCfg>" + nested("<a>", "</a>", 30000) + "</M1CardEncryptCfg>";
        QTest::newRow("access-control XML with a quote in a name, nested 30,000 deep")
            << QByteArray(kController) << QByteArray("PUT") << QByteArray("/ORDAL/AccessControl/M1CardEncryptCfg")
            << "<M1CardEncryptCfg><a'>" + nested("<a>", "</a>", 30000) + "</a'></M1CardEncryptCfg>";
        QTest::newRow("access-control JSON nested 1,000 deep")
            << QByteArray(kController) << QByteArray("PUT") << QByteArray("/ORDAL/AccessControl/AcsCfg?format=json")
            << "{\"AcsCfg\":" + nested("[", "]", 1000) + "}";
        QTest::newRow("access-control JSON that does not parse")
            << QByteArray(kController) << QByteArray("PUT") << QByteArray("/ORDAL/AccessControl/AcsCfg?format=json")
            << QByteArray("{\"AcsCfg\":");
    }

    void documentBodiesBeyondTheParser()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        const uint16_t port = m_simulator.device(address.toStdString())->httpPort();
        const QByteArray basic = basicAuthorization("Pass-word1");
        const Exchange put = exchange(port,
                                      method + " " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + basic
                                          + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                      5000, address.constData());
        QVERIFY2(statusLine(put.reply) == "HTTP/1.1 400 Bad Request", put.reply.left(300).constData());
        const Exchange get = exchange(port,
                                      "GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + basic + "\r\n",
                                      5000, address.constData());
        QVERIFY2(get.reply.startsWith("HTTP/1.1 "), get.reply.left(300).constData());
        QVERIFY(!get.reply.contains(body.left(200)));
        const char *other = address == kAddress ? kController : kAddress;
        const Exchange elsewhere = exchange(m_simulator.device(other)->httpPort(),
                                            QByteArray("GET ") + kIntegratePath
                                                + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + basic + "\r\n",
                                            5000, other);
        QVERIFY2(elsewhere.reply.startsWith("HTTP/1.1 200"), elsewhere.reply.left(300).constData());
    }

    const std::string &sessionOf(const char *address)
    {
        std::string &session = m_sessions[address];
        if (session.empty()) {
            devsim::DeviceState &state = m_simulator.device(address)->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            session = state.openSession("admin", devsim::DeviceState::Clock::now());
        }
        return session;
    }

    // A device-API request as the program sends it: over the HTTP port with credentials, or over the SDK port
    // inside a session.
    ApiAnswer deviceApi(const char *address, bool sdkPort, const QByteArray &method, const QByteArray &target,
                        const QByteArray &body = QByteArray())
    {
        devsim::Device *device = m_simulator.device(address);
        if (!sdkPort) {
            return apiAnswerOf(exchange(device->httpPort(),
                                        method + " " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                            + basicAuthorization(passwordOf(address))
                                            + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                        5000, address)
                                   .reply);
        }
        const std::string &session = sessionOf(address);
        const QByteArray call = method + " " + target + "\r\n" + body;
        return apiAnswerOf(exchange(device->sdkPort(),
                                    "POST /ovrin/v1/ordal HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Ovrin-Session: "
                                        + QByteArray(session.c_str())
                                        + "\r\nContent-Length: " + QByteArray::number(call.size()) + "\r\n\r\n" + call,
                                    5000, address)
                               .reply);
    }

    // A document written under another spelling of its path is the document of that path, or the write is refused:
    // a GET of the path as documented then shows what the write answered, and no spelling adds a document.
    void documentWrittenUnderAnotherSpelling_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("sdkPort");
        QTest::addColumn<QByteArray>("documented");
        QTest::addColumn<QByteArray>("spelled");
        QTest::addColumn<bool>("token");
        QTest::addColumn<QByteArray>("body");
        const QByteArray acsCfg = "/ORDAL/AccessControl/AcsCfg";
        const QByteArray m1 = "/ORDAL/AccessControl/M1CardEncryptCfg";
        const QByteArray reader = "/ORDAL/AccessControl/CardReaderCfg/1";
        const QByteArray plates = "/ORDAL/Traffic/channels/1/licensePlateAuditData";
        const auto acsBody = [](const char *row) { return "{\"AcsCfg\":{\"row\":\"" + QByteArray(row) + "\"}}"; };
        const auto m1Body = [](const char *row) {
            return "<M1CardEncryptCfg><enable>true</enable><row>" + QByteArray(row) + "</row></M1CardEncryptCfg>";
        };
        const auto readerBody = [](const char *row) {
            return "{\"CardReaderCfg\":{\"cardReaderNo\":1,\"row\":\"" + QByteArray(row) + "\"}}";
        };
        const auto plateBody = [](const char *row) { return "plates of " + QByteArray(row); };
        struct Row
        {
            const char *name;
            const char *address;
            bool sdkPort;
            QByteArray documented;
            QByteArray spelled;
            bool token;
            QByteArray body;
        };
        const Row rows[] = {
            {"letter case, HTTP port", kController, false, acsCfg, "/ORDAL/accesscontrol/ACSCFG", false,
             acsBody("case http")},
            {"letter case, SDK port", kController, true, acsCfg, "/ORDAL/ACCESSCONTROL/acscfg?format=json", false,
             acsBody("case sdk")},
            {"doubled slash inside", kController, false, acsCfg, "/ORDAL/AccessControl//AcsCfg", false,
             acsBody("doubled")},
            {"doubled slash after the prefix", kController, true, acsCfg, "/ORDAL//AccessControl/AcsCfg", false,
             acsBody("after prefix")},
            {"trailing slash", kController, false, acsCfg, "/ORDAL/AccessControl/AcsCfg/", false, acsBody("trailing")},
            {"trailing slashes before the query", kController, true, acsCfg,
             "/ORDAL/AccessControl/AcsCfg///?format=json", false, acsBody("trailing query")},
            {"percent-encoded letter", kController, false, acsCfg, "/ORDAL/AccessControl/%41csCfg", false,
             acsBody("percent letter")},
            {"percent-encoded slash", kController, true, acsCfg, "/ORDAL/AccessControl%2FAcsCfg", false,
             acsBody("percent slash")},
            {"dot segment", kController, false, acsCfg, "/ORDAL/AccessControl/./AcsCfg", false, acsBody("dot")},
            {"dot-dot segment", kController, true, acsCfg, "/ORDAL/AccessControl/x/../AcsCfg", false,
             acsBody("dot-dot")},
            {"XML document, letter case and trailing slash", kController, true, m1,
             "/ORDAL/AccessControl/m1cardencryptcfg/", false, m1Body("xml")},
            {"XML document, every slash doubled", kController, false, m1, "/ORDAL//AccessControl//M1CardEncryptCfg//",
             false, m1Body("all doubled")},
            {"numbered document, letter case", kController, false, reader, "/ORDAL/accessCONTROL/cardreadercfg/1",
             false, readerBody("reader case")},
            {"numbered document, leading zero", kController, true, reader, "/ORDAL/AccessControl/CardReaderCfg/01",
             false, readerBody("reader zero")},
            {"numbered document, trailing slash", kController, true, reader, "/ORDAL/AccessControl/CardReaderCfg/1/",
             false, readerBody("reader trailing")},
            {"channel list, letter case", kFresh, false, plates, "/ORDAL/traffic/CHANNELS/1/licenseplateauditdata",
             true, plateBody("plates case")},
            {"channel list, leading zero", kFresh, true, plates, "/ORDAL/Traffic/channels/01/licensePlateAuditData",
             true, plateBody("plates zero")},
            {"channel list, doubled slash", kFresh, false, plates, "/ORDAL/Traffic//channels/1//licensePlateAuditData",
             true, plateBody("plates doubled")},
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << QByteArray(row.address) << row.sdkPort << row.documented << row.spelled
                                    << row.token << row.body;
    }

    void documentWrittenUnderAnotherSpelling()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, sdkPort);
        QFETCH(QByteArray, documented);
        QFETCH(QByteArray, spelled);
        QFETCH(bool, token);
        QFETCH(QByteArray, body);
        devsim::Device *device = m_simulator.device(address.toStdString());
        QByteArray target = spelled;
        if (token) {
            const ApiAnswer issued = deviceApi(address, sdkPort, "GET", "/ORDAL/Security/token?format=json");
            QCOMPARE(issued.status, 200);
            const QJsonObject root = QJsonDocument::fromJson(issued.body).object();
            target += "?token=" + root.value("Token").toObject().value("value").toString().toLatin1();
        }
        const ApiAnswer before = deviceApi(address, sdkPort, "GET", documented);
        const size_t documents = documentCount(device);

        const ApiAnswer put = deviceApi(address, sdkPort, "PUT", target, body);
        const ApiAnswer after = deviceApi(address, sdkPort, "GET", documented);
        if (put.status == 200) {
            QCOMPARE(after.status, 200);
            QCOMPARE(after.body, body);
        } else {
            QVERIFY2(put.status >= 400, put.body.constData());
            QCOMPARE(after.status, before.status);
            QCOMPARE(after.body, before.body);
        }
        // Read under the same spelling, the device shows that document or none.
        const ApiAnswer spelledRead = deviceApi(address, sdkPort, "GET", spelled);
        if (spelledRead.status == 200)
            QCOMPARE(spelledRead.body, after.body);
        // At most the documented path's own document is new.
        QCOMPARE(documentCount(device), documents + (before.status != 200 && after.status == 200 ? 1 : 0));
    }

    // A number has one spelling on every route that takes one, within the route's range: any other, or a number
    // past the range, names nothing and is refused as the route refuses (a channel the device lacks too), so what
    // the number names keeps what it had, and the device and another one go on answering; the one spelling is
    // carried out, as a read of it then shows.
    void numberSpelledOtherwiseNamesNothing_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<bool>("names");
        QTest::addColumn<int>("status");      // of a refusal
        QTest::addColumn<QByteArray>("code"); // of a refusal; empty: not checked
        enum class Where { Path, Query, Header };
        enum class LeftOut { Refused, Names, Skipped };
        const qint64 word = 0xFFFFFFFFLL;
        const struct
        {
            const char *name;
            NumberRoute route;
            qint64 number;
            qint64 low, high;
            Where where;
            const char *parameter; // of a query, or the header
            LeftOut leftOut;
            int status;
            const char *code;
        } routes[] = {
            {"overlays channel", NumberRoute::Overlays, 1, 1, 65535, Where::Path, nullptr, LeftOut::Skipped, 404, "4"},
            {"plate list channel", NumberRoute::PlateList, 1, 1, 65535, Where::Path, nullptr, LeftOut::Skipped, 404,
             "4"},
            {"picture channel", NumberRoute::Picture, 1, 1, 65535, Where::Path, nullptr, LeftOut::Skipped, 404, "4"},
            {"card reader", NumberRoute::CardReader, 1, 1, 2147483647, Where::Path, nullptr, LeftOut::Skipped, 404, ""},
            {"sdk channel", NumberRoute::SdkChannel, 1, -1, 65535, Where::Query, "channel", LeftOut::Refused, 400,
             "17"},
            {"sdk command", NumberRoute::SdkCommand, 1041, 0, word, Where::Query, "command", LeftOut::Refused, 400,
             "17"},
            {"sdk buffer size", NumberRoute::SdkBufferSize, 116, 0, word, Where::Header, "X-Ovrin-Buffer-Size",
             LeftOut::Names, 400, "17"},
            // Left out, the size is 0: too small for the work state, refused as such (43).
            {"work state buffer size", NumberRoute::WorkStateSize, qint64(sizeof(OVRIN_WORKSTATE_V40)), 0, word,
             Where::Header, "X-Ovrin-Buffer-Size", LeftOut::Skipped, 400, "17"},
            // Left out, a record's channel is 0: another record than channel 1's.
            {"record channel", NumberRoute::RecordChannel, 1, 0, 65535, Where::Query, "channel", LeftOut::Skipped, 400,
             ""},
            {"record command", NumberRoute::RecordCommand, 1040, 0, word, Where::Query, "command", LeftOut::Refused,
             400, ""},
            {"upgrade module", NumberRoute::UpgradeModule, 0, 0, 5, Where::Query, "module", LeftOut::Refused, 400,
             "17"},
            {"upgrade number", NumberRoute::UpgradeNumber, 0, 0, word, Where::Query, "number", LeftOut::Refused, 400,
             "17"},
            {"upload record size", NumberRoute::UploadRecord, 0, 0, word, Where::Header, "X-Ovrin-Record-Size",
             LeftOut::Names, 400, "17"},
            // Left out, the mode is 0: not the mode the check reads.
            {"login mode", NumberRoute::LoginMode, 2, 0, 255, Where::Header, "X-Ovrin-Login-Mode", LeftOut::Skipped,
             400, "17"}};
        for (const auto &route : routes) {
            QList<QByteArray> spellings = otherSpellings(route.number, route.where == Where::Path,
                                                         route.where == Where::Query ? route.parameter : nullptr,
                                                         route.where == Where::Header ? route.parameter : nullptr);
            // Just past the range on either side.
            for (const qint64 outside : {route.low - 1, route.high + 1}) {
                if (!spellings.contains(QByteArray::number(outside)))
                    spellings << QByteArray::number(outside);
            }
            for (const QByteArray &spelling : spellings)
                QTest::addRow("%s \"%s\"", route.name, QByteArray(spelling).replace("\r\n", "\\r\\n").constData())
                    << int(route.route) << spelling << false << route.status << QByteArray(route.code);
            if (route.leftOut != LeftOut::Skipped)
                QTest::addRow("%s left out", route.name)
                    << int(route.route) << kLeftOut << (route.leftOut == LeftOut::Names) << route.status
                    << QByteArray(route.code);
            QTest::addRow("%s %lld", route.name, route.number)
                << int(route.route) << QByteArray::number(route.number) << true << 0 << QByteArray();
        }
        // The one-channel camera has no channel 2; the SDK's channel -1 reads, and names no channel of a record.
        for (const auto &route : {routes[0], routes[1], routes[2]})
            QTest::addRow("%s 2, which the device lacks", route.name)
                << int(route.route) << QByteArray("2") << false << 404 << QByteArray("4");
        QTest::newRow("sdk channel -1, no channel of a record")
            << int(NumberRoute::SdkChannel) << QByteArray("-1") << false << 400 << QByteArray("4");
    }

    void numberSpelledOtherwiseNamesNothing()
    {
        QFETCH(int, route);
        QFETCH(QByteArray, number);
        QFETCH(bool, names);
        QFETCH(int, status);
        QFETCH(QByteArray, code);
        const NumberRoute which = NumberRoute(route);
        const QByteArray marker = "mark" + QByteArray::number(++m_marks);
        const QByteArray before = namedState(which);
        const ApiAnswer answer = numberRequest(which, number, marker);
        const QByteArray after = namedState(which);
        if (names) {
            QVERIFY2(answer.status == 200, answer.body.left(300).constData());
            switch (which) {
            case NumberRoute::Picture:
            case NumberRoute::UpgradeModule:
            case NumberRoute::UpgradeNumber:
            case NumberRoute::UploadRecord:
                QCOMPARE(after.toInt(), before.toInt() + 1);
                break;
            case NumberRoute::SdkBufferSize:
                QCOMPARE(answer.body.size(), 116);
                break;
            case NumberRoute::WorkStateSize: // a status word, then the state
                QCOMPARE(answer.body.size(), int(4 + sizeof(OVRIN_WORKSTATE_V40)));
                break;
            case NumberRoute::LoginMode:
                QCOMPARE(after, number);
                break;
            case NumberRoute::SdkChannel:
            case NumberRoute::SdkCommand:
            case NumberRoute::RecordChannel:
            case NumberRoute::RecordCommand:
                QVERIFY2(after.contains(marker.toHex()), after.constData());
                break;
            default:
                QVERIFY2(after.contains(marker), after.constData());
            }
        } else {
            QVERIFY2(
                answer.status == status && (code.isEmpty() || answer.code == code),
                (QByteArray::number(answer.status) + " (" + answer.code + ") " + answer.body.left(300)).constData());
            QCOMPARE(after, before);
        }
        deviceAndAnotherAnswer(which == NumberRoute::CardReader ? kController : kFresh);
    }

    // The package server's refusal over TLS ends with its close notice after the drain, so the client knows the
    // answer is complete: whether the client goes on sending its body or waits.
    void tlsRefusalEndsWithCloseNotice_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("client waiting") << false;
        QTest::newRow("client still sending") << true;
    }

    void tlsRefusalEndsWithCloseNotice()
    {
        QFETCH(bool, sending);
        const TlsEnd end = tlsEnd(m_simulator.packageServerPort(),
                                  "POST /v3/packages/CODE1/1 HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000000\r\n\r\n",
                                  sending);
        QVERIFY2(end.reply.startsWith("HTTP/1.1 413"), (end.why + ": " + end.reply.left(200)).constData());
        QVERIFY2(end.closeNotice, end.why.constData());
        QVERIFY(
            !ask(Port::Package, requestLine(Port::Package, "GET") + "Host: x\r\nConnection: close\r\n\r\n").isEmpty());
    }

    // A refusal in clear with a body still unsent takes what the client goes on sending only for the drain's 2 s,
    // then closes: a client that never stops is not served for ever.
    void refusalDrainEndsWhileTheClientSends()
    {
        const ClearEnd end = clearEnd(kAddress, m_device->sdkPort(),
                                      "POST /ovrin/v1/upload?type=3&name=a HTTP/1.1\r\nHost: x\r\n"
                                      "Content-Length: 1000000000\r\n\r\n");
        QVERIFY2(end.reply.startsWith("HTTP/1.1 403"), end.reply.left(200).constData());
        QVERIFY2(end.ended, "still taking after 15 s");
        QVERIFY2(end.elapsedMs >= 1900 && end.elapsedMs < TestTime::bound(5000),
                 qPrintable(QStringLiteral("ended %1 ms after the answer").arg(end.elapsedMs)));
        deviceAndAnotherAnswer(kAddress);
    }

    // The idle and header limits of a TLS connection end it with the close notice, as every other end does: after
    // an answer, with a header that never ends, with a body that never comes. A server of its own takes short limits.
    void tlsLimitEndsWithCloseNotice_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("limitMs");
        const QByteArray line = "GET /v3/packages/CODE1/1 HTTP/1.1\r\nHost: x\r\n";
        QTest::newRow("idle after an answer") << line + "\r\n" << QByteArray("HTTP/1.1 200") << kIdleLimitMs;
        QTest::newRow("header that never ends") << line << QByteArray() << kHeaderLimitMs;
        QTest::newRow("body that never comes")
            << QByteArray("POST /v3/packages/CODE1/1 HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc")
            << QByteArray() << kIdleLimitMs;
    }

    void tlsLimitEndsWithCloseNotice()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        QFETCH(int, limitMs);
        if (!m_shortLimits) {
            m_shortLimits = std::make_unique<devsim::PackageServer>(m_simulator.io());
            devsim::HttpTimeLimits limits;
            limits.idle = std::chrono::milliseconds(kIdleLimitMs);
            limits.header = std::chrono::milliseconds(kHeaderLimitMs);
            m_shortLimits->setTimeLimits(limits);
            std::string error;
            QVERIFY2(m_shortLimits->open("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                         LoopbackHttpsServer::keyPath().toStdString(), error),
                     error.c_str());
        }
        QElapsedTimer timer;
        timer.start();
        const TlsEnd end = tlsEnd(m_shortLimits->port(), request, false);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(end.closeNotice, (end.why + " after " + QByteArray::number(elapsed) + " ms").constData());
        QVERIFY2(reply.isEmpty() ? end.reply.isEmpty() : end.reply.startsWith(reply), end.reply.left(200).constData());
        QVERIFY2(elapsed >= limitMs - 50, QByteArray::number(elapsed).constData());
    }

    // A chunked request's trailer and chunk size lines are held to the header's limit on every port that reads
    // HTTP: one field longer than the parser's field container takes (it would throw out of the read), short fields
    // without end (each kept until the trailer ends) or a size line without end are answered 413, the connection is
    // cut, memory stays bounded, and the port, the device and another one go on answering.
    void trailerPastTheHeaderLimit_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("start"); // after the header
        QTest::addColumn<QByteArray>("piece"); // sent again and again after start; none: start only
        const struct
        {
            Port port;
            const char *name;
        } ports[] = {{Port::Sdk, "SDK port without a session"},
                     {Port::WebFile, "HTTP port without credentials"},
                     {Port::DeviceApi, "HTTP port with credentials"},
                     {Port::Control, "control interface"},
                     {Port::Resolve, "resolve server"},
                     {Port::Package, "package server over TLS"}};
        for (const auto &port : ports) {
            QTest::addRow("%s, one field of 65,534 bytes", port.name)
                << int(port.port) << "0\r\nX-Pad: " + QByteArray(65534, 'a') + "\r\n\r\n"
                << QByteArray();
            QTest::addRow("%s, short fields without end", port.name)
                << int(port.port) << QByteArray("0\r\n") << QByteArray("X-Pad: a\r\n").repeated(6554);
            // A chunk's size line is kept whole until it ends, as a trailer is.
            QTest::addRow("%s, chunk size line without end", port.name)
                << int(port.port) << QByteArray("3;") << QByteArray(65536, 'e');
        }
    }

    void trailerPastTheHeaderLimit()
    {
        QFETCH(int, port);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, piece);
        const Port which = Port(port);
        const QByteArray head = requestLine(which, "POST")
            + (which == Port::DeviceApi ? basicAuthorization("Pass-word1") : QByteArray())
            + "Host: x\r\nTransfer-Encoding: chunked\r\n\r\n";
        const bool tls = which == Port::Package;
        const bool measured = PeakMemory::resetPeak();
        const qint64 base = PeakMemory::peakKib();
        Cut cut;
        {
            const std::unique_ptr<QTcpSocket> socket = connectTo(addressOf(which), portOf(which), tls);
            QVERIFY(socket);
            cut = sendUntilCut(*socket, tls, head + start, piece, 64 << 20);
        }
        QVERIFY2(cut.reply.startsWith("HTTP/1.1 413"),
                 qPrintable(QStringLiteral("after %1 bytes: %2").arg(cut.sent).arg(QString(cut.reply.left(200)))));
        QVERIFY(cut.closed);
        if (measured) {
            const qint64 grown = PeakMemory::peakKib() - base;
            QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        }
        const QByteArray again = ask(which,
                                     requestLine(which, "GET") + "Host: x\r\nConnection: close\r\n"
                                         + (which == Port::DeviceApi ? basicAuthorization("Pass-word1") : QByteArray())
                                         + "\r\n");
        QVERIFY2(again.startsWith("HTTP/1.1 "), again.left(300).constData());
        fleetAnswers();
    }

    // Parsed documents (XML or JSON) are held to one size bound, 4 MiB: a document of that size is taken, one byte
    // more is refused 413 before any parser sees it, and the device and the rest of the fleet go on answering.
    void parsedDocumentSizeBound_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("close");
        QTest::newRow("Integrate XML") << QByteArray(kAddress) << QByteArray(kIntegratePath)
                                       << QByteArray("<Integrate><note>") << QByteArray("</note></Integrate>");
        QTest::newRow("access-control XML")
            << QByteArray(kController) << QByteArray("/ORDAL/AccessControl/M1CardEncryptCfg")
            << QByteArray("<M1CardEncryptCfg><note>") << QByteArray("</note></M1CardEncryptCfg>");
        QTest::newRow("access-control JSON")
            << QByteArray(kController) << QByteArray("/ORDAL/AccessControl/AcsCfg?format=json")
            << QByteArray("{\"AcsCfg\":{\"note\":\"") << QByteArray("\"}}");
    }

    void parsedDocumentSizeBound()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, close);
        constexpr int kBound = 4 * 1024 * 1024;
        const uint16_t port = m_simulator.device(address.toStdString())->httpPort();
        const QByteArray basic = basicAuthorization("Pass-word1");
        const auto put = [&](int size) {
            const QByteArray body = open + QByteArray(size - open.size() - close.size(), 'n') + close;
            return statusLine(exchange(port,
                                       "PUT " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" + basic
                                           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                       10000, address.constData())
                                  .reply);
        };
        const std::string documentPath = path.split('?').first().toStdString();
        const auto stored = [&] {
            return SimulatorFixture::withDevice(m_simulator, address.toStdString(), [&](devsim::DeviceState &device) {
                const std::string *document = device.document(documentPath);
                return document ? document->size() : size_t(0);
            });
        };
        QCOMPARE(put(kBound), QByteArray("HTTP/1.1 200 OK"));
        QCOMPARE(stored(), size_t(kBound));
        QCOMPARE(put(kBound + 1), QByteArray("HTTP/1.1 413 Payload Too Large"));
        QCOMPARE(stored(), size_t(kBound));
        SimulatorFixture::withDevice(m_simulator, address.toStdString(), [&](devsim::DeviceState &device) {
            device.setDocument(documentPath, (open + close).toStdString());
            return 0;
        });
        fleetAnswers();
    }

    // A handler that throws on an I/O thread is logged there; the thread goes on serving the fleet.
    void ioThreadsOutliveAThrowingHandler()
    {
        for (int i = 0; i < 4; ++i)
            boost::asio::post(m_simulator.io(), [] { throw std::runtime_error("thrown by a test handler"); });
        fleetAnswers();
        fleetAnswers();
    }

    // Every input of the request fuzz corpus, sent as it is to both ports of a device like the one the fuzz target
    // serves, leaves the fleet answering.
    void fuzzCorpusOutlived()
    {
        const QDir corpus(qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + "/tests/fuzz/corpus/devsim_request");
        const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!inputs.isEmpty(), qPrintable(corpus.path()));
        devsim::Device *fresh = m_simulator.device(kFresh);
        for (const QString &name : inputs) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const uint16_t port : {fresh->sdkPort(), fresh->httpPort()})
                replay(kFresh, port, bytes);
        }
        const QByteArray get = QByteArray("GET ") + kIntegratePath + " HTTP/1.1\r\nHost: x\r\n";
        for (const char *address : {kFresh, kAddress, kController}) {
            const QByteArray reply = replay(address, m_simulator.device(address)->httpPort(),
                                            get + basicAuthorization(passwordOf(address)) + "\r\n");
            QVERIFY2(reply.startsWith("HTTP/1.1 200"), (QByteArray(address) + ": " + reply.left(300)).constData());
        }
    }

    // A connection may wait idle for its next request, but a client that sends its header a byte at a time is cut
    // off once the header time-out has passed.
    void headerTrickleCutOff()
    {
        QTcpSocket idle;
        idle.connectToHost(kAddress, m_device->httpPort());
        QVERIFY(idle.waitForConnected(2000));
        QTcpSocket trickle;
        trickle.connectToHost(kAddress, m_device->httpPort());
        QVERIFY(trickle.waitForConnected(2000));
        const QByteArray header = "GET /doc/xml/Languages.xml HTTP/1.1\r\nHost: x\r\nX-Pad: " + QByteArray(400, 'a');
        QElapsedTimer timer;
        timer.start();
        int sent = 0;
        while (trickle.state() == QAbstractSocket::ConnectedState && sent < header.size()) {
            trickle.write(header.mid(sent++, 1));
            trickle.waitForBytesWritten(100);
            trickle.waitForDisconnected(100);
        }
        QVERIFY2(trickle.state() != QAbstractSocket::ConnectedState,
                 qPrintable(QStringLiteral("still open after %1 bytes").arg(sent)));
        QVERIFY(trickle.readAll().isEmpty());
        // The idle connection has outlived the header time-out and is still served.
        QTRY_VERIFY_WITH_TIMEOUT(timer.elapsed() > 5500, 10000);
        QCOMPARE(idle.state(), QAbstractSocket::ConnectedState);
        idle.write("GET /doc/xml/Languages.xml HTTP/1.1\r\nHost: x\r\n\r\n");
        QVERIFY(idle.waitForReadyRead(2000));
        QVERIFY(idle.readAll().startsWith("HTTP/1.1 "));
    }

    // The shared fuzz cases: members of the wrong JSON type end in an error naming device and member.
    void fleetMemberOfWrongType_data()
    {
        QTest::addColumn<QByteArray>("fleet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kind") << QByteArray(R"({"devices":[{"address":"127.0.0.1","kind":{}}]})")
                              << R"(device 0 (127.0.0.1): member "kind" must be a text)";
        QTest::newRow("firmwareVersion") << QByteArray(R"({"devices":[{"address":"127.0.0.1","firmwareVersion":[]}]})")
                                         << R"(device 0 (127.0.0.1): member "firmwareVersion" must be a text)";
        QTest::newRow("firmwareBuild") << QByteArray(R"({"devices":[{"address":"127.0.0.1","firmwareBuild":{}}]})")
                                       << R"(device 0 (127.0.0.1): member "firmwareBuild" must be a text)";
        QTest::newRow("faults") << QByteArray(R"({"devices":[{"address":"127.0.0.2"},{"faults":{"silent":1}}]})")
                                << R"(device 1: faults: member "silent" must be true or false)";
        QTest::newRow("defaults") << QByteArray(R"({"defaults":{"kind":7},"devices":[]})")
                                  << R"(defaults: member "kind" must be a text)";
        QTest::newRow("nested 1,000 deep")
            << R"({"devices":[{"address":"127.0.0.1","faults":)" + nested("[", "]", 1000) + "}]}"
            << "fleet is not JSON: nested deeper than 64 levels";
    }

    void fleetMemberOfWrongType()
    {
        QFETCH(QByteArray, fleet);
        QFETCH(QString, expected);
        std::vector<devsim::FleetEntry> devices;
        std::string error;
        QVERIFY(!devsim::parseFleet(fleet.toStdString(), devices, error));
        QCOMPARE(QString::fromStdString(error), expected);

        // The simulator itself stops with that message instead of an uncaught exception.
        QTemporaryDir folder;
        QFile file(folder.filePath("fleet.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fleet);
        file.close();
        QProcess simulator;
        simulator.start(qEnvironmentVariable("CORVEX_BIN_DIR") + "/corvex-devsim",
                        {"--fleet", file.fileName(), "--control", "off"});
        QVERIFY(simulator.waitForFinished(5000));
        QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(simulator.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(simulator.readAllStandardError()).trimmed(), "corvex-devsim: " + expected);
    }

    void cleanupTestCase()
    {
        m_simulator.stop();
        m_shortLimits.reset();
    }
};

QTEST_GUILESS_MAIN(TestDeviceDevsimRequests)
#include "tst_device_devsim_requests.moc"
