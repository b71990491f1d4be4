/*
 * Serves one fixed reply over TLS from a thread of its own. start() has openssl write a key and
 * certificate, starts the thread and blocks on a semaphore until run() has published the port and
 * whether it is listening. Afterwards the request line and count are the state both threads touch,
 * and m_mutex guards them.
 */
#include "LoopbackUpdateServer.h"

#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

class TlsServer : public QTcpServer
{
public:
    std::function<void(QSslSocket *)> onSocket;
    QSslCertificate certificate;
    QSslKey key;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        // On success the socket owns the descriptor. As a child of the server it is deleted with
        // it at the latest, on the server's thread.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // The handlers have to be connected before encryption starts, or an early signal of the
        // handshake could be missed.
        onSocket(socket);
        socket->startServerEncryption();
    }
};

// Shared by all instances, so servers have to be started one after another.
QSemaphore g_started;

} // namespace

LoopbackUpdateServer::LoopbackUpdateServer(const QByteArray &reply)
    : m_reply(reply)
    , m_dir(new QTemporaryDir)
    , m_mutex(new QMutex)
{
}

LoopbackUpdateServer::~LoopbackUpdateServer()
{
    quit();
    // The handlers lock m_mutex, so the thread has to end before the mutex is deleted.
    wait(5000);
    delete m_mutex;
    delete m_dir;
}

QString LoopbackUpdateServer::caFile() const
{
    return m_dir->filePath(QStringLiteral("cert.pem"));
}

QByteArray LoopbackUpdateServer::lastRequestLine() const
{
    QMutexLocker locker(m_mutex);
    return m_lastRequestLine;
}

int LoopbackUpdateServer::requests() const
{
    QMutexLocker locker(m_mutex);
    return m_requests;
}

bool LoopbackUpdateServer::start(QString *error)
{
    if (!QSslSocket::supportsSsl()) {
        *error = QStringLiteral("no TLS support in Qt");
        return false;
    }
    QProcess openssl;
    // The client connects by IP address, so the certificate names it as a subjectAltName. With
    // -nodes the key has no passphrase and run() can read it directly.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                   m_dir->filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), caFile()});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl could not make a certificate");
        return false;
    }
    // Qualified because start(QString *) hides the base class's start().
    QThread::start();
    g_started.acquire();
    if (!m_ready) {
        *error = QStringLiteral("cannot listen on loopback");
        return false;
    }
    return true;
}

void LoopbackUpdateServer::run()
{
    TlsServer server;
    QFile certFile(caFile());
    QFile keyFile(m_dir->filePath(QStringLiteral("key.pem")));
    if (certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly)) {
        server.certificate = QSslCertificate(certFile.readAll());
        server.key = QSslKey(keyFile.readAll(), QSsl::Rsa);
    }
    server.onSocket = [this](QSslSocket *socket) {
        // A request may arrive in pieces, so each connection collects its own bytes until the
        // blank line that ends the headers.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            {
                QMutexLocker locker(m_mutex);
                m_lastRequestLine = buffer->left(buffer->indexOf("\r\n"));
                ++m_requests;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(m_reply.size()) + "\r\n\r\n" + m_reply);
            // Closes once the pending reply has been written.
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError> &) { socket->abort(); });
    };
    // Without a port argument the system picks a free one, which serverPort() then gives. An
    // unreadable certificate or key also counts as not ready.
    m_ready = server.listen(QHostAddress::LocalHost) && !server.certificate.isNull() && !server.key.isNull();
    m_port = server.serverPort();
    // Comes after m_ready and m_port are set, because start() reads m_ready as soon as it wakes.
    g_started.release();
    if (m_ready)
        exec();
}
