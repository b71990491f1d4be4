// Every task that reads a device document, patches it and writes it back, against one table of replies a device
// may give instead of its document: a reply that holds something unreadable (plain text, the other format, the
// document cut short) is a bad reply and nothing is written over it (only the HTTP configuration's ONVIF user
// request, which overwrites nothing, still goes out); an empty reply takes the task's own path (a document without
// blocks, a new platform document, or "not supported"). Only the platform task names the root it reads: any other
// document there is a bad reply too. So is a document that would not go back as read where the task edits nothing.
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceTask.h"
#include "Common/Device/NetworkIntegrate.h"
#include "controller/BatchControl/CgiConfigTask.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigTask.h"
#include "controller/BatchControl/HttpConfigTask.h"
#include "controller/BatchControl/OnvifConfigTask.h"
#include "controller/BatchControl/OrdalTask.h"
#include "controller/BatchControl/OsdConfigTask.h"
#include "controller/BatchControl/ParloParaCfgTask.h"
#include "controller/BatchControl/RestoreTask.h"
#include "controller/BatchControl/TrafiicPlateListCfgTask.h"

#include "HostileXml.h"
#include "OrdalService.h"
#include "Registry.h"
#include "TaskFleet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>
#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kCamera = "127.0.84.1";
const char *const kRecorder = "127.0.84.2";
const char *const kOffline = "127.0.84.3";
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";
const char *const kParlo = "/ORDAL/System/Network/Parlo";
const char *const kOverlays = "/ORDAL/System/Video/inputs/channels/1/overlays";
const char *const kExtended = "/ORDAL/Test/extended";

// A method of the device's own that only begins like GET, carried out like any write.
DEVSIM_REGISTER_ORDAL("GETX", kExtended,
                      [](devsim::DeviceState &, const devsim::ResourceRequest &) { return devsim::ResourceReply(); });

using TaskFactory = std::function<std::unique_ptr<DeviceTask>(const DeviceInfo &camera, int httpPort)>;

// A device document in the ways a device may fail to send it.
struct Replies
{
    QByteArray json;     // the same settings in the other format
    QByteArray cutShort; // the device's document without its last line
};

const Replies kIntegrateReplies{
    R"({"Integrate":{"CGI":{"enable":false,"certificateType":"digest"},"ONVIF":{"enable":false}}})",
    "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n<CGI>\r\n<enable>false</enable>\r\n"
    "<certificateType>digest</certificateType>\r\n</CGI>\r\n<ONVIF>\r\n<enable>false</enable>\r\n</ONVIF>\r\n"};

// The HTTP configuration of the switches asked for (both by default), with an ONVIF user when asked for.
std::unique_ptr<DeviceTask> httpConfiguration(const DeviceInfo &camera, int httpPort, bool addUser, bool cgi = true,
                                              bool onvif = true)
{
    HttpTaskInfo row;
    row.ip = camera.ip;
    row.port = httpPort;
    row.userName = camera.userName;
    row.password = camera.password;
    row.configCgi = row.enableCgi = cgi;
    row.cgiType = QStringLiteral("digest");
    row.configOnvif = row.enableOnvif = onvif;
    row.addOnvifUser = addUser;
    row.onvifUserType = QStringLiteral("Media");
    row.onvifUserName = QStringLiteral("viewer");
    row.onvifUserPassword = QStringLiteral("Viewer-Pass1");
    auto task = std::make_unique<HttpConfigTask>();
    task->setTaskInfo(row);
    return task;
}

// The CGI task that switches CGI on with this authentication.
TaskFactory cgiTask(int authentication)
{
    return [authentication](const DeviceInfo &camera, int) -> std::unique_ptr<DeviceTask> {
        auto task = std::make_unique<CgiConfigTask>();
        task->setDeviceInfo(camera);
        task->setCgiSetting(true, authentication);
        return task;
    };
}

// The ONVIF task that switches ONVIF on and, when a user name is given, adds that user.
TaskFactory onvifTask(const QString &userName = QString(), const QString &password = QString())
{
    return [userName, password](const DeviceInfo &camera, int) -> std::unique_ptr<DeviceTask> {
        auto task = std::make_unique<OnvifConfigTask>();
        task->setDeviceInfo(camera);
        task->setOnvifSetting(true, 3, !userName.isEmpty(), 0, userName, password);
        return task;
    };
}

