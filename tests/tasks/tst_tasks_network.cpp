// The network, platform and channel tasks against the simulated fleet: what each writes (byte diffs of the records,
// the documents the device keeps), the rows of refused writes and invalid rows, and no login left open.
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceTask.h"
#include "Database/IPModifyRecord.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/CertDownloadTask.h"
#include "controller/BatchControl/GB28181ParaCfgTask.h"
#include "controller/BatchControl/HttpConfigTask.h"
#include "controller/BatchControl/IpConfigTask.h"
#include "controller/BatchControl/OsdAlignTask.h"
#include "controller/BatchControl/OsdConfigTask.h"
#include "controller/BatchControl/ParloParaCfgTask.h"
#include "controller/BatchControl/SetVideoParaTask.h"
#include "controller/BatchControl/TrafiicPlateListCfgTask.h"
#include "controller/BatchControl/UpnpConfigTask.h"

#include "HostileXml.h"
#include "OrdalService.h"
#include "Ovrix.h"
#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"
#include "RowSpy.h"
#include "TaskFleet.h"

#include <QDomDocument>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kCamera = "127.0.82.1";
const char *const kRecorder = "127.0.82.2";
const char *const kOffline = "127.0.82.3";
const char *const kParlo = "/ORDAL/System/Network/Parlo";
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";

struct Row
{
    int kind, item, channel, code;
    bool operator==(const Row &other) const
    {
        return kind == other.kind && item == other.item && channel == other.channel && code == other.code;
    }
};

char *toString(const Row &row)
{
    return qstrdup(QStringLiteral("(kind %1, item %2, channel %3, code %4)")
                       .arg(row.kind)
                       .arg(row.item)
                       .arg(row.channel)
                       .arg(row.code)
                       .toUtf8());
}

char *toString(const QVector<Row> &rows)
{
    QByteArray text;
    for (const Row &row : rows) {
        char *one = toString(row);
        text += one;
        delete[] one;
    }
    return qstrdup(text.isEmpty() ? "(no rows)" : text.constData());
}

// Byte offsets where two records differ, as "from-to" ranges.
QStringList changedRanges(const QByteArray &before, const QByteArray &after)
{
    QStringList ranges;
    int start = -1;
    for (int i = 0; i <= before.size(); ++i) {
        const bool changed = i < before.size() && before[i] != after[i];
        if (changed && start < 0)
            start = i;
        if (!changed && start >= 0) {
            ranges.append(QStringLiteral("%1-%2").arg(start).arg(i - 1));
            start = -1;
        }
    }
    return ranges;
}

// The overlay lists of a sent body as a conforming parser (Qt's stream reader) reads them with namespaces: for each
// TextOverlayList element, the display texts of its lines in order; and the names of the elements inside a list that
// stand outside the list's namespace. `read` is false where the stream reader does not read the body.
struct SentLists
{
    QVector<QStringList> texts;
    QStringList outside;
    bool read = false;
};

SentLists sentLists(const QByteArray &body)
{
    SentLists lists;
    QXmlStreamReader reader(body);
    int depth = 0; // inside a list
    QStringRef uri;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && depth > 0)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (depth == 0 && reader.name() == QLatin1String("TextOverlayList")) {
            uri = reader.namespaceUri();
            lists.texts.append(QStringList());
            depth = 1;
            continue;
        }
        if (depth == 0)
            continue;
        if (reader.namespaceUri() != uri)
            lists.outside << reader.qualifiedName().toString();
        if (reader.name() == QLatin1String("displayText"))
            lists.texts.last() << reader.readElementText();
        else
            ++depth;
    }
    lists.read = !reader.hasError();
    return lists;
}

} // namespace

Q_DECLARE_METATYPE(Row)

class TestTasksNetwork : public QObject, public TaskFleet
{
    Q_OBJECT

public:
    TestTasksNetwork()
        : TaskFleet(kCamera, kRecorder, kOffline)
    {
    }

private:
    QVector<DeviceInfo> m_facts; // device records refreshed by the last run

    // The camera's web port with the fleet's credentials: CGI and ONVIF switched on, an operator added.
    HttpTaskInfo httpRow()
    {
        HttpTaskInfo row;
        row.ip = QString::fromLatin1(kCamera);
        row.port = m_simulator.device(kCamera)->httpPort();
        row.userName = QString::fromLatin1(kUser);
        row.password = QString::fromLatin1(kPassword);
        row.configCgi = true;
        row.enableCgi = true;
        row.cgiType = QStringLiteral("digest/basic");
        row.configOnvif = true;
        row.enableOnvif = true;
        row.addOnvifUser = true;
        row.onvifUserType = QStringLiteral("Operator");
        row.onvifUserName = QStringLiteral("viewer");
        row.onvifUserPassword = QStringLiteral("p&ss<1>");
        return row;
    }

    QVector<Row> run(DeviceTask &task)
    {
        QVector<Row> rows;
        m_facts.clear();
        connect(&task, &DeviceTask::signalChannelControlResult, [&rows](const ResultRow &row) {
            rows.append({row.kind, row.item, row.channel, row.code});
        });
        connect(&task, &DeviceTask::signalDeviceAdded_OSD, [this](const DeviceInfo &info) { m_facts.append(info); });
        task.execute();
        return rows;
    }

private slots:
    void initTestCase() { startFleet(); }
    void cleanupTestCase() { stopFleet(); }
    void cleanup() { checkNoLoginAndReset(); }

