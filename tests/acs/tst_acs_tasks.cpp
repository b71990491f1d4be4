// The access-control and intercom tasks against the simulator: each reads, patches and writes its documents,
// changing only the flagged values the device already holds; refused writes, failed reads and malformed replies
// each give one row with the right item and code, and nothing is written after a read that failed or by a task
// that was stopped.
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/OrdalAcsDevCfgTask.h"
#include "controller/BatchControl/OrdalAcsImageTask.h"
#include "controller/BatchControl/OrdalAcsInterComTask.h"
#include "controller/BatchControl/OrdalDoorAndlayCfgTask.h"
#include "controller/BatchControl/OrdalIntellCfgTask.h"
#include "controller/BatchControl/OrdalInterComDisplayTask.h"
#include "controller/BatchControl/OrdalInterComInterllCfgTask.h"
#include "controller/BatchControl/OrdalIntercomPlatfoemCfgTask.h"
#include "controller/BatchControl/OrdalMobileDeteCfgTask.h"
#include "controller/BatchControl/OrdalTask.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceLoginGuard.h"

#include "HostileXml.h"
#include "JsonNumbers.h"
#include "Ovrin.h"
#include "OvrinAcsRecords.h"
#include "RowSpy.h"
#include "SimulatedDeviceRecord.h"
#include "SimulatorFixture.h"

#include <json/json.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Good-Pass1";
const char *const kController = "127.0.88.1";
const char *const kIntercom = "127.0.88.2";
const char *const kDoorless = "127.0.88.3"; // an access controller whose door capability names door 0

using Row = QPair<int, int>;            // item, code
using Changes = QMap<QString, QString>; // document path + "|" + leaf path -> new text
using TaskFactory = std::function<std::unique_ptr<OrdalConfigTask>()>;

// Leaves of a document as "a/b/c" -> text (XML) or JSON value text; repeated names and array entries get an index.
void flattenXml(const QDomElement &element, const QString &prefix, QMap<QString, QString> &out)
{
    QMap<QString, int> seen;
    bool leaf = true;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        leaf = false;
        const int index = seen[child.tagName()]++;
        flattenXml(child, prefix + "/" + child.tagName() + (index ? QString("[%1]").arg(index) : QString()), out);
    }
    if (leaf)
        out.insert(prefix, element.text());
}

void flattenJson(const Json::Value &value, const QString &prefix, QMap<QString, QString> &out)
{
    if (value.isObject()) {
        for (const std::string &name : value.getMemberNames())
            flattenJson(value[name], prefix + "/" + QString::fromStdString(name), out);
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            flattenJson(value[i], prefix + "/" + QString::number(i), out);
    } else {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        out.insert(prefix, QString::fromStdString(Json::writeString(writer, value)));
    }
}

// Each leaf's text (an element that holds no element; a reference to an entity it does not know as "&name;") and each
// attribute's value by path, as Qt's stream reader (a conforming parser) reads them; an empty map for a text it does
// not read.
QMap<QString, QString> conformingValues(const QByteArray &document)
{
    QMap<QString, QString> values;
    QXmlStreamReader reader(document);
    QStringList path;
    QString text;
    bool leaf = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            path << reader.qualifiedName().toString();
            text.clear();
            leaf = true;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                values.insert("/" + path.join('/') + "@" + attribute.qualifiedName().toString(),
                              attribute.value().toString());
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EntityReference:
            text += "&" + reader.name().toString() + ";";
            break;
        case QXmlStreamReader::EndElement:
            if (leaf)
                values.insert("/" + path.join('/'), text);
            leaf = false;
            path.removeLast();
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? QMap<QString, QString>() : values;
}

// Null map when the text does not parse.
QMap<QString, QString> flatten(const QByteArray &document)
{
    QMap<QString, QString> out;
    Json::Value root;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (reader->parse(document.constData(), document.constData() + document.size(), &root, nullptr)) {
        flattenJson(root, QString(), out);
        return out;
    }
    QDomDocument xml;
    if (xml.setContent(document))
        flattenXml(xml.documentElement(), QString(), out);
    return out;
}

// 2 KB that nest 1,000 deep, wrapped in the document's root member.
QByteArray nestedJson(const char *root)
{
    return "{\"" + QByteArray(root) + "\":" + QByteArray(1000, '[') + QByteArray(1000, ']') + "}";
}

} // namespace

Q_DECLARE_METATYPE(TaskFactory)

