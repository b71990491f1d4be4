// What the device tasks build and read without a device: device-API documents (exact texts, escaping), the
// channel-list rule, the version text and the byte records.
#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceFacts.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceTask.h"
#include "Common/Device/DeviceXml.h"
#include "Common/Device/HttpReplyStatus.h"
#include "Common/Device/NetworkIntegrate.h"
#include "controller/BatchControl/RestoreTask.h"
#include "controller/BatchControl/SchoolTimeTask.h"
#include "controller/BatchControl/SetConfigFileTask.h"
#include "controller/BatchControl/TrafiicPlateListCfgTask.h"

#include "BoundedJson.h"
#include "HostileXml.h"
#include "JsonNumbers.h"
#include "LoopbackHttpPeer.h"
#include "Ovrin.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

using namespace CorvexPlugin;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

const QByteArray kHead = "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">";

NetworkIntegrateInfo integrate(bool cgi, bool onvif)
{
    NetworkIntegrateInfo info;
    info.cgiPresent = cgi;
    info.onvifPresent = onvif;
    info.cgiEnable = "true";
    info.certificateType = "digest/basic";
    info.onvifEnable = "false";
    return info;
}

// Bytes of text in an encoding, without a byte order mark.
// Qt's UTF-32 codecs leave four unset bytes at the end for each character beyond the basic plane: UTF-32 is written
// here unit by unit.
QByteArray encodedIn(const QString &text, const char *codecName)
{
    const QByteArray name(codecName);
    if (name == "UTF-32BE" || name == "UTF-32LE") {
        QByteArray bytes;
        for (const uint unit : text.toUcs4()) {
            for (int i = 0; i < 4; ++i)
                bytes += char(unit >> (8 * (name.endsWith("BE") ? 3 - i : i)));
        }
        return bytes;
    }
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codecName)->fromUnicode(text.constData(), text.size(), &state);
}

// The text of the first element of that name as Qt's stream reader, a conforming parser, reads the document; null
// where it does not read it.
QString conformingText(const QByteArray &document, const QString &name)
{
    QXmlStreamReader reader(document);
    QString text;
    bool found = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !found && reader.name() == name) {
            text = reader.readElementText();
            found = true;
        }
    }
    if (reader.hasError() || !found)
        return QString();
    return text.isNull() ? QStringLiteral("") : text;
}

// Bytes in an encoding, a byte order mark read as a character.
QString decodedIn(const QByteArray &bytes, const char *codecName)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codecName)->toUnicode(bytes.constData(), bytes.size(), &state);
}

// A task that only reports one refused item, as the device tasks do after a refusal.
class RefusingTask : public DeviceTask
{
public:
    RefusingTask(const DocumentRefusal &refusal, int code)
        : m_refusal(refusal)
        , m_code(code)
    {
    }
    void execute() override { reportItemOrRefusal(ItemOrdal, m_code, m_refusal); }

private:
    DocumentRefusal m_refusal;
    int m_code;
};

} // namespace

Q_DECLARE_METATYPE(DocumentRefusal)

class TestTasksDocuments : public QObject
{
    Q_OBJECT

private slots:
    void integrateDocument_data()
    {
        QTest::addColumn<bool>("cgi");
        QTest::addColumn<bool>("onvif");
        QTest::addColumn<QByteArray>("text");
        const QByteArray cgi = "<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest/basic</certificateType>\r\n"
                               "</CGI>\r\n";
        const QByteArray onvif = "<ONVIF>\r\n<enable>false</enable>\r\n</ONVIF>\r\n";
        QTest::newRow("both blocks") << true << true << kHead + "\r\n" + cgi + onvif + "</Integrate>";
        QTest::newRow("CGI only") << true << false << kHead + "\r\n" + cgi + "</Integrate>";
        QTest::newRow("ONVIF only") << false << true << kHead + "\r\n" + onvif + "</Integrate>";
        QTest::newRow("no block") << false << false << kHead + "\r\n</Integrate>";
    }
    void integrateDocument()
    {
        QFETCH(bool, cgi);
        QFETCH(bool, onvif);
        QFETCH(QByteArray, text);
        QCOMPARE(NetworkIntegrate::build(integrate(cgi, onvif)), text);
    }