// The overlay task that writes `line` as the first text overlay of `channel`.
TaskFactory overlayTask(int channel, const QString &line)
{
    return [channel, line](const DeviceInfo &device, int) -> std::unique_ptr<DeviceTask> {
        OsdTaskInfo row = TaskFleet::templateRow<OsdTaskInfo>(device);
        row.configOsd = 1;
        row.channel = channel;
        row.line[0] = line;
        auto task = std::make_unique<OsdConfigTask>();
        task->setTaskInfo(row);
        return task;
    };
}

} // namespace

Q_DECLARE_METATYPE(TaskFactory)

class TestTasksRewrites : public QObject, public TaskFleet
{
    Q_OBJECT

public:
    TestTasksRewrites()
        : TaskFleet(kCamera, kRecorder, kOffline)
    {
    }

private:
    // Four rows of one task: three unreadable replies, each a bad reply with the document kept and badWrites
    // requests sent after it, its read refused with the reader's reason, and the empty reply with the rows and
    // writes of the task's own path.
    static void addTask(const char *name, const char *path, const TaskFactory &make, const Replies &replies,
                        const TaskRow &badRow, int badWrites, const TaskRows &emptyRows, int emptyWrites)
    {
        const QByteArray plain("Device busy, try again later");
        const QString read = QStringLiteral("GET ") + path;
        QTest::newRow(qPrintable(QStringLiteral("%1, plain text").arg(name)))
            << path << make << plain << TaskRows{badRow} << badWrites << true << read << ".+";
        QTest::newRow(qPrintable(QStringLiteral("%1, JSON").arg(name)))
            << path << make << replies.json << TaskRows{badRow} << badWrites << true << read << ".+";
        QTest::newRow(qPrintable(QStringLiteral("%1, cut short").arg(name)))
            << path << make << replies.cutShort << TaskRows{badRow} << badWrites << true << read << ".+";
        QTest::newRow(qPrintable(QStringLiteral("%1, empty").arg(name)))
            << path << make << QByteArray() << emptyRows << emptyWrites << (emptyWrites == 0) << QString() << QString();
    }

private slots:
    void initTestCase() { startFleet(); }
    void cleanupTestCase() { stopFleet(); }
    void cleanup() { checkNoLoginAndReset(); }

    void unreadableRepliesAreNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TaskFactory>("make");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<TaskRows>("rows");
        QTest::addColumn<int>("writes"); // device-API requests other than GET the device received
        QTest::addColumn<bool>("kept");  // the device's document is left as it was
        // The request of a refused document (none when nothing was refused) and a pattern of the reason the row and
        // the log line give.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("reason");

        const Replies &integrate = kIntegrateReplies;

        // Over HTTP, with an ONVIF user: an unreadable reply still lets the user request go out; the empty reply
        // writes a document without blocks and adds the user.
        addTask(
            "HTTP configuration", kIntegrate,
            [](const DeviceInfo &camera, int httpPort) { return httpConfiguration(camera, httpPort, true); }, integrate,
            itemRow(ItemHttpConfig, 0, CodeBadReply), 1,
            {itemRow(ItemHttpConfig, 0, CodeOnvifNotSupported), itemRow(ItemHttpConfig, 0, CodeCgiNotSupported)}, 2);

        addTask("CGI", kIntegrate, cgiTask(0), integrate, itemRow(ItemCgi, -1, CodeBadReply), 0,
                {itemRow(ItemCgi, -1, CodeNotSupported)}, 0);

        addTask("ONVIF", kIntegrate, onvifTask(QStringLiteral("viewer"), QStringLiteral("Viewer-Pass1")), integrate,
                itemRow(ItemOnvifSwitch, -1, CodeBadReply), 0, {itemRow(ItemOnvifSwitch, -1, CodeNotSupported)}, 0);

        addTask(
            "one-key CGI step", kIntegrate,
            [](const DeviceInfo &camera, int) {
                FastConfigSettings settings;
                settings.adminPassword = camera.password;
                settings.afterAdd.cgi.enabled = true;
                settings.afterAdd.cgi.info = CgiSettingInfo{true, 1};
                auto task = std::make_unique<ParaConfigTask>();
                task->setDeviceInfo(camera);
                task->setFastConfigSettings(settings);
                return std::unique_ptr<DeviceTask>(std::move(task));
            },
            integrate, itemRow(ItemCgi, -1, CodeBadReply), 0, {itemRow(ItemCgi, -1, CodeNotSupported)}, 0);

