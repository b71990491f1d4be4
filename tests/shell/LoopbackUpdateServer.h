#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

class QMutex;

class QTemporaryDir;

// A small HTTPS update server on 127.0.0.1 with a certificate made for the test, running on its own thread
// (the update client blocks the thread that calls it). It answers every request with one fixed reply.
class LoopbackUpdateServer : public QThread
{
    Q_OBJECT
public:
    explicit LoopbackUpdateServer(const QByteArray &reply);
    ~LoopbackUpdateServer() override;

    // Makes the certificate and starts listening; false when that is not possible here.
    bool start(QString *error);
    quint16 port() const { return m_port; }
    QString caFile() const;
    QByteArray lastRequestLine() const;
    int requests() const;

protected:
    void run() override;

private:
    QByteArray m_reply;
    QTemporaryDir *m_dir;
    quint16 m_port = 0;
    mutable QMutex *m_mutex;
    QByteArray m_lastRequestLine;
    int m_requests = 0;
    bool m_ready = false;
};