    void onvifUserDocument_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("typeLine");
        QTest::newRow("media user") << 0 << QByteArray("<userType>mediaUser</userType>\r\n");
        QTest::newRow("operator") << 1 << QByteArray("<userType>operator</userType>\r\n");
        QTest::newRow("administrator") << 2 << QByteArray("<userType>administrator</userType>\r\n");
        QTest::newRow("none") << 3 << QByteArray();
        QTest::newRow("negative") << -1 << QByteArray();
    }
    void onvifUserDocument()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, typeLine);
        const OnvifUserInfo user{"viewer", "Pass-1234", level};
        QCOMPARE(
            NetworkIntegrate::buildOnvifUser(user),
            "<User version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n<id>1</id>\r\n<userName>viewer</userName>\r\n"
            "<password>Pass-1234</password>\r\n"
                + typeLine + "</User>");
    }

    // Inserted texts cannot change the document's structure, and read back as they were.
    void insertedTextsAreEscaped()
    {
        const QByteArray password = "a&b<c>d\"e'f</password><userType>administrator</userType>";
        const OnvifUserInfo user{"x&y", password, 0};
        const QByteArray text = NetworkIntegrate::buildOnvifUser(user);
        QVERIFY(text.contains("<password>a&amp;b&lt;c&gt;d&quot;e&apos;f&lt;/password&gt;&lt;userType&gt;"));
        QDomDocument document;
        QVERIFY(document.setContent(text));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.firstChildElement(QStringLiteral("password")).text().toUtf8(), password);
        QCOMPARE(root.firstChildElement(QStringLiteral("userName")).text(), QStringLiteral("x&y"));
        QCOMPARE(root.elementsByTagName(QStringLiteral("userType")).count(), 1);
        QCOMPARE(root.firstChildElement(QStringLiteral("userType")).text(), QStringLiteral("mediaUser"));

        NetworkIntegrateInfo info = integrate(true, true);
        info.certificateType = "digest</certificateType><x>";
        NetworkIntegrateInfo parsed;
        QCOMPARE(NetworkIntegrate::parse(NetworkIntegrate::build(info), parsed), 0);
        QCOMPARE(parsed.certificateType, info.certificateType);
    }

    // A text that holds a character XML does not allow (a C0 control other than tab, line feed and carriage return,
    // U+FFFE, U+FFFF), from the device's document or from the user, makes no document: none is built, and the reason,
    // naming the character, is logged. Tab and line feed are characters like any other.
    void linesRefuseWhatXmlForbids_data()
    {
        QTest::addColumn<QByteArray>("certificateType");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("named"); // empty: built
        QTest::newRow("U+0001 from the device") << QByteArray("ba\x01sic") << QByteArray("pw") << "U+0001";
        QTest::newRow("U+001F in a password") << QByteArray("basic") << QByteArray("p\x1fw") << "U+001F";
        QTest::newRow("U+FFFE in a password") << QByteArray("basic") << QByteArray("p\xef\xbf\xbew") << "U+FFFE";
        QTest::newRow("U+FFFF from the device") << QByteArray("\xef\xbf\xbf") << QByteArray("pw") << "U+FFFF";
        QTest::newRow("tab and line feed") << QByteArray("a\tb\nc") << QByteArray("a\tb\nc") << QString();
    }
    void linesRefuseWhatXmlForbids()
    {
        QFETCH(QByteArray, certificateType);
        QFETCH(QByteArray, password);
        QFETCH(QString, named);
        NetworkIntegrateInfo info = integrate(true, true);
        info.certificateType = certificateType;
        const OnvifUserInfo user{"viewer", password, 0};
        const bool deviceText = certificateType != "basic";
        const QRegularExpression reason(QStringLiteral("^device document not written: holds ")
                                        + QRegularExpression::escape(named) + ", a character XML does not allow$");
        if (!named.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, reason);
        const QByteArray built = deviceText ? NetworkIntegrate::build(info) : NetworkIntegrate::buildOnvifUser(user);
        QCOMPARE(built.isEmpty(), !named.isEmpty());
        if (!named.isEmpty())
            return;
        NetworkIntegrateInfo parsed;
        QCOMPARE(NetworkIntegrate::parse(built, parsed), 0);
        QCOMPARE(parsed.certificateType, certificateType);
        QDomDocument document;
        QVERIFY(document.setContent(NetworkIntegrate::buildOnvifUser(user)));
        QCOMPARE(document.documentElement().firstChildElement(QStringLiteral("password")).text().toUtf8(), password);
    }

    // The CGI and ONVIF children of the root are read whatever the root's name; a reply that is not XML is a bad
    // reply and an empty record.
    void integrateParse_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("cgi");
        QTest::addColumn<bool>("onvif");
        QTest::addColumn<QByteArray>("cgiEnable");
        QTest::addColumn<QByteArray>("certificate");
        QTest::addColumn<QByteArray>("onvifEnable");
        const int bad = CodeBadReply;
        QTest::newRow("both") << QByteArray(
            "<?xml version=\"1.0\"?><Integrate><CGI><enable>true</enable><certificateType>digest"
            "</certificateType></CGI><ONVIF><enable> true</enable></ONVIF><SNMP/></Integrate>")
                              << 0 << true << true << QByteArray("true") << QByteArray("digest") << QByteArray(" true");
        QTest::newRow("ONVIF only") << QByteArray("<Integrate><ONVIF><enable>false</enable></ONVIF></Integrate>") << 0
                                    << false << true << QByteArray() << QByteArray() << QByteArray("false");
        QTest::newRow("nested CGI does not count")
            << QByteArray("<Integrate><Extra><CGI><enable>true</enable></CGI></Extra></Integrate>") << 0 << false
            << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("empty") << QByteArray() << 0 << false << false << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("not XML") << QByteArray("CGI ONVIF") << bad << false << false << QByteArray() << QByteArray()
                                 << QByteArray();
        QTest::newRow("any root name") << QByteArray(
            "<Other><CGI><enable>true</enable></CGI><ONVIF><enable>false</enable></ONVIF></Other>")
                                       << 0 << true << true << QByteArray("true") << QByteArray()
                                       << QByteArray("false");
    }
    void integrateParse()
    {
        QFETCH(QByteArray, reply);
        NetworkIntegrateInfo info = integrate(true, true);
        QTEST(NetworkIntegrate::parse(reply, info), "code");
        QTEST(info.cgiPresent, "cgi");
        QTEST(info.onvifPresent, "onvif");
        QTEST(info.cgiEnable, "cgiEnable");
        QTEST(info.certificateType, "certificate");
        QTEST(info.onvifEnable, "onvifEnable");
    }

    // Replies the bounded reader refuses are bad replies wherever a status or a document is read from them.
    void hostileRepliesAreBadReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("nested 25,000 deep (175 KB)") << nestedXml("Integrate", 25000);
        QTest::newRow("50 KB entity used 2,000 times (56 KB)") << entityXml("Integrate", 50 * 1024, 2000);
        QTest::newRow("257 attributes on one element") << attributesXml("Integrate", 257);
    }
    void hostileRepliesAreBadReplies()
    {
        QFETCH(QByteArray, reply);
        QCOMPARE(HttpReplyStatus::refusal(200, reply, -1), int(CodeBadReply));
        QCOMPARE(HttpReplyStatus::refusal(401, reply, -1), int(CodeWrongUserOrPassword));
        QVERIFY(!HttpReplyStatus::confirmsOk(reply));
        NetworkIntegrateInfo info;
        QCOMPARE(NetworkIntegrate::parse(reply, info), int(CodeBadReply));
        QVERIFY(!info.cgiPresent && !info.onvifPresent);
        // A reply that is merely not XML is no refusal.
        QCOMPARE(HttpReplyStatus::refusal(200, "CGI ONVIF", -1), 0);
    }

    // Which replies to a document read may be patched: a whole document of the format, whatever its root, or
    // nothing at all (left to the task); anything else is a bad reply. A JSON document is an object or a list. The
    // root is compared by local name where a task names it.
    void documentRead_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("xml");
        QTest::addColumn<bool>("integrateRoot"); // read as XML, its root is Integrate
        QTest::addColumn<int>("json");
        const int bad = CodeBadReply;
        QTest::newRow("empty") << QByteArray() << 0 << false << 0;
        QTest::newRow("XML") << QByteArray("<Integrate><CGI/></Integrate>") << 0 << true << bad;
        QTest::newRow("XML, prefixed root")
            << QByteArray(R"(<o:Integrate xmlns:o="urn:corvex:ordal:ver20"><o:CGI/></o:Integrate>)") << 0 << true
            << bad;
        QTest::newRow("XML, login page") << QByteArray("<html><body>Login</body></html>") << 0 << false << bad;
        QTest::newRow("XML, root ending in the name") << QByteArray("<NetworkIntegrate/>") << 0 << false << bad;
        QTest::newRow("XML, status document")
            << QByteArray("<ResponseStatus><statusCode>1</statusCode></ResponseStatus>") << 0 << false << bad;
        QTest::newRow("JSON object") << QByteArray(R"({"DoorParam":{}})") << bad << false << 0;
        QTest::newRow("JSON, status") << QByteArray(R"({"statusCode":4,"statusString":"Invalid Operation"})") << bad
                                      << false << 0;
        QTest::newRow("JSON list") << QByteArray(R"([{"cardType":"EMCard"}])") << bad << false << 0;
        QTest::newRow("JSON number") << QByteArray("3") << bad << false << bad;
        QTest::newRow("JSON text") << QByteArray(R"("Device busy")") << bad << false << bad;
        QTest::newRow("plain text") << QByteArray("Device busy") << bad << false << bad;
        QTest::newRow("plain text starting with a number") << QByteArray("404 Not Found") << bad << false << bad;
        QTest::newRow("XML cut short") << QByteArray("<Integrate><CGI><enable>true</enable>") << bad << false << bad;
        QTest::newRow("JSON cut short") << QByteArray(R"({"DoorParam":{"doorNo":1,)") << bad << false << bad;
        QTest::newRow("XML nested 25,000 deep") << nestedXml("Integrate", 25000) << bad << false << bad;
    }
    void documentRead()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, xml);
        QFETCH(int, json);
        // What is handed back: the document read, or nothing.
        kalui::GenericDS tree = kalui::GenericDS().AddChild(QStringLiteral("Before"));
        QCOMPARE(DeviceDocument::readXml(reply, tree), xml);
        QCOMPARE(tree.isEmpty(), xml != 0 || reply.isEmpty());
        QTEST(DeviceDocument::isRoot(tree, QStringLiteral("Integrate")), "integrateRoot");
        Json::Value document(Json::objectValue);
        document["before"] = true;
        QCOMPARE(DeviceDocument::readJson(reply, document), json);
        QCOMPARE(document.isNull(), json != 0 || reply.isEmpty());
    }

    // A JSON reply is one whole document, a UTF-8 byte-order mark before it (as some servers send), after it only
    // white space and NULs (a sender's padding) or comments: whatever else follows it (an error page, a second
    // document, a status line, text after a NUL) makes it a bad reply, since a task would write back the first
    // document alone.
    void wholeJsonDocument_data()
    {
        const QByteArray document = R"({"DoorParam":{"doorNo":1}})";
        const QByteArray nul(1, '\0');
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("json");
        QTest::newRow("an error page after it")
            << document + "<html><body>500 Internal Server Error</body></html>" << int(CodeBadReply);
        QTest::newRow("a second document") << QByteArray(R"({"a":1}{"b":2})") << int(CodeBadReply);
        QTest::newRow("a status line after a list") << QByteArray("[1,2] 404 Not Found") << int(CodeBadReply);
        QTest::newRow("text after a NUL") << document + nul + "<html>500</html>" << int(CodeBadReply);
        QTest::newRow("text after NULs and white space") << document + nul + " \r\n" + nul + "x" << int(CodeBadReply);
        QTest::newRow("text after a comment and a NUL") << document + " /* c */" + nul + "}" << int(CodeBadReply);
        QTest::newRow("text after a comment ended by a carriage return")
            << document + " // c\r" + nul + "x" << int(CodeBadReply);
        QTest::newRow("a comment left open") << document + " /* c" << int(CodeBadReply);
        QTest::newRow("a comment of one slash left open") << document + " /*/" << int(CodeBadReply);
        QTest::newRow("a block comment after it") << document + " /* served */ \n/**/" << 0;
        QTest::newRow("white space after it") << document + " \r\n\t\n" << 0;
        QTest::newRow("NULs after it") << document + QByteArray(64, '\0') << 0;
        QTest::newRow("NULs and white space after it") << document + "\r\n" + nul + nul + " " + nul << 0;
        QTest::newRow("a comment after it") << document + " // served\n" << 0;
        const QByteArray mark = "\xEF\xBB\xBF";
        QTest::newRow("a byte-order mark before it") << mark + document << 0;
        QTest::newRow("a byte-order mark before a list, white space after it") << mark + "[1,2]\r\n" << 0;
        QTest::newRow("a byte-order mark before it, an error page after it")
            << mark + document + "<html>500</html>" << int(CodeBadReply);
        QTest::newRow("two byte-order marks before it") << mark + mark + document << int(CodeBadReply);
        QTest::newRow("a comment after NULs") << document + nul + nul + " /* served */" + nul << 0;
        QTest::newRow("a slash after a NUL") << document + nul + "/ " << int(CodeBadReply);
        QTest::newRow("a comment left open after a NUL") << document + nul + "/* c" << int(CodeBadReply);
    }
    void wholeJsonDocument()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, json);
        for (const bool keepComments : {false, true}) {
            Json::Value document(Json::objectValue);
            document["before"] = true;
            QCOMPARE(DeviceDocument::readJson(reply, document, keepComments), json);
            QCOMPARE(document.isNull(), json != 0);
        }
    }

    // A JSON reply that is patched and written back must reach the device again as it came in every field the task
    // never edits. The parser keeps the last of a key given twice, and keeps a byte of another encoding or a lone
    // surrogate escape, which the writer turns into U+FFFD: such a reply reads, but is not kept (as an XML document
    // with such bytes is not), with nothing written. A number is taken however it is spelled (an integer outside 64
    // bits, a plus sign, a leading zero), as it goes back as its own text, but not a token without a digit ("-"),
    // which the parser reads as 0 and no JSON reader takes: a bad reply. Read for its values alone (a door count) every
    // reply is taken; and what is taken reads again from its written text, every number in it as the reply spelled it.
    void jsonWrittenBackAsRead_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("writtenBack");
        const int bad = CodeBadReply;
        // It reads: it only would not go back as the device wrote it.
        const int notKept = CodeDocumentNotKept;
        const auto text = [](const QByteArray &value) {
            return "{\"AcsCfg\":{\"name\":\"" + value + "\",\"on\":true}}";
        };
        const auto number = [](const QByteArray &value) { return "{\"AcsCfg\":{\"id\":" + value + ",\"on\":true}}"; };
        QTest::newRow("a byte of ISO-8859-1 in a text") << text("caf\xe9") << notKept;
        QTest::newRow("a byte of ISO-8859-1 in a key") << QByteArray("{\"caf\xe9\":1}") << notKept;
        QTest::newRow("a lone low surrogate escape") << text("a\\udc00b") << notKept;
        QTest::newRow("a lone low surrogate escape in a key") << QByteArray("{\"\\udc00\":1}") << notKept;
        QTest::newRow("a high surrogate escape before another escape") << text("\\ud800\\u0041") << notKept;
        QTest::newRow("two high surrogate escapes") << text("\\ud83d\\ud83d") << notKept;
        QTest::newRow("a high surrogate escape before another escape in a key")
            << QByteArray("{\"\\udbff\\u0041\":1}") << notKept;
        QTest::newRow("a minus sign for a number") << number("-") << bad;
        QTest::newRow("a minus sign for a number in a list") << QByteArray("[1,-,2]") << bad;
        QTest::newRow("a plus sign, a leading zero, a point without digits after it")
            << QByteArray("[+1,01,1.,-01.]") << 0;
        QTest::newRow("a byte-order mark before a real no double holds")
            << "\xEF\xBB\xBF" + number("9007199254740993.0") << 0;
        QTest::newRow("a byte-order mark and CRLF before reals no double holds")
            << QByteArray("\xEF\xBB\xBF\r\n{\"AcsCfg\":\r\n{\"id\":9007199254740993.0,\r\n\"on\":[1e-400,"
                          "12.345678901234567890123]}}")
            << 0;
        QTest::newRow("escaped backslashes before u") << text("\\\\ud800\\\\u0041") << 0;
        QTest::newRow("a surrogate as bytes") << text("\xed\xb0\x80") << notKept;
        QTest::newRow("an overlong form") << text("\xc0\xaf") << notKept;
        QTest::newRow("past U+10FFFF") << text("\xf4\x90\x80\x80") << notKept;
        QTest::newRow("a sequence cut short at the end of a text") << text("caf\xc3") << notKept;
        QTest::newRow("a sequence cut short before another character") << text("\xe2\x82x") << notKept;
        QTest::newRow("a 30-digit integer") << number("123456789012345678901234567890") << 0;
        QTest::newRow("one below the least 64-bit integer") << number("-9223372036854775809") << 0;
        QTest::newRow("one above the largest 64-bit integer") << number("18446744073709551616") << 0;
        QTest::newRow("a 30-digit integer in a list") << QByteArray("[1,123456789012345678901234567890]") << 0;
        QTest::newRow("a key twice") << QByteArray(R"({"AcsCfg":{},"AcsCfg":{"on":true}})") << notKept;
        QTest::newRow("a key twice in an inner object")
            << QByteArray(R"({"AcsCfg":{"on":true,"on":false}})") << notKept;
        QTest::newRow("one key in two objects") << QByteArray(R"([{"on":true},{"on":false}])") << 0;
        QTest::newRow("UTF-8 of two, three and four bytes") << text("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << 0;
        QTest::newRow("the last characters before and after the surrogates")
            << text("\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf") << 0;
        QTest::newRow("a surrogate pair escape, control and end-of-data escapes")
            << text("\\ud83d\\ude00 \\u0000\\u001f\\uffff") << 0;
        // JSON allows no control character in a text unescaped; the writer would give one back escaped.
        QTest::newRow("U+0001 unescaped in a text") << text("a\x01z") << notKept;
        QTest::newRow("a NUL unescaped in a text") << text(QByteArray("x\0y", 3)) << notKept;
        QTest::newRow("a tab unescaped in a key") << QByteArray("{\"a\tb\":1}") << notKept;
        QTest::newRow("U+001F unescaped after an escaped quote") << text("\\\"\x1f") << notKept;
        QTest::newRow("the largest 64-bit integer") << number("18446744073709551615") << 0;
        QTest::newRow("the least 64-bit integer") << number("-9223372036854775808") << 0;
        QTest::newRow("numbers with a fraction or an exponent")
            << QByteArray("[0.1,1E2,-0.0,1.5e300,1e29,2.5E-3]") << 0;
        // Comments are written back as they are, whatever they hold.
        QTest::newRow("a lone surrogate escape in a block comment")
            << QByteArray("{\"AcsCfg\":{\"id\":1 /* \\ud800 */,\"on\":true}}") << 0;
        QTest::newRow("U+0001 in a block comment") << QByteArray("{\"AcsCfg\":{\"id\":1 /* \x01 */,\"on\":true}}") << 0;
        QTest::newRow("a lone surrogate escape in a line comment")
            << QByteArray("{\"AcsCfg\":{\"id\":1, // \\ud800 \"\n\"on\":true}}") << 0;
        QTest::newRow("a high surrogate escape before another escape after a comment")
            << QByteArray("{\"AcsCfg\":{\"id\":1, /* \" */ \"on\":\"\\ud800\\u0041\"}}") << notKept;
    }
    void jsonWrittenBackAsRead()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, writtenBack);
        Json::Value document(Json::objectValue);
        QCOMPARE(DeviceDocument::readJson(reply, document, true), writtenBack);
        QCOMPARE(document.isNull(), writtenBack != 0);
        QCOMPARE(DeviceDocument::readJson(reply, document), 0);
        if (writtenBack == 0) {
            QVERIFY(DeviceDocument::readJson(reply, document, true) == 0);
            const QByteArray body = DeviceDocument::writeJson(document, reply);
            Json::Value again;
            QCOMPARE(DeviceDocument::readJson(body, again, true), 0);
            QVERIFY2(again == document, body.constData());
            // Members come back in name order: the numbers are compared whatever their order.
            QList<QByteArray> sent = numbersOf(body);
            QList<QByteArray> read = numbersOf(reply);
            std::sort(sent.begin(), sent.end());
            std::sort(read.begin(), read.end());
            QCOMPARE(sent, read);
        }
    }

    // A number the task does not set goes back as the reply spelled it, byte for byte, whether or not a double or a
    // 64-bit integer holds it as written (firmware libraries write a float widened to 17 digits, a shortest form
    // that is not the nearest, an integer past 64 bits, -0); one the task sets is written in our own form, also
    // where the field held one of these spellings before. Read by the parser the text gives the same values.
    void jsonNumbersGoBackAsSpelled_data()
    {
        QTest::addColumn<QByteArray>("number");
        for (const QByteArray &number : numberSpellings())
            QTest::newRow(number.constData()) << number;
    }
    void jsonNumbersGoBackAsSpelled()
    {
        QFETCH(QByteArray, number);
        const QByteArray reply = "{\"AcsCfg\": {\"level\": " + number + ", \"list\": [" + number
            + ", 2], \"count\": " + number + ", \"threshold\": " + number + ", \"voicePrompt\": true}}";
        Json::Value document;
        QCOMPARE(DeviceDocument::readJson(reply, document, true), 0);
        Json::Value &cfg = document["AcsCfg"];
        cfg["voicePrompt"] = false;
        cfg["count"] = 12;
        cfg["threshold"] = 37.3;
        const QByteArray body = DeviceDocument::writeJson(document, reply);
        QCOMPARE(numberAfter(body, "\"level\""), number);
        QCOMPARE(numberAfter(body, "\"list\""), number);
        QCOMPARE(numberAfter(body, "\"count\""), QByteArray("12"));
        QCOMPARE(numberAfter(body, "\"threshold\""), QByteArray("37.3"));
        QVERIFY2(body.contains("\"voicePrompt\" : false"), body.constData());
        Json::Value again;
        QCOMPARE(DeviceDocument::readJson(body, again, true), 0);
        QVERIFY2(again == document, body.constData());
    }

    // A number the task took from elsewhere, or changed in place, holds no value read at its place in this reply:
    // it is written in our own form, never as the text it happens to find there. Copied within the reply, it is
    // the number read at the place it came from, and goes back as spelled there. A real the writer spells null
    // (NaN) moves no other number's text.
    void jsonNumbersFromElsewhere()
    {
        const QByteArray reply = R"({"a": 1E2, "b": 7.50, "c": 9007199254740993.0, "d": 100000000000000000000})";
        Json::Value document;
        QCOMPARE(DeviceDocument::readJson(reply, document, true), 0);
        // Another reply, its numbers where this one has others: an integer 100 where this one has the real 1E2, 2.50
        // where it has 7.50.
        const QByteArray other = R"({"a": 100, "b": 2.50})";
        Json::Value elsewhere;
        QCOMPARE(DeviceDocument::readJson(other, elsewhere, true), 0);
        document["a"] = elsewhere["b"];
        document["b"] = elsewhere["a"];
        Json::Value changed(3);
        document["c"].copyPayload(changed); // the value changes, its place stays
        document["e"] = document["d"];
        document["0"] = std::numeric_limits<double>::quiet_NaN();
        const QByteArray body = DeviceDocument::writeJson(document, reply);
        QCOMPARE(numberAfter(body, "\"a\""), QByteArray("2.5"));
        QCOMPARE(numberAfter(body, "\"b\""), QByteArray("100"));
        QCOMPARE(numberAfter(body, "\"c\""), QByteArray("3"));
        QCOMPARE(numberAfter(body, "\"d\""), QByteArray("100000000000000000000"));
        QCOMPARE(numberAfter(body, "\"e\""), QByteArray("100000000000000000000"));
        QVERIFY2(body.contains("\"0\" : null"), body.constData());
    }

    // A JSON document goes back laid out while that is within the request limit, at exactly the limit too; else on
    // one line while that is, again at exactly the limit; else not at all, both sizes and the limit said. One that
    // keeps a // comment is never put on one line, which the comment would take in.
    void jsonWithinTheRequestLimit_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("laidOutLimit"); // the limit is the laid-out size (else the one-line size)...
        QTest::addColumn<int>("lacking");       // ...less this
        QTest::addColumn<int>("sent");          // 0 nothing, 1 laid out, 2 on one line
        const QByteArray plain = R"({"AcsCfg":{"on":true,"ids":[1,2,3]}})";
        const QByteArray lineComment = "{\"AcsCfg\":{\"on\":true, // set on site\n\"ids\":[1,2,3]}}";
        QTest::newRow("laid out, at the limit") << plain << true << 0 << 1;
        QTest::newRow("laid out, one past the limit") << plain << true << 1 << 2;
        QTest::newRow("on one line, at the limit") << plain << false << 0 << 2;
        QTest::newRow("on one line, one past the limit") << plain << false << 1 << 0;
        QTest::newRow("a line comment, laid out at the limit") << lineComment << true << 0 << 1;
        QTest::newRow("a line comment, one past the limit") << lineComment << true << 1 << 0;
    }
    void jsonWithinTheRequestLimit()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, laidOutLimit);
        QFETCH(int, lacking);
        QFETCH(int, sent);
        Json::Value document;
        QCOMPARE(DeviceDocument::readJson(reply, document, true), 0);
        const QByteArray laidOut = DeviceDocument::writeJson(document, reply);
        const QByteArray oneLine = QByteArray::fromStdString(
            BoundedJson::write(document, "", reply.constData(), reply.constData() + reply.size()));
        QVERIFY2(laidOut.contains('\n') && oneLine.size() < laidOut.size(), oneLine.constData());
        const int limit = (laidOutLimit ? laidOut.size() : oneLine.size()) - lacking;
        QByteArray body = "before";
        QString reason;
        const int code = DeviceDocument::writeJson(document, reply, limit, body, &reason);
        if (sent != 0) {
            QCOMPARE(code, 0);
            QCOMPARE(body, sent == 1 ? laidOut : oneLine);
            QCOMPARE(reason, QString());
            return;
        }
        QCOMPARE(code, int(CodeRequestTooLarge));
        QVERIFY(body.isEmpty());
        const QString expected = reply.contains("//")
            ? QStringLiteral(
                  "%1 bytes laid out, over the request limit of %2 bytes; on one line, a // comment it holds "
                  "would take in what follows it")
                  .arg(laidOut.size())
                  .arg(limit)
            : QStringLiteral("%1 bytes laid out and %2 on one line, over the request limit of %3 bytes")
                  .arg(laidOut.size())
                  .arg(oneLine.size())
                  .arg(limit);
        QCOMPARE(reason, expected);
    }

    // A write-back read refuses what would change a field the task never edits, and what is past the bounds; the
    // reason reaches the log. What reads as JSON, but would not go back as the device wrote it, is not kept; what does
    // not read (a key twice in a text cut short or followed by another, a number without digits) is a bad reply.
    void jsonRefusalReasonLogged_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("after"); // what follows the member
        const int notKept = CodeDocumentNotKept;
        const int bad = CodeBadReply;
        const QByteArray end("}");
        QTest::newRow("a text") << QByteArray("\"name\": \"caf\xe9\"") << "a text that is not UTF-8" << notKept << end;
        QTest::newRow("a name") << QByteArray("\"caf\xe9\": 1") << "a name that is not UTF-8" << notKept << end;
        QTest::newRow("a lone surrogate")
            << QByteArray("\"name\": \"\\udc00\"") << "a text that is not UTF-8" << notKept << end;
        QTest::newRow("half a surrogate pair")
            << QByteArray("\"name\": \"\\ud800\\u0041\"") << "half a surrogate pair" << notKept << end;
        QTest::newRow("U+0001 unescaped")
            << QByteArray("\"name\": \"a\x01z\"") << "a text holding U+0001 unescaped, which JSON does not allow"
            << notKept << end;
        QTest::newRow("a key twice") << QByteArray("\"on\": false") << "Duplicate key: 'on'" << notKept << end;
        QTest::newRow("a key twice, cut short")
            << QByteArray("\"on\": false") << "Duplicate key: 'on'" << bad << QByteArray();
        QTest::newRow("a key twice, another document after it")
            << QByteArray("\"on\": false") << "Duplicate key: 'on'" << bad << QByteArray("} {}");
        QTest::newRow("a number without digits") << QByteArray("\"id\": -") << "a number without digits" << bad << end;
        QTest::newRow("a number without digits in a list")
            << QByteArray("\"ids\": [1, -]") << "a number without digits" << bad << end;
        // Members are looked at in name order: the text is named first, the number still makes it no document.
        QTest::newRow("a number without digits after a text that is not UTF-8")
            << QByteArray("\"a\": \"caf\xe9\", \"z\": -") << "a text that is not UTF-8" << bad << end;
        QTest::newRow("nested too deep") << "\"deep\": " + QByteArray(64, '[') + QByteArray(64, ']')
                                         << "nested deeper than 64 levels" << bad << end;
        QTest::newRow("too large") << "\"name\": \"" + QByteArray(4 * 1024 * 1024, 'x') + "\""
                                   << "larger than 4194304 bytes" << bad << end;
    }
    void jsonRefusalReasonLogged()
    {
        QFETCH(QByteArray, member);
        QFETCH(QString, reason);
        QFETCH(int, code);
        QFETCH(QByteArray, after);
        const QByteArray reply = "{\"on\": true, " + member + after;
        BoundedJson::Limits limits;
        limits.exact = true;
        Json::Value root;
        std::string error;
        QVERIFY(!BoundedJson::parse(reply.toStdString(), root, &error, limits));
        QVERIFY2(QString::fromStdString(error).contains(reason), error.c_str());
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^device document refused: .*" + QRegularExpression::escape(reason)));
        QCOMPARE(DeviceDocument::readJson(reply, root, true), code);
    }

    // A refusal's log line starts with the device (an IPv6 address in brackets, so its port reads apart), then the
    // request and the reason as they are, whatever they hold ("%2F", "%1"); the row's detail carries the same
    // request and reason. What the device wrote is shown escaped: a line break or U+202E neither starts a line that
    // names another device nor turns the text around.
    void refusalLogLines_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<DocumentRefusal>("refusal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("detail");
        DocumentRefusal read;
        read.refuseRead(QStringLiteral("/ORDAL/Image/channels/1/WDR"), QStringLiteral("declares entities"),
                        CodeBadReply);
        QTest::newRow("IPv4") << "127.0.0.5" << read << int(CodeBadReply)
                              << "127.0.0.5:8000 GET /ORDAL/Image/channels/1/WDR refused as read, not written (8011): "
                                 "declares entities"
                              << "GET /ORDAL/Image/channels/1/WDR: declares entities";
        QTest::newRow("IPv6") << "::1" << read << int(CodeBadReply)
                              << "[::1]:8000 GET /ORDAL/Image/channels/1/WDR refused as read, not written (8011): "
                                 "declares entities"
                              << "GET /ORDAL/Image/channels/1/WDR: declares entities";
        DocumentRefusal percent;
        percent.refuseWrite(QStringLiteral("/ORDAL/a%2Fb?c=%1"), QStringLiteral("holds %3 and %L1"), CodeBodyNotMade);
        QTest::newRow("a request and a reason holding %2F and %1")
            << "127.0.0.5" << percent << int(CodeBodyNotMade)
            << "127.0.0.5:8000 PUT /ORDAL/a%2Fb?c=%1 refused, not sent (8019): holds %3 and %L1"
            << "PUT /ORDAL/a%2Fb?c=%1: holds %3 and %L1";
        DocumentRefusal percentRead;
        percentRead.refuseRead(QStringLiteral("/ORDAL/AccessControl%2FAcsCfg?format=json"),
                               QStringLiteral("declares entities"), CodeBadReply);
        QTest::newRow("a read's request holding %2F")
            << "127.0.0.5" << percentRead << int(CodeBadReply)
            << "127.0.0.5:8000 GET /ORDAL/AccessControl%2FAcsCfg?format=json refused as read, not written (8011): "
               "declares entities"
            << "GET /ORDAL/AccessControl%2FAcsCfg?format=json: declares entities";
        DocumentRefusal percentReply;
        percentReply.refuseUnreadReply(QStringLiteral("PUT /ORDAL/a%2Fb?c=%1"),
                                       QStringLiteral("nested deeper than 256 levels"), true);
        QTest::newRow("a sent request holding %2F and %1")
            << "127.0.0.5" << percentReply << int(CodeSentReplyUnread)
            << "127.0.0.5:8000 PUT /ORDAL/a%2Fb?c=%1 sent, its reply refused (8020): nested deeper than 256 levels"
            << "PUT /ORDAL/a%2Fb?c=%1: nested deeper than 256 levels";
        DocumentRefusal forged;
        forged.refuseRead(QStringLiteral("/ORDAL/x"),
                          QStringLiteral("unknown encoding x\n127.0.161.9:8000 PUT /ORDAL/x true \u202Eyb\\: bytes A4"),
                          CodeDocumentNotKept);
        QTest::newRow("a reason holding a line break, U+202E and a backslash")
            << "127.0.0.5" << forged << int(CodeDocumentNotKept)
            << "127.0.0.5:8000 GET /ORDAL/x refused as read, not written (8018): unknown encoding "
               "x\\x0A127.0.161.9:8000 PUT /ORDAL/x true \\u202Eyb\\\\: bytes A4"
            << "GET /ORDAL/x: unknown encoding x\\x0A127.0.161.9:8000 PUT /ORDAL/x true \\u202Eyb\\\\: bytes A4";
        DocumentRefusal reply;
        reply.refuseUnreadReply(QStringLiteral("POST /ORDAL/Security/ONVIF/users"),
                                QStringLiteral("nested deeper than 256 levels"), true);
        QTest::newRow("a reply refused")
            << "::1" << reply << int(CodeSentReplyUnread)
            << "[::1]:8000 POST /ORDAL/Security/ONVIF/users sent, its reply refused (8020): "
               "nested deeper than 256 levels"
            << "POST /ORDAL/Security/ONVIF/users: nested deeper than 256 levels";
        DocumentRefusal bare;
        bare.refuseRead(QStringLiteral("/ORDAL/x"), QString(), CodeBadReply);
        QTest::newRow("no reason given")
            << "127.0.0.5" << bare << int(CodeBadReply)
            << "127.0.0.5:8000 GET /ORDAL/x refused as read, not written (8011): no reason "
               "given"
            << "GET /ORDAL/x: no reason given";
    }
    void refusalLogLines()
    {
        QFETCH(QString, address);
        QFETCH(DocumentRefusal, refusal);
        QFETCH(int, code);
        QFETCH(QString, line);
        QFETCH(QString, detail);
        RefusingTask task(refusal, code);
        DeviceInfo device;
        device.ip = address;
        device.port = 8000;
        task.setDeviceInfo(device);
        QStringList details;
        connect(&task, &DeviceTask::signalChannelControlResult, [&details](const ResultRow &row) {
            if (row.hasReason())
                details << row.request + QStringLiteral(": ") + row.reason;
        });
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        task.execute();
        QCOMPARE(details, QStringList{detail});
    }

    // Every real as common writers spell it is taken, and written back as spelled: printf's %.17g and %.15g,
    // jsoncpp's own writer, cJSON (%1.15g unless that does not read back, else %1.17g, as for a float field) and the
    // double's exact value written out in full.
    void jsonRealsAsCommonWritersSpellThem()
    {
        const double values[] = {37.3,
                                 1.1,
                                 0.1,
                                 0.1 + 0.2,
                                 1e23,
                                 1.0 / 3,
                                 double(37.3f),
                                 1.5,
                                 -2.75e-5,
                                 123456.789,
                                 std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::min(),
                                 9007199254740992.0};
        const auto printed = [](const char *form, double value) {
            char text[1200];
            std::snprintf(text, sizeof text, form, value);
            return QByteArray(text);
        };
        Json::StreamWriterBuilder jsoncpp;
        jsoncpp["indentation"] = "";
        for (double value : values) {
            const QByteArray cJson = printed("%1.15g", value).toDouble() == value ? printed("%1.15g", value)
                                                                                  : printed("%1.17g", value);
            const QList<QPair<const char *, QByteArray>> spellings = {
                {"%.17g", printed("%.17g", value)},
                {"%.15g", printed("%.15g", value)},
                {"jsoncpp", QByteArray::fromStdString(Json::writeString(jsoncpp, Json::Value(value)))},
                {"cJSON", cJson},
                {"exact", printed("%.800g", value)}};
            for (const auto &spelling : spellings) {
                // Spelled without a point, a whole number would be an integer: the writers give such ones so too.
                const QByteArray real = spelling.second.contains('.') || spelling.second.contains('e')
                    ? spelling.second
                    : spelling.second + ".0";
                const QByteArray what = spelling.first + QByteArray(": ") + real;
                bool finite = false;
                real.toDouble(&finite);
                if (!finite)
                    continue; // 15 digits of the largest double spell a number beyond it: no double holds that

                const QByteArray reply = "{\"level\": " + real + "}";
                Json::Value document;
                QVERIFY2(DeviceDocument::readJson(reply, document, true) == 0, what);
                const QByteArray body = DeviceDocument::writeJson(document, reply);
                QCOMPARE(numberAfter(body, "\"level\""), real);
                Json::Value again;
                QVERIFY2(DeviceDocument::readJson(body, again, true) == 0, what + " written as " + body);
                QVERIFY2(again["level"].asDouble() == real.toDouble(), what + " written as " + body);
            }
        }
    }

    // The upload token is taken from the first value of its reply, as the device's token read is; what follows
    // that value (a status line, script) changes nothing, and nothing of it is written back.
    void plateListTokenFromTheFirstValue_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("token");
        const QByteArray document = R"({"Token":{"value":"t0k3n"}})";
        QTest::newRow("the document alone") << document << QByteArray("t0k3n");
        QTest::newRow("a semicolon after it") << document + ";" << QByteArray("t0k3n");
        QTest::newRow("a status line after it") << document + "\r\n200 OK" << QByteArray("t0k3n");
        QTest::newRow("a second document after it")
            << document + R"({"Token":{"value":"other"}})" << QByteArray("t0k3n");
        QTest::newRow("cut short") << QByteArray(R"({"Token":{"value":"t0k3n")") << QByteArray();
    }
    void plateListTokenFromTheFirstValue()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, token);
        LoopbackHttpPeer device([&reply](const LoopbackHttpPeer::Request &request) {
            const std::string body = request.path == "/ORDAL/Security/token"
                ? reply.toStdString()
                : std::string("<statusString>OK</statusString>");
            return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        });
        QVERIFY(device.port() != 0);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile plates(folder.filePath(QStringLiteral("plates.xls")));
        QVERIFY(plates.open(QIODevice::WriteOnly) && plates.write("plates") == 6);
        plates.close();
        DeviceInfo camera;
        camera.ip = QStringLiteral("127.0.0.1:%1").arg(device.port());
        TrafiicPlateListCfgTask task;
        task.setDeviceInfo(camera);
        task.setFilePath(plates.fileName());
        task.execute();
        const std::vector<LoopbackHttpPeer::Request> requests = device.requests();
        QCOMPARE(int(requests.size()), 2);
        QCOMPARE(QByteArray::fromStdString(requests.back().line),
                 "PUT /ORDAL/Traffic/channels/1/licensePlateAuditData?token=" + token + " HTTP/1.1");
    }

    // A device document is read in the encoding its byte order mark, else its declaration, names and written back
    // in it: a field the task never edits reaches the device as it was, whatever its characters, and an edited one
    // holds what the encoding cannot as references (all but ASCII where the declaration names an encoding Qt does
    // not know). What the root holds ahead of the name (`inside`) names no encoding, however it reads like a
    // declaration's, nor does an instruction other than the declaration.
    void documentWrittenBackInItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("byteOrderMark");
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("name");
        const auto declared = [](const char *encoding) {
            return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QLatin1String(encoding));
        };
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QByteArray() << declared("ISO-8859-1") << QString()
                                    << QStringLiteral("caf\u00e9");
        QTest::newRow("GBK") << QByteArray("GBK") << QByteArray() << declared("GBK") << QString()
                             << QStringLiteral("\u4e2d\u6587");
        QTest::newRow("UTF-16 LE with BOM") << QByteArray("UTF-16LE") << QByteArray("\xff\xfe") << declared("UTF-16")
                                            << QString() << QStringLiteral("caf\u00e9 \u4e2d");
        QTest::newRow("UTF-8 with BOM") << QByteArray("UTF-8") << QByteArray("\xef\xbb\xbf") << declared("UTF-8")
                                        << QString() << QStringLiteral("caf\u00e9 \u4e2d");
        QTest::newRow("no declaration") << QByteArray("UTF-8") << QByteArray() << QString() << QString()
                                        << QStringLiteral("caf\u00e9 \u4e2d");
        // Read as UTF-8, a guess; what the program writes there goes as references, whatever the name stands for.
        QTest::newRow("an encoding Qt does not know, ASCII alone")
            << QByteArray("US-ASCII") << QByteArray() << declared("x-gbk") << QString() << QStringLiteral("cafe");

        // UTF-8 by a declaration that names no encoding: the first "encoding" after its end is the document's text.
        const QString plain = QStringLiteral("<?xml version=\"1.0\"?>");
        const QString named = QStringLiteral("encoding=\"ISO-8859-1\"");
        const QString inText = QStringLiteral("<txt>%1</txt>").arg(named);
        const QString cafe = QStringLiteral("caf\u00e9");
        QTest::newRow("UTF-8, an encoding named in a text")
            << QByteArray("UTF-8") << QByteArray() << plain << inText << cafe;
        QTest::newRow("UTF-8, an encoding named in an attribute")
            << QByteArray("UTF-8") << QByteArray() << plain << QStringLiteral("<txt v='%1'/>").arg(named) << cafe;
        QTest::newRow("UTF-8, an encoding named in a comment")
            << QByteArray("UTF-8") << QByteArray() << plain << QStringLiteral("<!-- %1 -->").arg(named) << cafe;
        QTest::newRow("UTF-8, an encoding named past the first block")
            << QByteArray("UTF-8") << QByteArray() << plain
            << QStringLiteral("<pad>%1</pad>").arg(QString(1100, QLatin1Char('x'))) + inText << cafe;
        QTest::newRow("UTF-8, an encoding named after a declaration padded past the first block")
            << QByteArray("UTF-8") << QByteArray()
            << QStringLiteral("<?xml version=\"1.0\"") + QStringLiteral(" \r\n").repeated(400) + QStringLiteral("?>")
            << inText << cafe;
        QTest::newRow("UTF-8 with BOM, an encoding named in a text")
            << QByteArray("UTF-8") << QByteArray("\xef\xbb\xbf") << plain << inText << cafe;
        // No declaration: one quoted in a comment names nothing, before the root or inside it.
        const QString quoted = QStringLiteral("<!-- <?xml version=\"1.0\" encoding=\"ISO-8859-1\"?> -->");
        QTest::newRow("UTF-8, a declaration quoted in a comment before the root")
            << QByteArray("UTF-8") << QByteArray() << quoted << QString() << QStringLiteral("cafe");
        QTest::newRow("UTF-8, a declaration quoted in a comment inside the root")
            << QByteArray("UTF-8") << QByteArray() << QString() << quoted << QStringLiteral("cafe");
        QTest::newRow("UTF-8, an encoding named in an instruction that is no declaration")
            << QByteArray("UTF-8") << QByteArray()
            << QStringLiteral("<?xml-stylesheet type=\"text/xsl\" %1?>").arg(named) << QString() << cafe;
    }
    void documentWrittenBackInItsEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, byteOrderMark);
        QFETCH(QString, declaration);
        QFETCH(QString, inside);
        QFETCH(QString, name);
        const QString text = declaration
            + QStringLiteral("<Device>%1<name>%2</name><id>7</id></Device>").arg(inside, name);
        const QByteArray reply = byteOrderMark + encodedIn(text, codec);
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
        QCOMPARE(tree.GetChildByName(QStringLiteral("name")).GetValue(), name);
        const QString edited = QStringLiteral("\u00e9\u20ac\u4e2d");
        QVERIFY(tree.GetChildByName(QStringLiteral("id")).SetValue(edited));
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
        QVERIFY2(body.startsWith(byteOrderMark + encodedIn(text.left(5), codec)), body.toHex(' ').left(64).constData());
        QVERIFY2(body.contains(encodedIn(QStringLiteral("<name>%1</name>").arg(name), codec)), body.constData());
        // Every byte in that encoding.
        const QByteArray content = body.mid(byteOrderMark.size());
        QVERIFY2(encodedIn(decodedIn(content, codec), codec) == content, body.constData());
        kalui::GenericDS again;
        QCOMPARE(DeviceDocument::readXml(body, again), 0);
        QCOMPARE(again.GetChildByName(QStringLiteral("name")).GetValue(), name);
        QCOMPARE(again.GetChildByName(QStringLiteral("id")).GetValue(), edited);
    }

    // Of two children of one local name, the one in the parent's namespace is the parent's own wherever it stands
    // among its siblings; the other, in another namespace or in none, is another element (minidom writes a vendor's
    // element with its own default namespace beside the device's). Found, set and written back, the parent's own
    // holds the new value and the other keeps its own; a child is taken by its name as written only where none of
    // that local name stands in the parent's namespace. Each child of the root as read with namespaces:
    // "{namespace}local name=text".
    void childOfTheParentsNamespaceWhateverTheOrder_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("children");
        const QByteArray head = "<WDR xmlns=\"urn:corvex:ordal:ver20\">";
        const QByteArray vendor = "<mode xmlns=\"urn:vendor:ext\">auto</mode>";
        const QByteArray own = "<mode>close</mode>";
        const QString ordal = QStringLiteral("{urn:corvex:ordal:ver20}mode=open");
        const QString vendorKept = QStringLiteral("{urn:vendor:ext}mode=auto");
        QTest::newRow("another namespace first, as minidom writes it")
            << head + vendor + own + "</WDR>" << QStringList{vendorKept, ordal};
        QTest::newRow("another namespace last") << head + own + vendor + "</WDR>" << QStringList{ordal, vendorKept};
        QTest::newRow("no namespace first, under a prefix")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><mode>auto</mode><p:mode>close</p:mode></p:WDR>")
            << QStringList{"{}mode=auto", "{urn:x}mode=open"};
        QTest::newRow("no namespace last, under a prefix")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><p:mode>close</p:mode><mode>auto</mode></p:WDR>")
            << QStringList{"{urn:x}mode=open", "{}mode=auto"};
        QTest::newRow("another prefix first")
            << QByteArray("<WDR xmlns=\"urn:x\" xmlns:v=\"urn:v\"><v:mode>auto</v:mode><mode>close</mode></WDR>")
            << QStringList{"{urn:v}mode=auto", "{urn:x}mode=open"};
        QTest::newRow("only the name as written, in no namespace under a prefix")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><mode>close</mode></p:WDR>") << QStringList{"{}mode=open"};
        QTest::newRow("only the name as written, in a namespace of its own")
            << head + vendor + "</WDR>" << QStringList{"{urn:vendor:ext}mode=open"};
        // Neither in the parent's namespace: the first of the name as written, as the device's own lookup takes it.
        QTest::newRow("two of the name in other namespaces")
            << head + vendor + "<mode xmlns=\"urn:vendor:b\">close</mode></WDR>"
            << QStringList{"{urn:vendor:ext}mode=open", "{urn:vendor:b}mode=close"};
        QTest::newRow("two of the name in no namespace, under a prefix")
            << QByteArray("<p:WDR xmlns:p=\"urn:x\"><mode>auto</mode><mode>close</mode></p:WDR>")
            << QStringList{"{}mode=open", "{}mode=close"};
        QTest::newRow("only another prefix: none")
            << QByteArray("<WDR xmlns=\"urn:x\" xmlns:v=\"urn:v\"><v:mode>auto</v:mode></WDR>")
            << QStringList{"{urn:v}mode=auto"};
    }
    void childOfTheParentsNamespaceWhateverTheOrder()
    {
        QFETCH(QByteArray, reply);
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
        kalui::GenericDS mode = tree.findChild(QStringLiteral("mode"));
        if (!mode.isEmpty())
            QVERIFY(mode.SetValue(QStringLiteral("open")));
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
        QStringList children;
        QXmlStreamReader written(body);
        for (int depth = 0; !written.atEnd();) {
            const QXmlStreamReader::TokenType token = written.readNext();
            if (token == QXmlStreamReader::StartElement && ++depth == 2) {
                children << "{" + written.namespaceUri().toString() + "}" + written.name().toString() + "="
                        + written.readElementText();
                --depth;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        QVERIFY2(!written.hasError(), body.constData());
        QTEST(children, "children");
    }

    // A prefix no declaration binds (or one declared empty, which binds it to nothing) names a namespace known by that
    // prefix alone: a child under it is not in a parent's
    // namespace that is none, nor in a parent's under another prefix, and it is the parent's own under that same
    // prefix. The parent's own child gets the value in both orders of the two; the other keeps its own.
    void prefixDeclaredNowhereWhateverTheOrder_data()
    {
        QTest::addColumn<QByteArray>("parent"); // the root's start tag without its brackets
        QTest::addColumn<QByteArray>("own");    // the root's own mode, holding "close"
        QTest::addColumn<QByteArray>("other");  // another mode, holding "auto"
        QTest::newRow("beside a name without a prefix")
            << QByteArray("WDR") << QByteArray("mode") << QByteArray("z:mode");
        QTest::newRow("under a parent of that prefix")
            << QByteArray("p:WDR") << QByteArray("p:mode") << QByteArray("mode");
        QTest::newRow("beside another prefix declared nowhere")
            << QByteArray("p:WDR") << QByteArray("p:mode") << QByteArray("q:mode");
        QTest::newRow("beside a prefix declared empty")
            << QByteArray("WDR xmlns:p=\"\"") << QByteArray("mode") << QByteArray("p:mode");
    }
    void prefixDeclaredNowhereWhateverTheOrder()
    {
        QFETCH(QByteArray, parent);
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, other);
        const auto element = [](const QByteArray &start, const QByteArray &text) {
            return "<" + start + ">" + text + "</" + start.split(' ').first() + ">";
        };
        for (const bool ownFirst : {true, false}) {
            const QByteArray children = ownFirst ? element(own, "close") + element(other, "auto")
                                                 : element(other, "auto") + element(own, "close");
            kalui::GenericDS tree;
            QCOMPARE(DeviceDocument::readXml(element(parent, children), tree), 0);
            QVERIFY(tree.findChild(QStringLiteral("mode")).SetValue(QStringLiteral("open")));
            QByteArray body;
            QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
            QVERIFY2(body.contains(element(own, "open")), body.constData());
            QVERIFY2(body.contains(element(other, "auto")), body.constData());
        }
    }

    // Setting a value replaces all of its text: every text, text section and reference to an entity it held; a
    // comment or instruction beside them stays, and so does every reference elsewhere.
    void settingAValueReplacesAllItsText_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("an entity") << QByteArray("<mode>&vendorMode;</mode>") << QByteArray("<mode>open</mode>");
        QTest::newRow("text around an entity") << QByteArray("<mode>cl&o;se</mode>") << QByteArray("<mode>open</mode>");
        QTest::newRow("two entities") << QByteArray("<mode>&a;&b;</mode>") << QByteArray("<mode>open</mode>");
        QTest::newRow("a text section and an entity")
            << QByteArray("<mode><![CDATA[cl]]>&o;se</mode>") << QByteArray("<mode>open</mode>");
        QTest::newRow("an entity beside a comment")
            << QByteArray("<mode>&o;<!--c--></mode>") << QByteArray("<mode>open<!--c--></mode>");
    }
    void settingAValueReplacesAllItsText()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, written);
        const QByteArray reply = "<WDR>" + mode + "<name>caf&eacute;</name></WDR>";
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
        QVERIFY(tree.findChild(QStringLiteral("mode")).SetValue(QStringLiteral("open")));
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
        QVERIFY2(body.contains(written), body.constData());
        QVERIFY2(body.contains("<name>caf&eacute;</name>"), body.constData());
        kalui::GenericDS again;
        QCOMPARE(DeviceDocument::readXml(body, again), 0);
        QCOMPARE(again.findChild(QStringLiteral("mode")).GetValue(), QStringLiteral("open"));
    }

    // A reference to a character XML does not allow (a C0 control other than tab, line feed and carriage return, half
    // of a surrogate pair, U+FFFE, U+FFFF), in text or in an attribute value, makes the reply no XML document, as one
    // past U+10FFFF does: a bad reply with nothing to write back, and the reason, naming the character, logged. The
    // characters at the edges of those ranges are read, and go back as they came.
    void referenceToNoCharacterRefused_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<QString>("named"); // empty: read
        QTest::newRow("NUL") << QByteArray("&#0;") << "U+0000";
        QTest::newRow("U+0001") << QByteArray("&#1;") << "U+0001";
        QTest::newRow("U+0008") << QByteArray("&#x8;") << "U+0008";
        QTest::newRow("U+000B") << QByteArray("&#xB;") << "U+000B";
        QTest::newRow("U+001F") << QByteArray("&#x1f;") << "U+001F";
        QTest::newRow("the first half of a surrogate pair") << QByteArray("&#xD800;") << "U+D800";
        QTest::newRow("the last half of a surrogate pair") << QByteArray("&#57343;") << "U+DFFF";
        QTest::newRow("U+FFFE") << QByteArray("&#xFFFE;") << "U+FFFE";
        QTest::newRow("U+FFFF") << QByteArray("&#xffff;") << "U+FFFF";
        QTest::newRow("past U+10FFFF") << QByteArray("&#x110000;") << "U+10FFFF";
        QTest::newRow("tab, line feed, carriage return") << QByteArray("&#9;&#xA;&#13;") << QString();
        QTest::newRow("space") << QByteArray("&#x20;") << QString();
        QTest::newRow("before the surrogates") << QByteArray("&#xD7FF;") << QString();
        QTest::newRow("after the surrogates") << QByteArray("&#xE000;") << QString();
        QTest::newRow("U+FFFD") << QByteArray("&#xFFFD;") << QString();
        QTest::newRow("U+10000 and U+10FFFF") << QByteArray("&#x10000;&#x10FFFF;") << QString();
    }
    void referenceToNoCharacterRefused()
    {
        QFETCH(QByteArray, reference);
        QFETCH(QString, named);
        for (const bool inValue : {false, true}) {
            const QByteArray reply = inValue ? "<WDR note=\"a" + reference + "b\"><mode>close</mode></WDR>"
                                             : "<WDR><note>a" + reference + "b</note><mode>close</mode></WDR>";
            kalui::GenericDS tree = kalui::GenericDS().AddChild(QStringLiteral("Before"));
            if (!named.isEmpty()) {
                QTest::ignoreMessage(QtDebugMsg,
                                     QRegularExpression(QStringLiteral("^device document refused: .*")
                                                        + QRegularExpression::escape(named)));
                QCOMPARE(DeviceDocument::readXml(reply, tree), int(CodeBadReply));
                QVERIFY(tree.isEmpty());
                continue;
            }
            QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
            const QString value = inValue ? tree.GetAttribute(QStringLiteral("note"))
                                          : tree.findChild(QStringLiteral("note")).GetValue();
            QByteArray body;
            QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
            kalui::GenericDS again;
            QCOMPARE(DeviceDocument::readXml(body, again), 0);
            QCOMPARE(inValue ? again.GetAttribute(QStringLiteral("note")) : again.findChild("note").GetValue(), value);
        }
    }

    // A character XML does not allow is never written, raw or as a reference, wherever it comes from: a value the
    // task sets, or one a lenient reply held raw. The body is empty, nothing is to be sent, and the reason, naming
    // the character, is logged. A reply read to be written back that holds one raw is not kept, as it is read.
    void characterXmlForbidsIsNotWritten_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("value"); // set as the mode; null: the mode is left
        QTest::addColumn<QString>("named");
        const QByteArray wdr = "<WDR><mode>close</mode></WDR>";
        QTest::newRow("NUL set") << wdr << QString(QChar(0)) << "U+0000";
        QTest::newRow("U+0001 set") << wdr
                                    << QStringLiteral("a\x01"
                                                      "b")
                                    << "U+0001";
        QTest::newRow("U+001F set") << wdr << QStringLiteral("\x1f") << "U+001F";
        QTest::newRow("U+FFFE set") << wdr << QStringLiteral("a\ufffe") << "U+FFFE";
        QTest::newRow("U+FFFF set") << wdr << QStringLiteral("\uffff") << "U+FFFF";
        QTest::newRow("U+0001 set in ISO-8859-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><WDR><mode>close</mode></WDR>")
            << QStringLiteral("\x01") << "U+0001";
        QTest::newRow("U+FFFE set in ISO-8859-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><WDR><mode>close</mode></WDR>")
            << QStringLiteral("\ufffe") << "U+FFFE";
        QTest::newRow("a raw control character in the reply") << QByteArray("<WDR><note>a\x01"
                                                                            "b</note><mode>close</mode></WDR>")
                                                              << QStringLiteral("open") << "U+0001";
        QTest::newRow("a raw control character in a comment of the reply") << QByteArray("<WDR><!--a\x02"
                                                                                         "b--><mode>close</mode></WDR>")
                                                                           << QString() << "U+0002";
    }
    void characterXmlForbidsIsNotWritten()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, value);
        QFETCH(QString, named);
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
        if (!value.isNull())
            QVERIFY(tree.findChild(QStringLiteral("mode")).SetValue(value));
        QByteArray body = "before";
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^device document not written: .*") + QRegularExpression::escape(named)));
        QCOMPARE(DeviceDocument::writeXml(tree, body), int(CodeBodyNotMade));
        QVERIFY(body.isEmpty());
        // Read to be written back, a reply that holds one raw is refused as it is read: the device's own bytes.
        const bool raw = std::any_of(reply.cbegin(), reply.cend(),
                                     [](char c) { return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; });
        QString reason;
        QCOMPARE(DeviceDocument::readXml(reply, tree, true, &reason), raw ? int(CodeDocumentNotKept) : 0);
        QCOMPARE(reason, raw ? "holds " + named + ", a character XML does not allow" : QString());
    }

    // In an element that holds text beside elements every character is its text: written back, nothing is added
    // there, at any depth below it, neither a line break nor indentation; an element that holds elements alone is
    // laid out as before. On one line the document is the device's own where that had no layout of its own.
    void mixedContentWrittenAsItStands_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("oneLine"); // empty: the reply itself
        QTest::newRow("a root of text and elements") << QByteArray("<note>a<b>x</b><i>y</i>c</note>")
                                                     << QByteArray("<note>a<b>x</b><i>y</i>c</note>\n") << QByteArray();
        QTest::newRow("a root ending in an element")
            << QByteArray("<r>head<a/></r>") << QByteArray("<r>head<a/></r>\n") << QByteArray();
        QTest::newRow("a root ending in text")
            << QByteArray("<r><a/>tail</r>") << QByteArray("<r><a/>tail</r>\n") << QByteArray();
        QTest::newRow("mixed content among laid-out elements")
            << QByteArray("<r><note>a<b>x</b><i>y</i>c</note><v>1</v></r>")
            << QByteArray("<r>\n <note>a<b>x</b><i>y</i>c</note>\n <v>1</v>\n</r>\n") << QByteArray();
        QTest::newRow("elements alone inside mixed content")
            << QByteArray("<note>a<b><c/><d>1</d></b>z</note>") << QByteArray("<note>a<b><c/><d>1</d></b>z</note>\n")
            << QByteArray();
        QTest::newRow("a comment and an instruction in mixed content")
            << QByteArray("<r>a<!--c--><?p x?><b/></r>") << QByteArray("<r>a<!--c--><?p x?><b/></r>\n") << QByteArray();
        QTest::newRow("an entity beside an element")
            << QByteArray("<r>&e;<b/></r>") << QByteArray("<r>&e;<b/></r>\n") << QByteArray();
        QTest::newRow("a text section beside an element")
            << QByteArray("<r><![CDATA[x]]><b/></r>") << QByteArray("<r><![CDATA[x]]><b/></r>\n") << QByteArray();
        // White space there is text too, read and written as it stands: the text "ax yc" stays so.
        const QByteArray spaced = "<note>a<b>x</b> <i>y</i>c</note>";
        QTest::newRow("white space between elements of mixed content") << spaced << spaced + "\n" << QByteArray();
        QTest::newRow("white space before the first text of mixed content")
            << QByteArray("<note><b>x</b> <i>y</i>c</note>") << QByteArray("<note><b>x</b> <i>y</i>c</note>\n")
            << QByteArray();
        const QByteArray within = "<note>a<b> <i>y</i> </b>c</note>";
        QTest::newRow("white space in an element within mixed content") << within << within + "\n" << QByteArray();
        const QByteArray lineEnds = "<note>a<b>\n</b>\n<c><d/>\n</c>z</note>";
        QTest::newRow("line ends of empty and parent elements within mixed content") << lineEnds << lineEnds + "\n"
                                                                                     << QByteArray();
        QTest::newRow("mixed content with white space among laid-out elements")
            << QByteArray("<r>\n\t<note>a<b> <i>y</i> </b>c</note>\n\t<v>1</v>\n</r>")
            << QByteArray("<r>\n <note>a<b> <i>y</i> </b>c</note>\n <v>1</v>\n</r>\n")
            << QByteArray("<r><note>a<b> <i>y</i> </b>c</note><v>1</v></r>");
        // Where no text stands beside elements, white space is layout, written anew.
        QTest::newRow("layout without text beside elements")
            << QByteArray("<r>\n\t<a><b>1</b>  </a>\n<c>\n</c></r>")
            << QByteArray("<r>\n <a>\n  <b>1</b>\n </a>\n <c/>\n</r>\n") << QByteArray("<r><a><b>1</b></a><c/></r>");
        // An element that says xml:space="preserve" keeps all its white space, and so does every element within it
        // but one that says "default" (and what that holds): nothing is laid out there either.
        const QByteArray lines = "<text xml:space=\"preserve\">\n  <line>a</line>\n  <line>b</line>\n</text>";
        QTest::newRow("white space between the elements of one that preserves it")
            << "<WDR><mode>close</mode>" + lines + "</WDR>"
            << "<WDR>\n <mode>close</mode>\n " + lines + "\n</WDR>\n"
            << QByteArray();
        QTest::newRow("an element that preserves white space and holds none")
            << QByteArray("<r><p xml:space=\"preserve\"><a/><b>1</b></p></r>")
            << QByteArray("<r>\n <p xml:space=\"preserve\"><a/><b>1</b></p>\n</r>\n") << QByteArray();
        const QByteArray preserved = "<r id=\"1\" xml:space=\"preserve\">\t<a>\n</a> <b><c/>\n</b>\n</r>";
        QTest::newRow("line ends of empty and parent elements within one that preserves white space")
            << preserved << preserved + "\n"
            << QByteArray();
        QTest::newRow("one that says default within one that preserves white space")
            << QByteArray("<r xml:space=\"preserve\">\n <a xml:space=\"default\">\n  <b>1</b>\n </a>\n</r>")
            << QByteArray("<r xml:space=\"preserve\">\n <a xml:space=\"default\"><b>1</b></a>\n</r>\n")
            << QByteArray("<r xml:space=\"preserve\">\n <a xml:space=\"default\"><b>1</b></a>\n</r>");
        QTest::newRow("preserved again within one that says default")
            << QByteArray("<r xml:space=\"preserve\"><a xml:space=\"default\"> <b/> <c xml:space=\"preserve\"> <d/> "
                          "</c> </a></r>")
            << QByteArray("<r xml:space=\"preserve\"><a xml:space=\"default\"><b/><c xml:space=\"preserve\"> <d/> "
                          "</c></a></r>\n")
            << QByteArray("<r xml:space=\"preserve\"><a xml:space=\"default\"><b/><c xml:space=\"preserve\"> <d/> "
                          "</c></a></r>");
    }
    void mixedContentWrittenAsItStands()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, oneLine);
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
        QCOMPARE(body, written);
        // Within a limit the laid-out form is over.
        QByteArray line;
        QCOMPARE(DeviceDocument::writeXml(tree, line, body.size() - 1), 0);
        QCOMPARE(line, oneLine.isEmpty() ? reply : oneLine);
        for (const QByteArray &form : {written, line}) {
            kalui::GenericDS again;
            QCOMPARE(DeviceDocument::readXml(form, again), 0);
            QByteArray second;
            QCOMPARE(DeviceDocument::writeXml(again, second), 0);
            QCOMPARE(second, written);
        }
    }

    // A document read to be written back is the device's own bytes wherever the task edits nothing: bytes its
    // encoding does not decode (a byte of another encoding, an encoded surrogate, an overlong form, a form cut short),
    // which read as U+FFFD and would go back so, make it a bad reply, the reason naming the bytes and their offset.
    // Read for its values alone it reads as before; bytes of the encoding it declares go back as they came.
    void bytesNotWrittenBackAreRefused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("reason"); // empty: written back
        const QByteArray head = "<WDR><mode>close</mode><name>a";
        const QByteArray tail = "b</name></WDR>";
        const QString at = QStringLiteral("not UTF-8: bytes %1 at offset %2");
        QTest::newRow("a lone 0xFF") << head + "\xff" + tail << at.arg("FF").arg(head.size());
        QTest::newRow("an encoded surrogate") << head + "\xed\xa0\x80" + tail << at.arg("ED A0 80").arg(head.size());
        QTest::newRow("an overlong slash") << head + "\xc0\xaf" + tail << at.arg("C0 AF").arg(head.size());
        QTest::newRow("an overlong letter of three bytes")
            << head + "\xe0\x81\x81" + tail << at.arg("E0 81 81").arg(head.size());
        QTest::newRow("a character cut short after the root")
            << head + tail + "\xe4\xb8" << at.arg("E4 B8").arg(head.size() + tail.size());
        QTest::newRow("after a byte order mark")
            << "\xef\xbb\xbf" + head + "\xff" + tail << at.arg("FF").arg(3 + head.size());
        const QByteArray declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        QTest::newRow("a GBK name in a document declared UTF-8")
            << declared + head + "\xd6\xd0\xce\xc4" + tail << at.arg("D6 D0 CE C4").arg(declared.size() + head.size());
        QTest::newRow("UTF-8") << head + "caf\xc3\xa9 \xe4\xb8\xad\xf0\x9f\x9a\xaa" + tail << QString();
        QTest::newRow("a GBK name in a document declared GBK")
            << "<?xml version=\"1.0\" encoding=\"GBK\"?>" + head + "\xd6\xd0\xce\xc4" + tail << QString();
        QTest::newRow("0xFF in a document declared ISO-8859-1")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + head + "\xff" + tail << QString();
        QTest::newRow("UTF-16 with a byte order mark")
            << "\xff\xfe" + encodedIn(QString::fromUtf8(head + "\xe4\xb8\xad" + tail), "UTF-16LE") << QString();
        // UTF-8 by its declaration, which names no encoding: neither does a text after its end, nor an instruction
        // of another name.
        const QByteArray named = "<txt>encoding=\"ISO-8859-1\"</txt>";
        QTest::newRow("UTF-8, an encoding named in a text after the declaration")
            << "<?xml version=\"1.0\"?><WDR>" + named + head.mid(5) + "caf\xc3\xa9" + tail << QString();
        // No declaration: one quoted in a comment names nothing.
        const QByteArray quoted = "<!-- <?xml version=\"1.0\" encoding=\"ISO-8859-1\"?> -->";
        QTest::newRow("UTF-8, a declaration quoted in a comment") << quoted + head + "caf\xc3\xa9" + tail << QString();
        QTest::newRow("UTF-8, an encoding named in an instruction that is no declaration")
            << "<?xml-stylesheet encoding=\"ISO-8859-1\"?>" + head + "caf\xc3\xa9" + tail << QString();
        // The UTF-16 codecs pass half of a surrogate pair through as read; the writer would write it as U+FFFD.
        const QByteArray head16 = encodedIn(QString::fromUtf8(head), "UTF-16LE");
        const QByteArray tail16 = encodedIn(QString::fromUtf8(tail), "UTF-16LE");
        const QString at16 = QStringLiteral("not UTF-16LE: bytes %1 at offset %2");
        QTest::newRow("UTF-16, half of a surrogate pair before a letter")
            << "\xff\xfe" + head16 + QByteArray("\x00\xd8", 2) + tail16 << at16.arg("00 D8").arg(2 + head16.size());
        QTest::newRow("UTF-16, the second half of a surrogate pair alone")
            << "\xff\xfe" + head16 + QByteArray("\x00\xdc", 2) + tail16 << at16.arg("00 DC").arg(2 + head16.size());
        QTest::newRow("UTF-16, half of a surrogate pair in an attribute")
            << "\xff\xfe" + encodedIn(QStringLiteral("<WDR><mode>close</mode><name v=\"a"), "UTF-16LE")
                + QByteArray("\xff\xdb", 2) + encodedIn(QStringLiteral("\"/></WDR>"), "UTF-16LE")
            << at16.arg("FF DB").arg(2 + 2 * 33);
        QTest::newRow("UTF-16 big-endian, half of a surrogate pair")
            << "\xfe\xff" + encodedIn(QString::fromUtf8(head), "UTF-16BE") + QByteArray("\xd8\x3d", 2)
                + encodedIn(QString::fromUtf8(tail), "UTF-16BE")
            << QStringLiteral("not UTF-16BE: bytes D8 3D at offset %1").arg(2 + head16.size());
        // Without a byte order mark or a declaration the reader takes it for UTF-16 by its first "<", and it goes
        // back so, in that order, without a mark.
        QTest::newRow("UTF-16 without a byte order mark or a declaration")
            << head16 + encodedIn(QStringLiteral("\u4e2d"), "UTF-16LE") + tail16 << QString();
        QTest::newRow("UTF-16 big-endian without a byte order mark, declaring an encoding no codec has")
            << encodedIn(QStringLiteral("<?xml version=\"1.0\" encoding=\"x-none\"?>"), "UTF-16BE")
                + encodedIn(QString::fromUtf8(head + "\xe4\xb8\xad" + tail), "UTF-16BE")
            << QString();
        QTest::newRow("UTF-16 without a byte order mark, declared")
            << encodedIn(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>"), "UTF-16LE") + head16 + tail16
            << QString();
        const auto utf32 = [&](const char *codec, const QByteArray &text = "\xe4\xb8\xad") {
            return encodedIn(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(codec))
                                 + QString::fromUtf8(head + text + tail),
                             codec);
        };
        QTest::newRow("UTF-32BE without a byte order mark, declared") << utf32("UTF-32BE") << QString();
        QTest::newRow("UTF-32LE without a byte order mark, declared") << utf32("UTF-32LE") << QString();
        // Beyond the basic plane: one unit of four bytes for what Qt holds as two.
        const QByteArray beyond = "\xf0\x9f\x98\x80";
        QTest::newRow("UTF-32BE without a byte order mark, beyond the basic plane")
            << utf32("UTF-32BE", beyond) << QString();
        QTest::newRow("UTF-32LE without a byte order mark, beyond the basic plane")
            << utf32("UTF-32LE", beyond) << QString();

        // A declaration that does not end within the parser's first 1,024 bytes, spaces and line ends before or after
        // the name being legal there: read, checked and written back in the encoding it names.
        const auto padded = [&](const char *encoding, bool before, const QByteArray &name) {
            const QByteArray padding = QByteArray("  \r\n\t").repeated(300);
            return "<?xml version=\"1.0\"" + (before ? padding : QByteArray(" ")) + "encoding=\"" + encoding + "\""
                + (before ? QByteArray() : padding) + "?>\n" + head + name + tail;
        };
        QTest::newRow("GBK, padding before the name in the declaration")
            << padded("GBK", true, "\xd6\xd0\xce\xc4\xc3\xfb") << QString();
        QTest::newRow("GBK, padding after the name in the declaration")
            << padded("GBK", false, "\xd6\xd0\xce\xc4\xc3\xfb") << QString();
        QTest::newRow("ISO-8859-1, padding in the declaration") << padded("ISO-8859-1", true, "caf\xe9") << QString();
        QTest::newRow("windows-1252, padding in the declaration")
            << padded("windows-1252", false, "\x80 caf\xe9") << QString();
        QTest::newRow("Shift_JIS, padding in the declaration")
            << padded("Shift_JIS", true, "\x93\xfa\x96\x7b") << QString();

        // Bytes the encoding decodes but writes back as others.
        const auto declaredAs = [&](const char *encoding, const QByteArray &name) {
            return "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding) + "\"?>" + head + name + tail;
        };
        const auto asRead = [&](const char *encoding, const char *bytes, int after) {
            return QStringLiteral("could not be written back as read: %1 bytes %2 at offset %3")
                .arg(QLatin1String(encoding), QLatin1String(bytes))
                .arg(declaredAs(encoding, QByteArray()).size() - tail.size() + after);
        };
        QTest::newRow("Big5 A2 CC, read as another character's form")
            << declaredAs("Big5", "\xa2\xcc") << asRead("Big5", "A2 CC", 0);
        QTest::newRow("Shift_JIS ED 40, read as another character's form")
            << declaredAs("Shift_JIS", "\xed\x40") << asRead("Shift_JIS", "ED 40", 0);
        // Of the same size as what is written (81 E0): only the bytes themselves tell.
        QTest::newRow("Shift_JIS 87 90, written back as 81 E0")
            << declaredAs("Shift_JIS", "\x87\x90") << asRead("Shift_JIS", "87 90", 0);
        QTest::newRow("ISO-2022-JP, a shift to JIS-Roman")
            << declaredAs("ISO-2022-JP", "\x1b(Jx\x1b(B") << asRead("ISO-2022-JP", "1B 28 4A", 0);
        QTest::newRow("ISO-2022-JP, a shift to the older JIS X 0208")
            << declaredAs("ISO-2022-JP", "x\x1b$@\x30\x21\x1b(B") << asRead("ISO-2022-JP", "1B 24 40", 1);
        // Not every codec counts bytes it cannot decode: one read as U+FFFD is named so all the same.
        QTest::newRow("Shift_JIS, a byte it does not decode")
            << declaredAs("Shift_JIS", "\xa0")
            << QStringLiteral("not Shift_JIS: bytes A0 at offset %1")
                   .arg(declaredAs("Shift_JIS", QByteArray()).size() - tail.size());
        QTest::newRow("ISO-2022-JP, shifts it writes itself")
            << declaredAs("ISO-2022-JP", "x\x1b$B\x30\x21\x1b(B") << QString();

        // A name Qt knows no encoding by: the reader takes the bytes for UTF-8, a guess, so a byte that is not ASCII
        // is not written back; an ASCII document is.
        const auto unknown = [&](const char *encoding, const char *bytes) {
            return QStringLiteral("unknown encoding %1: bytes %2 at offset %3")
                .arg(QLatin1String(encoding), QLatin1String(bytes))
                .arg(declaredAs(encoding, QByteArray()).size() - tail.size());
        };
        QTest::newRow("cp950, a Big5 name")
            << declaredAs("cp950", "\xa4\xa4\xa4\xe5") << unknown("cp950", "A4 A4 A4 E5");
        QTest::newRow("x-gbk, a GBK name")
            << declaredAs("x-gbk", "\xd6\xd0\xce\xc4") << unknown("x-gbk", "D6 D0 CE C4");
        QTest::newRow("UHC, a name that is UTF-8 too") << declaredAs("UHC", "\xc4\xa3") << unknown("UHC", "C4 A3");
        QTest::newRow("cp950, ASCII alone") << declaredAs("cp950", "scii") << QString();
        QTest::newRow("UTF-16, a surrogate pair")
            << "\xff\xfe" + head16 + QByteArray("\x3d\xd8\xaa\xde", 4) + tail16 << QString();
    }
    void bytesNotWrittenBackAreRefused()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reason);
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree), 0);
        if (!reason.isEmpty()) {
            QTest::ignoreMessage(QtDebugMsg, qPrintable("device document refused: " + reason));
            QCOMPARE(DeviceDocument::readXml(reply, tree, true), int(CodeDocumentNotKept));
            QVERIFY(tree.isEmpty());
            return;
        }
        QCOMPARE(DeviceDocument::readXml(reply, tree, true), 0);
        const QString name = tree.findChild(QStringLiteral("name")).GetValue();
        // As a conforming parser reads it, where one reads the document (one refuses an encoding it does not know).
        const QString conforming = conformingText(reply, QStringLiteral("name"));
        if (!conforming.isNull())
            QCOMPARE(name, conforming);
        QVERIFY(tree.findChild(QStringLiteral("mode")).SetValue(QStringLiteral("open")));
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
        // In the encoding and byte order read, a mark only where the reply had one.
        QCOMPARE(body.left(2), reply.left(2));
        kalui::GenericDS again;
        QCOMPARE(DeviceDocument::readXml(body, again, true), 0);
        QCOMPARE(again.findChild(QStringLiteral("name")).GetValue(), name);
        QVERIFY(!name.contains(QChar(QChar::ReplacementCharacter)));
    }

    // A raw U+FFFE or U+FFFF, which the parser would take for the end of the text wherever it stands, and a raw
    // character XML does not allow in the document type, which would be written back as it stands, make the reply no
    // XML document: a bad reply, the reason naming the character as for a reference to it.
    void rawCharacterXmlForbidsRefused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("named");
        const QByteArray mode = "<mode>close</mode>";
        QTest::newRow("U+FFFE in text") << "<WDR><note>a\xef\xbf\xbe"
                                           "b</note>"
                + mode + "</WDR>"
                                        << "U+FFFE";
        QTest::newRow("U+FFFF in an attribute value") << "<WDR note=\"a\xef\xbf\xbf\">" + mode + "</WDR>"
                                                      << "U+FFFF";
        QTest::newRow("U+FFFE in a comment") << "<WDR><!--a\xef\xbf\xbe-->" + mode + "</WDR>"
                                             << "U+FFFE";
        QTest::newRow("U+FFFE after the root") << "<WDR>" + mode + "</WDR>\n\xef\xbf\xbe<!--x-->"
                                               << "U+FFFE";
        QTest::newRow("U+0001 in a notation's system literal") << "<!DOCTYPE WDR [<!NOTATION n SYSTEM 'a\x01"
                                                                  "b'>]><WDR>"
                + mode + "</WDR>"
                                                               << "U+0001";
        QTest::newRow("U+001F in the document type's system identifier") << "<!DOCTYPE WDR SYSTEM 'a\x1f"
                                                                            "b.dtd'><WDR>"
                + mode + "</WDR>"
                                                                         << "U+001F";
        QTest::newRow("U+0002 in a comment of the document type") << "<!DOCTYPE WDR [<!--a\x02"
                                                                     "b-->]><WDR>"
                + mode + "</WDR>"
                                                                  << "U+0002";
    }
    void rawCharacterXmlForbidsRefused()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, named);
        kalui::GenericDS tree = kalui::GenericDS().AddChild(QStringLiteral("Before"));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^device document refused: " + QRegularExpression::escape(named)
                                                + ", a character XML does not allow, at line \\d+, column \\d+$"));
        QCOMPARE(DeviceDocument::readXml(reply, tree), int(CodeBadReply));
        QVERIFY(tree.isEmpty());
    }

    // Within a request's limit a document goes laid out where that fits, else on one line: a device's one-line
    // document fits so where its layout would not. Where neither fits nothing is written, and the reason gives both
    // sizes and the limit.
    void requestLimitTakesTheOneLineForm()
    {
        const QByteArray reply = "<WDR><mode>close</mode><list>"
            + QByteArray("<e><a><b><c>1</c></b></a></e>").repeated(800) + "</list></WDR>";
        const int limit = 30720;
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(reply, tree, true), 0);
        QByteArray laidOut;
        QCOMPARE(DeviceDocument::writeXml(tree, laidOut), 0);
        QVERIFY(reply.size() < limit && laidOut.size() > limit);
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body, limit), 0);
        QCOMPARE(body, reply);
        QString refusal;
        QCOMPARE(DeviceDocument::writeXml(tree, body, reply.size() - 1, &refusal), int(CodeRequestTooLarge));
        QVERIFY(body.isEmpty());
        QCOMPARE(refusal,
                 QStringLiteral("%1 bytes laid out and %2 on one line, over the request limit of %3 bytes")
                     .arg(laidOut.size())
                     .arg(reply.size())
                     .arg(reply.size() - 1));
        QCOMPARE(DeviceDocument::writeXml(tree, body, laidOut.size()), 0);
        QCOMPARE(body, laidOut);
    }

    // A reply within every bound of the reader whose indentation alone would be larger than a reply may be (a root,
    // 254 levels, 67,000 empty elements at depth 256: 264 KB, 17 MB indented) is written back on one line, the reply
    // itself, as one of 16 MiB whose indentation would be a billion characters is; one whose
    // references make it larger than a reply may be (3 MiB of quote marks in an attribute, 18 MiB written) is a
    // body the program cannot make, with nothing to send.
    void largeDocumentsWrittenBack()
    {
        QByteArray head = "<Parlo>" + QByteArray("<a>").repeated(254);
        const QByteArray tail = QByteArray("</a>").repeated(254) + "</Parlo>";
        const QByteArray deep = head + QByteArray("<c/>").repeated((264 * 1024 - head.size() - tail.size()) / 4) + tail;
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(deep, tree), 0);
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), 0);
        QVERIFY(body == deep);

        const QByteArray quotes = "<Parlo v='" + QByteArray(3 * 1024 * 1024, '"') + "'/>";
        QCOMPARE(DeviceDocument::readXml(quotes, tree), 0);
        body = "before";
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not written: larger than")));
        QCOMPARE(DeviceDocument::writeXml(tree, body), int(CodeBodyNotMade));
        QVERIFY(body.isEmpty());
    }

    void factoryResetBody()
    {
        QCOMPARE(RestoreTask::simpleRestoreBody(),
                 QByteArray("<FactoryReset version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n<mode>basic</mode>\n"
                            "</FactoryReset>"));
    }

    void responseStatusOfWrites_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("error");
        const QByteArray status = "<ResponseStatus version=\"2.0\"><statusCode>%1</statusCode>"
                                  "<statusString>x</statusString></ResponseStatus>";
        QTest::newRow("ok") << QByteArray(status).replace("%1", "1") << 0;
        for (int code = 2; code <= 7; ++code)
            QTest::newRow(qPrintable(QStringLiteral("status %1").arg(code)))
                << QByteArray(status).replace("%1", QByteArray::number(code)) << 30000 + code;
        QTest::newRow("unreadable status") << QByteArray(status).replace("%1", "busy") << 30000;
        QTest::newRow("other document") << QByteArray("<Integrate/>") << 0;
        // A status text in GBK in a document that declares no encoding: the status is read all the same.
        QTest::newRow("status 4, its text in GBK")
            << QByteArray(status).replace("%1", "4").replace(">x<", ">\xd6\xd0\xce\xc4<") << 30004;
        QTest::newRow("empty") << QByteArray() << 0;
        // A reply the reader turns away is unreadable: whether a write went out before it is the caller's to say.
        const int unread = CodeBadReply;
        QTest::newRow("nested 25,000 deep") << nestedXml("ResponseStatus", 25000) << unread;
        QTest::newRow("50 KB entity used 2,000 times") << entityXml("ResponseStatus", 50 * 1024, 2000) << unread;
        const auto okWithAttributes = [](int count) {
            return attributesXml("ResponseStatus", count).replace("/>", "><statusCode>1</statusCode></ResponseStatus>");
        };
        QTest::newRow("ok, 257 attributes on the root") << okWithAttributes(257) << unread;
        QTest::newRow("ok, 256 attributes on the root") << okWithAttributes(256) << 0;
    }
    void responseStatusOfWrites()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, error);
        QCOMPARE(DeviceXml::responseStatusError(reply), error);
        // The reader's reason comes with a reply it turns away.
        QString reason;
        QCOMPARE(DeviceXml::responseStatusError(reply, &reason), error);
        if (error == CodeBadReply)
            QVERIFY2(QRegularExpression(QStringLiteral("^(nested deeper than|declares entities|holds an element with)"))
                         .match(reason)
                         .hasMatch(),
                     qPrintable(reason));
    }

    void channelRule_data()
    {
        QTest::addColumn<int>("analogCount");
        QTest::addColumn<QVector<int>>("analogEnabled");
        QTest::addColumn<int>("ipCount");
        QTest::addColumn<QVector<int>>("ipInUse");
        QTest::addColumn<QVector<int>>("channels");
        QTest::newRow("no counts: channel 1") << 0 << QVector<int>{} << 0 << QVector<int>{} << QVector<int>{1};
        QTest::newRow("analog 1 and 3 of 4, IP 0 and 2")
            << 4 << QVector<int>{1, 3} << 4 << QVector<int>{0, 2} << QVector<int>{1, 3, 33, 35};
        QTest::newRow("four analog, none enabled") << 4 << QVector<int>{} << 0 << QVector<int>{} << QVector<int>{};
        QTest::newRow("IP count past the table stops at 64")
            << 0 << QVector<int>{} << 200 << QVector<int>{0, 63} << QVector<int>{33, 96};
        QTest::newRow("entries beyond the IP count are not used")
            << 0 << QVector<int>{} << 2 << QVector<int>{1, 5} << QVector<int>{34};
    }
    void channelRule()
    {
        QFETCH(int, analogCount);
        QFETCH(QVector<int>, analogEnabled);
        QFETCH(int, ipCount);
        QFETCH(QVector<int>, ipInUse);
        auto record = std::make_unique<OVRIN_IPPARACFG>();
        memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
        auto *bytes = reinterpret_cast<uint8_t *>(record.get());
        const auto putInt = [bytes](int offset, int32_t value) { memcpy(bytes + offset, &value, 4); };
        putInt(8, analogCount);
        putInt(12, ipCount);
        putInt(16, 33);
        for (int channel : analogEnabled)
            bytes[19 + channel] = 1;
        for (int entry : ipInUse)
            bytes[19033 + 496 * entry] = uint8_t(entry + 1);
        QTEST(DeviceChannels::fromRecord(*record).all(), "channels");
    }

    void versionText_data()
    {
        QTest::addColumn<uint>("version");
        QTest::addColumn<uint>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("three parts") << 0x05040005u << 0x00160313u << QStringLiteral("V5.4.5 build 220319");
        QTest::newRow("two parts") << 0x00030002u << 0x00070102u << QStringLiteral("V3.2 build 070102");
        QTest::newRow("large minor") << 0x0102012Cu << 0x00FF0C1Fu << QStringLiteral("V1.2.300 build 2551231");
    }
    void versionText()
    {
        QFETCH(uint, version);
        QFETCH(uint, build);
        QTEST(DeviceFacts::versionText(version, build), "text");
    }

    void boundedFieldText()
    {
        const char full[4] = {'a', 'b', 'c', 'd'};
        QCOMPARE(DeviceFacts::fixedText(full, sizeof full), QStringLiteral("abcd"));
        const char shorter[4] = {'a', '\0', 'c', 'd'};
        QCOMPARE(DeviceFacts::fixedText(shorter, sizeof shorter), QStringLiteral("a"));
    }

    void timeRecordBytes()
    {
        const QByteArray record = SchoolTimeTask::timeRecord(QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6, 999)));
        QCOMPARE(record.size(), 24);
        const uint32_t expected[6] = {2024, 3, 5, 8, 7, 6};
        QCOMPARE(record, QByteArray(reinterpret_cast<const char *>(expected), 24));
    }

    void keyRecordBytes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("three characters") << QStringLiteral("k3y") << QByteArray("k3y");
        QTest::newRow("200 bytes cut to 128") << QString(200, QLatin1Char('x')) << QByteArray(128, 'x');
        QTest::newRow("multi-byte key cut by bytes")
            << QString(100, QChar(0x00e9)) << QString(100, QChar(0x00e9)).toUtf8().left(128);
    }
    void keyRecordBytes()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        const QByteArray record = SetConfigFileTask::keyRecord(key);
        QCOMPARE(record.size(), 260);
        uint32_t size = 0;
        memcpy(&size, record.constData(), 4);
        QCOMPARE(size, 260u);
        QCOMPARE(record.mid(4, stored.size()), stored);
        QCOMPARE(record.mid(4 + stored.size()), QByteArray(256 - stored.size(), '\0'));
    }

    // A reply written back as the body to send reads again to the values it held, and a second write gives the
    // same body: one in UTF-16 or UTF-32 of one byte order without a byte order mark whose declaration the writer
    // rebuilds, and one holding a character its encoding writes as bytes it reads as another.
    void writtenBodyReadsAgain_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("reply");
        const QString quoted = QStringLiteral("<?xml version=\"1.0'\" encoding=\"%1\"?><Root v=\"x\">caf\u00e9</Root>");
        QTest::newRow("UTF-16BE, declaration rebuilt") << QByteArray("UTF-16BE") << quoted.arg("UTF-16BE");
        QTest::newRow("UTF-32BE, declaration rebuilt") << QByteArray("UTF-32BE") << quoted.arg("UTF-32BE");
        QTest::newRow("UTF-16LE, declaration rebuilt") << QByteArray("UTF-16LE") << quoted.arg("UTF-16LE");
        QTest::newRow("Shift_JIS, private-use character")
            << QByteArray("Shift_JIS")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><Root v=\"&#xF86F;\">&#xF86F;</Root>");
    }
    void writtenBodyReadsAgain()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, reply);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray bytes = QTextCodec::codecForName(codec)->fromUnicode(reply.constData(), reply.size(), &state);
        kalui::GenericDS tree;
        QCOMPARE(DeviceDocument::readXml(bytes, tree), int(CodeSuccess));
        QByteArray body;
        QCOMPARE(DeviceDocument::writeXml(tree, body), int(CodeSuccess));
        kalui::GenericDS again;
        QCOMPARE(DeviceDocument::readXml(body, again), int(CodeSuccess));
        QCOMPARE(again.GetValue(), tree.GetValue());
        QCOMPARE(again.GetAttribute(QStringLiteral("v")), tree.GetAttribute(QStringLiteral("v")));
        QByteArray second;
        QCOMPARE(DeviceDocument::writeXml(again, second), int(CodeSuccess));
        QCOMPARE(second, body);
    }
};

QTEST_GUILESS_MAIN(TestTasksDocuments)
#include "tst_tasks_documents.moc"
