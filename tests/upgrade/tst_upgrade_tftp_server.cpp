// The TFTP and U-Boot servers of the network utilities, against Debian's TFTP clients and a raw UDP peer.
#include <Ovrix.h>
#include "EnvironmentSkip.h"

#include "LoopbackUdp.h"

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// A UDP socket on 127.0.0.1 with a free port.
class Peer
{
public:
    // The port in local stays zero, so bind() lets the kernel pick a free one. A server under test
    // learns it only from the source address of what this socket sends.
    Peer()
    {
        m_socket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_socket, reinterpret_cast<sockaddr *>(&local), sizeof(local));
    }
    ~Peer() { close(m_socket); }
    void sendTo(quint16 port, const QByteArray &data)
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        sendto(m_socket, data.constData(), static_cast<size_t>(data.size()), 0, reinterpret_cast<sockaddr *>(&to),
               sizeof(to));
    }
    // Waits up to timeoutMs for one datagram and returns its bytes. A timeout, a receive error and
    // a zero-length datagram all come back as an empty array. fromPort is written only once
    // something has arrived, so callers preset it.
    QByteArray receive(int timeoutMs, quint16 *fromPort = nullptr)
    {
        pollfd descriptor{m_socket, POLLIN, 0};
        if (poll(&descriptor, 1, timeoutMs) <= 0)
            return QByteArray();
        // Larger than the biggest UDP payload over IPv4 (65507 bytes), so a datagram is never cut
        // short and the size checks in the tests see its true length.
        char buffer[70000];
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t size = recvfrom(m_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from),
                                      &length);
        if (fromPort)
            *fromPort = ntohs(from.sin_port);
        return size > 0 ? QByteArray(buffer, static_cast<int>(size)) : QByteArray();
    }

private:
    int m_socket = -1;
};

// Test content in which neighbouring blocks differ, so a lost, repeated or swapped block shows up
// in a comparison. i * 7 alone repeats every 256 bytes and would make all 512-byte blocks equal; i
// / 251 breaks that. Byte 0 is 0, while byte 512 is (3584 + 2) & 0xFF = 2.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// Builds a TFTP read request: opcode 1, file name, mode, then the options as a flat list of
// alternating names and values, each string ended by a NUL. The opcode needs its explicit length
// because it starts with a NUL.
QByteArray readRequest(const char *name, const QList<QByteArray> &options = {})
{
    QByteArray packet("\x00\x01", 2);
    packet += name;
    packet += '\0';
    packet += "octet";
    packet += '\0';
    for (const QByteArray &option : options) {
        packet += option;
        packet += '\0';
    }
    return packet;
}

struct Poll
{
    int progress = -1;
    int state = -1;
};

// An overload beside the system poll() that Peer::receive uses; the single int argument selects
// this one. The call's result is dropped, so fields it leaves unwritten stay at -1. The tests
// expect state 1 for a finished transfer, 2 for waiting or sending and 3 for a failed one.
Poll poll(int handle)
{
    Poll result;
    OVRIX_GetSendFileProgress(handle, &result.progress, &result.state);
    return result;
}

// Carries a request from the server's callback to the test. The test waits for count before it
// reads last, which holds as long as no further request arrives meanwhile.
struct Seen
{
    std::atomic<int> count{0};
    UBootRequest last{};
};

