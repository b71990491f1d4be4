#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QThread>

// A firmware-package server for tests: HTTPS on 127.0.0.1 with the fixture certificate, answering each path
// with a configured status and body (404 and an empty object otherwise). Runs on its own thread so that
// workers blocked in their exchanges are answered.
class PackageServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };

    PackageServer();
    ~PackageServer() override;

    // Loads the fixture certificate and listens on a free port; false when either fails.
    bool start();
    quint16 serverPort() const { return m_port; }
    static QString certificatePath();

    void setReply(const QByteArray &path, int status, const QByteArray &body);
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
    QList<Request> m_requests;
};
