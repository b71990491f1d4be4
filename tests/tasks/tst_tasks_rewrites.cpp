// Every task that reads a device document, patches it and writes it back, against one table of replies a device
// may give instead of its document: a reply that holds something unreadable (plain text, the other format, the
// document cut short) is a bad reply and nothing reaches the device after it; an empty reply takes the task's own
// path (a document without blocks, a new platform document, or "not supported"). Only the platform task names the
// root it reads: any other document there is a bad reply too.
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/CgiConfigTask.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigTask.h"
#include "controller/BatchControl/HttpConfigTask.h"
#include "controller/BatchControl/OnvifConfigTask.h"
#include "controller/BatchControl/OsdConfigTask.h"
#include "controller/BatchControl/ParloParaCfgTask.h"

#include "OrdalService.h"
#include "TaskFleet.h"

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

using TaskFactory = std::function<std::unique_ptr<DeviceTask>(const DeviceInfo &camera, int httpPort)>;

// A device document in the ways a device may fail to send it.
struct Replies
{
    QByteArray json;     // the same settings in the other format
    QByteArray cutShort; // the device's document without its last line
};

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
    // Four rows of one task: three unreadable replies, each a bad reply with nothing sent after it, and the
    // empty reply with the rows and writes of the task's own path.
    static void addTask(const char *name, const char *path, const TaskFactory &make, const Replies &replies,
                        const TaskRow &badRow, const TaskRows &emptyRows, int emptyWrites)
    {
        const QByteArray plain("Device busy, try again later");
        QTest::newRow(qPrintable(QStringLiteral("%1, plain text").arg(name)))
            << path << make << plain << TaskRows{badRow} << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, JSON").arg(name)))
            << path << make << replies.json << TaskRows{badRow} << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, cut short").arg(name)))
            << path << make << replies.cutShort << TaskRows{badRow} << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1, empty").arg(name)))
            << path << make << QByteArray() << emptyRows << emptyWrites;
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

        const Replies integrate{
            R"({"Integrate":{"CGI":{"enable":false,"certificateType":"digest"},"ONVIF":{"enable":false}}})",
            "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n<CGI>\r\n<enable>false</enable>\r\n"
            "<certificateType>digest</certificateType>\r\n</CGI>\r\n<ONVIF>\r\n<enable>false</enable>\r\n</ONVIF>\r\n"};

        // Over HTTP, with an ONVIF user: the empty reply writes a document without blocks and adds the user.
        addTask(
            "HTTP configuration", kIntegrate,
            [](const DeviceInfo &camera, int httpPort) {
                HttpTaskInfo row;
                row.ip = camera.ip;
                row.port = httpPort;
                row.userName = camera.userName;
                row.password = camera.password;
                row.configCgi = row.enableCgi = true;
                row.cgiType = QStringLiteral("digest");
                row.configOnvif = row.enableOnvif = true;
                row.addOnvifUser = true;
                row.onvifUserType = QStringLiteral("Media");
                row.onvifUserName = QStringLiteral("viewer");
                row.onvifUserPassword = QStringLiteral("Viewer-Pass1");
                auto task = std::make_unique<HttpConfigTask>();
                task->setTaskInfo(row);
                return std::unique_ptr<DeviceTask>(std::move(task));
            },
            integrate, itemRow(ItemHttpConfig, 0, CodeBadReply),
            {itemRow(ItemHttpConfig, 0, CodeOnvifNotSupported), itemRow(ItemHttpConfig, 0, CodeCgiNotSupported)}, 2);

        addTask(
            "CGI", kIntegrate,
            [](const DeviceInfo &camera, int) {
                auto task = std::make_unique<CgiConfigTask>();
                task->setDeviceInfo(camera);
                task->setCgiSetting(true, 0);
                return std::unique_ptr<DeviceTask>(std::move(task));
            },
            integrate, itemRow(ItemCgi, -1, CodeBadReply), {itemRow(ItemCgi, -1, CodeNotSupported)}, 0);

        addTask(
            "ONVIF", kIntegrate,
            [](const DeviceInfo &camera, int) {
                auto task = std::make_unique<OnvifConfigTask>();
                task->setDeviceInfo(camera);
                task->setOnvifSetting(true, 3, true, 0, QStringLiteral("viewer"), QStringLiteral("Viewer-Pass1"));
                return std::unique_ptr<DeviceTask>(std::move(task));
            },
            integrate, itemRow(ItemOnvifSwitch, -1, CodeBadReply), {itemRow(ItemOnvifSwitch, -1, CodeNotSupported)}, 0);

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
            integrate, itemRow(ItemCgi, -1, CodeBadReply), {itemRow(ItemCgi, -1, CodeNotSupported)}, 0);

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
                itemRow(ItemWholeDevice, -1, CodeBadReply), {itemRow(ItemWholeDevice, -1, 0)}, 1);
        // A status document the device answers with instead keeps its own code, and nothing is written either;
        // any other document (a login page) is a bad reply.
        QTest::newRow("platform access, status document")
            << QString(kParlo) << parlo << QByteArray("<ResponseStatus><statusCode>1</statusCode></ResponseStatus>")
            << TaskRows{itemRow(ItemWholeDevice, -1, ApiStatusBase + 1)} << 0;
        QTest::newRow("platform access, another document")
            << QString(kParlo) << parlo << QByteArray("<html><body>Login</body></html>")
            << TaskRows{itemRow(ItemWholeDevice, -1, CodeBadReply)} << 0;

        // The overlay list is swapped in as text: cut short after the list, the rest would be lost.
        addTask(
            "OSD overlays", kOverlays,
            [](const DeviceInfo &camera, int) {
                OsdTaskInfo row = TaskFleet::templateRow<OsdTaskInfo>(camera);
                row.configOsd = 1;
                row.channel = 1;
                row.line[0] = QStringLiteral("North");
                auto task = std::make_unique<OsdConfigTask>();
                task->setTaskInfo(row);
                return std::unique_ptr<DeviceTask>(std::move(task));
            },
            Replies{R"({"VideoOverlay":{"TextOverlayList":[{"id":1,"enabled":true,"displayText":"Camera 1"}]}})",
                    "<VideoOverlay version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<TextOverlayList size=\"8\">\n"
                    "<TextOverlay>\n<id>1</id>\n<enabled>true</enabled>\n<displayText>Camera 1</displayText>\n"
                    "</TextOverlay>\n</TextOverlayList>\n<DateTimeOverlay>\n<enabled>true</enabled>\n"},
            itemRow(ItemOsd, 1, CodeBadReply), {itemRow(ItemOsd, 1, CodeNotSupported)}, 0);
    }
    void unreadableRepliesAreNeverWrittenOver()
    {
        QFETCH(QString, path);
        QFETCH(TaskFactory, make);
        QFETCH(QByteArray, reply);
        QFETCH(TaskRows, rows);
        QFETCH(int, writes);
        const std::string resource = path.toStdString();
        setDocument(kCamera, resource, reply);
        const std::unique_ptr<DeviceTask> task = make(device(kCamera), m_simulator.device(kCamera)->httpPort());
        QCOMPARE(run(*task), rows);
        QCOMPARE(counter(kCamera, devsim::OrdalService::kWritesReceived), writes);
        if (writes == 0)
            QCOMPARE(document(kCamera, resource), reply);
    }
};

QTEST_GUILESS_MAIN(TestTasksRewrites)
#include "tst_tasks_rewrites.moc"