int onRequest(int, const UBootRequest *request, void *user)
{
    Seen *seen = static_cast<Seen *>(user);
    // The copy comes before the increment: the atomic count publishes it, so a reader that sees 1
    // also sees the complete request.
    seen->last = *request;
    ++seen->count;
    return 1;
}

} // namespace

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase.
// They share one library initialisation and one temporary folder, and each starts its own server
// on a free port. initIsCounted takes the library down and up again, so it must leave one
// initialisation held.
class TestUpgradeTftpServer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Returns the full path. The QFile destructor flushes and closes the file on return, so a
    // server started afterwards finds all the bytes.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    static bool run(const QString &program, const QStringList &arguments, const QString &folder)
    {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        // waitForFinished() is also false when the program can't be started or is still running
        // after 20 seconds. The exit status is checked separately because an exit code means
        // nothing after a crash.
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("CORVEX_OVRIX_TFTP_RETRY_MS", "100");
        // idleServerGivesUp lowers this value for its own server and then puts the same 3000 back;
        // keep the two in step.
        qputenv("CORVEX_OVRIX_TFTP_IDLE_MS", "3000");
        QVERIFY(OVRIX_Init());
    }

    void cleanupTestCase() { OVRIX_Fini(); }

    void debianClients_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blockSize");

        // 102417 bytes are 200 full blocks of 512 and a last one of 17, the short block that ends
        // a TFTP transfer.
        QTest::newRow("tftp-hpa, plain RFC 1350") << "tftp" << 100 * 1024 + 17 << 0;
        // With no short block left over, the server has to send an empty 41st block, or the client
        // would go on waiting.
        QTest::newRow("tftp-hpa, exact multiple of 512") << "tftp" << 512 * 40 << 0;
        QTest::newRow("curl, blksize and tsize") << "curl" << 300 * 1024 + 5 << 1428;
        QTest::newRow("curl, exact multiple of the block") << "curl" << 1428 * 20 << 1428;
        // The whole transfer is a single empty data block.
        QTest::newRow("tftp-hpa, empty file") << "tftp" << 0 << 0;
    }

    void debianClients()
    {
        QFETCH(QString, client);
        QFETCH(int, size);
        QFETCH(int, blockSize);
        if (QStandardPaths::findExecutable(client).isEmpty())
            CORVEX_SKIP_HERE("client not installed (scripts/setup installs it)");
        const QByteArray content = pattern(size);
        const QString file = writeFile("image.bin", content);
        const quint16 port = freeUdpPort();
        const int handle = OVRIX_StartTFTPServer("127.0.0.1", port, QFile::encodeName(file).constData());
        QVERIFY(handle >= 0);
        QCOMPARE(poll(handle).state, 2); // waiting for the request counts as sending
        QTemporaryDir out;
        const QString target = out.filePath("fetched.bin");
        if (client == "tftp") {
            // The server answers with its one file, whatever name is asked for.
            QVERIFY(run("tftp",
                        {"-m", "binary", "127.0.0.1", QString::number(port), "-c", "get", "any/name.dav", target},
                        out.path()));
        } else {
            QVERIFY(run("curl",
                        {"-sS", "--tftp-blksize", QString::number(blockSize),
                         QString("tftp://127.0.0.1:%1/whatever").arg(port), "-o", target},
                        out.path()));
        }
        QFile fetched(target);
        QVERIFY(fetched.open(QIODevice::ReadOnly));
        QVERIFY(fetched.readAll() == content);
        // The client may exit before the server has handled its last acknowledgement, so the final
        // state is waited for, not read once.
        QTRY_COMPARE(poll(handle).state, 1);
        QCOMPARE(poll(handle).progress, 100);
        // A finished transfer keeps its handle until it is stopped; only the second stop finds it
        // gone.
        QVERIFY(OVRIX_StopTFTPServer(handle));
        QVERIFY(!OVRIX_StopTFTPServer(handle));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_BAD_HANDLE));
    }

    void refusalsAndFailures()
    {
        const QString file = writeFile("small.bin", pattern(5000));
        const quint16 port = freeUdpPort();
        const int handle = OVRIX_StartTFTPServer("127.0.0.1", port, QFile::encodeName(file).constData());
        QVERIFY(handle >= 0);
        Peer peer;
        // A write request is refused with "access violation" and the server keeps waiting.
        QByteArray write = readRequest("x");
        // Turns opcode 1 (read) into 2 (write); the rest of the packet has the same layout.
        write[1] = 2;
        peer.sendTo(port, write);
        const QByteArray refusal = peer.receive(2000);
        // Opcode 5 is an error and code 2 an access violation. Only these four bytes are compared,
        // which leaves the message text free.
        QCOMPARE(refusal.left(4), QByteArray("\x00\x05\x00\x02", 4));
        QCOMPARE(poll(handle).state, 2);
        // A client that takes the first block and then goes quiet: the transfer fails, never stays at its
        // last percentage.
        peer.sendTo(port, readRequest("x", {"blksize", "1000", "tsize", "0"}));
        quint16 transferPort = 0;
        const QByteArray oack = peer.receive(2000, &transferPort);
        QCOMPARE(oack.left(2), QByteArray("\x00\x06", 2));
        // The literal is split because "\05000" would be read as the octal escape \050 followed by
        // "00". Length 11 is 6 + 5, counting both NULs, so a longer number beginning with 5000
        // would not match.
        QVERIFY(oack.contains(QByteArray("tsize\0"
                                         "5000\0",
                                         11)));
        // The transfer runs from a port of its own, as TFTP prescribes, so the acknowledgements
        // below go to transferPort and not to the listening port.
        QVERIFY(transferPort != port);
        // Acknowledging block 0 accepts the options and releases the first data block.
        peer.sendTo(transferPort, QByteArray("\x00\x04\x00\x00", 4));
        const QByteArray first = peer.receive(2000);
        QCOMPARE(first.size(), 4 + 1000);
        peer.sendTo(transferPort, QByteArray("\x00\x04\x00\x01", 4));
        QTRY_COMPARE_WITH_TIMEOUT(poll(handle).state, 3, 6000);
        // Only block 1 was acknowledged: 1000 of 5000 bytes is 20 percent.
        QCOMPARE(poll(handle).progress, 20);
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_TIMEOUT));
        OVRIX_StopTFTPServer(handle);
    }

    // Options asked twice: the acknowledgement holds each once, with the first value, and the blocks have the
    // size acknowledged.
    void repeatedOptionsAnsweredOnce()
    {
        const QString file = writeFile("repeat.bin", pattern(3000));
        const quint16 port = freeUdpPort();
        const int handle = OVRIX_StartTFTPServer("127.0.0.1", port, QFile::encodeName(file).constData());
        QVERIFY(handle >= 0);
        Peer peer;
        // Option names are case-insensitive in TFTP, so BLKSIZE repeats blksize and its 600 must
        // lose to the earlier 1000.
        peer.sendTo(port, readRequest("x", {"blksize", "1000", "tsize", "0", "BLKSIZE", "600", "tsize", "0"}));
        quint16 transferPort = 0;
        const QByteArray oack = peer.receive(2000, &transferPort);
        // Comparing the whole packet also rules out anything after the two options. The requested
        // tsize of 0 is answered with the file's real size.
        QCOMPARE(oack,
                 QByteArray("\x00\x06"
                            "blksize\0"
                            "1000\0"
                            "tsize\0"
                            "3000\0",
                            2 + 8 + 5 + 6 + 5));
        peer.sendTo(transferPort, QByteArray("\x00\x04\x00\x00", 4));
        QCOMPARE(peer.receive(2000).size(), 4 + 1000);
        OVRIX_StopTFTPServer(handle);
    }

    void idleServerGivesUp()
    {
        qputenv("CORVEX_OVRIX_TFTP_IDLE_MS", "300");
        const QString file = writeFile("idle.bin", pattern(10));
        const int handle = OVRIX_StartTFTPServer("127.0.0.1", freeUdpPort(), QFile::encodeName(file).constData());
        // Restored before the first check, since a failing QVERIFY leaves the function and later
        // tests would inherit the 300. The server must therefore have taken its value by the time
        // the start call returns.
        qputenv("CORVEX_OVRIX_TFTP_IDLE_MS", "3000");
        QVERIFY(handle >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(poll(handle).state, 3, 3000);
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_TIMEOUT));
        OVRIX_StopTFTPServer(handle);
        // Bad starts fail with a reason.
        QCOMPARE(OVRIX_StartTFTPServer("127.0.0.1", freeUdpPort(), "/nonexistent/file"), -1);
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_FILE));
    }

    void ubootRequestsAndReplies()
    {
        const quint16 port = freeUdpPort();
        // Set before the start, because the parameters filled in below name an address but no
        // port.
        qputenv("CORVEX_OVRIX_UBOOT_PORT", QByteArray::number(port));
        Seen seen;
        UBootServerParam param{};
        param.callback = onRequest;
        std::strcpy(param.localAddress, "127.0.0.1");
        param.user = &seen;
        const int server = OVRIX_StartUBootServer(&param);
        QVERIFY(server >= 0);
        QCOMPARE(OVRIX_StartUBootServer(&param), -1); // one at a time
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_RUNNING));

        Peer device;
        UBootRequest request{};
        const uint8_t mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
        std::memcpy(request.mac, mac, 6);
        std::strcpy(request.deviceName, "BL-CAM");
        std::memset(request.serialNumber, 'S', sizeof(request.serialNumber)); // unterminated on the wire
        std::strcpy(request.ip, "127.0.0.1");
        std::strcpy(request.deviceCode, "CODE-1");
        request.multicast = 1;
        QByteArray datagram(sizeof(UBootDatagramHeader) + sizeof(UBootRequest), '\0');
        ubootEncode(OVRIX_UBOOT_REQUEST, request, reinterpret_cast<unsigned char *>(datagram.data()));
        // Sent ahead of the whole datagram, so if it reached the callback, the count or the device
        // name checked below would give it away.
        device.sendTo(port, datagram.left(20)); // malformed: ignored
        device.sendTo(port, datagram);
        QTRY_COMPARE(seen.count.load(), 1);
        QCOMPARE(QByteArray(seen.last.deviceName), QByteArray("BL-CAM"));
        // The field was filled to its last byte, so the decoded copy must have been cut to 47
        // characters and terminated.
        QCOMPARE(qstrlen(seen.last.serialNumber), uint(47));
        QCOMPARE(seen.last.multicast, uint8_t(1));

        UBootReply reply{};
        // The reply carries the MAC from the request, which is how the server finds the device to
        // answer.
        std::memcpy(reply.mac, mac, 6);
        std::strcpy(reply.ip, "127.0.0.1");
        std::strcpy(reply.serverAddress, "127.0.0.1");
        reply.tftpPort = 20001;
        QVERIFY(OVRIX_ReplyUBoot(server, &reply));
        const QByteArray answer = device.receive(2000);
        UBootReply received{};
        QVERIFY(ubootDecode(OVRIX_UBOOT_REPLY, reinterpret_cast<const unsigned char *>(answer.constData()),
                            static_cast<size_t>(answer.size()), received));
        QCOMPARE(received.tftpPort, uint16_t(20001));
        // 20001 is 0x4E21, so the low byte 0x21 comes first; in network order 0x4E would stand
        // here.
        QCOMPARE(answer.at(sizeof(UBootDatagramHeader) + 102), char(0x21)); // little-endian port
        // A MAC that never asked gets nothing.
        reply.mac[5] = 0x60;
        QVERIFY(!OVRIX_ReplyUBoot(server, &reply));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_PARAMETER));

        // Errors are per thread.
        std::thread other([] { OVRIX_StopTFTPServer(12345); });
        other.join();
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_PARAMETER));

        QVERIFY(OVRIX_StopUBootServer(server));
        QVERIFY(!OVRIX_StopUBootServer(server));
    }

    void initIsCounted()
    {
        const QString file = writeFile("count.bin", pattern(10));
        QVERIFY(OVRIX_Init()); // a second holder
        const int handle = OVRIX_StartTFTPServer("127.0.0.1", freeUdpPort(), QFile::encodeName(file).constData());
        QVERIFY(handle >= 0);
        QVERIFY(OVRIX_Fini()); // the first holder is still there
        QVERIFY(poll(handle).state == 2);
        QVERIFY(OVRIX_Fini()); // the last one stops every server
        Poll after;
        // The handle was never stopped here; the last OVRIX_Fini() alone made it invalid.
        QVERIFY(!OVRIX_GetSendFileProgress(handle, &after.progress, &after.state));
        QVERIFY(OVRIX_Init()); // for cleanupTestCase
    }
};

CORVEX_TEST_GUILESS_MAIN(TestUpgradeTftpServer)
#include "tst_upgrade_tftp_server.moc"