        // The empty reply gets a new platform document.
        const TaskFactory parlo = [](const DeviceInfo &camera, int) {
            ParloTaskInfo row = TaskFleet::templateRow<ParloTaskInfo>(camera);
            row.enable = 1;
            row.serverAddress = QStringLiteral("127.0.0.9");
            row.serverPort = 7661;
            auto task = std::make_unique<ParloParaCfgTask>();
            task->setTaskInfo(row);
            return std::unique_ptr<DeviceTask>(std::move(task));
        };
        addTask("platform access", kParlo, parlo,
                Replies{R"({"Parlo":{"enabled":false,"ipAddress":"0.0.0.0","portNo":7660}})",
                        "<Parlo version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<enabled>false</enabled>\n"
                        "<ipAddress>0.0.0.0</ipAddress>\n<portNo>7660</portNo>\n"},
                itemRow(ItemWholeDevice, -1, CodeBadReply), 0, {itemRow(ItemWholeDevice, -1, 0)}, 1);
        // A status document the device answers with instead keeps its own code, and nothing is written either;
        // any other document (a login page) is a bad reply.
        QTest::newRow("platform access, status document")
            << QString(kParlo) << parlo << QByteArray("<ResponseStatus><statusCode>1</statusCode></ResponseStatus>")
            << TaskRows{itemRow(ItemWholeDevice, -1, ApiStatusBase + 1)} << 0 << true << QString() << QString();
        // Its status code is the one in its own namespace, whichever comes first.
        const QByteArray otherCode = "<statusCode xmlns=\"urn:vendor:ext\">1</statusCode>";
        const QByteArray ownCode = "<statusCode>4</statusCode>";
        const QByteArray status = "<ResponseStatus xmlns=\"urn:corvex:ordal:ver20\">";
        QTest::newRow("platform access, a status code in another namespace first")
            << QString(kParlo) << parlo << status + otherCode + ownCode + "</ResponseStatus>"
            << TaskRows{itemRow(ItemWholeDevice, -1, ApiStatusBase + 4)} << 0 << true << QString() << QString();
        QTest::newRow("platform access, a status code in another namespace last")
            << QString(kParlo) << parlo << status + ownCode + otherCode + "</ResponseStatus>"
            << TaskRows{itemRow(ItemWholeDevice, -1, ApiStatusBase + 4)} << 0 << true << QString() << QString();
        QTest::newRow("platform access, another document")
            << QString(kParlo) << parlo << QByteArray("<html><body>Login</body></html>")
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeBadReply)} << 0 << true << "GET " + QString(kParlo)
            << ".*\\bhtml\\b.*";
        // A byte its encoding does not decode would go back as U+FFFD in a field the task never edits.
        const QByteArray beforeByte(
            "<Parlo version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<enabled>false</enabled>\n"
            "<ipAddress>0.0.0.0</ipAddress>\n<portNo>7660</portNo>\n<deviceID>a");
        // Turned away by the bounded reader before any parse: its reason, not a bare row.
        QTest::newRow("platform access, nested too deep")
            << QString(kParlo) << parlo << nestedXml("Parlo", 300)
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeBadReply)} << 0 << true << "GET " + QString(kParlo)
            << "nested deeper than 256 levels";
        QTest::newRow("platform access, entity declarations")
            << QString(kParlo) << parlo << entityXml("Parlo", 8, 3)
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeBadReply)} << 0 << true << "GET " + QString(kParlo)
            << "declares entities";
        QTest::newRow("platform access, too many attributes")
            << QString(kParlo) << parlo << attributesXml("Parlo", 257)
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeBadReply)} << 0 << true << "GET " + QString(kParlo)
            << "holds an element with more than 256 attributes";
        QTest::newRow("platform access, a byte that is not UTF-8")
            << QString(kParlo) << parlo << beforeByte + "\xff" + "b</deviceID>\n</Parlo>\n"
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeDocumentNotKept)} << 0 << true << "GET " + QString(kParlo)
            << QStringLiteral("not UTF-8: bytes FF at offset %1").arg(beforeByte.size());

        // The overlay list is swapped in as text: cut short after the list, the rest would be lost.
        addTask(
            "OSD overlays", kOverlays, overlayTask(1, QStringLiteral("North")),
            Replies{R"({"VideoOverlay":{"TextOverlayList":[{"id":1,"enabled":true,"displayText":"Camera 1"}]}})",
                    "<VideoOverlay version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<TextOverlayList size=\"8\">\n"
                    "<TextOverlay>\n<id>1</id>\n<enabled>true</enabled>\n<displayText>Camera 1</displayText>\n"
                    "</TextOverlay>\n</TextOverlayList>\n<DateTimeOverlay>\n<enabled>true</enabled>\n"},
            itemRow(ItemOsd, 1, CodeBadReply), 0, {itemRow(ItemOsd, 1, CodeNotSupported)}, 0);
    }
    void unreadableRepliesAreNeverWrittenOver()
    {
        QFETCH(QString, path);
        QFETCH(TaskFactory, make);
        QFETCH(QByteArray, reply);
        QFETCH(TaskRows, rows);
        QFETCH(int, writes);
        QFETCH(bool, kept);
        QFETCH(QString, refused);
        QFETCH(QString, reason);
        const std::string resource = path.toStdString();
        setDocument(kCamera, resource, reply);
        const std::unique_ptr<DeviceTask> task = make(device(kCamera), m_simulator.device(kCamera)->httpPort());
        // Many devices may be refused at once: the line names the one the row is about.
        const DeviceInfo named = task->deviceInfo();
        if (!refused.isEmpty())
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("^%1:%2 %3 refused as read, not written "
                                                                   "\\(\\d+\\): %4$")
                                                        .arg(QRegularExpression::escape(named.ip))
                                                        .arg(named.port)
                                                        .arg(QRegularExpression::escape(refused), reason)));
        QStringList details;
        QCOMPARE(run(*task, details), rows);
        // The row the window lists says why, right after the row.
        if (refused.isEmpty()) {
            QCOMPARE(details, QStringList());
        } else {
            QCOMPARE(details.size(), 1);
            const QString detail = "^" + QRegularExpression::escape(refused) + ": " + reason + "$";
            QVERIFY2(QRegularExpression(detail).match(details.first()).hasMatch(), qPrintable(details.first()));
        }
        QCOMPARE(counter(kCamera, devsim::OrdalService::kWritesReceived), writes);
        if (kept)
            QCOMPARE(document(kCamera, resource), reply);
    }

    // A body a task cannot make from its own values (a user's password, an overlay line, a platform address holding
    // U+0001) is not sent: its row names that request, by its own method and resource (the overlays of the channel
    // set), and the character; a device text the write would keep that holds one is refused as the GET that read it.
    // The log line names the device and says the same.
    void unsentBodiesSayWhy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<TaskFactory>("make");
        QTest::addColumn<TaskRows>("rows");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("writes"); // device-API requests other than GET the device received
        const QString control = QStringLiteral("holds U+0001, a character XML does not allow");
        const QByteArray head = "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n";
        const QByteArray onvifOff = "<ONVIF>\r\n<enable>false</enable>\r\n</ONVIF>\r\n";
        const QByteArray controlType =
            "<CGI>\r\n<enable>false</enable>\r\n<certificateType>ba\x01sic</certificateType>\r\n</CGI>\r\n";
        const QString deviceType = "GET " + QString(kIntegrate) + ": CGI certificateType " + control;

        QTest::newRow("ONVIF user, a password holding U+0001")
            << kCamera << kIntegrate << head + onvifOff + "</Integrate>"
            << onvifTask(QStringLiteral("viewer"), QStringLiteral("Viewer\x01Pass"))
            << TaskRows{itemRow(ItemOnvifUser, -1, CodeBodyNotMade)} << "POST /ORDAL/Security/ONVIF/users: " + control
            << 1;
        QTest::newRow("CGI, the device's certificate type holding U+0001")
            << kCamera << kIntegrate << head + controlType + "</Integrate>" << cgiTask(2)
            << TaskRows{itemRow(ItemCgi, -1, CodeDocumentNotKept)} << deviceType << 0;
        QTest::newRow("ONVIF, the device's certificate type holding U+0001")
            << kCamera << kIntegrate << head + controlType + onvifOff + "</Integrate>" << onvifTask()
            << TaskRows{itemRow(ItemOnvifSwitch, -1, CodeDocumentNotKept)} << deviceType << 0;
        // The ONVIF switch the CGI steps keep as the device wrote it.
        const QByteArray cgiOff = "<CGI>\r\n<enable>false</enable>\r\n<certificateType>digest</certificateType>\r\n"
                                  "</CGI>\r\n";
        const QByteArray controlOnvif = "<ONVIF>\r\n<enable>fal\x01se</enable>\r\n</ONVIF>\r\n";
        const QString deviceOnvif = "GET " + QString(kIntegrate) + ": ONVIF enable " + control;
        QTest::newRow("CGI, the device's ONVIF switch holding U+0001")
            << kCamera << kIntegrate << head + cgiOff + controlOnvif + "</Integrate>" << cgiTask(0)
            << TaskRows{itemRow(ItemCgi, -1, CodeDocumentNotKept)} << deviceOnvif << 0;
        QTest::newRow("HTTP configuration of CGI, the device's ONVIF switch holding U+0001")
            << kCamera << kIntegrate << head + cgiOff + controlOnvif + "</Integrate>"
            << TaskFactory([](const DeviceInfo &camera, int httpPort) {
                   return httpConfiguration(camera, httpPort, false, true, false);
               })
            << TaskRows{itemRow(ItemHttpConfig, 0, CodeDocumentNotKept)} << deviceOnvif << 0;
        // The device's overlay document, not the task's lines, holds one: refused as read.
        QTest::newRow("overlays, the device's document holding U+0001")
            << kCamera << kOverlays
            << QByteArray("<VideoOverlay version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<TextOverlayList "
                          "size=\"8\">\n<TextOverlay>\n<id>1</id>\n</TextOverlay>\n</TextOverlayList>\n<name>a\x01"
                          "b</name>\n</VideoOverlay>\n")
            << overlayTask(1, QStringLiteral("North")) << TaskRows{itemRow(ItemOsd, 1, CodeDocumentNotKept)}
            << "GET " + QString(kOverlays) + ": " + control << 0;

        const QByteArray overlays = "<VideoOverlay version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<TextOverlayList "
                                    "size=\"8\">\n<TextOverlay>\n<id>1</id>\n</TextOverlay>\n</TextOverlayList>\n"
                                    "</VideoOverlay>\n";
        for (const int channel : {1, 2}) {
            const QString resource = QStringLiteral("/ORDAL/System/Video/inputs/channels/%1/overlays").arg(channel);
            QTest::newRow(qPrintable(QStringLiteral("overlays of channel %1, a line holding U+0001").arg(channel)))
                << kRecorder << resource << overlays << overlayTask(channel, QStringLiteral("No\x01rth"))
                << TaskRows{itemRow(ItemOsd, channel, CodeBodyNotMade)} << "PUT " + resource + ": " + control << 0;
        }
        QTest::newRow("platform access, a server address holding U+0001")
            << kCamera << kParlo
            << QByteArray("<Parlo version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<enabled>false</enabled>\n"
                          "<ipAddress>0.0.0.0</ipAddress>\n</Parlo>\n")
            << TaskFactory([](const DeviceInfo &camera, int) {
                   ParloTaskInfo row = TaskFleet::templateRow<ParloTaskInfo>(camera);
                   row.serverAddress = QStringLiteral("127.0.0.\x01");
                   auto task = std::make_unique<ParloParaCfgTask>();
                   task->setTaskInfo(row);
                   return std::unique_ptr<DeviceTask>(std::move(task));
               })
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeBodyNotMade)} << "PUT " + QString(kParlo) + ": " + control
            << 0;
    }
    void unsentBodiesSayWhy()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(QByteArray, document);
        QFETCH(TaskFactory, make);
        QFETCH(TaskRows, rows);
        QFETCH(QString, detail);
        QFETCH(int, writes);
        const QByteArray host = address.toLatin1();
        setDocument(host, path.toStdString(), document);
        const std::unique_ptr<DeviceTask> task = make(device(host), m_simulator.device(host.toStdString())->httpPort());
        const DeviceInfo named = task->deviceInfo();
        const int colon = detail.indexOf(QStringLiteral(": "));
        const QString outcome = detail.startsWith(QLatin1String("GET "))
            ? QStringLiteral("refused as read, not written")
            : QStringLiteral("refused, not sent");
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("%1:%2 %3 %4 (%5): %6")
                                            .arg(named.ip)
                                            .arg(named.port)
                                            .arg(detail.left(colon), outcome)
                                            .arg(rows.first().code)
                                            .arg(detail.mid(colon + 2))));
        QStringList details;
        QCOMPARE(run(*task, details), rows);
        QCOMPARE(details, QStringList{detail});
        QCOMPARE(counter(host, devsim::OrdalService::kWritesReceived), writes);
        // Only the ONVIF switch is written before the user's body is refused.
        if (writes == 0)
            QCOMPARE(this->document(host, path.toStdString()), document);
    }

    // A device text the HTTP configuration replaces is not kept, so a character XML does not allow in it refuses
    // nothing: the switches the row sets are written over it.
    void httpConfigurationReplacesWhatItSets_data()
    {
        QTest::addColumn<QByteArray>("cgi");   // the device's CGI block
        QTest::addColumn<QByteArray>("onvif"); // and its ONVIF block
        QTest::addColumn<bool>("setCgi");
        QTest::addColumn<bool>("setOnvif");
        const QByteArray cgi = "<CGI>\r\n<enable>false</enable>\r\n<certificateType>digest</certificateType>\r\n"
                               "</CGI>\r\n";
        const QByteArray onvif = "<ONVIF>\r\n<enable>false</enable>\r\n</ONVIF>\r\n";
        QTest::newRow("the ONVIF switch") << cgi << QByteArray(onvif).replace("false", "fal\x01se") << false << true;
        QTest::newRow("the CGI switch") << QByteArray(cgi).replace("false", "fal\x01se") << onvif << true << false;
        QTest::newRow("the CGI certificate type")
            << QByteArray(cgi).replace("digest", "dig\x01est") << onvif << true << false;
    }
    void httpConfigurationReplacesWhatItSets()
    {
        QFETCH(QByteArray, cgi);
        QFETCH(QByteArray, onvif);
        QFETCH(bool, setCgi);
        QFETCH(bool, setOnvif);
        setDocument(kCamera, kIntegrate,
                    "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n" + cgi + onvif + "</Integrate>");
        const std::unique_ptr<DeviceTask> task = httpConfiguration(
            device(kCamera), m_simulator.device(kCamera)->httpPort(), false, setCgi, setOnvif);
        QStringList details;
        QCOMPARE(run(*task, details), TaskRows());
        QCOMPARE(details, QStringList());
        QCOMPARE(counter(kCamera, "integrateWrites"), 1);
        NetworkIntegrateInfo written;
        QCOMPARE(NetworkIntegrate::parse(document(kCamera, kIntegrate), written), 0);
        QCOMPARE(written.cgiEnable, QByteArray(setCgi ? "true" : "false"));
        QCOMPARE(written.certificateType, QByteArray("digest"));
        QCOMPARE(written.onvifEnable, QByteArray(setOnvif ? "true" : "false"));
    }

    // A write that went out and whose reply the bounded reader turns away may have been carried out: its row says
    // the reply could not be read (not that nothing was written), naming the request that was sent, by its own
    // method and resource, and the reader's reason; the log line names the device and says the same. A read's reply
    // turned away is an unreadable reply: the GET changed nothing.
    void unreadWriteRepliesSayWhy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("request"); // the request whose reply the device replaces
        QTest::addColumn<TaskFactory>("make");
        QTest::addColumn<TaskRows>("rows");
        QTest::addColumn<int>("writes"); // device-API requests other than GET the device received
        const QString users = QStringLiteral("POST /ORDAL/Security/ONVIF/users");
        const QString integrate = "PUT " + QString(kIntegrate);
        QTest::newRow("platform access") << kCamera << "PUT " + QString(kParlo)
                                         << TaskFactory([](const DeviceInfo &camera, int) {
                                                ParloTaskInfo row = TaskFleet::templateRow<ParloTaskInfo>(camera);
                                                row.enable = 1;
                                                row.serverAddress = QStringLiteral("127.0.0.9");
                                                auto task = std::make_unique<ParloParaCfgTask>();
                                                task->setTaskInfo(row);
                                                return std::unique_ptr<DeviceTask>(std::move(task));
                                            })
                                         << TaskRows{itemRow(ItemWholeDevice, -1, CodeSentReplyUnread)} << 1;
        QTest::newRow("HTTP configuration, the switches")
            << kCamera << integrate << TaskFactory([](const DeviceInfo &camera, int httpPort) {
                   return httpConfiguration(camera, httpPort, false);
               })
            << TaskRows{itemRow(ItemHttpConfig, 0, CodeSentReplyUnread)} << 1;
        QTest::newRow("HTTP configuration, the ONVIF user")
            << kCamera << users << TaskFactory([](const DeviceInfo &camera, int httpPort) {
                   return httpConfiguration(camera, httpPort, true);
               })
            << TaskRows{itemRow(ItemHttpConfig, 0, CodeSentReplyUnread)} << 2;
        QTest::newRow("CGI") << kCamera << integrate << cgiTask(0)
                             << TaskRows{itemRow(ItemCgi, -1, CodeSentReplyUnread)} << 1;
        QTest::newRow("ONVIF user") << kCamera << users
                                    << onvifTask(QStringLiteral("viewer"), QStringLiteral("Viewer-Pass1"))
                                    << TaskRows{itemRow(ItemOnvifUser, -1, CodeSentReplyUnread)} << 2;
        QTest::newRow("overlays of channel 2")
            << kRecorder << "PUT /ORDAL/System/Video/inputs/channels/2/overlays"
            << overlayTask(2, QStringLiteral("North")) << TaskRows{itemRow(ItemOsd, 2, CodeSentReplyUnread)} << 1;
        QTest::newRow("simple restore") << kCamera << "PUT /ORDAL/System/factoryReset?mode=basic"
                                        << TaskFactory([](const DeviceInfo &camera, int) {
                                               auto task = std::make_unique<RestoreTask>();
                                               task->setRestoreInfo(camera, RestoreTask::SimpleRestore, true);
                                               return std::unique_ptr<DeviceTask>(std::move(task));
                                           })
                                        << TaskRows{itemRow(ItemRestore, -1, CodeSentReplyUnread)} << 1;
        // Named without its token; the address text holds the HTTP port the upload goes to.
        const QString plates = writeFile(QStringLiteral("plates.xls"), QByteArray("\xd0\xcf\x11\xe0 plates", 11));
        QTest::newRow("licence-plate upload") << kCamera << "PUT /ORDAL/Traffic/channels/1/licensePlateAuditData"
                                              << TaskFactory([plates](const DeviceInfo &camera, int httpPort) {
                                                     DeviceInfo withPort = camera;
                                                     withPort.ip += QStringLiteral(":%1").arg(httpPort);
                                                     auto task = std::make_unique<TrafiicPlateListCfgTask>();
                                                     task->setDeviceInfo(withPort);
                                                     task->setFilePath(plates);
                                                     return std::unique_ptr<DeviceTask>(std::move(task));
                                                 })
                                              << TaskRows{itemRow(ItemWholeDevice, 0, CodeSentReplyUnread)} << 1;
        // The device-API request task by its method: a GET is a read.
        const auto freeForm = [](const QString &line) {
            return TaskFactory([line](const DeviceInfo &camera, int) {
                auto task = std::make_unique<OrdalTask>();
                task->setDeviceInfo(camera);
                task->setRequestLine(line);
                if (line.startsWith(QLatin1String("PUT")))
                    task->setRequestBody(QString::fromLatin1(kIntegrateReplies.cutShort + "</Integrate>\r\n"));
                return std::unique_ptr<DeviceTask>(std::move(task));
            });
        };
        QTest::newRow("device-API request, PUT") << kCamera << integrate << freeForm(integrate)
                                                 << TaskRows{itemRow(ItemOrdal, -1, CodeSentReplyUnread)} << 1;
        const QString get = "GET " + QString(kIntegrate);
        QTest::newRow("device-API request, GET")
            << kCamera << get << freeForm(get) << TaskRows{itemRow(ItemOrdal, -1, CodeBadReply)} << 0;
        // The method in any letter case: the device serves it as a GET, and counts it by its spelling.
        const QString lowerGet = "get " + QString(kIntegrate);
        QTest::newRow("device-API request, lower-case get")
            << kCamera << lowerGet << freeForm(lowerGet) << TaskRows{itemRow(ItemOrdal, -1, CodeBadReply)} << 1;
        // A method that only begins with GET is no read: the device may have carried it out.
        const QString extended = "GETX " + QString(kExtended);
        QTest::newRow("device-API request, a method beginning with GET")
            << kCamera << extended << freeForm(extended) << TaskRows{itemRow(ItemOrdal, -1, CodeSentReplyUnread)} << 1;
    }
    void unreadWriteRepliesSayWhy()
    {
        QFETCH(QString, address);
        QFETCH(QString, request);
        QFETCH(TaskFactory, make);
        QFETCH(TaskRows, rows);
        QFETCH(int, writes);
        const QByteArray host = address.toLatin1();
        const QString reason = QStringLiteral("nested deeper than 256 levels");
        // The device replaces the reply of the request by its method and path.
        const QJsonObject replies{
            {request.section(QLatin1Char('?'), 0, 0), QString::fromLatin1(nestedXml("ResponseStatus", 300))}};
        setFaults(host, QJsonDocument(QJsonObject{{"ordalReplies", replies}}).toJson().constData());
        const std::unique_ptr<DeviceTask> task = make(device(host), m_simulator.device(host.toStdString())->httpPort());
        const DeviceInfo named = task->deviceInfo();
        const int code = rows.last().code;
        // An address text holding a port is named in brackets.
        const QString logged = named.ip.contains(QLatin1Char(':')) ? "[" + named.ip + "]" : named.ip;
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("%1:%2 %3 %4 (%5): %6")
                                            .arg(logged)
                                            .arg(named.port)
                                            .arg(request,
                                                 code == CodeBadReply ? QStringLiteral("refused as read, not written")
                                                                      : QStringLiteral("sent, its reply refused"))
                                            .arg(code)
                                            .arg(reason)));
        QStringList details;
        QCOMPARE(run(*task, details), rows);
        QCOMPARE(details, QStringList{request + ": " + reason});
        QCOMPARE(counter(host, devsim::OrdalService::kWritesReceived), writes);
    }

    // The HTTP configuration after an Integrate reply it cannot read: the document is not written over (one bad-reply
    // row), yet the ONVIF user request, which overwrites nothing, is made; without a user to add nothing is sent.
    void httpConfigurationAddsTheUserAfterAnUnreadableRead_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("addUser");
        QTest::addColumn<int>("users");      // ONVIF user requests the device took
        QTest::addColumn<QString>("reason"); // a pattern of the reason the row's detail gives
        const QByteArray plain("Device busy, try again later");
        const QString notXml = QStringLiteral("error occurred while parsing element at line 1, column 1");
        QTest::newRow("plain text") << plain << true << 1 << notXml;
        QTest::newRow("JSON") << kIntegrateReplies.json << true << 1 << notXml;
        QTest::newRow("cut short") << kIntegrateReplies.cutShort << true << 1 << "unexpected end of file at .*";
        // Refused by the bounded reader before it is looked at as a document: its reason is the one shown.
        QTest::newRow("nested too deep") << nestedXml("Integrate", 1000) << true << 1
                                         << "nested deeper than 256 levels";
        QTest::newRow("plain text, no user") << plain << false << 0 << notXml;
    }
    void httpConfigurationAddsTheUserAfterAnUnreadableRead()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, addUser);
        QFETCH(int, users);
        QFETCH(QString, reason);
        setDocument(kCamera, kIntegrate, reply);
        const std::unique_ptr<DeviceTask> task = httpConfiguration(device(kCamera),
                                                                   m_simulator.device(kCamera)->httpPort(), addUser);
        QStringList details;
        QCOMPARE(run(*task, details), TaskRows{itemRow(ItemHttpConfig, 0, CodeBadReply)});
        // The refused row says why, whichever step refused the reply.
        QCOMPARE(details.size(), 1);
        const QString detail = "^GET " + QRegularExpression::escape(kIntegrate) + ": " + reason + "$";
        QVERIFY2(QRegularExpression(detail).match(details.first()).hasMatch(), qPrintable(details.first()));
        QCOMPARE(counter(kCamera, "integrateWrites"), 0);
        QCOMPARE(counter(kCamera, "onvifUsersAdded"), users);
        QCOMPARE(counter(kCamera, devsim::OrdalService::kWritesReceived), users);
        QCOMPARE(document(kCamera, kIntegrate), reply);
    }
};

QTEST_GUILESS_MAIN(TestTasksRewrites)
#include "tst_tasks_rewrites.moc"
