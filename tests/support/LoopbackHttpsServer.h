#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QThread>

// An HTTPS server for tests on 127.0.0.1 with the fixture certificate, answering each path with a configured
// status and body (the fallback reply otherwise: 404 and an empty object unless set). Runs on its own thread so
// that clients blocked in their exchanges are answered.
class LoopbackHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray line; // "GET /path HTTP/1.1"
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };

    LoopbackHttpsServer();
    ~LoopbackHttpsServer() override;

    // Loads the fixture certificate and listens on a free port; false when either fails.
    bool start();
    quint16 serverPort() const { return m_port; }
    // The fixture certificate (its own authority) and key, also for other loopback TLS servers of the tests.
    static QString certificatePath();
    static QString keyPath();

    void setReply(const QByteArray &path, int status, const QByteArray &body);
    void setFallbackReply(int status, const QByteArray &body);
    QList<Request> requests() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void answer(QObject *socket, QByteArray &buffer);

    QThread m_thread;
    QSslCertificate m_certificate;
    QSslKey m_key;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QByteArray, QPair<int, QByteArray>> m_replies;
    QPair<int, QByteArray> m_fallback{404, "{}"};
    QList<Request> m_requests;
};
