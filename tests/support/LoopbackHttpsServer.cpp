/*
 * Serves canned HTTP replies over TLS to test clients. The constructor starts a thread, and
 * start() loads the certificate and key, moves the server there and listens. Each connection then
 * gathers bytes until answer() has a whole request, which it records and replies to before
 * closing. The reply table and the request list are shared with the test's thread under one mutex.
 */
#include "LoopbackHttpsServer.h"

#include <QFile>
#include <QMetaObject>
#include <QSslSocket>

#include "kalui/ShareTools.h"

namespace {

QString fixturePath(const char *name)
{
    return qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + "/tests/support/fixtures/" + name;
}

QByteArray fixture(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, hence a null certificate or key, which makes start()
    // return false.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

LoopbackHttpsServer::LoopbackHttpsServer()
{
    m_thread.start();
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    // Before a successful start the server still lives on the caller's thread.
    if (thread() == &m_thread)
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::BlockingQueuedConnection);
    else
        close();
    // Quit only after close() has run: the blocking call above needs this thread's event loop to
    // still be turning.
    m_thread.quit();
    m_thread.wait();
}

QString LoopbackHttpsServer::certificatePath()
{
    return fixturePath("loopback-server.crt");
}

QString LoopbackHttpsServer::keyPath()
{
    return fixturePath("loopback-server.key");
}

bool LoopbackHttpsServer::start()
{
    m_certificate = QSslCertificate(fixture(certificatePath()));
    m_key = QSslKey(fixture(keyPath()), QSsl::Ec);
    if (m_certificate.isNull() || m_key.isNull() || !QSslSocket::supportsSsl())
        return false;
    // Done after the checks, so a failed start leaves the object on the caller's thread, the case
    // the destructor tells apart.
    moveToThread(&m_thread);
    bool listening = false;
    // Blocking keeps the captured local alive and has m_port set before the caller can read it.
    QMetaObject::invokeMethod(
        this,
        [this, &listening] {
            listening = listen(QHostAddress::LocalHost, 0);
            m_port = QTcpServer::serverPort();
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

void LoopbackHttpsServer::setReply(const QByteArray &path, int status, const QByteArray &body)
{
    QMutexLocker lock(&m_mutex);
    m_replies.insert(path, {status, body});
}

void LoopbackHttpsServer::setFallbackReply(int status, const QByteArray &body)
{
    QMutexLocker lock(&m_mutex);
    m_fallback = {status, body};
}

QList<LoopbackHttpsServer::Request> LoopbackHttpsServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void LoopbackHttpsServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    // One buffer per connection, shared by both handlers because a request may arrive in pieces;
    // freed on disconnect.
    auto *buffer = new QByteArray;
    CORVEX_CHECK_CONNECT(connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        answer(socket, *buffer);
    }));
    CORVEX_CHECK_CONNECT(connect(socket, &QSslSocket::disconnected, socket, [socket, buffer] {
        delete buffer;
        socket->deleteLater();
    }));
    socket->startServerEncryption();
}

void LoopbackHttpsServer::answer(QObject *object, QByteArray &buffer)
{
    auto *socket = static_cast<QSslSocket *>(object);
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    int contentLength = 0;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    request.line = lines.value(0).trimmed();
    const QList<QByteArray> first = request.line.split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            contentLength = value.toInt();
        else if (name == "content-type")
            request.contentType = value;
    }
    // Waits for the rest of the body: with headerEnd 100 and a length of 20, nothing is answered
    // below 124 bytes. The next readyRead parses again from the start.
    if (buffer.size() < headerEnd + 4 + contentLength)
        return;
    request.body = buffer.mid(headerEnd + 4, contentLength);
    buffer.clear();
    QPair<int, QByteArray> reply;
    {
        // Recorded before the reply is written, so a client that has its answer finds its request
        // in requests().
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
        reply = m_replies.value(request.path, m_fallback);
    }
    socket->write("HTTP/1.1 " + QByteArray::number(reply.first)
                  + " X\r\nContent-Type: application/json\r\n"
                    "Connection: close\r\nContent-Length: "
                  + QByteArray::number(reply.second.size()) + "\r\n\r\n" + reply.second);
    // Closes only once the pending reply has been written out.
    socket->disconnectFromHost();
}