    // Platform access: the row's set values replace the device's, empty cells keep them, and every text is
    // escaped; the refreshed device record goes out before any HTTP request, which goes to the web port the
    // device reports (the row carries the default).
    void parloWritesOnlyTheSetElements()
    {
        ParloTaskInfo row = templateRow<ParloTaskInfo>(kCamera);
        row.serverAddress = QStringLiteral("127.0.0.9");
        row.encryptKey = QStringLiteral("k&<ey>\"'");
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, 0})});
        QCOMPARE(m_facts.size(), 1);
        QCOMPARE(m_facts[0].serialNo, QStringLiteral("SER127.0.82.1"));
        QVERIFY(m_facts[0].software.startsWith(QLatin1String("V5.4.5 build ")));
        QDomDocument written;
        QVERIFY(written.setContent(document(kCamera, kParlo)));
        const QDomElement root = written.documentElement();
        QCOMPARE(root.firstChildElement("ipAddress").text(), QStringLiteral("127.0.0.9"));
        QCOMPARE(root.firstChildElement("key").text(), row.encryptKey);
        QCOMPARE(root.firstChildElement("enabled").text(), QStringLiteral("false")); // empty cell: kept
        QCOMPARE(root.firstChildElement("portNo").text(), QStringLiteral("7660"));
        QCOMPARE(root.firstChildElement("registerStatus").text(), QStringLiteral("false"));
    }

    // A document the device declares in another encoding is written back in it: a value the row leaves stays as the
    // device holds it, the row's text goes in as that encoding writes it (references for what it cannot hold). A
    // declaration only quoted in a comment declares nothing: such a document is UTF-8.
    void parloKeepsTheDocumentEncoding_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArrayList>("written");
        const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
        const QByteArray values = "<Parlo><enabled>false</enabled><ipAddress>1.2.3.4</ipAddress><portNo>7660</portNo>";
        QTest::newRow("ISO-8859-1") << latin1 + "\n" + values + "<name>caf\xe9</name></Parlo>"
                                    << QStringLiteral("Gar\u00e7on \u4e2d")
                                    << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>")
                                    << QByteArrayList{"<name>caf\xe9</name>",
                                                      "<deviceID>Gar\xe7on &#x4e2d;</deviceID>"};
        const QByteArray quoted = "<!-- " + latin1 + " -->";
        QTest::newRow("UTF-8, a declaration quoted in a comment")
            << QByteArray(values).insert(7, quoted) + "<name>cafe</name></Parlo>" << QStringLiteral("Caf\u00e9 \u4e2d")
            << QByteArray("<Parlo>")
            << QByteArrayList{quoted, "<name>cafe</name>", "<deviceID>Caf\xc3\xa9 \xe4\xb8\xad</deviceID>"};
    }
    void parloKeepsTheDocumentEncoding()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, deviceId);
        QFETCH(QByteArray, start);
        QFETCH(QByteArrayList, written);
        setDocument(kCamera, kParlo, reply);
        ParloTaskInfo row = templateRow<ParloTaskInfo>(kCamera);
        row.deviceId = deviceId;
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, 0})});
        const QByteArray held = document(kCamera, kParlo);
        QVERIFY2(held.startsWith(start), held.constData());
        for (const QByteArray &part : written)
            QVERIFY2(held.contains(part), held.constData());
    }

    // A value the device's document lacks goes in under the root's prefix and in its namespace, where the device
    // reads it; one the device holds is edited in place, found by its name as written or by local name in the root's
    // namespace. The written body is read with namespaces (Qt's stream reader): each child of the root by namespace
    // and local name, with its text.
    void parloValuesInTheRootNamespace_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("children");
        const QString ordal = QStringLiteral("{urn:corvex:ordal:ver20}");
        const QString port = ordal + "portNo=7660";
        QTest::newRow("under a prefix") << QByteArray(
            "<p:Parlo xmlns:p=\"urn:corvex:ordal:ver20\"><p:enabled>false</p:enabled>"
            "<p:ipAddress>1.2.3.4</p:ipAddress><p:portNo>7660</p:portNo></p:Parlo>")
                                        << QStringList{ordal + "enabled=false", ordal + "ipAddress=127.0.0.9", port,
                                                       ordal + "deviceID=dev-1"};
        QTest::newRow("in the default namespace")
            << QByteArray("<Parlo xmlns=\"urn:corvex:ordal:ver20\"><enabled>false</enabled>"
                          "<ipAddress>1.2.3.4</ipAddress><portNo>7660</portNo></Parlo>")
            << QStringList{ordal + "enabled=false", ordal + "ipAddress=127.0.0.9", port, ordal + "deviceID=dev-1"};
        QTest::newRow("a value in no namespace under a prefix")
            << QByteArray("<p:Parlo xmlns:p=\"urn:corvex:ordal:ver20\"><p:enabled>false</p:enabled>"
                          "<ipAddress>1.2.3.4</ipAddress><p:portNo>7660</p:portNo></p:Parlo>")
            << QStringList{ordal + "enabled=false", "{}ipAddress=127.0.0.9", port, ordal + "deviceID=dev-1"};
        // Two of one local name: the one in the root's namespace is the device's own, whichever comes first; the
        // other, in another namespace or in none, keeps its value.
        const QByteArray vendor = "<ipAddress xmlns=\"urn:vendor:ext\">5.6.7.8</ipAddress>";
        const QString vendorKept = QStringLiteral("{urn:vendor:ext}ipAddress=5.6.7.8");
        const QByteArray head = "<Parlo xmlns=\"urn:corvex:ordal:ver20\"><enabled>false</enabled>";
        const QString enabled = ordal + "enabled=false";
        QTest::newRow("another namespace first")
            << head + vendor + "<ipAddress>1.2.3.4</ipAddress><portNo>7660</portNo></Parlo>"
            << QStringList{enabled, vendorKept, ordal + "ipAddress=127.0.0.9", port, ordal + "deviceID=dev-1"};
        QTest::newRow("another namespace last")
            << head + "<ipAddress>1.2.3.4</ipAddress>" + vendor + "<portNo>7660</portNo></Parlo>"
            << QStringList{enabled, ordal + "ipAddress=127.0.0.9", vendorKept, port, ordal + "deviceID=dev-1"};
        const QByteArray prefixed = "<p:Parlo xmlns:p=\"urn:corvex:ordal:ver20\"><p:enabled>false</p:enabled>";
        QTest::newRow("no namespace first, under a prefix")
            << prefixed
                + "<ipAddress>5.6.7.8</ipAddress><p:ipAddress>1.2.3.4</p:ipAddress><p:portNo>7660</p:portNo>"
                  "</p:Parlo>"
            << QStringList{enabled, "{}ipAddress=5.6.7.8", ordal + "ipAddress=127.0.0.9", port,
                           ordal + "deviceID=dev-1"};
        QTest::newRow("no namespace last, under a prefix")
            << prefixed
                + "<p:ipAddress>1.2.3.4</p:ipAddress><ipAddress>5.6.7.8</ipAddress><p:portNo>7660</p:portNo>"
                  "</p:Parlo>"
            << QStringList{enabled, ordal + "ipAddress=127.0.0.9", "{}ipAddress=5.6.7.8", port,
                           ordal + "deviceID=dev-1"};
    }
    void parloValuesInTheRootNamespace()
    {
        QFETCH(QByteArray, reply);
        setDocument(kCamera, kParlo, reply);
        ParloTaskInfo row = templateRow<ParloTaskInfo>(kCamera);
        row.serverAddress = QStringLiteral("127.0.0.9");
        row.deviceId = QStringLiteral("dev-1");
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, 0})});
        QXmlStreamReader written(document(kCamera, kParlo));
        QStringList children;
        int depth = 0;
        while (!written.atEnd()) {
            const QXmlStreamReader::TokenType token = written.readNext();
            if (token == QXmlStreamReader::StartElement && ++depth == 2)
                children << "{" + written.namespaceUri().toString() + "}" + written.name().toString() + "="
                        + written.readElementText();
            if (token == QXmlStreamReader::EndElement || (token == QXmlStreamReader::StartElement && depth == 2))
                --depth;
        }
        QVERIFY2(!written.hasError(), qPrintable(written.errorString()));
        QTEST(children, "children");
    }

    // Bytes after the document's last ">" are dropped before it is read.
    void parloReplyWithTrailingBytes()
    {
        read(kCamera, [](devsim::DeviceState &d) {
            d.setDocument(kParlo,
                          "<Parlo><enabled>true</enabled><ipAddress>1.2.3.4</ipAddress><portNo>7660</portNo>"
                          "</Parlo>\r\ntrailing text");
            return 0;
        });
        ParloTaskInfo row = templateRow<ParloTaskInfo>(kCamera);
        row.deviceId = QStringLiteral("dev-1");
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, 0})});
        const QByteArray written = document(kCamera, kParlo);
        QVERIFY(written.contains("<ipAddress>1.2.3.4</ipAddress>"));
        QVERIFY(written.contains("<deviceID>dev-1</deviceID>"));
    }

    // A read answered with a status document is not followed by a write; a write the device refuses is a failure.
    void parloRefusals_data()
    {
        QTest::addColumn<QString>("faults");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("writes");
        QTest::newRow("read answered with status 4")
            << QStringLiteral(R"({"ordalStatus": {"GET /ORDAL/System/Network/Parlo": 4}})") << 30004 << 0;
        QTest::newRow("write answered with status 6")
            << QStringLiteral(R"({"ordalStatus": {"PUT /ORDAL/System/Network/Parlo": 6}})") << 30006 << 0;
        QTest::newRow("write answered with status 7")
            << QStringLiteral(R"({"ordalStatus": {"PUT /ORDAL/System/Network/Parlo": 7}})") << 30007 << 0;
        QTest::newRow("resource refused (403)")
            << QStringLiteral(R"({"refuseResources": ["/ORDAL/System/Network/Parlo"]})") << 30004 << 0;
    }
    void parloRefusals()
    {
        QFETCH(QString, faults);
        QFETCH(int, code);
        QFETCH(int, writes);
        setFaults(kCamera, faults.toUtf8().constData());
        ParloTaskInfo row = templateRow<ParloTaskInfo>(kCamera);
        row.enable = 1;
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, code})});
        QCOMPARE(m_facts.size(), 1); // the device row is refreshed all the same
        QCOMPARE(counter(kCamera, "parloWrites"), writes);
    }

    // A read the bounded reader refuses is a bad reply: no new document is made up and written over it.
    void parloHostileReadIsABadReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("nested 25,000 deep (175 KB)") << nestedXml("Parlo", 25000);
        QTest::newRow("50 KB entity used 2,000 times (56 KB)") << entityXml("Parlo", 50 * 1024, 2000);
        QTest::newRow("40,000 attributes on one element (400 KB)") << attributesXml("Parlo", 40000);
    }
    void parloHostileReadIsABadReply()
    {
        QFETCH(QByteArray, reply);
        read(kCamera, [&reply](devsim::DeviceState &d) {
            d.setDocument(kParlo, reply.toStdString());
            return 0;
        });
        ParloTaskInfo row = templateRow<ParloTaskInfo>(kCamera);
        row.enable = 1;
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, int(CodeBadReply)})});
        QCOMPARE(counter(kCamera, "parloWrites"), 0);
    }

    // An empty reply gets a new document: "true" for an empty enable cell, empty texts as they are.
    void parloNewDocument()
    {
        ParloTaskInfo row;
        row.serverAddress = QStringLiteral("a<b");
        row.serverPort = 7661;
        ParloParaCfgTask task;
        task.setTaskInfo(row);
        QByteArray body;
        QCOMPARE(task.updateParloConfig(kalui::GenericDS(), body), 0);
        QDomDocument built;
        QVERIFY(built.setContent(body));
        const QDomElement root = built.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("Parlo"));
        QStringList children;
        for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            children << child.tagName() + "=" + child.text();
        QCOMPARE(children,
                 (QStringList{"enabled=true", "addressingFormatType=ipaddress", "ipAddress=a<b", "portNo=7661",
                              "deviceID=", "key="}));
    }

    // Network address: only the address, port and gateway bytes change; the change is recorded before the
    // success row.
    void networkRecordDiff_data()
    {
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<int>("port");
        QTest::addColumn<QStringList>("ranges");
        QTest::newRow("address, port and gateway")
            << QStringLiteral("127.0.0.1") << 8123 << QStringList{"13-14", "296-296", "1560-1562"};
        QTest::newRow("empty gateway and port 0 keep the device's") << QString() << 0 << QStringList{"13-14"};
    }
    void networkRecordDiff()
    {
        QFETCH(QString, gateway);
        QFETCH(int, port);
        QFETCH(QStringList, ranges);
        const QByteArray before = record(kCamera, OVRIN_GET_NETCFG_V30, 0);
        IPTaskInfo row = templateRow<IPTaskInfo>(kCamera);
        row.targetIp = QStringLiteral("127.0.82.99");
        row.targetGateway = gateway;
        row.targetPort = port;
        IpConfigTask task;
        task.setTaskInfo(row);
        QString recordedAtSuccess;
        connect(&task, &DeviceTask::signalChannelControlResult, [&](const ResultRow &row) {
            if (row.code == 0)
                recordedAtSuccess = IPModifyRecord::instance()->getRecord(row.ip);
        });
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, 0})});
        QCOMPARE(recordedAtSuccess, QStringLiteral("127.0.82.99"));
        IPModifyRecord::instance()->removeRecord(QString::fromLatin1(kCamera));
        QCOMPARE(changedRanges(before, record(kCamera, OVRIN_GET_NETCFG_V30, 0)), ranges);
    }

    // Rows that would make a device unreachable are refused before anything is sent.
    void networkInvalidRows_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<int>("port");
        QTest::newRow("three parts") << "127.0.1"
                                     << "" << 8000;
        QTest::newRow("part above 255") << "127.0.0.256"
                                        << "" << 8000;
        QTest::newRow("longer than its field") << "127.000.000.0001"
                                               << "" << 8000;
        QTest::newRow("empty address") << ""
                                       << "" << 8000;
        QTest::newRow("gateway not an address") << "127.0.0.5"
                                                << "gateway" << 8000;
        QTest::newRow("port above 65535") << "127.0.0.5"
                                          << "" << 70000;
    }
    void networkInvalidRows()
    {
        QFETCH(QString, address);
        QFETCH(QString, gateway);
        QFETCH(int, port);
        const QByteArray before = record(kCamera, OVRIN_GET_NETCFG_V30, 0);
        IPTaskInfo row = templateRow<IPTaskInfo>(kCamera);
        row.targetIp = address;
        row.targetGateway = gateway;
        row.targetPort = port;
        IpConfigTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, OVRIN_ERROR_PARAMETER})});
        QCOMPARE(record(kCamera, OVRIN_GET_NETCFG_V30, 0), before);
        QVERIFY(IPModifyRecord::instance()->getRecord(QString::fromLatin1(kCamera)).isEmpty());
    }

    // A failed login sends the device record marked unreachable; a refused write records no change.
    void networkFailures()
    {
        IPTaskInfo row = templateRow<IPTaskInfo>(kCamera, "Wrong-Pass9");
        row.targetIp = QStringLiteral("127.0.82.98");
        IpConfigTask refusedLogin;
        refusedLogin.setTaskInfo(row);
        QCOMPARE(run(refusedLogin),
                 QVector<Row>{(Row{KindLoginFailed, ItemWholeDevice, -1, OVRIN_ERROR_WRONG_PASSWORD})});
        QCOMPARE(m_facts.size(), 1);
        QVERIFY(m_facts[0].offlineAdd && !m_facts[0].online);

        setFaults(kCamera, R"({"failWriteCommands": [1016]})");
        row.password = QString::fromLatin1(kPassword);
        IpConfigTask refusedWrite;
        refusedWrite.setTaskInfo(row);
        QCOMPARE(run(refusedWrite),
                 QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, -1, OVRIN_ERROR_OPERATION_FAILED})});
        QVERIFY(IPModifyRecord::instance()->getRecord(QString::fromLatin1(kCamera)).isEmpty());
    }

    // GB28181: an all-empty row changes only the word at 504; a full row exactly the table's fields; a camera
    // with one analog channel gives two rows.
    void gb28181RecordDiff_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QStringList>("ranges");
        QTest::newRow("every cell empty") << false << QStringList{"504-504"};
        QTest::newRow("every cell set") << true << QStringList{"4-4",     "6-6",     "26-27",   "80-81",   "206-206",
                                                               "208-208", "328-328", "330-330", "332-351", "396-399",
                                                               "460-469", "492-493", "496-498", "504-504"};
    }
    void gb28181RecordDiff()
    {
        QFETCH(bool, full);
        QFETCH(QStringList, ranges);
        const QByteArray before = record(kCamera, OVRIN_GET_GB28181_ACCESS, 1);
        GB28181TaskInfo row = templateRow<GB28181TaskInfo>(kCamera);
        if (full) {
            row.enable = 1;
            row.transProtocol = 0; // as the device has it
            row.localSipPort = 5070;
            row.protocolVersion = 2;
            row.sipServerId = QStringLiteral("34020000002000000099");
            row.sipServerDomain = QStringLiteral("3402000099");
            row.sipServerIp = QStringLiteral("127.0.9.9");
            row.sipServerPort = 5080;
            row.sipUserName = QStringLiteral("user");
            row.sipUserNotificationId = QStringLiteral("note");
            row.sipPassword = QStringLiteral("sip-secret");
            row.registrationValidity = 7200;
            row.heartbeatTime = 30;
            row.maxHeartbeat = 5;
            row.streamType = 2;
            row.encodingId[0] = QStringLiteral("34020000001310000099");
        }
        GB28181ParaCfgTask task;
        task.setTaskInfo(row);
        QCOMPARE(
            run(task),
            (QVector<Row>{{KindItemFinished, ItemWholeDevice, -1, 0}, {KindItemFinished, ItemWholeDevice, -1, 0}}));
        QCOMPARE(m_facts.size(), 1);
        QVERIFY(m_facts[0].deviceClass >= 0);
        QCOMPARE(changedRanges(before, record(kCamera, OVRIN_GET_GB28181_ACCESS, 1)), ranges);
        const QByteArray encoding = read(kCamera, [](devsim::DeviceState &d) {
            return QByteArray::fromStdString(*d.record(OVRIN_GET_ENCODING_IDS, 1));
        });
        QCOMPARE(QByteArray(encoding.constData() + 4),
                 full ? QByteArray("34020000001310000099") : QByteArray("34020000001310000001"));
    }

    // IP entries 0 and 2 in use from channel 33 and no analog channel: the access record of channels 33 and 35;
    // with no analog channel the encoding-ID read asks for nothing and its refusal is reported.
    void gb28181RecorderChannels()
    {
        OVRIN_IPPARACFG channels;
        memset(&channels, 0, sizeof channels);
        channels.ipChannelCount = 8;
        channels.startIpChannel = 33;
        channels.streams[0].slotLow = 1;
        channels.streams[2].slotLow = 3;
        setRecord(kRecorder, OVRIN_GET_IPPARACFG, 0,
                  QByteArray(reinterpret_cast<const char *>(&channels), sizeof channels));
        GB28181TaskInfo row = templateRow<GB28181TaskInfo>(kRecorder);
        row.enable = 1;
        GB28181ParaCfgTask task;
        task.setTaskInfo(row);
        const QVector<Row> rows = run(task);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (Row{KindItemFinished, ItemWholeDevice, -1, 0}));
        QCOMPARE(record(kRecorder, OVRIN_GET_GB28181_ACCESS, 33)[4], char(1));
        QCOMPARE(record(kRecorder, OVRIN_GET_GB28181_ACCESS, 35)[4], char(1));
        QCOMPARE(record(kRecorder, OVRIN_GET_GB28181_ACCESS, 34)[4], char(0));
    }

    // OSD alignment: byte 162 only, with the device's codes.
    void osdAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("code");
        QTest::newRow("left") << 0 << 2;
        QTest::newRow("right") << 1 << 1;
        QTest::newRow("national standard") << 2 << 3;
    }
    void osdAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(int, code);
        QByteArray before = record(kCamera, OVRIN_GET_OSDPICTURECFG, 1);
        before[162] = char(code == 1 ? 2 : 1); // so that the byte changes
        setRecord(kCamera, OVRIN_GET_OSDPICTURECFG, 1, before);
        OsdAlignTask task;
        task.setDeviceInfo(device(kCamera));
        task.setAlignment(alignment);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemOsd, -1, 0})});
        const QByteArray after = record(kCamera, OVRIN_GET_OSDPICTURECFG, 1);
        QCOMPARE(changedRanges(before, after), QStringList{"162-162"});
        QCOMPARE(int(uint8_t(after[162])), code);
    }

    void osdFontCodes()
    {
        const QPair<const char *, int> table[] = {{"16*16", 0},        {"32*32", 1},   {"64*64", 2},
                                                  {"48*48", 3},        {"24*24", 4},   {"96*96", 5},
                                                  {"Font 32X32", 255}, {"20*20", 255}, {"", 255}};
        for (const auto &entry : table)
            QCOMPARE(int(OsdConfigTask::fontCode(QString::fromLatin1(entry.first))), entry.second);
    }

    // The overlay list as sent: eight lines in order, empty lines disabled at 0,0, texts unchanged and escaped.
    void osdOverlayGolden()
    {
        OsdTaskInfo row;
        row.line[0] = QStringLiteral("Gate 1");
        row.line[2] = QStringLiteral("50% <east> & \"west\"");
        OsdConfigTask task;
        task.setTaskInfo(row);
        QByteArray expected = "<TextOverlayList>\n";
        for (int line = 1; line <= 8; ++line) {
            const QByteArray text = line == 1 ? "Gate 1" : line == 3 ? "50% &lt;east> &amp; \"west\"" : "";
            expected += " <TextOverlay>\n  <id>" + QByteArray::number(line) + "</id>\n  <enabled>"
                + (text.isEmpty() ? "false" : "true") + "</enabled>\n  <positionX>" + (text.isEmpty() ? "0" : "200")
                + "</positionX>\n  <positionY>" + QByteArray::number(text.isEmpty() ? 0 : 50 * line)
                + "</positionY>\n  "
                + (text.isEmpty() ? QByteArray("<displayText/>") : "<displayText>" + text + "</displayText>")
                + "\n </TextOverlay>\n";
        }
        expected += "</TextOverlayList>";
        QCOMPARE(task.buildTextOverlayList(), expected);
    }

    // An OSD row on every channel: name, show flag, word 148 and font in the record; the overlay list replaced
    // and the rest of the device's overlay document kept.
    void osdConfigWritesRecordAndOverlays()
    {
        const QByteArray before = record(kCamera, OVRIN_GET_OSDPICTURECFG, 1);
        OsdTaskInfo row = templateRow<OsdTaskInfo>(kCamera);
        row.configOsd = 1;
        row.channelName = QStringLiteral("Gate");
        row.font = QStringLiteral("24*24");
        row.line[0] = QStringLiteral("North");
        OsdConfigTask task;
        task.setTaskInfo(row);
        // A camera without IP-channel records has the single channel 1 of the IP list: overlays first.
        QCOMPARE(run(task), (QVector<Row>{{KindItemFinished, ItemOsd, 1, 0}, {KindItemFinished, ItemOsd, -1, 0}}));
        QCOMPARE(m_facts.size(), 1);
        const QByteArray after = record(kCamera, OVRIN_GET_OSDPICTURECFG, 1);
        QCOMPARE(QByteArray(after.constData() + 4, 5), QByteArray("Gate", 5));
        QCOMPARE(after.mid(104, 4), QByteArray("\1\0\0\0", 4));
        QCOMPARE(after.mid(148, 4), QByteArray("\1\0\0\0", 4));
        QCOMPARE(int(uint8_t(after[160])), 4);
        for (const QString &range : changedRanges(before, after)) {
            const int first = range.section('-', 0, 0).toInt();
            QVERIFY2((first >= 4 && first < 36) || (first >= 104 && first < 108) || (first >= 148 && first < 152)
                         || first == 160,
                     qPrintable(range));
        }
        const QByteArray overlays = document(kCamera, "/ORDAL/System/Video/inputs/channels/1/overlays");
        QVERIFY(overlays.contains("<displayText>North</displayText>"));
        QVERIFY(!overlays.contains("Camera 1"));
        QVERIFY(overlays.contains("<DateTimeOverlay>"));
        QCOMPARE(overlays.count("<TextOverlayList"), 1);
    }

    // One channel whose record cannot be read: one row and no overlay request; configOsd 0 writes nothing.
    void osdConfigSingleChannelAndFactsOnly()
    {
        setFaults(kCamera, R"({"failCalls": {"config:6179:1": 23}})");
        OsdTaskInfo row = templateRow<OsdTaskInfo>(kCamera);
        row.configOsd = 1;
        row.channel = 1;
        row.line[0] = QStringLiteral("x");
        OsdConfigTask failing;
        failing.setTaskInfo(row);
        QCOMPARE(run(failing), QVector<Row>{(Row{KindItemFinished, ItemOsd, -1, OVRIN_ERROR_NOT_SUPPORTED})});
        QCOMPARE(counter(kCamera, "overlayWrites"), 0);

        setFaults(kCamera, R"({"failCalls": {}})");
        row.configOsd = 0;
        OsdConfigTask factsOnly;
        factsOnly.setTaskInfo(row);
        QCOMPARE(run(factsOnly), QVector<Row>{});
        QCOMPARE(m_facts.size(), 1);
        QCOMPARE(counter(kCamera, "overlayWrites"), 0);
    }

    // An overlay write the device refuses with a status document is a failure row of its channel.
    void osdOverlayRefused()
    {
        setFaults(kCamera, R"({"ordalStatus": {"PUT /ORDAL/System/Video/inputs/channels/1/overlays": 2}})");
        OsdTaskInfo row = templateRow<OsdTaskInfo>(kCamera);
        row.configOsd = 1;
        row.channel = 1;
        OsdConfigTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemOsd, 1, 30002})});

        // A document without an overlay list is left alone and reported.
        setFaults(kCamera, R"({"ordalStatus": {}})");
        read(kCamera, [](devsim::DeviceState &d) {
            d.setDocument("/ORDAL/System/Video/inputs/channels/1/overlays",
                          "<VideoOverlay><DateTimeOverlay/></VideoOverlay>");
            return 0;
        });
        OsdConfigTask noList;
        noList.setTaskInfo(row);
        QCOMPARE(run(noList), QVector<Row>{(Row{KindItemFinished, ItemOsd, 1, CodeNotSupported})});
        QCOMPARE(counter(kCamera, "overlayWrites"), 0);
    }

    // The overlay list goes into the document in the encoding the device declares, references for what it cannot
    // hold, and the rest stays as the device holds it; a document in an encoding the list cannot be spliced into as
    // bytes (UTF-16) is a bad reply and nothing is written.
    void osdOverlaysInTheDocumentEncoding()
    {
        const std::string path = "/ORDAL/System/Video/inputs/channels/1/overlays";
        setDocument(kCamera, path,
                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<VideoOverlay><TextOverlayList size=\"8\">"
                    "<TextOverlay><id>1</id><displayText>Caf\xe9</displayText></TextOverlay></TextOverlayList>"
                    "<DateTimeOverlay><name>\xe9t\xe9</name></DateTimeOverlay></VideoOverlay>");
        OsdTaskInfo row = templateRow<OsdTaskInfo>(kCamera);
        row.configOsd = 1;
        row.channel = 1;
        row.line[0] = QStringLiteral("\u00c9t\u00e9 \u4e2d");
        OsdConfigTask task;
        task.setTaskInfo(row);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemOsd, 1, 0})});
        const QByteArray overlays = document(kCamera, path);
        QVERIFY2(overlays.contains("<displayText>\xc9t\xe9 &#x4e2d;</displayText>"), overlays.constData());
        QVERIFY2(overlays.contains("<DateTimeOverlay><name>\xe9t\xe9</name></DateTimeOverlay>"), overlays.constData());
        kalui::GenericDS written;
        QVERIFY(!overlays.contains('\0'));
        QCOMPARE(DeviceDocument::readXml(overlays, written), 0);

        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString text = QStringLiteral("<VideoOverlay><TextOverlayList><TextOverlay/></TextOverlayList>"
                                            "</VideoOverlay>");
        const QByteArray utf16 = "\xff\xfe"
            + QTextCodec::codecForName("UTF-16LE")->fromUnicode(text.constData(), text.size(), &state);
        setDocument(kCamera, path, utf16);
        const int writes = counter(kCamera, "overlayWrites");
        OsdConfigTask unwritable;
        unwritable.setTaskInfo(row);
        QCOMPARE(run(unwritable), QVector<Row>{(Row{KindItemFinished, ItemOsd, 1, CodeBadReply})});
        QCOMPARE(counter(kCamera, "overlayWrites"), writes);
        QCOMPARE(document(kCamera, path), utf16);
    }

    // Every TextOverlayList element of the device's document, as a reader finds it, is replaced by the built list
    // under the old one's name and namespace declarations; text that only looks like a list (in a comment, an
    // instruction, CDATA, an attribute) stays as it was. In `sent`, @ stands for the list built under the plain
    // name, $ for the one built under `listName` (a qualified name, then the declarations).
    void osdOverlayListReplaced_data()
    {
        const QByteArray old = "<TextOverlayList size=\"8\"><TextOverlay><id>1</id><enabled>true</enabled>"
                               "<displayText>Old</displayText></TextOverlay></TextOverlayList>";
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("listName");
        const QStringList plainName;
        QTest::newRow("plain") << declaration + "<VideoOverlay>" + old
                + "<DateTimeOverlay><enabled>true</enabled></DateTimeOverlay></VideoOverlay>\n"
                               << 0
                               << declaration
                + "<VideoOverlay>@<DateTimeOverlay><enabled>true</enabled></DateTimeOverlay></VideoOverlay>\n"
                               << plainName;
        QTest::newRow("list text in a comment before the list")
            << "<VideoOverlay><!-- <TextOverlayList> holds eight lines -->" + old + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay><!-- <TextOverlayList> holds eight lines -->@</VideoOverlay>") << plainName;
        QTest::newRow("list text in an instruction before the list")
            << declaration + "<?editor <TextOverlayList?><VideoOverlay>" + old + "</VideoOverlay>" << 0
            << declaration + "<?editor <TextOverlayList?><VideoOverlay>@</VideoOverlay>" << plainName;
        QTest::newRow("list end in CDATA inside the list")
            << QByteArray("<VideoOverlay><TextOverlayList><TextOverlay><id>1</id><enabled>true</enabled><displayText>"
                          "<![CDATA[</TextOverlayList>]]></displayText></TextOverlay></TextOverlayList></VideoOverlay>")
            << 0 << QByteArray("<VideoOverlay>@</VideoOverlay>") << plainName;
        QTest::newRow("sibling named like the list before it")
            << "<VideoOverlay><TextOverlayListCap max=\"8\"/><DateTimeOverlay/>" + old + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay><TextOverlayListCap max=\"8\"/><DateTimeOverlay/>@</VideoOverlay>")
            << plainName;
        QTest::newRow("old list copied into a comment")
            << "<VideoOverlay>" + old + "<!-- as shipped: " + old + " --></VideoOverlay>" << 0
            << "<VideoOverlay>@<!-- as shipped: " + old + " --></VideoOverlay>" << plainName;
        QTest::newRow("old list copied into CDATA")
            << "<VideoOverlay>" + old + "<Note><![CDATA[" + old + "]]></Note></VideoOverlay>" << 0
            << "<VideoOverlay>@<Note><![CDATA[" + old + "]]></Note></VideoOverlay>" << plainName;
        QTest::newRow("two lists, both elements")
            << "<VideoOverlay>" + old + "<Previous><TextOverlayList/></Previous></VideoOverlay>" << 0
            << QByteArray("<VideoOverlay>@<Previous>@</Previous></VideoOverlay>") << plainName;
        QTest::newRow("end tag with a space")
            << QByteArray("<VideoOverlay><TextOverlayList><TextOverlay/></TextOverlayList ><!-- </TextOverlayList> -->"
                          "</VideoOverlay>")
            << 0 << QByteArray("<VideoOverlay>@<!-- </TextOverlayList> --></VideoOverlay>") << plainName;
        // Shapes a device may send that are read and written back as they came.
        QTest::newRow("CRLF and a byte order mark")
            << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VideoOverlay>\r\n" + old
                + "\r\n<DateTimeOverlay/>\r\n</VideoOverlay>\r\n"
            << 0
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VideoOverlay>\r\n@\r\n"
                          "<DateTimeOverlay/>\r\n</VideoOverlay>\r\n")
            << plainName;
        QTest::newRow("ISO-8859-1 around the list")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><VideoOverlay><name>\xe9t\xe9</name>" + old
                + "</VideoOverlay>"
            << 0
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><VideoOverlay><name>\xe9t\xe9</name>@"
                          "</VideoOverlay>")
            << plainName;
        QTest::newRow("Shift_JIS around the list")
            << "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><VideoOverlay><name>\x83\x7c\x81\x5b\x83\x67</name>" + old
                + "</VideoOverlay>"
            << 0
            << QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><VideoOverlay><name>\x83\x7c\x81\x5b\x83\x67"
                          "</name>@</VideoOverlay>")
            << plainName;
        QTest::newRow("list text escaped in an attribute")
            << "<VideoOverlay note=\"&lt;TextOverlayList>\">" + old + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay note=\"&lt;TextOverlayList>\">@</VideoOverlay>") << plainName;
        QTest::newRow("list text raw in an attribute")
            << "<VideoOverlay note=\"<TextOverlayList>\">" + old + "</VideoOverlay>" << int(CodeBadReply)
            << QByteArray() << plainName;
        QTest::newRow("default namespace")
            << "<VideoOverlay xmlns=\"urn:overlay\">" + old + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay xmlns=\"urn:overlay\">@</VideoOverlay>") << plainName;
        // The new list repeats the old one's declarations, so it lands in the old list's namespace.
        const auto declaring = [&old](const QByteArray &uri) {
            return QByteArray(old).replace("<TextOverlayList ", "<TextOverlayList xmlns=\"" + uri + "\" ");
        };
        QTest::newRow("list in a namespace of its own")
            << "<VideoOverlay xmlns=\"urn:overlay\">" + declaring("urn:other:overlays") + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay xmlns=\"urn:overlay\">$</VideoOverlay>")
            << QStringList{"TextOverlayList", " xmlns=\"urn:other:overlays\""};
        QTest::newRow("list in no namespace under a default one")
            << "<VideoOverlay xmlns=\"urn:overlay\">" + declaring("") + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay xmlns=\"urn:overlay\">$</VideoOverlay>")
            << QStringList{"TextOverlayList", " xmlns=\"\""};
        QTest::newRow("list declaring the document's namespace again")
            << "<VideoOverlay xmlns=\"urn:overlay\">" + declaring("urn:overlay") + "</VideoOverlay>" << 0
            << QByteArray("<VideoOverlay xmlns=\"urn:overlay\">$</VideoOverlay>")
            << QStringList{"TextOverlayList", " xmlns=\"urn:overlay\""};
        QTest::newRow("list with a prefix")
            << QByteArray("<v:VideoOverlay xmlns:v=\"urn:overlay\"><v:TextOverlayList><v:TextOverlay/>"
                          "</v:TextOverlayList></v:VideoOverlay>")
            << 0 << QByteArray("<v:VideoOverlay xmlns:v=\"urn:overlay\">$</v:VideoOverlay>")
            << QStringList{"v:TextOverlayList", ""};
        // A prefixed list beside a plain one, both in the device's namespace: both replaced.
        QTest::newRow("a prefixed list beside a plain one")
            << QByteArray("<VideoOverlay xmlns=\"urn:overlay\" xmlns:o=\"urn:overlay\">") + old
                + "<o:TextOverlayList><o:TextOverlay/></o:TextOverlayList></VideoOverlay>"
            << 0 << QByteArray("<VideoOverlay xmlns=\"urn:overlay\" xmlns:o=\"urn:overlay\">@$</VideoOverlay>")
            << QStringList{"o:TextOverlayList", ""};
        QTest::newRow("lists in two namespaces")
            << QByteArray("<VideoOverlay xmlns=\"urn:overlay\" xmlns:o=\"urn:other\">") + old
                + "<o:TextOverlayList><o:TextOverlay/></o:TextOverlayList></VideoOverlay>"
            << int(CodeBadReply) << QByteArray() << plainName;
        // As common tools write an empty list: xmllint --format and minidom as an empty-element tag, Python's
        // ElementTree the same with a space, and the device's namespace under the prefix ns0.
        QTest::newRow("empty list as xmllint --format writes it")
            << QByteArray("<?xml version=\"1.0\"?>\n<VideoOverlay version=\"2.0\">\n  <TextOverlayList size=\"8\"/>\n"
                          "</VideoOverlay>\n")
            << 0 << QByteArray("<?xml version=\"1.0\"?>\n<VideoOverlay version=\"2.0\">\n  @\n</VideoOverlay>\n")
            << plainName;
        QTest::newRow("empty list as ElementTree writes it")
            << QByteArray("<VideoOverlay version=\"2.0\"><TextOverlayList size=\"8\" /></VideoOverlay>") << 0
            << QByteArray("<VideoOverlay version=\"2.0\">@</VideoOverlay>") << plainName;
        QTest::newRow("the device's namespace as ElementTree writes it")
            << QByteArray("<ns0:VideoOverlay xmlns:ns0=\"urn:ordal:ver20\" version=\"2.0\"><ns0:normalizedScreenSize>"
                          "<ns0:normalizedScreenW>704</ns0:normalizedScreenW></ns0:normalizedScreenSize>"
                          "<ns0:TextOverlayList size=\"8\" /><ns0:DateTimeOverlay><ns0:enabled>true</ns0:enabled>"
                          "</ns0:DateTimeOverlay></ns0:VideoOverlay>")
            << 0
            << QByteArray("<ns0:VideoOverlay xmlns:ns0=\"urn:ordal:ver20\" version=\"2.0\"><ns0:normalizedScreenSize>"
                          "<ns0:normalizedScreenW>704</ns0:normalizedScreenW></ns0:normalizedScreenSize>$"
                          "<ns0:DateTimeOverlay><ns0:enabled>true</ns0:enabled></ns0:DateTimeOverlay>"
                          "</ns0:VideoOverlay>")
            << QStringList{"ns0:TextOverlayList", ""};
        // What the program's reader takes though the stream reader does not.
        QTest::newRow("XML 1.1") << "<?xml version=\"1.1\"?>\n<VideoOverlay>" + old + "</VideoOverlay>" << 0
                                 << QByteArray("<?xml version=\"1.1\"?>\n<VideoOverlay>@</VideoOverlay>") << plainName;
        QTest::newRow("an undeclared entity after the list")
            << "<VideoOverlay>" + old + "<name>a&nbsp;b</name></VideoOverlay>" << 0
            << QByteArray("<VideoOverlay>@<name>a&nbsp;b</name></VideoOverlay>") << plainName;
        QTest::newRow("an undeclared entity before the list")
            << "<VideoOverlay><name>a&nbsp;b</name>" + old + "</VideoOverlay>" << int(CodeBadReply) << QByteArray()
            << plainName;
        // A character XML does not allow, raw as a lenient reader takes it, goes back nowhere: the document is not
        // written, wherever it stands, and not kept, as it did read.
        QTest::newRow("a control character after the list") << "<VideoOverlay>" + old
                + "<name>a\x01"
                  "b</name></VideoOverlay>" << int(CodeDocumentNotKept)
                                                            << QByteArray() << plainName;
        QTest::newRow("a control character in a comment before the list")
            << "<VideoOverlay><!-- a\x1f -->" + old + "</VideoOverlay>" << int(CodeDocumentNotKept) << QByteArray()
            << plainName;
        QTest::newRow("no list") << QByteArray("<VideoOverlay><DateTimeOverlay/></VideoOverlay>")
                                 << int(CodeNotSupported) << QByteArray() << plainName;
        QTest::newRow("list inside the list")
            << QByteArray("<VideoOverlay><TextOverlayList><TextOverlayList><TextOverlay/></TextOverlayList>"
                          "</TextOverlayList></VideoOverlay>")
            << int(CodeBadReply) << QByteArray() << plainName;
        QByteArray large = "<TextOverlayList>";
        while (large.size() < 30000)
            large += "<TextOverlay><id>1</id><displayText>" + QByteArray(200, '>') + "</displayText></TextOverlay>";
        large += "</TextOverlayList>";
        QTest::newRow("old list as large as a reply") << "<VideoOverlay>" + large + "</VideoOverlay>" << 0
                                                      << QByteArray("<VideoOverlay>@</VideoOverlay>") << plainName;
    }

    void osdOverlayListReplaced()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(QByteArray, sent);
        const std::string path = "/ORDAL/System/Video/inputs/channels/1/overlays";
        setDocument(kCamera, path, reply);
        OsdTaskInfo row = templateRow<OsdTaskInfo>(kCamera);
        row.configOsd = 1;
        row.channel = 1;
        row.line[0] = QStringLiteral("North");
        row.line[2] = QStringLiteral("Gate <3> & \"yard\"");
        OsdConfigTask task;
        task.setTaskInfo(row);
        const int requests = counter(kCamera, devsim::OrdalService::kWritesReceived);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemOsd, 1, code})});
        const QByteArray written = document(kCamera, path);
        if (sent.isEmpty()) {
            QCOMPARE(counter(kCamera, devsim::OrdalService::kWritesReceived), requests);
            QCOMPARE(written, reply);
            return;
        }
        QCOMPARE(counter(kCamera, devsim::OrdalService::kWritesReceived), requests + 1);
        const QByteArray body = written.contains('\0') ? written.left(written.indexOf('\0')) : written;
        QFETCH(QStringList, listName);
        QByteArray expected = QByteArray(sent).replace("@", task.buildTextOverlayList());
        if (!listName.isEmpty())
            expected.replace("$", task.buildTextOverlayList(QStringLiteral("UTF-8"), {listName[0], listName[1]}));
        QCOMPARE(body, expected);
        kalui::GenericDS read;
        QCOMPARE(DeviceDocument::readXml(body, read), 0);
        // Each list's lines stand in the list's namespace, whatever prefix it is written with.
        const SentLists lists = sentLists(body);
        QVERIFY(lists.read || listName.isEmpty());
        if (!lists.read)
            return;
        QCOMPARE(lists.outside, QStringList());
        QCOMPARE(lists.texts.size(), sent.count('@') + sent.count('$'));
        for (const QStringList &texts : lists.texts)
            QCOMPARE(texts, (QStringList{"North", "", row.line[2], "", "", "", "", ""}));
    }

    // Compression: the set values at their offsets (frame rate at 12, bitrate at 8), nothing else.
    void videoRecordDiff()
    {
        const QByteArray before = record(kCamera, OVRIN_GET_COMPRESSCFG, 1);
        VideoParaInfo info;
        info.videoFrameRate = 12;
        info.videoBitrate = 4096 + 256;
        info.smartCodec = 0x101; // low byte only
        SetVideoParaTask task;
        task.setDeviceInfo(device(kCamera));
        task.setVideoParaInfo(info);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemVideoParameter, -1, 0})});
        const QByteArray after = record(kCamera, OVRIN_GET_COMPRESSCFG, 1);
        QCOMPARE(after.mid(8, 4), QByteArray("\0\21\0\0", 4));
        QCOMPARE(after.mid(12, 4), QByteArray("\14\0\0\0", 4));
        QCOMPARE(int(uint8_t(after[28])), 1);
        for (const QString &range : changedRanges(before, after))
            QVERIFY2(range.startsWith("8-") || range.startsWith("9-") || range.startsWith("12-")
                         || range.startsWith("28-"),
                     qPrintable(range));

        // Nothing set: every record read and written back unchanged, one success row.
        SetVideoParaTask unchanged;
        unchanged.setDeviceInfo(device(kCamera));
        QCOMPARE(run(unchanged), QVector<Row>{(Row{KindItemFinished, ItemVideoParameter, -1, 0})});
        QCOMPARE(record(kCamera, OVRIN_GET_COMPRESSCFG, 1), after);
    }

    // One failing channel of four: its row only, no success row.
    void videoChannelFails()
    {
        setFaults(kRecorder, R"({"failCalls": {"config:1041:3": 29}})");
        SetVideoParaTask task;
        task.setDeviceInfo(device(kRecorder));
        VideoParaInfo info;
        info.streamType = 1;
        task.setVideoParaInfo(info);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemVideoParameter, 3, 29})});
        QCOMPARE(int(record(kRecorder, OVRIN_GET_COMPRESSCFG, 4)[4]), 1);
    }

    // UPnP: switching off writes 0 into the switch and nothing else; a switch word of 2 is not "on".
    void upnp()
    {
        QByteArray before = record(kCamera, OVRIN_GET_NATCFG, 0);
        before[4] = 1;
        setRecord(kCamera, OVRIN_GET_NATCFG, 0, before);
        UpnpConfigTask query;
        query.setDeviceInfo(device(kCamera));
        QVERIFY(query.isUpnpEnabled());
        UpnpConfigTask off;
        off.setDeviceInfo(device(kCamera));
        off.setOpen(false);
        QCOMPARE(run(off), QVector<Row>{(Row{KindItemFinished, ItemUpnp, -1, 0})});
        QCOMPARE(changedRanges(before, record(kCamera, OVRIN_GET_NATCFG, 0)), QStringList{"4-4"});
        QVERIFY(!query.isUpnpEnabled());
        before[4] = 2;
        setRecord(kCamera, OVRIN_GET_NATCFG, 0, before);
        QVERIFY(!query.isUpnpEnabled());
        setFaults(kCamera, R"({"failWriteCommands": [6112]})");
        UpnpConfigTask refused;
        refused.setDeviceInfo(device(kCamera));
        refused.setOpen(true);
        QCOMPARE(run(refused), QVector<Row>{(Row{KindItemFinished, ItemUpnp, -1, OVRIN_ERROR_OPERATION_FAILED})});
    }

    // Certificate files: inside an installed client, not in a client folder that lacks it, else in the
    // certificate folder; an address that would leave the folder names no file.
    void certificateFiles()
    {
        const QString client = m_folder->path() + "/Velora";
        QVERIFY(QDir().mkpath(client + "/Velora Client"));
        CertDownloadTask inClient;
        inClient.setDeviceInfo(device(kCamera));
        inClient.setCertPath(client);
        QCOMPARE(run(inClient), QVector<Row>{(Row{KindFileStage, ItemWholeDevice, -1, 0})});
        const QByteArray stored = TestProgramFolder::readFrom(client + "/Velora Client/cert/" + kCamera);
        QVERIFY(stored.startsWith("-----BEGIN CERTIFICATE-----\n"));
        QVERIFY(!stored.contains('\0'));

        CertDownloadTask missingClient;
        missingClient.setDeviceInfo(device(kCamera));
        missingClient.setCertPath(m_folder->path() + "/Velora2");
        QCOMPARE(run(missingClient), QVector<Row>{(Row{KindFileStage, ItemWholeDevice, -1, FileStageOpenFailed})});
        QVERIFY(!QDir(m_folder->path() + "/Velora2").exists());

        CertDownloadTask elsewhere;
        elsewhere.setDeviceInfo(device(kCamera));
        elsewhere.setCertPath(m_folder->path() + "/Other");
        elsewhere.setCertificateFolder(m_folder->path() + "/cert");
        QCOMPARE(run(elsewhere), QVector<Row>{(Row{KindFileStage, ItemWholeDevice, -1, 0})});
        QCOMPARE(TestProgramFolder::readFrom(m_folder->path() + "/cert/" + kCamera), stored);

        for (const char *address : {"../x", "..", "a/b", "a\\b", "", "x\ny"}) {
            CertDownloadTask unsafe;
            DeviceInfo info;
            info.ip = QString::fromLatin1(address);
            unsafe.setDeviceInfo(info);
            unsafe.setCertificateFolder(m_folder->path() + "/cert");
            QVERIFY2(unsafe.certificateFile().isEmpty(), address);
        }

        setFaults(kCamera, R"({"refuseResources": ["/ORDAL/Security/deviceCertificate"]})");
        CertDownloadTask refused;
        refused.setDeviceInfo(device(kCamera));
        QCOMPARE(run(refused), QVector<Row>{(Row{KindItemFinished, ItemCertificate, -1, OVRIN_ERROR_NOT_SUPPORTED})});
    }

    // Licence-plate list: a missing file sends nothing; an accepted upload lands whole; a reply that does not confirm
    // it fails the row; a device that gives no token refuses the upload, and its "invalidToken" text is not taken for
    // an "ok".
    void plateList()
    {
        TrafiicPlateListCfgTask missing;
        missing.setDeviceInfo(device(kCamera));
        missing.setFilePath(m_folder->path() + "/none.xls");
        QCOMPARE(run(missing), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, 0, CodeOpenFileFailed})});

        const QByteArray workbook("\xd0\xcf\x11\xe0 plates\0AB123", 20);
        QVERIFY(m_folder->writeFile("plates.xls", workbook));
        // The requests name the address text alone (no HTTP port of the record): an address text with the
        // simulator's port reaches it.
        DeviceInfo camera = device(kCamera);
        camera.ip += QStringLiteral(":%1").arg(m_simulator.device(kCamera)->httpPort());
        TrafiicPlateListCfgTask upload;
        upload.setDeviceInfo(camera);
        upload.setFilePath(m_folder->filePath("plates.xls"));
        QCOMPARE(run(upload), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, 0, 0})});
        QCOMPARE(document(kCamera, "/ORDAL/Traffic/channels/1/licensePlateAuditData"), workbook);
        QCOMPARE(counter(kCamera, "plateListUploads"), 1);

        // Carried out, but answered with a text that reads and does not say "OK": a bare failure, no reason.
        setFaults(kCamera,
                  R"({"ordalReplies": {"PUT /ORDAL/Traffic/channels/1/licensePlateAuditData": "Device busy"}})");
        TrafiicPlateListCfgTask unconfirmed;
        unconfirmed.setDeviceInfo(camera);
        unconfirmed.setFilePath(m_folder->filePath("plates.xls"));
        QStringList details;
        QCOMPARE(TaskFleet::run(unconfirmed, details), TaskRows{itemRow(ItemWholeDevice, 0, CodeUploadFailed)});
        QCOMPARE(details, QStringList());
        QCOMPARE(counter(kCamera, "plateListUploads"), 2);

        setFaults(kCamera, R"({"refuseResources": ["/ORDAL/Security/token"]})");
        TrafiicPlateListCfgTask noToken;
        noToken.setDeviceInfo(camera);
        noToken.setFilePath(m_folder->filePath("plates.xls"));
        QCOMPARE(run(noToken), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, 0, CodeUploadFailed})});
        QCOMPARE(counter(kCamera, "plateListUploads"), 2);
    }

    // HTTP configuration: failures only, item 10, channel 0.
    void httpConfiguration()
    {
        const HttpTaskInfo row = httpRow();
        HttpConfigTask full;
        full.setTaskInfo(row);
        QCOMPARE(run(full), QVector<Row>{});
        const QByteArray integrate = document(kCamera, kIntegrate);
        QVERIFY(integrate.contains("<certificateType>digest/basic</certificateType>"));
        QCOMPARE(counter(kCamera, "onvifUsersAdded"), 1);

        HttpTaskInfo wrong = row;
        wrong.password = QStringLiteral("Wrong-Pass9");
        HttpConfigTask refused;
        refused.setTaskInfo(wrong);
        QCOMPARE(run(refused), QVector<Row>{(Row{KindItemFinished, ItemHttpConfig, 0, CodeWrongUserOrPassword})});

        HttpTaskInfo empty = row;
        empty.password.clear();
        HttpConfigTask noPassword;
        noPassword.setTaskInfo(empty);
        QCOMPARE(run(noPassword), QVector<Row>{(Row{KindItemFinished, ItemHttpConfig, 0, CodeWrongUserOrPassword})});
        QCOMPARE(counter(kCamera, "integrateWrites"), 1);

        HttpTaskInfo unreachable = row;
        unreachable.ip = QString::fromLatin1(kOffline);
        unreachable.port = m_simulator.device(kOffline)->httpPort();
        HttpConfigTask offline;
        offline.setTaskInfo(unreachable);
        QCOMPARE(run(offline), QVector<Row>{(Row{KindItemFinished, ItemHttpConfig, 0, OVRIX_ERROR_CONNECT})});

        setFaults(kCamera, R"({"ordalStatus": {"PUT /ORDAL/System/Network/Integrate": 6}})");
        HttpConfigTask writeRefused;
        writeRefused.setTaskInfo(row);
        QCOMPARE(run(writeRefused), QVector<Row>{(Row{KindItemFinished, ItemHttpConfig, 0, 30006})});
        QCOMPARE(counter(kCamera, "onvifUsersAdded"), 2); // the user request goes out all the same
    }

    // A row whose certificate type or user holds a character XML does not allow sends neither document: each refusal
    // is a row of its own, the program's body that could not be made, naming its request (by its own method) and the
    // character, in the log (with the device) and on the row; the device gets no write and adds no user.
    void httpTextsXmlForbids()
    {
        HttpTaskInfo row = httpRow();
        row.cgiType = QStringLiteral("digest\x01");
        row.onvifUserPassword = QStringLiteral("p\x1fss");
        HttpConfigTask task;
        task.setTaskInfo(row);
        const QStringList reasons = {
            QStringLiteral("PUT /ORDAL/System/Network/Integrate: holds U+0001, a character XML does not allow"),
            QStringLiteral("POST /ORDAL/Security/ONVIF/users: holds U+001F, a character XML does not allow")};
        for (const QString &reason : reasons)
            QTest::ignoreMessage(
                QtDebugMsg,
                qPrintable(QStringLiteral("%1:%2 %3")
                               .arg(row.ip)
                               .arg(row.port)
                               .arg(QString(reason).replace(
                                   QStringLiteral(": "),
                                   QStringLiteral(" refused, not sent (%1): ").arg(int(CodeBodyNotMade))))));
        QStringList details;
        QCOMPARE(TaskFleet::run(task, details),
                 (TaskRows{itemRow(ItemHttpConfig, 0, CodeBodyNotMade), itemRow(ItemHttpConfig, 0, CodeBodyNotMade)}));
        QCOMPARE(details, reasons);
        QCOMPARE(counter(kCamera, "integrateWrites"), 0);
        QCOMPARE(counter(kCamera, "onvifUsersAdded"), 0);
    }

    // A device's own text the write would keep that holds a character XML does not allow (the certificate type of a
    // row that does not set it) is refused as the GET that read it, not as the program's write; a row that sets it
    // writes its own. The user request goes out all the same.
    void httpDeviceTextXmlForbids_data()
    {
        QTest::addColumn<bool>("configCgi");
        QTest::addColumn<TaskRows>("rows");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<int>("writes");
        QTest::newRow("kept from the device")
            << false << TaskRows{itemRow(ItemHttpConfig, 0, CodeDocumentNotKept)}
            << QStringList{"GET /ORDAL/System/Network/Integrate: CGI certificateType holds U+0001, a character XML "
                           "does not allow"}
            << 0;
        QTest::newRow("set by the row") << true << TaskRows() << QStringList() << 1;
    }
    void httpDeviceTextXmlForbids()
    {
        QFETCH(bool, configCgi);
        QFETCH(TaskRows, rows);
        QFETCH(QStringList, details);
        QFETCH(int, writes);
        setDocument(kCamera, kIntegrate,
                    "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n<CGI>\r\n<enable>false</enable>"
                    "\r\n<certificateType>ba\x01sic</certificateType>\r\n</CGI>\r\n<ONVIF>\r\n<enable>false</enable>"
                    "\r\n</ONVIF>\r\n</Integrate>");
        HttpTaskInfo row = httpRow();
        row.configCgi = configCgi;
        HttpConfigTask task;
        task.setTaskInfo(row);
        if (!details.isEmpty())
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression("^" + QRegularExpression::escape(row.ip) + ':'
                                                    + QString::number(row.port) + " GET .* refused as read"));
        QStringList said;
        QCOMPARE(TaskFleet::run(task, said), rows);
        QCOMPARE(said, details);
        QCOMPARE(counter(kCamera, "integrateWrites"), writes);
        QCOMPARE(counter(kCamera, "onvifUsersAdded"), 1);
    }

    // Platform keys, SIP passwords, ONVIF user passwords and tokens reach neither the debug output nor the SDK log.
    void secretsStayOutOfLogs()
    {
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages.append(text); });
        QTemporaryDir logFolder;
        QVERIFY(OVRIN_SetLogToFile(3, logFolder.path().toUtf8().constData(), 0));
        ParloTaskInfo parloRow = templateRow<ParloTaskInfo>(kCamera);
        parloRow.encryptKey = QStringLiteral("Parlo-Key-7731");
        ParloParaCfgTask parlo;
        parlo.setTaskInfo(parloRow);
        run(parlo);
        GB28181TaskInfo gbRow = templateRow<GB28181TaskInfo>(kCamera);
        gbRow.sipPassword = QStringLiteral("Sip-Secret-5519");
        GB28181ParaCfgTask gb;
        gb.setTaskInfo(gbRow);
        run(gb);
        QVERIFY(m_folder->writeFile("plates.xls", "x"));
        DeviceInfo camera = device(kCamera);
        camera.ip += QStringLiteral(":%1").arg(m_simulator.device(kCamera)->httpPort());
        TrafiicPlateListCfgTask plates;
        plates.setDeviceInfo(camera);
        plates.setFilePath(m_folder->filePath("plates.xls"));
        QCOMPARE(run(plates), QVector<Row>{(Row{KindItemFinished, ItemWholeDevice, 0, 0})});
        const QByteArray token = document(kCamera, "/ORDAL/Security/token");
        OVRIN_SetLogToFile(0, nullptr, 0);
        qInstallMessageHandler(previous);
        QByteArray logged = messages.join(QLatin1Char('\n')).toUtf8();
        QDirIterator files(logFolder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            logged += file.readAll();
        }
        QVERIFY(!token.isEmpty());
        for (const QByteArray &secret :
             {QByteArray("Parlo-Key-7731"), QByteArray("Sip-Secret-5519"), token, QByteArray(kPassword)})
            QVERIFY2(!logged.contains(secret), secret.constData());
    }

    // The UserList document: CR LF between lines, none after the last, texts escaped, the type line only for a
    // known type.
    void httpUserListGolden()
    {
        HttpTaskInfo row;
        row.onvifUserName = QStringLiteral("a&b");
        row.onvifUserPassword = QStringLiteral("<pw>");
        row.onvifUserType = QStringLiteral("Admin");
        HttpConfigTask task;
        task.setTaskInfo(row);
        QCOMPARE(task.buildOnvifUserListXml(),
                 QByteArray("<UserList version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n"
                            "<User version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n<id>0</id>\r\n"
                            "<userName>a&amp;b</userName>\r\n<password>&lt;pw&gt;</password>\r\n"
                            "<userType>administrator</userType>\r\n</User>\r\n</UserList>"));
        row.onvifUserType = QStringLiteral("Guest");
        task.setTaskInfo(row);
        QVERIFY(!task.buildOnvifUserListXml().contains("userType"));
    }

    // The batch manager relays the rows and the refreshed device records of template rows and ends the batch.
    void managerRunsTemplateRows()
    {
        BatchControlManager manager;
        manager.initThreads(4);
        manager.setThreadsRunNumber(4);
        QSignalSpy finished(&manager, &BatchControlManager::signalFinished);
        RowSpy rows(&manager, &BatchControlManager::signalChannelControlResult);
        QSignalSpy facts(&manager, &BatchControlManager::signalDeviceAdded_OSD);
        GB28181TaskInfo camera = templateRow<GB28181TaskInfo>(kCamera);
        GB28181TaskInfo offline = templateRow<GB28181TaskInfo>(kOffline);
        manager.addGB28181TaskInfo({camera, offline});
        QVERIFY(manager.startThreads());
        QVERIFY(finished.wait(10000));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(facts.size(), 1);
        QCOMPARE(manager.pendingCount(), 0);

        finished.clear();
        manager.addIPTaskInfo({});
        QVERIFY(finished.wait(2000)); // a batch without rows still ends

        // Code 16: certificates of a client folder that is not the client's go to the configured folder.
        QVERIFY(m_folder->writeFile("ConfigTool.xml",
                                    "<ConfigTool><CertificateFolder>" + m_folder->path().toUtf8()
                                        + "/batch-cert</CertificateFolder></ConfigTool>"));
        finished.clear();
        rows.clear();
        manager.setCertPath(m_folder->path() + "/NoClient");
        manager.addOperateDevice({device(kCamera)}, ItemCertificate);
        QVERIFY(manager.startThreads());
        QVERIFY(finished.wait(10000));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][2].toInt(), int(KindFileStage));
        QCOMPARE(rows[0][5].toInt(), 0);
        QVERIFY(QFile::exists(m_folder->path() + "/batch-cert/" + kCamera));
    }
};

QTEST_GUILESS_MAIN(TestTasksNetwork)
#include "tst_tasks_network.moc"