class TestAcsTasks : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;

    DeviceInfo device(const char *address, const char *password = kPassword)
    {
        return simulatedDeviceRecord(m_simulator, address, kUser, password);
    }

    // The document as the device serves it ("Image/channels/1", "...?format=json").
    QByteArray read(const char *address, const QString &path)
    {
        DeviceLoginGuard login(device(address));
        const DeviceApiReply reply = DeviceApiRequest::send(login.userId(), "GET /ORDAL/" + path.toUtf8());
        return reply.ok() ? reply.document : QByteArray();
    }

    int writes(const char *address)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.counters["acsDocumentWrites"];
    }

    OVRIN_DOOR_CFG door(int number)
    {
        DeviceLoginGuard login(device(kController));
        OVRIN_DOOR_CFG record;
        memset(&record, 0, sizeof record);
        uint32_t returned = 0;
        if (!OVRIN_GetDVRConfig(login.userId(), OVRIN_GET_DOORCFG, number, &record, sizeof record, &returned))
            record.size = 0;
        return record;
    }

    void setFaults(const char *address, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, json, error), error.c_str());
    }

    // The rows of the intercom's card-reader task (living-body detection set) over `reply`, its document; where
    // `logged` (a pattern) is given, the refusal's log line is to read "<device> <logged>".
    QList<Row> runCardReaderOver(const QByteArray &reply, const QString &logged, QStringList &details)
    {
        SimulatorFixture::withDevice(m_simulator, kIntercom, [&reply](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/AccessControl/CardReaderCfg/1", reply.toStdString());
            return 0;
        });
        const DeviceInfo target = device(kIntercom);
        if (!logged.isEmpty())
            QTest::ignoreMessage(
                QtDebugMsg,
                QRegularExpression('^' + QRegularExpression::escape(target.ip + ':' + QString::number(target.port))
                                   + ' ' + logged + '$'));
        struInterComIntellCfg intell;
        intell.livingBodyDetect = true;
        intell.livingBodyDetectFlag = true;
        const std::unique_ptr<OrdalConfigTask> task = factory(target, intell,
                                                              &OrdalInterComInterllCfgTask::setInterComIntellCfg)();
        return run(*task, nullptr, &details);
    }

    // The rows of a run; in `details` the detail of each row that has one, as "<request>: <reason>".
    static QList<Row> run(OrdalConfigTask &task, QList<int> *kinds = nullptr, QStringList *details = nullptr)
    {
        RowSpy spy(&task, &DeviceTask::signalChannelControlResult);
        task.execute();
        if (details) {
            details->clear();
            for (const ResultRow &row : spy.rows()) {
                if (row.hasReason())
                    *details << QStringLiteral("%1: %2").arg(row.request, row.reason);
            }
        }
        QList<Row> rows;
        for (const QList<QVariant> &row : spy) {
            rows << Row(row.at(3).toInt(), row.at(5).toInt());
            if (kinds)
                *kinds << row.at(2).toInt();
            if (row.at(4).toInt() != -1)
                rows << Row(-100, row.at(4).toInt()); // every row is about the whole device
        }
        return rows;
    }

    // The WDR document the device holds once the image task, served `reply`, set its mode to `mode`; the task's rows
    // in `rows`.
    QByteArray modeSetOver(const QByteArray &reply, QList<Row> &rows, QStringList *details = nullptr,
                           const QString &mode = QStringLiteral("open"))
    {
        const std::string path = "/ORDAL/Image/channels/1/WDR";
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument(path, reply.toStdString());
            return 0;
        });
        struImageCfg image;
        image.wdrMode = mode;
        image.wdrModeFlag = true;
        OrdalAcsImageTask task;
        task.setDeviceInfo(device(kController));
        task.setImageCfg(image);
        rows = run(task, nullptr, details);
        return read(kController, QStringLiteral("Image/channels/1/WDR"));
    }

    // The device as log lines name it.
    QString logName(const char *address) { return device(address).ip + ':' + QString::number(device(address).port); }

    // What the debug output got while it is alive, each message whole; QTest still sees every message.
    class LogLines
    {
    public:
        LogLines()
        {
            lines().clear();
            previous() = qInstallMessageHandler(&LogLines::take);
        }
        ~LogLines() { qInstallMessageHandler(previous()); }
        static QStringList &lines()
        {
            static QStringList taken;
            return taken;
        }

    private:
        static QtMessageHandler &previous()
        {
            static QtMessageHandler handler = nullptr;
            return handler;
        }
        static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
        {
            lines() << text;
            previous()(type, context, text);
        }
    };

    // Each line about a device request names the device first and is one line; no line says a GET failed (that one
    // worked) unless `getFailed`; the write of the other image document is logged with the device too.
    static void checkRequestLines(const QStringList &lines, const QString &named, bool getFailed)
    {
        for (const QString &line : lines) {
            if (line.contains(QLatin1String("/ORDAL/")))
                QVERIFY2(line.startsWith(named + ' ') && !line.contains(QLatin1Char('\n')), qPrintable(line));
        }
        QCOMPARE(lines.filter(QStringLiteral(" failed, not written")).size(), getFailed ? 1 : 0);
        QVERIFY2(lines.contains(named + QStringLiteral(" PUT /ORDAL/Image/channels/1/supplementLight true")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    template <typename Task, typename Record>
    static TaskFactory factory(const DeviceInfo &target, const Record &record, void (Task::*setter)(const Record &))
    {
        return [target, record, setter]() {
            auto task = std::make_unique<Task>();
            task->setDeviceInfo(target);
            (task.get()->*setter)(record);
            return std::unique_ptr<OrdalConfigTask>(std::move(task));
        };
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "2000");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
        Json::Value acsMembers;
        acsMembers["doors"] = 4;
        acsMembers["cardReaderMin"] = 1;
        acsMembers["cardReaderMax"] = 2;
        devsim::FleetEntry controller = SimulatorFixture::entry(kController, "accessController", {{kUser, kPassword}});
        std::string error;
        QVERIFY2(devsim::applyFleetMembers(acsMembers, controller, error), error.c_str());
        const devsim::FleetEntry intercom = SimulatorFixture::entry(kIntercom, "doorStation", {{kUser, kPassword}});
        devsim::FleetEntry doorless = SimulatorFixture::entry(kDoorless, "accessController", {{kUser, kPassword}});
        Json::Value noDoors;
        noDoors["doors"] = 0;
        QVERIFY2(devsim::applyFleetMembers(noDoors, doorless, error), error.c_str());
        QVERIFY2(SimulatorFixture::start(m_simulator, {controller, intercom, doorless}, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
    }

    void cleanupTestCase()
    {
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    void init()
    {
        m_simulator.resetDevice(*m_simulator.device(kController));
        m_simulator.resetDevice(*m_simulator.device(kIntercom));
        m_simulator.resetDevice(*m_simulator.device(kDoorless));
    }

    // Read, patch, write, read back: exactly the flagged values change, nothing is added or removed.
    void tasksChangeOnlyFlaggedValues_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<TaskFactory>("make");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<Changes>("changes");

        const DeviceInfo acs = device(kController);
        const DeviceInfo unit = device(kIntercom);
        const QStringList acsDocs = {"AccessControl/AcsCfg?format=json", "AccessControl/FaceRecognizeMode?format=json",
                                     "AccessControl/Configuration/NFCCfg?format=json",
                                     "AccessControl/Configuration/RFCardCfg?format=json",
                                     "AccessControl/M1CardEncryptCfg"};
        const QList<Row> acsRows = {{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {18, 0}};

        struAcsDevCfgInfo none;
        QTest::newRow("device settings, no flag")
            << kController << factory(acs, none, &OrdalAcsDevCfgTask::setAcsDevCfgInfo) << acsDocs << acsRows
            << Changes();

        struAcsDevCfgInfo dev;
        dev.voicePrompt = false;
        dev.voicePromptFlag = true;
        dev.faceRecognizeMode = "deepMode"; // no flag: stays
        dev.nfcEnabled = true;
        dev.nfcEnabledFlag = true;
        dev.emCardEnabled = false; // the EM entry stands first in the device's list
        dev.emCardEnabledFlag = true;
        dev.sectionID = 7;
        dev.sectionIDFlag = true;
        QTest::newRow("device settings, four flags")
            << kController << factory(acs, dev, &OrdalAcsDevCfgTask::setAcsDevCfgInfo) << acsDocs << acsRows
            << Changes{{acsDocs[0] + "|/AcsCfg/voicePrompt", "false"},
                       {acsDocs[2] + "|/NFCCfg/enable", "true"},
                       {acsDocs[3] + "|/RFCardCfg/0/enabled", "false"},
                       {acsDocs[4] + "|/sectionID", "7"}};

        struImageCfg image;
        image.wdrMode = "open";
        image.wdrModeFlag = true;
        image.brightnessLimit = 80; // no flag: stays
        QTest::newRow("image, WDR only") << kController << factory(acs, image, &OrdalAcsImageTask::setImageCfg)
                                         << QStringList{"Image/channels/1/WDR", "Image/channels/1/supplementLight"}
                                         << QList<Row>{{24, 0}, {25, 0}}
                                         << Changes{{"Image/channels/1/WDR|/mode", "open"}};

        struIntelligentCfg intell;
        intell.livingBodyDetect = true;
        intell.livingBodyDetectFlag = true;
        intell.yaw = 10;
        intell.yawFlag = true;
        intell.maxDistance = "1";
        intell.maxDistanceFlag = true;
        intell.ecoFaceMatchThreshold1 = 33;
        intell.ecoFaceMatchThreshold1Flag = true;
        const QString reader1 = "AccessControl/CardReaderCfg/1?format=json";
        const QString reader2 = "AccessControl/CardReaderCfg/2?format=json";
        QTest::newRow("intelligent, two card readers")
            << kController << factory(acs, intell, &OrdalIntellCfgTask::setIntelligentCfg)
            << QStringList{reader1, reader2, "AccessControl/FaceCompareCond", "AccessControl/IdentityTerminal"}
            << QList<Row>{{26, 0}, {26, 0}, {27, 0}, {28, 0}}
            << Changes{{reader1 + "|/CardReaderCfg/livingBodyDetect", "true"},
                       {reader2 + "|/CardReaderCfg/livingBodyDetect", "true"},
                       {"AccessControl/FaceCompareCond|/yaw", "10"},
                       {"AccessControl/FaceCompareCond|/maxDistance", "1"},
                       {"AccessControl/IdentityTerminal|/ecoMode/faceMatchThreshold1", "33"}};

        struInterComCfg number;
        number.floorNumber = 9;
        number.floorNumberFlag = true;
        number.sipServerAddress = "10.0.0.5";
        number.sipServerAddressFlag = true;
        number.relatedUnitType = "villa"; // never flagged by the panel
        QTest::newRow("intercom numbering")
            << kController << factory(acs, number, &OrdalAcsInterComTask::setInterComCfg)
            << QStringList{"VideoIntercom/deviceId", "VideoIntercom/relatedDeviceAddress"}
            << QList<Row>{{29, 0}, {30, 0}}
            << Changes{{"VideoIntercom/deviceId|/floorNumber", "9"},
                       {"VideoIntercom/relatedDeviceAddress|/SIPServerAddress/ipAddress", "10.0.0.5"}};

        struDoorAndLayCfg doorCfg;
        doorCfg.doorName = "Gate <A&B> \"north\"";
        doorCfg.doorNameFlag = true;
        doorCfg.openDuration = 12; // no flag: stays
        doorCfg.sectorCheckEnabled = true;
        doorCfg.sectorCheckEnabledFlag = true;
        QTest::newRow("intercom door, markup in the name")
            << kIntercom << factory(unit, doorCfg, &OrdalDoorAndlayCfgTask::setDoorAndLayCfg)
            << QStringList{"AccessControl/Door/param/1", "AccessControl/Card/sectorCheck"}
            << QList<Row>{{31, 0}, {31, 0}}
            << Changes{{"AccessControl/Door/param/1|/doorName", doorCfg.doorName},
                       {"AccessControl/Card/sectorCheck|/enabled", "true"}};

        struInterComDisplayCfg display;
        display.powerLineFrequencyMode = "60hz";
        display.powerLineFrequencyModeFlag = true;
        display.beginTime = QTime(18, 5, 9);
        display.beginTimeFlag = true;
        display.contrastLevel = 70;
        display.contrastLevelFlag = true;
        QTest::newRow("intercom display, 60hz")
            << kIntercom << factory(unit, display, &OrdalInterComDisplayTask::setInterComDisplayCfg)
            << QStringList{"Image/channels/1/WDR", "Image/channels/1", "System/Video/inputs/channels/1"}
            << QList<Row>{{34, 0}, {33, 0}, {34, 0}}
            << Changes{{"Image/channels/1|/powerLineFrequency/powerLineFrequencyMode", "60hz"},
                       {"Image/channels/1|/SupplementLight/beginTime", "18:05:09"},
                       {"Image/channels/1|/Color/contrastLevel", "70"},
                       {"System/Video/inputs/channels/1|/videoFormat", "NTSC"}};

        struInterComIntellCfg unitIntell;
        unitIntell.fingerPrintModuleSensitive = 3;
        unitIntell.fingerPrintModuleSensitiveFlag = true;
        unitIntell.liveDetLevelSet = "high";
        unitIntell.liveDetLevelSetFlag = true;
        unitIntell.eco = false;
        unitIntell.ecoFlag = true;
        unitIntell.pupilDistanceWidth = 40;
        unitIntell.pupilDistanceWidthFlag = true;
        QTest::newRow("intercom intelligent")
            << kIntercom << factory(unit, unitIntell, &OrdalInterComInterllCfgTask::setInterComIntellCfg)
            << QStringList{reader1, "Intelligent/channels/1/faceRule", "AccessControl/IdentityTerminal"}
            << QList<Row>{{35, 0}, {36, 0}, {37, 0}}
            << Changes{{reader1 + "|/CardReaderCfg/fingerPrintModuleSensitive", "3"},
                       {reader1 + "|/CardReaderCfg/liveDetLevelSet", "\"high\""},
                       {"Intelligent/channels/1/faceRule|/InterPupileRegion/width", "40"},
                       {"AccessControl/IdentityTerminal|/ecoMode/eco", "disable"}};

        struPlatformAccessCfg platform;
        platform.verificationCode = "abc123";
        platform.verificationCodeFlag = true;
        platform.hostName = "other.example"; // no flag: stays
        const QString korrin = "System/Network/Korrin?security=1&iv=7c01e9a3b55d42f08e6b1d97c2a4f630";
        QTest::newRow("intercom platform, code only")
            << kIntercom << factory(unit, platform, &OrdalIntercomPlatfoemCfgTask::setPlatformAccessCfg)
            << QStringList{korrin} << QList<Row>{{38, 0}}
            << Changes{{korrin + "|/operateCode", "abc123"}, {korrin + "|/verificationCode", "abc123"}};

        struMobileDetectionCfg motion;
        motion.enabled = true;
        motion.enabledFlag = true;
        motion.sensitivityLevel = 60;
        motion.sensitivityLevelFlag = true;
        const QString motionPath = "System/Video/inputs/channels/1/motionDetection";
        QTest::newRow("intercom motion") << kIntercom
                                         << factory(unit, motion, &OrdalMobileDeteCfgTask::setMobileDetectionCfg)
                                         << QStringList{motionPath} << QList<Row>{{39, 0}}
                                         << Changes{{motionPath + "|/enabled", "true"},
                                                    {motionPath + "|/MotionDetectionLayout/sensitivityLevel", "60"}};
    }
    void tasksChangeOnlyFlaggedValues()
    {
        QFETCH(QString, address);
        QFETCH(TaskFactory, make);
        QFETCH(QStringList, documents);
        QFETCH(QList<Row>, rows);
        QFETCH(Changes, changes);
        const QByteArray host = address.toLatin1();

        QMap<QString, QMap<QString, QString>> expected;
        for (const QString &path : documents) {
            expected[path] = flatten(read(host, path));
            QVERIFY2(!expected[path].isEmpty(), qPrintable(path));
        }
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            const QString path = it.key().section('|', 0, 0);
            const QString leaf = it.key().section('|', 1);
            QVERIFY2(expected[path].contains(leaf), qPrintable(it.key()));
            QVERIFY2(expected[path][leaf] != it.value(), qPrintable("already so: " + it.key()));
            expected[path][leaf] = it.value();
        }
        const std::unique_ptr<OrdalConfigTask> task = make();
        QCOMPARE(run(*task), rows);
        QCOMPARE(writes(host), documents.size());
        for (const QString &path : documents)
            QCOMPARE(flatten(read(host, path)), expected[path]);
    }

    // The door records of every door the device names: only the flagged bytes change.
    void doorRecordsOfEveryDoor()
    {
        QVector<OVRIN_DOOR_CFG> before;
        for (int number = 1; number <= 4; ++number)
            before << door(number);
        struAcsDevCfgInfo cfg;
        cfg.magneticType = "alwaysOpen";
        cfg.magneticTypeFlag = true;
        cfg.superPassword = "abcd";
        cfg.superPasswordFlag = true;
        cfg.openDuration = 200; // no flag: stays
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QCOMPARE(run(task).size(), 6);
        for (int number = 1; number <= 4; ++number) {
            OVRIN_DOOR_CFG expected = before[number - 1];
            expected.magneticState = OVRIN_DOOR_ALWAYS_OPEN;
            memset(expected.superPassword, 0, sizeof expected.superPassword);
            memcpy(expected.superPassword, "abcd", 4);
            const OVRIN_DOOR_CFG after = door(number);
            QVERIFY2(memcmp(&after, &expected, sizeof after) == 0, qPrintable(QString("door %1").arg(number)));
        }
        const QByteArray eight = QByteArray(door(1).superPassword, 8);
        QCOMPARE(eight, QByteArray("abcd\0\0\0\0", 8));

        // A door that cannot be written withholds the closing row and says so in a row naming the door; the five
        // document rows stay.
        setFaults(kController, R"({"failWriteCommands": [2109]})");
        OrdalAcsDevCfgTask failing;
        failing.setDeviceInfo(device(kController));
        failing.setAcsDevCfgInfo(cfg);
        const QList<Row> rows = run(failing);
        QCOMPARE(rows.mid(0, 5), (QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}}));
        QCOMPARE(rows.size(), 5 + 4 * 2);
        for (int number = 1; number <= 4; ++number) {
            const Row doorRow = rows.at(5 + 2 * (number - 1));
            QCOMPARE(doorRow.first, 23);
            QCOMPARE(doorRow.second, int(OVRIN_ERROR_OPERATION_FAILED));
            QCOMPARE(rows.at(6 + 2 * (number - 1)), Row(-100, number));
        }
    }

    // The display task logs in through the login record in mode 2; the other intercom tasks log in plainly.
    void intercomLoginModes()
    {
        const auto lastLoginMode = [this] {
            devsim::DeviceState &state = m_simulator.device(kIntercom)->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            return state.lastLoginMode;
        };
        OrdalInterComDisplayTask display;
        display.setDeviceInfo(device(kIntercom));
        display.setInterComDisplayCfg(struInterComDisplayCfg());
        QCOMPARE(run(display), (QList<Row>{{34, 0}, {33, 0}, {34, 0}}));
        QCOMPARE(lastLoginMode(), 2);
        OrdalInterComInterllCfgTask intelligent;
        intelligent.setDeviceInfo(device(kIntercom));
        intelligent.setInterComIntellCfg(struInterComIntellCfg());
        run(intelligent);
        QCOMPARE(lastLoginMode(), 0);
        // A refused login is one row, kind 3, and no document is touched.
        const int writesBefore = writes(kIntercom);
        OrdalInterComDisplayTask refused;
        refused.setDeviceInfo(device(kIntercom, "Wrong-Pass1"));
        refused.setInterComDisplayCfg(struInterComDisplayCfg());
        QList<int> kinds;
        QCOMPARE(run(refused, &kinds), (QList<Row>{{-1, 1}}));
        QCOMPARE(kinds, QList<int>{3});
        QCOMPARE(writes(kIntercom), writesBefore);
    }

    // A task stopped before it starts, or while its login is on its way, writes nothing and reports nothing, on
    // either login path (the display task's login mode and the plain login); a login made meanwhile is closed.
    void stoppedTaskSendsNothing_data()
    {
        QTest::addColumn<TaskFactory>("make");
        QTest::addColumn<bool>("duringLogin");
        const DeviceInfo unit = device(kIntercom);
        const TaskFactory display = factory(unit, struInterComDisplayCfg(),
                                            &OrdalInterComDisplayTask::setInterComDisplayCfg);
        const TaskFactory intelligent = factory(unit, struInterComIntellCfg(),
                                                &OrdalInterComInterllCfgTask::setInterComIntellCfg);
        QTest::newRow("display, before the start") << display << false;
        QTest::newRow("display, during the login") << display << true;
        QTest::newRow("intelligent, before the start") << intelligent << false;
        QTest::newRow("intelligent, during the login") << intelligent << true;
    }
    void stoppedTaskSendsNothing()
    {
        QFETCH(TaskFactory, make);
        QFETCH(bool, duringLogin);
        const std::unique_ptr<OrdalConfigTask> task = make();
        RowSpy rows(task.get(), &DeviceTask::signalChannelControlResult);
        const int writesBefore = writes(kIntercom);
        if (duringLogin) {
            // Every reply held back: the login reaches the device (its session opens) long before its answer.
            setFaults(kIntercom, "{\"slowMs\": 600}");
            std::thread worker([&task] { task->execute(); });
            const bool loginArrived = QTest::qWaitFor(
                [this] { return SimulatorFixture::openSessions(m_simulator) > 0; }, 5000);
            task->stop();
            worker.join();
            setFaults(kIntercom, "{\"slowMs\": 0}");
            QVERIFY(loginArrived);
        } else {
            task->stop();
            task->execute();
        }
        QCOMPARE(rows.count(), 0);
        QCOMPARE(writes(kIntercom), writesBefore);
        QTRY_COMPARE(SimulatorFixture::openSessions(m_simulator), 0);
    }

    // A door capability naming door 0 is taken as door 1: the device's refusal of that door is a row, never
    // silence, and no closing success row follows.
    void doorCapabilityOfZeroTriesDoorOne()
    {
        struAcsDevCfgInfo cfg;
        cfg.openDuration = 30;
        cfg.openDurationFlag = true;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kDoorless));
        task.setAcsDevCfgInfo(cfg);
        const QList<Row> rows = run(task);
        QCOMPARE(rows.mid(0, 5), (QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}}));
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.at(5).first, 23);
        QCOMPARE(rows.at(5).second, int(OVRIN_ERROR_CHANNEL));
        QCOMPARE(rows.at(6), Row(-100, 1));
    }

    // Refused writes, failed reads and malformed replies: one row each, the right item and code, and no write
    // after a read that failed; the other documents of the task still go through.
    void failuresGiveOneRowEach_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<TaskFactory>("make");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("writes");

        struMobileDetectionCfg motion;
        motion.enabled = true;
        motion.enabledFlag = true;
        const TaskFactory motionTask = factory(device(kIntercom), motion,
                                               &OrdalMobileDeteCfgTask::setMobileDetectionCfg);
        QTest::newRow("refused write") << kIntercom << motionTask << R"({"failAllWrites": true})"
                                       << QList<Row>{{39, OVRIN_ERROR_OPERATION_FAILED}} << 0;
        QTest::newRow("failed read") << kIntercom << motionTask
                                     << R"({"failReads": ["/ORDAL/System/Video/inputs/channels/1/motionDetection"]})"
                                     << QList<Row>{{39, OVRIN_ERROR_OPERATION_FAILED}} << 0;
        QTest::newRow("malformed reply")
            << kIntercom << motionTask
            << R"({"malformedReplies": ["/ORDAL/System/Video/inputs/channels/1/motionDetection"]})"
            << QList<Row>{{39, int(CodeBadReply)}} << 0;
        QTest::newRow("resource refused")
            << kIntercom << motionTask << R"({"refuseResources": ["/ORDAL/System/Video"]})"
            << QList<Row>{{39, OVRIN_ERROR_NOT_SUPPORTED}} << 0;

        struInterComIntellCfg intell;
        QTest::newRow("malformed JSON card reader, the rest goes on")
            << kIntercom << factory(device(kIntercom), intell, &OrdalInterComInterllCfgTask::setInterComIntellCfg)
            << R"({"malformedReplies": ["/ORDAL/AccessControl/CardReaderCfg"]})"
            << QList<Row>{{35, int(CodeBadReply)}, {36, 0}, {37, 0}} << 2;

        struAcsDevCfgInfo dev;
        QTest::newRow("device settings: one read fails, no closing row")
            << kController << factory(device(kController), dev, &OrdalAcsDevCfgTask::setAcsDevCfgInfo)
            << R"({"failReads": ["/ORDAL/AccessControl/FaceRecognizeMode"]})"
            << QList<Row>{{18, 0}, {19, OVRIN_ERROR_OPERATION_FAILED}, {20, 0}, {21, 0}, {22, 0}} << 4;

        struIntelligentCfg acsIntell;
        QTest::newRow("card-reader capability fails: reader 1 only")
            << kController << factory(device(kController), acsIntell, &OrdalIntellCfgTask::setIntelligentCfg)
            << R"({"failReads": ["/ORDAL/AccessControl/CardReaderCfg/capabilities"]})"
            << QList<Row>{{26, 0}, {27, 0}, {28, 0}} << 3;

        QTest::newRow("wrong password: one login row")
            << kIntercom << factory(device(kIntercom, "wrong"), motion, &OrdalMobileDeteCfgTask::setMobileDetectionCfg)
            << "{}" << QList<Row>{{-1, OVRIN_ERROR_WRONG_PASSWORD}} << 0;
    }
    void failuresGiveOneRowEach()
    {
        QFETCH(QString, address);
        QFETCH(TaskFactory, make);
        QFETCH(QString, faults);
        QFETCH(QList<Row>, rows);
        QFETCH(int, writes);
        const QByteArray host = address.toLatin1();
        setFaults(host, faults.toUtf8().constData());
        const std::unique_ptr<OrdalConfigTask> task = make();
        QList<int> kinds;
        QCOMPARE(run(*task, &kinds), rows);
        QCOMPARE(kinds.first(), rows.first().first == -1 ? int(KindLoginFailed) : int(KindItemFinished));
        QCOMPARE(this->writes(host), writes);
    }

    // A device document nested 1,000 deep is a bad reply of its own item: nothing written, the task goes on.
    void nestedJsonIsABadReply()
    {
        SimulatorFixture::withDevice(m_simulator, kIntercom, [](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/AccessControl/CardReaderCfg/1", nestedJson("CardReaderCfg").toStdString());
            return 0;
        });
        struInterComIntellCfg intell;
        const std::unique_ptr<OrdalConfigTask> task = factory(device(kIntercom), intell,
                                                              &OrdalInterComInterllCfgTask::setInterComIntellCfg)();
        QCOMPARE(run(*task), (QList<Row>{{35, int(CodeBadReply)}, {36, 0}, {37, 0}}));
        QCOMPARE(writes(kIntercom), 2);

        // A nested capability: reader 1 only, as when the capability cannot be read.
        SimulatorFixture::withDevice(m_simulator, kController, [](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/AccessControl/CardReaderCfg/capabilities",
                              nestedJson("CardReaderCfg").toStdString());
            return 0;
        });
        struIntelligentCfg acsIntell;
        const std::unique_ptr<OrdalConfigTask> acsTask = factory(device(kController), acsIntell,
                                                                 &OrdalIntellCfgTask::setIntelligentCfg)();
        QCOMPARE(run(*acsTask), (QList<Row>{{26, 0}, {27, 0}, {28, 0}}));
    }

    // An XML device document the bounded reader refuses is a bad reply of its item, and nothing is written.
    void hostileXmlIsABadReply_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("nested 4,000 deep (28 KB)") << nestedXml("MotionDetection", 4000);
        QTest::newRow("20 KB entity used 2,000 times") << entityXml("MotionDetection", 20 * 1024, 2000);
        // A reference to a character XML does not allow: the document holds no such character, and none is sent.
        QTest::newRow("a reference to NUL")
            << QByteArray("<MotionDetection><enabled>false</enabled><name>a&#0;b</name></MotionDetection>");
        QTest::newRow("a reference to U+0001")
            << QByteArray("<MotionDetection><enabled>false</enabled><name>a&#1;b</name></MotionDetection>");
        QTest::newRow("a reference to half a surrogate pair")
            << QByteArray("<MotionDetection><enabled>false</enabled><name>a&#xD800;b</name></MotionDetection>");
    }
    void hostileXmlIsABadReply()
    {
        QFETCH(QByteArray, document);
        QVERIFY(document.size() < DeviceApiOptions::DefaultBufferSize);
        SimulatorFixture::withDevice(m_simulator, kIntercom, [&document](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/System/Video/inputs/channels/1/motionDetection", document.toStdString());
            return 0;
        });
        struMobileDetectionCfg motion;
        motion.enabled = true;
        motion.enabledFlag = true;
        const std::unique_ptr<OrdalConfigTask> task = factory(device(kIntercom), motion,
                                                              &OrdalMobileDeteCfgTask::setMobileDetectionCfg)();
        QCOMPARE(run(*task), (QList<Row>{{39, int(CodeBadReply)}}));
        QCOMPARE(writes(kIntercom), 0);
    }

    // A read or write the device answers with a ResponseStatus other than OK (HTTP 200, not carried out) has failed,
    // its row 30000 + the status: the status document read is not patched and put in place of the device's document,
    // and a refused write is not counted as done. The device keeps that document as it was; the others are written.
    void statusDocumentIsAFailure_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<Row>>("rows");
        const QByteArray sector = "<M1CardEncryptCfg><enable>false</enable><sectionID>1</sectionID></M1CardEncryptCfg>";
        const QString sectorPath = "AccessControl/M1CardEncryptCfg";
        QTest::newRow("XML read") << "GET" << sectorPath << sector << 4
                                  << QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 30004}};
        QTest::newRow("XML write") << "PUT" << sectorPath << sector << 6
                                   << QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 30006}};
        QTest::newRow("JSON write") << "PUT"
                                    << "AccessControl/AcsCfg" << QByteArray("{\"AcsCfg\":{\"voicePrompt\":true}}") << 2
                                    << QList<Row>{{18, 30002}, {19, 0}, {20, 0}, {21, 0}, {22, 0}};
    }
    void statusDocumentIsAFailure()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, kept);
        QFETCH(int, status);
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/" + path.toStdString(), kept.toStdString());
            return 0;
        });
        setFaults(kController,
                  qPrintable(QStringLiteral(R"({"ordalStatus": {"%1 /ORDAL/%2": %3}})").arg(method, path).arg(status)));
        struAcsDevCfgInfo cfg;
        cfg.voicePromptFlag = cfg.sectorCheckEnabledFlag = cfg.sectionIDFlag = true;
        cfg.sectorCheckEnabled = true;
        cfg.sectionID = 7;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QTEST(run(task), "rows");
        QCOMPARE(writes(kController), 4); // the other four documents
        const QByteArray stored = SimulatorFixture::withDevice(
            m_simulator, kController, [&](devsim::DeviceState &state) {
                return QByteArray::fromStdString(*state.document("/ORDAL/" + path.toStdString()));
            });
        QCOMPARE(stored, kept);
    }

    // Replies that hold something unreadable in place of a device document (plain text, the other format, the
    // document cut short) are bad replies of their item and nothing is written for them; so is an empty document
    // reply. A door capability that cannot be read sets no door and is a row of its own only when
    // door settings were asked for; an empty one names no door.
    void unreadableRepliesAreNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("doorSetting"); // a door value is asked for
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("doorsSet");

        const QByteArray plain("Device busy, try again later");
        const QString acsCfg = "/ORDAL/AccessControl/AcsCfg";
        const QList<Row> acsCfgBad = {{18, int(CodeBadReply)}, {19, 0}, {20, 0}, {21, 0}, {22, 0}};
        QTest::newRow("JSON document, plain text") << acsCfg << plain << true << acsCfgBad << 4 << true;
        QTest::newRow("JSON document, XML") << acsCfg << QByteArray("<AcsCfg><voicePrompt>true</voicePrompt></AcsCfg>")
                                            << true << acsCfgBad << 4 << true;
        QTest::newRow("JSON document, cut short")
            << acsCfg << QByteArray("{\n  \"AcsCfg\": {\n    \"voicePrompt\": true,\n") << true << acsCfgBad << 4
            << true;
        QTest::newRow("JSON document, empty") << acsCfg << QByteArray() << true << acsCfgBad << 4 << true;
        // The document whole, then more: written back, the rest would be lost.
        const QByteArray acsDocument("{\n  \"AcsCfg\": {\n    \"voicePrompt\": true\n  }\n}\n");
        QTest::newRow("JSON document, an error page after it")
            << acsCfg << acsDocument + "<html><body>500 Internal Server Error</body></html>" << true << acsCfgBad << 4
            << true;
        QTest::newRow("JSON document, a second one after it")
            << acsCfg << acsDocument + R"({"AcsCfg":{"voicePrompt":false}})" << true << acsCfgBad << 4 << true;
        // Fields the task never edits that the document written back would not hold as the device gave them: the
        // document reads, so it is not kept, as an XML one with such bytes is not.
        const auto acsWith = [](const QByteArray &member) {
            return "{\n  \"AcsCfg\": {\n    \"voicePrompt\": true,\n    " + member + "\n  }\n}\n";
        };
        QList<Row> acsCfgNotKept = acsCfgBad;
        acsCfgNotKept[0].second = CodeDocumentNotKept;
        QTest::newRow("JSON document, a byte of ISO-8859-1")
            << acsCfg << acsWith("\"name\": \"caf\xe9\"") << true << acsCfgNotKept << 4 << true;
        QTest::newRow("JSON document, a lone surrogate escape")
            << acsCfg << acsWith("\"name\": \"\\udc00\"") << true << acsCfgNotKept << 4 << true;
        QTest::newRow("JSON document, a key twice")
            << acsCfg << acsWith("\"saveCapPic\": true,\n    \"saveCapPic\": false") << true << acsCfgNotKept << 4
            << true;

        const QString sector = "/ORDAL/AccessControl/M1CardEncryptCfg";
        const QList<Row> sectorBad = {{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, int(CodeBadReply)}};
        QTest::newRow("XML document, plain text") << sector << plain << true << sectorBad << 4 << true;
        QTest::newRow("XML document, JSON")
            << sector << QByteArray(R"({"M1CardEncryptCfg":{"enable":false}})") << true << sectorBad << 4 << true;
        QTest::newRow("XML document, cut short")
            << sector << QByteArray("<M1CardEncryptCfg version=\"2.0\">\n<enable>false</enable>\n") << true << sectorBad
            << 4 << true;
        QTest::newRow("XML document, empty") << sector << QByteArray() << true << sectorBad << 4 << true;

        const QString doors = "/ORDAL/AccessControl/Door/param/1/capabilities";
        const QList<Row> documents = {{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}};
        QTest::newRow("door capability, plain text")
            << doors << plain << true << documents + QList<Row>{{23, int(CodeBadReply)}} << 5 << false;
        QTest::newRow("door capability, JSON cut short")
            << doors << QByteArray(R"({"DoorParam":{"doorNo":{"@min":1,"@max":4)") << true
            << documents + QList<Row>{{23, int(CodeBadReply)}} << 5 << false;
        QTest::newRow("door capability, XML cut short")
            << doors << QByteArray(R"(<DoorParam><doorNo min="1" max="4"/>)") << true
            << documents + QList<Row>{{23, int(CodeBadReply)}} << 5 << false;
        QTest::newRow("door capability, empty: no door named")
            << doors << QByteArray() << true << documents + QList<Row>{{23, int(CodeNotSupported)}} << 5 << false;
        QTest::newRow("door capability, XML")
            << doors << QByteArray(R"(<DoorParam><doorNo min="1" max="4"/></DoorParam>)") << true
            << documents + QList<Row>{{18, 0}} << 5 << true;
        // Without door settings nothing is lost when no door can be named: no door row, and the closing row.
        QTest::newRow("door capability, plain text, no door setting")
            << doors << plain << false << documents + QList<Row>{{18, 0}} << 5 << false;
        QTest::newRow("door capability, JSON cut short, no door setting")
            << doors << QByteArray(R"({"DoorParam":{"doorNo":{"@min":1,"@max":4)") << false
            << documents + QList<Row>{{18, 0}} << 5 << false;
        QTest::newRow("door capability, empty, no door setting")
            << doors << QByteArray() << false << documents + QList<Row>{{18, 0}} << 5 << false;
    }
    void unreadableRepliesAreNeverWrittenOver()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, reply);
        QFETCH(bool, doorSetting);
        QFETCH(int, writes);
        QFETCH(bool, doorsSet);
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument(path.toStdString(), reply.toStdString());
            return 0;
        });
        struAcsDevCfgInfo cfg;
        cfg.openDuration = 33;
        cfg.openDurationFlag = doorSetting;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QTEST(run(task), "rows");
        QCOMPARE(this->writes(kController), writes);
        const QByteArray kept = SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            return QByteArray::fromStdString(*state.document(path.toStdString()));
        });
        QCOMPARE(kept, reply);
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(int(door(number).openDuration), doorsSet ? 33 : 5);
    }

    // A door capability that reads neither as JSON nor as XML says why: with door settings asked for, on the door
    // row, in the log with the device; without, in the log alone (no row: nothing was lost).
    void doorCapabilityRefusalSaysWhy_data()
    {
        QTest::addColumn<bool>("doorSetting");
        QTest::newRow("door settings asked for") << true;
        QTest::newRow("no door setting") << false;
    }
    void doorCapabilityRefusalSaysWhy()
    {
        QFETCH(bool, doorSetting);
        SimulatorFixture::withDevice(m_simulator, kController, [](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/AccessControl/Door/param/1/capabilities", "Device busy, try again later");
            return 0;
        });
        const QString request = QStringLiteral("GET /ORDAL/AccessControl/Door/param/1/capabilities?format=json");
        const QString reason = QStringLiteral(
            "neither JSON \\(.+\\) nor XML \\(error occurred while parsing element at "
            "line 1, column 1\\)");
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^%1 %2 refused as read, not written \\(%3\\): %4$")
                                                    .arg(QRegularExpression::escape(logName(kController)),
                                                         QRegularExpression::escape(request))
                                                    .arg(int(CodeBadReply))
                                                    .arg(reason)));
        struAcsDevCfgInfo cfg;
        cfg.openDuration = 33;
        cfg.openDurationFlag = doorSetting;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QStringList details;
        const QList<Row> documents = {{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}};
        QCOMPARE(run(task, nullptr, &details),
                 documents + QList<Row>{doorSetting ? Row(23, int(CodeBadReply)) : Row(18, 0)});
        QCOMPARE(details.size(), doorSetting ? 1 : 0);
        if (doorSetting)
            QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(request) + ": " + reason + "$")
                         .match(details.first())
                         .hasMatch(),
                     qPrintable(details.first()));
    }

    // A number the task does not edit reaches the device again as its firmware spelled it, byte for byte, however
    // a double or a 64-bit integer would hold it, beside the values the task sets in the same object.
    void untouchedNumbersGoBackAsSpelled_data()
    {
        QTest::addColumn<QByteArray>("number");
        for (const QByteArray &number : numberSpellings())
            QTest::newRow(number.constData()) << number;
    }
    void untouchedNumbersGoBackAsSpelled()
    {
        QFETCH(QByteArray, number);
        const QString acsCfg = QStringLiteral("AccessControl/AcsCfg");
        const QString cards = QStringLiteral("AccessControl/Configuration/RFCardCfg");
        const QByteArray acsReply = "{\n  \"AcsCfg\": {\n    \"voicePrompt\": true,\n    \"level\": " + number
            + ",\n    \"levels\": [" + number + ", 2]\n  }\n}\n";
        const QByteArray cardsReply = "{\"RFCardCfg\":[{\"cardType\":\"EMCard\",\"enabled\":false,\"level\":" + number
            + "}]}";
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/" + acsCfg.toStdString(), acsReply.toStdString());
            state.setDocument("/ORDAL/" + cards.toStdString(), cardsReply.toStdString());
            return 0;
        });
        struAcsDevCfgInfo cfg;
        cfg.voicePromptFlag = true;
        cfg.emCardEnabled = true;
        cfg.emCardEnabledFlag = true;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QCOMPARE(run(task), (QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {18, 0}}));
        const QByteArray storedAcs = read(kController, acsCfg + "?format=json");
        QCOMPARE(numberAfter(storedAcs, "\"level\""), number);
        QCOMPARE(numberAfter(storedAcs, "\"levels\""), number);
        QCOMPARE(flatten(storedAcs).value("/AcsCfg/voicePrompt"), QStringLiteral("false"));
        const QByteArray storedCards = read(kController, cards + "?format=json");
        QCOMPARE(numberAfter(storedCards, "\"level\""), number);
        QCOMPARE(flatten(storedCards).value("/RFCardCfg/0/enabled"), QStringLiteral("true"));
    }

    // A document is taken whatever its root: its values are set only where it holds them, so one that holds none
    // of them is written back as it was, and one under another root name is patched all the same.
    void documentsOfAnyRootAreTaken_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Changes>("changes");
        QTest::newRow("JSON, another document")
            << "AccessControl/AcsCfg?format=json" << QByteArray(R"({"FaceRecognizeMode":{"mode":"normalMode"}})")
            << Changes();
        QTest::newRow("JSON card types, a status")
            << "AccessControl/Configuration/RFCardCfg?format=json"
            << QByteArray(R"({"statusCode":1,"statusString":"OK"})") << Changes();
        // Texts in UTF-8 of every length and integers at the 64-bit bounds are written back as they came.
        QTest::newRow("JSON, texts in UTF-8 and 64-bit integers")
            << "AccessControl/AcsCfg?format=json"
            << QByteArray("{\"AcsCfg\":{\"voicePrompt\":true,\"name\":\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\","
                          "\"serial\":18446744073709551615,\"least\":-9223372036854775808}}")
            << Changes{{"/AcsCfg/voicePrompt", "false"}};
        // Reals as firmware writes them: jsoncpp's own writer (17 digits), and a float field as cJSON spells it (15
        // digits unless they do not read back, else 17). Each is its double's value and goes back as that double.
        Json::Value acs;
        acs["AcsCfg"]["voicePrompt"] = true;
        acs["AcsCfg"]["highestThermalThreshold"] = 37.3;
        const QByteArray jsoncpp = QByteArray::fromStdString(Json::writeString(Json::StreamWriterBuilder(), acs));
        QVERIFY(jsoncpp.contains("37.299999999999997"));
        QTest::newRow("JSON, a real as jsoncpp writes it")
            << "AccessControl/AcsCfg?format=json" << jsoncpp << Changes{{"/AcsCfg/voicePrompt", "false"}};
        char cJson[32];
        std::snprintf(cJson, sizeof cJson, "%1.15g", double(37.3f));
        if (std::strtod(cJson, nullptr) != double(37.3f))
            std::snprintf(cJson, sizeof cJson, "%1.17g", double(37.3f));
        QCOMPARE(QByteArray(cJson), QByteArray("37.299999237060547"));
        QTest::newRow("JSON, a float as cJSON writes it")
            << "AccessControl/AcsCfg?format=json"
            << "{\"AcsCfg\":{\"voicePrompt\":true,\"highestThermalThreshold\":" + QByteArray(cJson) + "}}"
            << Changes{{"/AcsCfg/voicePrompt", "false"}};
        QTest::newRow("XML, login page") << "AccessControl/M1CardEncryptCfg"
                                         << QByteArray("<html><body>Login</body></html>") << Changes();
        QTest::newRow("XML, another root name")
            << "AccessControl/M1CardEncryptCfg"
            << QByteArray("<SectorCheck><enable>false</enable><sectionID>1</sectionID></SectorCheck>")
            << Changes{{"/enable", "true"}, {"/sectionID", "7"}};
        // Read and written back in the encoding the device declares: the name the task never edits stays as it was.
        QTest::newRow("XML in ISO-8859-1")
            << "AccessControl/M1CardEncryptCfg"
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<M1CardEncryptCfg><enable>false</enable>"
                          "<sectionID>1</sectionID><name>caf\xe9</name></M1CardEncryptCfg>")
            << Changes{{"/enable", "true"}, {"/sectionID", "7"}};
    }
    void documentsOfAnyRootAreTaken()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, reply);
        QFETCH(Changes, changes);
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/" + path.section('?', 0, 0).toStdString(), reply.toStdString());
            return 0;
        });
        struAcsDevCfgInfo cfg;
        cfg.voicePromptFlag = cfg.saveCapPicFlag = cfg.uploadCapPicFlag = true;
        cfg.faceRecognizeMode = QStringLiteral("deepMode");
        cfg.faceRecognizeModeFlag = true;
        cfg.nfcEnabledFlag = cfg.emCardEnabledFlag = cfg.m1CardEnabledFlag = true;
        cfg.sectorCheckEnabled = true;
        cfg.sectorCheckEnabledFlag = true;
        cfg.sectionID = 7;
        cfg.sectionIDFlag = true;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QCOMPARE(run(task), (QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {18, 0}}));
        QMap<QString, QString> expected = flatten(reply);
        for (auto change = changes.cbegin(); change != changes.cend(); ++change)
            expected[change.key()] = change.value();
        const QByteArray written = read(kController, path);
        QCOMPARE(flatten(written), expected);
        if (reply.contains("caf\xe9"))
            QVERIFY2(written.contains("<name>caf\xe9</name>"), written.constData());
    }

    // A device document whose elements carry a prefix, or a default namespace: the values are found by their name
    // as written, or by local name within the document's namespace, and patched in place, prefix kept. A value whose
    // element stands in another namespace under a prefix is really missing there, and skipped as one is.
    void prefixedNamesArePatched_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("patched"); // the mode as written back; empty: the document goes back as it was
        QTest::addColumn<QByteArray>("kept");    // another element of that local name, as the reply held it
        QTest::newRow("the device's namespace under a prefix")
            << QByteArray("<ord:WDR xmlns:ord=\"urn:corvex:ordal:ver20\"><ord:mode>close</ord:mode>"
                          "<ord:WDRLevel>50</ord:WDRLevel></ord:WDR>")
            << QByteArray("<ord:mode>open</ord:mode>") << QByteArray();
        QTest::newRow("as ElementTree writes the device's namespace")
            << QByteArray("<ns0:WDR xmlns:ns0=\"urn:corvex:ordal:ver20\" version=\"2.0\"><ns0:mode>close</ns0:mode>"
                          "<ns0:WDRLevel>50</ns0:WDRLevel></ns0:WDR>")
            << QByteArray("<ns0:mode>open</ns0:mode>") << QByteArray();
        QTest::newRow("a default namespace")
            << QByteArray("<WDR xmlns=\"urn:corvex:ordal:ver20\"><mode>close</mode><WDRLevel>50</WDRLevel></WDR>")
            << QByteArray("<mode>open</mode>") << QByteArray();
        QTest::newRow("the mode in another namespace")
            << QByteArray("<WDR xmlns=\"urn:corvex:ordal:ver20\" xmlns:x=\"urn:other\"><x:mode>close</x:mode>"
                          "<WDRLevel>50</WDRLevel></WDR>")
            << QByteArray() << QByteArray();
        // Found by its name as written, as the device's own lookup finds it.
        QTest::newRow("the mode in no namespace under a prefixed root")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><mode>close</mode><p:WDRLevel>50</p:WDRLevel></p:WDR>")
            << QByteArray("<mode>open</mode>") << QByteArray();
        QTest::newRow("the mode declaring a namespace of its own")
            << QByteArray("<WDR xmlns=\"urn:corvex:ordal:ver20\"><mode xmlns=\"urn:y\">close</mode>"
                          "<WDRLevel>50</WDRLevel></WDR>")
            << QByteArray("<mode xmlns=\"urn:y\">open</mode>") << QByteArray();
        // Two modes: the one in the document's namespace is the WDR's own, whatever the order of the two.
        const QByteArray vendor = "<mode xmlns=\"urn:vendor:ext\">auto</mode>";
        const QByteArray head = "<WDR xmlns=\"urn:corvex:ordal:ver20\">";
        QTest::newRow("a vendor's mode first, as minidom writes it")
            << head + vendor + "<mode>close</mode><WDRLevel>50</WDRLevel></WDR>" << QByteArray("<mode>open</mode>")
            << vendor;
        QTest::newRow("a vendor's mode last") << head + "<mode>close</mode>" + vendor + "<WDRLevel>50</WDRLevel></WDR>"
                                              << QByteArray("<mode>open</mode>") << vendor;
        QTest::newRow("a mode in no namespace first, under a prefix")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><mode>auto</mode><p:mode>close</p:mode><p:WDRLevel>50</p:WDRLevel>"
                          "</p:WDR>")
            << QByteArray("<p:mode>open</p:mode>") << QByteArray("<mode>auto</mode>");
        QTest::newRow("a mode in no namespace last, under a prefix")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><p:mode>close</p:mode><mode>auto</mode><p:WDRLevel>50</p:WDRLevel>"
                          "</p:WDR>")
            << QByteArray("<p:mode>open</p:mode>") << QByteArray("<mode>auto</mode>");
        // A prefix no declaration binds is no namespace the WDR stands in.
        const QByteArray undeclared = "<z:mode>auto</z:mode>";
        QTest::newRow("a mode under a prefix declared nowhere first")
            << "<WDR>" + undeclared + "<mode>close</mode><WDRLevel>50</WDRLevel></WDR>"
            << QByteArray("<mode>open</mode>") << undeclared;
        QTest::newRow("a mode under a prefix declared nowhere last")
            << "<WDR><mode>close</mode>" + undeclared + "<WDRLevel>50</WDRLevel></WDR>"
            << QByteArray("<mode>open</mode>") << undeclared;
    }
    void prefixedNamesArePatched()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, patched);
        QFETCH(QByteArray, kept);
        QList<Row> rows;
        const QByteArray written = modeSetOver(reply, rows);
        QCOMPARE(rows, (QList<Row>{{24, 0}, {25, 0}}));
        if (patched.isEmpty()) {
            QCOMPARE(flatten(written), flatten(reply));
            return;
        }
        QVERIFY2(written.contains(patched), written.constData());
        QVERIFY2(!written.contains(">close<"), written.constData());
        QVERIFY2(written.contains(">50<"), written.constData());
        QVERIFY2(written.contains(kept), written.constData());
    }

    // The image task writes back the device's document with the mode set, laid out by the writer where no text stands
    // beside elements: white space inside an element that holds text beside elements, and in every element within it,
    // stays as the device wrote it (the element's text would change without it), and so does white space inside an
    // element that says xml:space="preserve"; a one-line document whose layout would be over the request limit goes on
    // one line. A document in an encoding its declaration names goes back in it, the device's bytes where the task
    // edits nothing, however long the declaration (spaces and line ends before or after the name are legal).
    void writtenBackAsTheDeviceWroteIt_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("white space between elements of mixed content")
            << QByteArray("<WDR><mode>close</mode><note>a<b>x</b> <i>y</i>c</note></WDR>")
            << QByteArray("<WDR>\n <mode>open</mode>\n <note>a<b>x</b> <i>y</i>c</note>\n</WDR>\n");
        QTest::newRow("white space in an element within mixed content")
            << QByteArray("<WDR>\r\n<mode>close</mode>\r\n<note>a<b> <i>y</i>\r\n</b>c</note>\r\n</WDR>")
            << QByteArray("<WDR>\n <mode>open</mode>\n <note>a<b> <i>y</i>\n</b>c</note>\n</WDR>\n");
        const QByteArray lines = "<text xml:space=\"preserve\">\n  <line>a</line>\n  <line>b</line>\n</text>";
        QTest::newRow("white space inside an element that preserves it")
            << "<WDR><mode>close</mode>" + lines + "</WDR>"
            << "<WDR>\n <mode>open</mode>\n " + lines + "\n</WDR>\n";
        QTest::newRow("white space inside an element that preserves it, on one line") << "<WDR><mode>close</mode>"
                + lines + "<list>" + QByteArray("<e><a>1</a></e>").repeated(1800) + "</list></WDR>"
                                                                                      << "<WDR><mode>open</mode>"
                + lines + "<list>" + QByteArray("<e><a>1</a></e>").repeated(1800) + "</list></WDR>";
        const QByteArray padding = QByteArray(" \r\n").repeated(400);
        const auto padded = [&](const char *encoding, const QByteArray &name, bool before) {
            return "<?xml version=\"1.0\"" + (before ? padding : QByteArray(" ")) + "encoding=\"" + encoding + "\""
                + (before ? QByteArray() : padding) + "?>\r\n<WDR>\r\n<mode>close</mode>\r\n<name>" + name
                + "</name>\r\n</WDR>\r\n";
        };
        const auto declared = [](const char *encoding, const QByteArray &name) {
            return "<?xml version='1.0' encoding='" + QByteArray(encoding) + "'?>\n<WDR>\n <mode>open</mode>\n <name>"
                + name + "</name>\n</WDR>\n";
        };
        const QByteArray gbk = "\xd6\xd0\xce\xc4\xc3\xfb";
        QTest::newRow("GBK, the declaration padded before the name")
            << padded("GBK", gbk, true) << declared("GBK", gbk);
        QTest::newRow("GBK, the declaration padded after the name")
            << padded("GBK", gbk, false) << declared("GBK", gbk);
        QTest::newRow("ISO-8859-1, the declaration padded")
            << padded("ISO-8859-1", "caf\xe9", true) << declared("ISO-8859-1", "caf\xe9");
        QTest::newRow("Shift_JIS, the declaration padded")
            << padded("Shift_JIS", "\x93\xfa\x96\x7b", false) << declared("Shift_JIS", "\x93\xfa\x96\x7b");
        QTest::newRow("windows-1252, the declaration padded")
            << padded("windows-1252", "\x80 caf\xe9", true) << declared("windows-1252", "\x80 caf\xe9");
        const QByteArray entries = QByteArray("<e><a><b><c>1</c></b></a></e>").repeated(800);
        QTest::newRow("one line within the request limit, laid out over it")
            << "<WDR><mode>close</mode><list>" + entries + "</list></WDR>"
            << "<WDR><mode>open</mode><list>" + entries + "</list></WDR>";
    }
    void writtenBackAsTheDeviceWroteIt()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, written);
        QVERIFY(reply.size() < DeviceApiOptions::DefaultBufferSize);
        QList<Row> rows;
        QCOMPARE(modeSetOver(reply, rows), written);
        QCOMPARE(rows, (QList<Row>{{24, 0}, {25, 0}}));
    }

    // A document the image task does not write back says why in the log, and the device keeps it: one holding bytes
    // the encoding it declares does not decode (they would go back as U+FFFD), or decodes but writes as others, or
    // bytes other than ASCII where it declares an encoding Qt does not know, the reason naming them and their offset;
    // one holding a raw U+FFFE, named; one the bounded reader turns away before it is looked at as a document (too
    // deep, entities, too many attributes), with the reader's reason; one holding a raw character XML does not allow,
    // the device's own bytes; each as a document refused as it was read, not as a read that failed (the GET worked).
    // What the device wrote is quoted escaped: an encoding name holding a line break and a made-up log line, or
    // U+202E, stays in the one line of its own device. One that even on one line is over the request limit is a write
    // refused, with both sizes and the limit. An error reply whose status text is in GBK is still that error.
    void documentsNotWrittenSayWhy_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        // The pattern of the line logged, then, for a refusal, the pattern of the row's detail: the request and the
        // reason.
        QTest::addColumn<QStringList>("said");
        const QByteArray head = "<WDR><mode>close</mode><name>a";
        const QByteArray tail = "b</name></WDR>";
        // Each line names the device first: many devices may be refused at once.
        const QString named = QRegularExpression::escape(device(kController).ip + ':'
                                                         + QString::number(device(kController).port));
        const QString failed = "^" + named
            + QStringLiteral(" GET /ORDAL/Image/channels/1/WDR failed, not written: %1$");
        const QString get = QStringLiteral("GET /ORDAL/Image/channels/1/WDR");
        const QString put = QStringLiteral("PUT /ORDAL/Image/channels/1/WDR");
        const auto refused = [&](int code, const QString &reason) {
            return QStringList{
                QStringLiteral("^%1 %2 refused, not sent \\(%3\\): %4$").arg(named, put).arg(code).arg(reason),
                "^" + put + ": " + reason + "$"};
        };
        const auto asRead = [&](int code, const QString &reason) {
            return QStringList{QStringLiteral("^%1 %2 refused as read, not written \\(%3\\): %4$")
                                   .arg(named, get)
                                   .arg(code)
                                   .arg(reason),
                               "^" + get + ": " + reason + "$"};
        };
        const QString bytes = QStringLiteral("not UTF-8: bytes %1 at offset %2");
        const int bad = CodeBadReply;
        // Bytes that read, but would not go back as the device wrote them: not an unreadable reply.
        const int notKept = CodeDocumentNotKept;
        QTest::newRow("a lone 0xFF") << head + "\xff" + tail << notKept
                                     << asRead(notKept, bytes.arg("FF").arg(head.size()));
        QTest::newRow("an encoded surrogate")
            << head + "\xed\xa0\x80" + tail << notKept << asRead(notKept, bytes.arg("ED A0 80").arg(head.size()));
        QTest::newRow("an overlong slash")
            << head + "\xc0\xaf" + tail << notKept << asRead(notKept, bytes.arg("C0 AF").arg(head.size()));
        const QByteArray big5 = "<?xml version=\"1.0\" encoding=\"Big5\"?>";
        QTest::newRow("Big5 that goes back as other bytes")
            << big5 + head + "\xa2\xcc" + tail << notKept
            << asRead(notKept,
                      QStringLiteral("could not be written back as read: Big5 bytes A2 CC at offset %1")
                          .arg(big5.size() + head.size()));
        const QByteArray cp950 = "<?xml version=\"1.0\" encoding=\"cp950\"?>";
        QTest::newRow("an encoding Qt does not know")
            << cp950 + head + "\xa4\xa4" + tail << notKept
            << asRead(
                   notKept,
                   QStringLiteral("unknown encoding cp950: bytes A4 A4 at offset %1").arg(cp950.size() + head.size()));
        QTest::newRow("an empty reply") << QByteArray() << bad << asRead(bad, "an empty reply");
        QTest::newRow("a raw U+FFFE") << head + "\xef\xbf\xbe"
                + tail << bad << asRead(bad, "U\\+FFFE, a character XML does not allow, at line 1, column \\d+");
        // A raw one the lenient reader takes: the device's own bytes, refused as read, not as the program's write.
        QTest::newRow("a raw U+0001") << head + "\x01" + tail << notKept
                                      << asRead(notKept, "holds U\\+0001, a character XML does not allow");
        // Turned away by the bounded reader before any parse: the reader's reason, not a bare row.
        QTest::newRow("nested deeper than the reader's limit")
            << nestedXml("WDR", 300) << bad << asRead(bad, "nested deeper than 256 levels");
        QTest::newRow("entity declarations") << entityXml("WDR", 8, 3) << bad << asRead(bad, "declares entities");
        QTest::newRow("too many attributes")
            << attributesXml("WDR", 257) << bad << asRead(bad, "holds an element with more than 256 attributes");
        const QByteArray forged = "<?xml version=\"1.0\" encoding=\"x\n127.0.161.9:8000 PUT /ORDAL/x true\"?>";
        QTest::newRow("an encoding name holding a line break and a log line")
            << forged + head + "\xa4\xa4" + tail << notKept
            << asRead(notKept,
                      QStringLiteral("unknown encoding x\\\\x0A127\\.0\\.161\\.9:8000 PUT /ORDAL/x true: bytes A4 A4 "
                                     "at offset %1")
                          .arg(forged.size() + head.size()));
        const QByteArray turned = "<?xml version=\"1.0\" encoding=\"x\xe2\x80\xaey\"?>";
        QTest::newRow("an encoding name holding U+202E")
            << turned + head + tail << notKept
            << asRead(notKept, QStringLiteral("unknown encoding x\\\\u202Ey: bytes E2 80 AE at offset 31"));
        const int tooLarge = CodeRequestTooLarge;
        QTest::newRow("over the request limit on one line too")
            << "<WDR v='" + QByteArray(29000, '"') + "'><mode>close</mode></WDR>" << tooLarge
            << refused(tooLarge, "\\d+ bytes laid out and \\d+ on one line, over the request limit of 30720 bytes");
        QTest::newRow("an error reply whose status text is in GBK")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ResponseStatus version=\"2.0\">"
                          "<statusCode>4</statusCode><statusString>\xd6\xd0\xce\xc4</statusString></ResponseStatus>")
            << 30004 << QStringList{failed.arg(30004)};
    }
    void documentsNotWrittenSayWhy()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(QStringList, said);
        QVERIFY(reply.size() < DeviceApiOptions::DefaultBufferSize);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(said.first()));
        QList<Row> rows;
        QStringList details;
        {
            const LogLines logged;
            QCOMPARE(modeSetOver(reply, rows, &details), reply);
            checkRequestLines(LogLines::lines(), logName(kController), said.size() == 1);
        }
        QCOMPARE(rows, (QList<Row>{{24, code}, {25, 0}}));
        QCOMPARE(writes(kController), 1);
        // The refused row carries the same reason to the window, right after the row.
        QCOMPARE(details.size(), said.size() - 1);
        if (!details.isEmpty())
            QVERIFY2(QRegularExpression(said.last()).match(details.first()).hasMatch(), qPrintable(details.first()));
    }

    // The task's own value that no document can hold is not sent: the row names the PUT and the character, as the
    // program's body, not as a device reply it could not read, and the device keeps its document. A write whose reply
    // the bounded reader turns away went out (the device holds the new document): its row says the reply could not
    // be read, naming the PUT and the reader's reason, and no line says it was written or not. Each log line names
    // the device.
    void ownBodyAndUnreadReplySayWhy_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("writeReply"); // what the device answers the WDR write with; empty: its own
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logged"); // after the device's name
        QTest::addColumn<QString>("detail");
        const QString put = QStringLiteral("PUT /ORDAL/Image/channels/1/WDR");
        const QString control = QStringLiteral("holds U+0001, a character XML does not allow");
        QTest::newRow("a mode holding U+0001")
            << QStringLiteral("op\x01"
                              "en")
            << QByteArray() << int(CodeBodyNotMade)
            << QStringLiteral("%1 refused, not sent (%2): %3").arg(put).arg(int(CodeBodyNotMade)).arg(control)
            << put + ": " + control;
        const auto unread = [&](const QByteArray &reply, const QString &reason) {
            QTest::newRow(qPrintable("a write reply that " + reason))
                << QStringLiteral("open") << reply << int(CodeSentReplyUnread)
                << QStringLiteral("%1 sent, its reply refused (%2): %3")
                       .arg(put)
                       .arg(int(CodeSentReplyUnread))
                       .arg(reason)
                << put + ": " + reason;
        };
        unread(nestedXml("ResponseStatus", 300), QStringLiteral("nested deeper than 256 levels"));
        unread(entityXml("ResponseStatus", 8, 3), QStringLiteral("declares entities"));
        unread(attributesXml("ResponseStatus", 257), QStringLiteral("holds an element with more than 256 attributes"));
    }
    void ownBodyAndUnreadReplySayWhy()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, writeReply);
        QFETCH(int, code);
        QFETCH(QString, logged);
        QFETCH(QString, detail);
        if (!writeReply.isEmpty()) {
            Json::Value faults;
            faults["ordalReplies"]["PUT /ORDAL/Image/channels/1/WDR"] = writeReply.toStdString();
            setFaults(kController, Json::writeString(Json::StreamWriterBuilder(), faults).c_str());
        }
        const QString named = logName(kController);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(named + ' ' + logged));
        const QByteArray reply = "<WDR><mode>close</mode><WDRLevel>50</WDRLevel></WDR>";
        QList<Row> rows;
        QStringList details;
        QByteArray held;
        {
            const LogLines lines;
            held = modeSetOver(reply, rows, &details, mode);
            checkRequestLines(LogLines::lines(), named, false);
            QCOMPARE(LogLines::lines().filter(QStringLiteral("/ORDAL/Image/channels/1/WDR")).size(), 1);
        }
        QCOMPARE(rows, (QList<Row>{{24, code}, {25, 0}}));
        QCOMPARE(details, QStringList{detail});
        if (writeReply.isEmpty()) {
            QCOMPARE(held, reply);
            QCOMPARE(writes(kController), 1);
        } else {
            QVERIFY2(held.contains("<mode>open</mode>"), held.constData());
            QCOMPARE(writes(kController), 2);
        }
    }

    // A JSON document the card-reader step does not write back is refused as it was read, never as a read that
    // failed (the GET worked): an empty reply, a list where the step patches an object, a text its reader refuses
    // (one that reads but would not go back as the device wrote it is not kept, as in XML). The log line names the
    // device, the request and the reason, and the row's detail carries the same.
    void jsonDocumentsNotWrittenSayWhy_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("reason"); // a pattern
        QTest::addColumn<int>("code");
        const int bad = CodeBadReply;
        const int notKept = CodeDocumentNotKept;
        QTest::newRow("an empty reply") << QByteArray() << "an empty reply" << bad;
        QTest::newRow("a list") << QByteArray(R"([{"CardReaderCfg":{"livingBodyDetect":false}}])") << "not an object"
                                << bad;
        QTest::newRow("a key twice") << QByteArray(
            R"({"CardReaderCfg":{"livingBodyDetect":false,"livingBodyDetect":true}})")
                                     << ".*Duplicate key: 'livingBodyDetect'.*" << notKept;
        QTest::newRow("a byte that is not UTF-8")
            << QByteArray("{\"CardReaderCfg\":{\"livingBodyDetect\":false,\"name\":\"caf\xe9\"}}")
            << "a text that is not UTF-8" << notKept;
        QTest::newRow("half a surrogate pair")
            << QByteArray(R"({"CardReaderCfg":{"livingBodyDetect":false,"name":"\ud800\u0041"}})")
            << "half a surrogate pair" << notKept;
        // JSON allows none raw; written back, it would reach the device escaped.
        QTest::newRow("U+0001 unescaped in a text")
            << QByteArray("{\"CardReaderCfg\":{\"livingBodyDetect\":false,\"name\":\"a\x01z\"}}")
            << "a text holding U\\+0001 unescaped, which JSON does not allow" << notKept;
        // The device's line break shows as in an XML reader's reason, the parser's own layout on one line.
        const QByteArray forged = "\"x\n127.0.161.9:8000 PUT /ORDAL/x true\":1";
        QTest::newRow("a key twice holding a line break and a log line")
            << "{\"CardReaderCfg\":{\"livingBodyDetect\":false," + forged + "," + forged + "}}"
            << "Line \\d+, Column \\d+: Duplicate key: 'x\\\\x0A127\\.0\\.161\\.9:8000 PUT /ORDAL/x true'" << notKept;
        QTest::newRow("nested too deep") << nestedJson("CardReaderCfg") << "nested deeper than 64 levels" << bad;
    }
    void jsonDocumentsNotWrittenSayWhy()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reason);
        QFETCH(int, code);
        QVERIFY(reply.size() < DeviceApiOptions::DefaultBufferSize);
        const QString get = QStringLiteral("GET /ORDAL/AccessControl/CardReaderCfg/1\\?format=json");
        QStringList details;
        QCOMPARE(runCardReaderOver(
                     reply,
                     QStringLiteral("%1 refused as read, not written \\(%2\\): %3").arg(get).arg(code).arg(reason),
                     details),
                 (QList<Row>{{35, code}, {36, 0}, {37, 0}}));
        QCOMPARE(details.size(), 1);
        QVERIFY2(QRegularExpression("^" + get + ": " + reason + "$").match(details.first()).hasMatch(),
                 qPrintable(details.first()));
        QCOMPARE(read(kIntercom, QStringLiteral("AccessControl/CardReaderCfg/1?format=json")), reply);
    }

    // A JSON document goes back within the task's request limit (the intercom's 5,120 bytes) as an XML one does:
    // laid out where that fits, else on one line; one over it even so is not sent, its row and log line giving both
    // sizes and the limit, and the device keeps its document.
    void jsonDocumentsWithinTheRequestLimit_data()
    {
        QTest::addColumn<QByteArray>("text");    // of a member the task does not edit
        QTest::addColumn<QByteArray>("comment"); // the device's, after that member
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason"); // a pattern, of a refusal
        const QByteArray pad(3800, 'x');
        const int tooLarge = CodeRequestTooLarge;
        const QString sizes = QStringLiteral("\\d+ bytes laid out and \\d+ on one line, over the request limit of 5120 "
                                             "bytes");
        QTest::newRow("one line within the limit, laid out over it") << pad << QByteArray() << 0 << QString();
        QTest::newRow("a block comment, kept on one line")
            << pad << QByteArray("/* set on site, see http://127.0.0.1/ */") << 0 << QString();
        // On one line, a line comment would take in every member after it.
        QTest::newRow("a line comment, not put on one line")
            << pad << QByteArray("// set on site\n") << tooLarge
            << QStringLiteral("\\d+ bytes laid out, over the request limit of 5120 bytes; on one line, a // comment it "
                              "holds would take in what follows it");
        // Each euro sign goes back as a six-byte escape: the reply fits, what would be written does not.
        QTest::newRow("over the limit on one line too")
            << QByteArray("\xe2\x82\xac").repeated(1300) << QByteArray() << tooLarge << sizes;
    }
    void jsonDocumentsWithinTheRequestLimit()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, comment);
        QFETCH(int, code);
        QFETCH(QString, reason);
        const int limit = 5120;
        // Many members: laid out, each takes a line and its indentation.
        QByteArray members;
        for (int i = 0; i < 100; ++i)
            members += QByteArray(",\"m") + QByteArray::number(i) + "\":" + QByteArray::number(i);
        const QByteArray reply = "{\"CardReaderCfg\":{\"livingBodyDetect\":false,\"pad\":\"" + text + "\"," + comment
            + members.mid(1) + "}}";
        QVERIFY(reply.size() < limit);
        const QString put = QStringLiteral("PUT /ORDAL/AccessControl/CardReaderCfg/1\\?format=json");
        const QString logged = code ? QStringLiteral("%1 refused, not sent \\(%2\\): %3").arg(put).arg(code).arg(reason)
                                    : QString();
        QStringList details;
        QCOMPARE(runCardReaderOver(reply, logged, details), (QList<Row>{{35, code}, {36, 0}, {37, 0}}));
        const QByteArray held = read(kIntercom, QStringLiteral("AccessControl/CardReaderCfg/1?format=json"));
        if (code) {
            QCOMPARE(details.size(), 1);
            QVERIFY2(QRegularExpression("^" + put + ": " + reason + "$").match(details.first()).hasMatch(),
                     qPrintable(details.first()));
            QCOMPARE(held, reply);
            return;
        }
        QVERIFY(details.isEmpty());
        QVERIFY2(held.size() <= limit && !held.contains('\n'), held.left(200).constData());
        QVERIFY2(held.contains(comment), held.left(200).constData());
        QByteArray expected = reply;
        expected.replace("\"livingBodyDetect\":false", "\"livingBodyDetect\":true");
        Json::Value written;
        Json::Value wanted;
        QVERIFY(Json::Reader().parse(held.toStdString(), written));
        QVERIFY(Json::Reader().parse(expected.toStdString(), wanted));
        QVERIFY(written == wanted);
    }

    // A comment the device wrote beside a member the task sets stays with it, laid out or on one line.
    void commentsOfASetMemberStay_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("comment");
        const QByteArray rest = "\"pad\":\"" + QByteArray(4000, 'x') + "\"}}";
        QTest::newRow("before it") << QByteArray(
            "{\"CardReaderCfg\":{/* on site */\"livingBodyDetect\":false,\"x\":1}}")
                                   << QByteArray("/* on site */");
        QTest::newRow("after its value") << QByteArray(
            "{\"CardReaderCfg\":{\"livingBodyDetect\":false, // on site\n\"x\":1}}")
                                         << QByteArray("// on site");
        QTest::newRow("after its value, on one line")
            << QByteArray("{\"CardReaderCfg\":{\"livingBodyDetect\":false, /* on site */\"m\":["
                          + QByteArray("0,").repeated(300) + "0]," + rest)
            << QByteArray("/* on site */");
    }
    void commentsOfASetMemberStay()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, comment);
        QStringList details;
        QCOMPARE(runCardReaderOver(reply, QString(), details), (QList<Row>{{35, 0}, {36, 0}, {37, 0}}));
        const QByteArray held = read(kIntercom, QStringLiteral("AccessControl/CardReaderCfg/1?format=json"));
        QVERIFY2(held.contains(comment), held.left(300).constData());
        // Values compared without the comment, which the flattened leaf would carry.
        QMap<QString, QString> expected = flatten(QByteArray(reply).replace(comment, ""));
        expected["/CardReaderCfg/livingBodyDetect"] = QStringLiteral("true");
        QCOMPARE(flatten(QByteArray(held).replace(comment, "")), expected);
    }

    // The mode set replaces all of its text: a reference to an entity the device's document type may declare, text
    // around one, a text section; references elsewhere stay as they were.
    void wholeValueReplaced_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("an entity") << QByteArray("&vendorMode;");
        QTest::newRow("text around an entity") << QByteArray("cl&o;se");
        QTest::newRow("a text section and an entity") << QByteArray("<![CDATA[cl]]>&o;se");
    }
    void wholeValueReplaced()
    {
        QFETCH(QByteArray, mode);
        const QByteArray reply = "<WDR version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<mode>" + mode
            + "</mode>\n<WDRLevel>50</WDRLevel>\n<name>caf&eacute;</name>\n</WDR>\n";
        QList<Row> rows;
        const QByteArray written = modeSetOver(reply, rows);
        QCOMPARE(rows, (QList<Row>{{24, 0}, {25, 0}}));
        QVERIFY2(written.contains("<mode>open</mode>"), written.constData());
        QVERIFY2(written.contains("<name>caf&eacute;</name>"), written.constData());
        QVERIFY2(written.contains("<WDRLevel>50</WDRLevel>"), written.constData());
    }

    // A card switch the task sets keeps the comment the device wrote beside it, the EM card's and the M1 card's alike.
    void cardSwitchesKeepTheirComments_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("member"); // the switch and the comment beside it
        QTest::addColumn<QByteArray>("comment");
        const QByteArray before = "/* on site */";
        const QByteArray after = "// on site";
        for (const QByteArray &type : {QByteArray("EMCard"), QByteArray("M1Card")}) {
            QTest::newRow(type + ", a comment before it") << type << before + "\"enabled\":false" << before;
            QTest::newRow(type + ", a comment after its value") << type << "\"enabled\":false, " + after + "\n"
                                                                << after;
        }
    }
    void cardSwitchesKeepTheirComments()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, member);
        QFETCH(QByteArray, comment);
        const QString cards = QStringLiteral("AccessControl/Configuration/RFCardCfg");
        QByteArray entry = "{\"cardType\":\"" + type + "\"," + member;
        entry += member.endsWith('\n') ? "\"readerNo\":1}" : ",\"readerNo\":1}";
        const QByteArray reply = "{\"RFCardCfg\":[" + entry + "]}";
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/" + cards.toStdString(), reply.toStdString());
            return 0;
        });
        struAcsDevCfgInfo cfg;
        cfg.emCardEnabled = cfg.emCardEnabledFlag = true;
        cfg.m1CardEnabled = cfg.m1CardEnabledFlag = true;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QCOMPARE(run(task), (QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {18, 0}}));
        const QByteArray written = read(kController, cards + "?format=json");
        QVERIFY2(written.contains(comment), written.constData());
        QMap<QString, QString> expected = flatten(QByteArray(reply).replace(comment, ""));
        expected["/RFCardCfg/0/enabled"] = QStringLiteral("true");
        QCOMPARE(flatten(QByteArray(written).replace(comment, "")), expected);
    }

    // A card entry without a type names no card the task sets: it goes back as the device gave it, whatever is
    // flagged, and no member is added to it.
    void cardEntryWithoutTypeStaysAsItWas_data()
    {
        QTest::addColumn<bool>("emFlag");
        QTest::newRow("no card flag") << false;
        QTest::newRow("the EM card flagged") << true;
    }
    void cardEntryWithoutTypeStaysAsItWas()
    {
        QFETCH(bool, emFlag);
        const QString cards = QStringLiteral("AccessControl/Configuration/RFCardCfg");
        const QByteArray reply = R"({"RFCardCfg":[{"enabled":true,"readerNo":2},{"cardType":"EMCard","enabled":true},)"
                                 R"({"cardType":7,"enabled":true}]})";
        SimulatorFixture::withDevice(m_simulator, kController, [&](devsim::DeviceState &state) {
            state.setDocument("/ORDAL/" + cards.toStdString(), reply.toStdString());
            return 0;
        });
        struAcsDevCfgInfo cfg;
        cfg.emCardEnabled = false;
        cfg.emCardEnabledFlag = emFlag;
        OrdalAcsDevCfgTask task;
        task.setDeviceInfo(device(kController));
        task.setAcsDevCfgInfo(cfg);
        QCOMPARE(run(task), (QList<Row>{{18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {18, 0}}));
        const QByteArray written = read(kController, cards + "?format=json");
        QMap<QString, QString> expected = flatten(reply);
        if (emFlag)
            expected["/RFCardCfg/1/enabled"] = QStringLiteral("false");
        QCOMPARE(flatten(written), expected);
        QVERIFY2(!written.contains("null"), written.constData());
    }

    // Read and written back by a rewrite task, values the task does not edit read the same to a conforming parser
    // (Qt's stream reader) before and after: a line break in a CRLF document, literal white space in an attribute
    // value, a value of spaces, a reference to a character beyond U+FFFF, leading zeros and all, line ends written
    // as references, white space beside a comment, an instruction or a text section; in a document that refers to
    // an undeclared entity (the stream reader reads one of an external document type; one of none it refuses, and
    // libxml2 keeps it in place, so it is taken out of both texts before they are compared) and in an ASCII
    // document as ElementTree and lxml write one, references for what ASCII cannot hold.
    void untouchedValuesReadTheSame_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("undeclared");
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
        const QByteArray values = "<note>installed 2026-03-01\r\nby site team</note>\r\n"
                                  "<label first=\"a\r\nb\" second=\"x\ty\" third=\"p&#10;q\"/>\r\n"
                                  "<separator> </separator>\r\n<door>&#x1F6AA;</door>\r\n";
        const QByteArray wdr = "<WDR>\r\n<mode>close</mode>\r\n";
        QTest::newRow("a CRLF document") << declaration + wdr + values + "</WDR>\r\n" << QByteArray();
        QTest::newRow("beside an undeclared entity")
            << declaration + wdr + values + "<name>caf&nbsp;\r\n site</name>\r\n<pad> </pad>\r\n</WDR>\r\n"
            << QByteArray("&nbsp;");
        QTest::newRow("beside an entity of an external document type") << declaration
                + "<!DOCTYPE WDR SYSTEM \"wdr.dtd\">\r\n" + wdr + values
                + "<name>caf&eacute;\r\n site</name>\r\n</WDR>\r\n" << QByteArray();
        QTest::newRow("line ends by reference, white space beside markup") << declaration + wdr
                + "<separator>&#13;&#10;</separator>\r\n<lf>&#10;</lf>\r\n<site>site A<!-- c --> </site>\r\n"
                  "<mark> <?p x?>\t</mark>\r\n<raw>\r\n<![CDATA[x]]>\r\n</raw>\r\n</WDR>\r\n"
                                                                           << QByteArray();
        QTest::newRow("a reference with many leading zeros") << declaration + wdr
                + "<door>&#x00000000000000001F6AA;</door>\r\n<tens>&#00000000000000000000128682;</tens>"
                + "</WDR>\r\n" << QByteArray();
        QTest::newRow("an ASCII document as ElementTree writes it")
            << QByteArray("<?xml version='1.0' encoding='us-ascii'?>\n<WDR><mode>close</mode><door>&#128682;</door>"
                          "<name>caf&#233;</name></WDR>")
            << QByteArray();
    }
    void untouchedValuesReadTheSame()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, undeclared);
        QList<Row> rows;
        const QByteArray written = modeSetOver(reply, rows);
        QCOMPARE(rows, (QList<Row>{{24, 0}, {25, 0}}));
        QMap<QString, QString> expected = conformingValues(QByteArray(reply).replace(undeclared, ""));
        QCOMPARE(expected.value("/WDR/mode"), QStringLiteral("close"));
        expected["/WDR/mode"] = QStringLiteral("open");
        QCOMPARE(conformingValues(QByteArray(written).replace(undeclared, "")), expected);
        if (!undeclared.isEmpty())
            QCOMPARE(written.count(undeclared), reply.count(undeclared));
    }

    // The free-form request: the body limit of 30720 bytes, and the body reaching the device unchanged; a request
    // the device answers with a ResponseStatus other than OK (HTTP 200, not carried out) has failed.
    void freeFormRequest_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status"); // the ResponseStatus the device answers with; 0 none
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("writes");
        const QByteArray motion = R"(<MotionDetection><enabled>100% \true</enabled></MotionDetection>)";
        QTest::newRow("a body reaches the device")
            << "PUT /ORDAL/System/Video/inputs/channels/1/motionDetection" << motion << 0 << 0 << 1;
        QTest::newRow("exactly the limit is sent") << "PUT /ORDAL/System/Video/inputs/channels/1/motionDetection"
                                                   << QByteArray(30720, 'x') << 0 << int(OVRIN_ERROR_PARAMETER) << 1;
        QTest::newRow("one byte over is refused") << "PUT /ORDAL/System/Video/inputs/channels/1/motionDetection"
                                                  << QByteArray(30721, 'x') << 0 << int(CodeRequestTooLarge) << 0;
        QTest::newRow("answered with status 6")
            << "PUT /ORDAL/System/Video/inputs/channels/1/motionDetection" << motion << 6 << 30006 << 0;
        QTest::newRow("answered with status 1")
            << "PUT /ORDAL/System/Video/inputs/channels/1/motionDetection" << motion << 1 << 0 << 0;
    }
    void freeFormRequest()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(int, writes);
        if (status)
            setFaults(kIntercom, qPrintable(QStringLiteral(R"({"ordalStatus": {"%1": %2}})").arg(line).arg(status)));
        OrdalTask task;
        task.setDeviceInfo(device(kIntercom));
        task.setRequestLine(line);
        task.setRequestBody(QString::fromUtf8(body));
        QCOMPARE(run(task), (QList<Row>{{ItemOrdal, code}}));
        QCOMPARE(this->writes(kIntercom), writes);
        if (code == 0 && writes == 1)
            QCOMPARE(read(kIntercom, "System/Video/inputs/channels/1/motionDetection"), body);
    }

    // The builders: one task per device of the page's kind (none for an unknown page), each relayed row once.
    void buildersQueueOneTaskPerDevice_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<QList<int>>("items");
        QTest::newRow("device settings page") << 0 << QList<int>{18, 19, 20, 21, 22, 18};
        QTest::newRow("intelligent page") << 1 << QList<int>{26, 26, 27, 28};
        QTest::newRow("intercom page") << 2 << QList<int>{29, 30};
        QTest::newRow("image page") << 3 << QList<int>{24, 25};
        QTest::newRow("unknown page") << 4 << QList<int>{};
        QTest::newRow("platform access") << 10 << QList<int>{38};
        QTest::newRow("display") << 11 << QList<int>{34, 33, 34};
        QTest::newRow("motion detection") << 12 << QList<int>{39};
        QTest::newRow("door") << 13 << QList<int>{31, 31};
        QTest::newRow("intercom intelligent") << 14 << QList<int>{35, 36, 37};
        QTest::newRow("free-form request") << 15 << QList<int>{12};
    }
    void buildersQueueOneTaskPerDevice()
    {
        QFETCH(int, builder);
        QFETCH(QList<int>, items);
        BatchControlManager manager;
        manager.initThreads(4);
        QSignalSpy finished(&manager, &BatchControlManager::signalFinished);
        QList<int> rows;
        connect(&manager, &BatchControlManager::signalChannelControlResult, this, [&](const ResultRow &row) {
            rows << row.item;
            QCOMPARE(row.kind, int(KindItemFinished));
            QCOMPARE(row.code, 0);
        });
        const QVector<DeviceInfo> controller{device(kController)};
        const QVector<DeviceInfo> unit{device(kIntercom)};
        switch (builder) {
        case 10:
            manager.addPlatformCfg2Device(unit, struPlatformAccessCfg());
            break;
        case 11:
            manager.addInterComDisplay2Device(unit, struInterComDisplayCfg());
            break;
        case 12:
            manager.addMobileDetect2Device(unit, struMobileDetectionCfg());
            break;
        case 13:
            manager.addDoorAndLay2Device(unit, struDoorAndLayCfg());
            break;
        case 14:
            manager.addInterComIntell2Device(unit, struInterComIntellCfg());
            break;
        case 15:
            manager.addOrdalConfigDevice(unit, QString(), "GET /ORDAL/System/Video/inputs/channels/1/motionDetection");
            break;
        default:
            manager.addACSDevConfigToDevice(controller, builder, struAcsDevCfgInfo(), struIntelligentCfg(),
                                            struInterComCfg(), struImageCfg());
            break;
        }
        QCOMPARE(manager.pendingCount(), items.isEmpty() ? 0 : 1);
        manager.startThreads();
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QCOMPARE(rows, items);
    }

    // Ranges a device reports are trusted only within bounds.
    void cardReaderRange_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("1 to 2") << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":1,"@max":2}}})") << true << 1
                                << 2;
        QTest::newRow("from 0") << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":0,"@max":3}}})") << true << 1
                                << 3;
        QTest::newRow("huge") << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":1,"@max":2147483647}}})")
                              << true << 1 << 64;
        QTest::newRow("max below min") << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":3,"@max":2}}})")
                                       << true << 3 << 2;
        QTest::newRow("missing bound reads 0")
            << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@max":2}}})") << true << 1 << 2;
        QTest::newRow("no range: kept") << QByteArray(R"({"CardReaderCfg":{}})") << true << 1 << 1;
        QTest::newRow("bound not a number")
            << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":"a","@max":9}}})") << false << 1 << 1;
        QTest::newRow("not JSON") << QByteArray("<CardReaderCfg/>") << false << 1 << 1;
        // Read from the first value: what follows it changes nothing.
        QTest::newRow("an error page after it")
            << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":1,"@max":2}}}<html>500</html>)") << true << 1
            << 2;
        QTest::newRow("a second document after it")
            << QByteArray(R"({"CardReaderCfg":{"cardReaderNo":{"@min":1,"@max":2}}}{"CardReaderCfg":{}})") << true << 1
            << 2;
        QTest::newRow("nested 1,000 deep") << nestedJson("CardReaderCfg") << false << 1 << 1;
    }
    void cardReaderRange()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, parsed);
        QFETCH(int, first);
        QFETCH(int, last);
        int readFirst = 1;
        int readLast = 1;
        QCOMPARE(OrdalIntellCfgTask::parseCardReaderRange(reply, readFirst, readLast), parsed);
        QCOMPARE(readFirst, first);
        QCOMPARE(readLast, last);
    }

    void doorCount_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("doors");
        QTest::newRow("JSON 4") << QByteArray(R"({"DoorParam":{"doorNo":{"@min":1,"@max":4}}})") << 4;
        QTest::newRow("JSON huge") << QByteArray(R"({"DoorParam":{"doorNo":{"@min":1,"@max":1000000}}})") << 64;
        QTest::newRow("JSON negative: door 1") << QByteArray(R"({"DoorParam":{"doorNo":{"@max":-3}}})") << 1;
        QTest::newRow("JSON 0: door 1") << QByteArray(R"({"DoorParam":{"doorNo":{"@min":0,"@max":0}}})") << 1;
        QTest::newRow("XML 0: door 1") << QByteArray(R"(<DoorParam><doorNo min="0" max="0"/></DoorParam>)") << 1;
        QTest::newRow("XML 3") << QByteArray(R"(<DoorParam><doorNo min="1" max="3"/></DoorParam>)") << 3;
        QTest::newRow("no door number") << QByteArray(R"({"DoorParam":{"doorName":{"@max":32}}})") << 0;
        QTest::newRow("garbage") << QByteArray("<<<") << 0;
        QTest::newRow("nested 1,000 deep") << nestedJson("DoorParam") << 0;
    }
    void doorCount()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, doors);
        QCOMPARE(OrdalAcsDevCfgTask::parseDoorCount(reply), doors);
    }
};

QTEST_GUILESS_MAIN(TestAcsTasks)
#include "tst_acs_tasks.moc"
