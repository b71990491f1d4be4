// XML from outside the program goes through the bounded reader: deep and entity-amplified texts and elements with
// very many attributes are refused before the DOM holds them, a refused settings file is handled as an unreadable one
// and named in the log, and no tree grows deeper than the reader admits, so writing one back never recurses without
// bound. Any other text reads as the DOM reader alone reads it: an error reply stays an error, an old settings file
// stays readable.
#include "TestHome.h"

#include "BoundedXmlReader.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceXml.h"
#include "Common/Device/HttpReplyStatus.h"
#include "Configure/ConfigToolSettings.h"
#include "HostileXml.h"
#include "PeakMemory.h"
#include "StepCost.h"
#include "kalui/GenericDS.h"

#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

using namespace CorvexPlugin;
using Result = BoundedXmlReader::Result;

namespace {

QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void collectLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(message);
    g_previousHandler(type, context, message);
}

// The classic form: each entity ten uses of the one before.
QByteArray nestedEntities()
{
    QByteArray declarations = "<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        declarations +=
            QStringLiteral("<!ENTITY l%1 \"%2\">").arg(i).arg(QStringLiteral("&l%1;").arg(i - 1).repeated(10)).toUtf8();
    return "<!DOCTYPE a [" + declarations + "]><a>&l9;</a>";
}

// Texts the DOM reader reads though they are not strict XML 1.0, as devices and old settings files hold them: ROOT
// stands for the root element, ITEM for the element the reader looks for. `written` is false for a text that holds
// a character XML does not allow, which is never written, raw or as a reference (a reference to one is not read).
void addLenientTexts()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("XML 1.1") << QByteArray("<?xml version=\"1.1\"?>\n<ROOT>ITEM</ROOT>") << true;
    QTest::newRow("raw control character") << QByteArray("<ROOT><note>a\x1b</note>ITEM</ROOT>") << false;
    QTest::newRow("byte that is not UTF-8") << QByteArray("<ROOT><note>a\xff\xfe b</note>ITEM</ROOT>") << true;
    QTest::newRow("unknown encoding name")
        << QByteArray("<?xml version=\"1.0\" encoding=\"x-no-such-encoding\"?>\n<ROOT>ITEM</ROOT>") << true;
    QTest::newRow("undeclared entity in text") << QByteArray("<ROOT><note>a&nbsp;b</note>ITEM</ROOT>") << true;
    QTest::newRow("undeclared entity in an attribute") << QByteArray("<ROOT note=\"a&nbsp;b\">ITEM</ROOT>") << true;
    QTest::newRow("undeclared entity in an attribute default")
        << QByteArray("<!DOCTYPE ROOT [<!ATTLIST ROOT note CDATA \"&nbsp;\">]><ROOT>ITEM</ROOT>") << true;
    QTest::newRow("document type whose comment names <!ENTITY")
        << QByteArray("<!DOCTYPE ROOT [<!-- no <!ENTITY here --><!ELEMENT ROOT ANY>]>\n<ROOT>ITEM</ROOT>") << true;
}

QByteArray lenientText(QByteArray text, const QByteArray &root, const QByteArray &item)
{
    return text.replace("ROOT", root).replace("ITEM", item);
}

// A document type of `count` attribute-list declarations, each of an attribute of its own, then as many elements.
QByteArray distinctAttributeLists(const QByteArray &root, int count)
{
    QByteArray text = "<!DOCTYPE " + root + " [";
    for (int i = 0; i < count; ++i)
        text += "<!ATTLIST e a" + QByteArray::number(i) + " CDATA \"d\">";
    return text + "]><" + root + ">" + QByteArray("<e/>").repeated(count) + "</" + root + ">";
}

// A document type declaring the content of its root element nested `depth` parentheses deep, after `before`.
QByteArray contentModelXml(int depth, const QByteArray &before)
{
    return "<!DOCTYPE a [" + before + "<!ELEMENT a " + QByteArray(depth, '(') + "b" + QByteArray(depth, ')')
        + ">]><a/>";
}

// `head`, then `unit` as often as fits, then `tail`: a text of at most `size` bytes.
QByteArray filled(const QByteArray &head, const QByteArray &unit, const QByteArray &tail, int size)
{
    return head + unit.repeated((size - head.size() - tail.size()) / unit.size()) + tail;
}

} // namespace

class TestCoreHostileXml : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.create());
        g_previousHandler = qInstallMessageHandler(collectLog);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void init() { g_log.clear(); }

    // Each text through both entries (bytes as received, text already decoded); a refusal leaves the
    // caller's document as it was.
    void readerVerdicts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::newRow("device reply nested 25,000 deep (175 KB)") << nestedXml("Parlo", 25000) << int(Result::TooDeep);
        QTest::newRow("one level past the limit") << nestedXml("a", 257) << int(Result::TooDeep);
        QTest::newRow("at the limit") << nestedXml("a", 256) << int(Result::Ok);
        QTest::newRow("50 KB entity used 2,000 times (56 KB reply)")
            << entityXml("Parlo", 50 * 1024, 2000) << int(Result::Entities);
        QTest::newRow("50 KB entity used 20,000 times (110 KB file)")
            << entityXml("ConfigTool", 50 * 1024, 20000) << int(Result::Entities);
        QTest::newRow("nested entities") << nestedEntities() << int(Result::Entities);
        QTest::newRow("external entity") << QByteArray("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                                       "<a>&x;</a>")
                                         << int(Result::Entities);
        QTest::newRow("declaration inside a parameter entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY % p \"<!ENTITY x 'y'>\"> %p;]><a>&x;</a>") << int(Result::Entities);
        QTest::newRow("document type without entities")
            << QByteArray("<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]><a>t</a>") << int(Result::Ok);
        QTest::newRow("content model nested 100,000 deep (200 KB)")
            << contentModelXml(100000, QByteArray()) << int(Result::TooDeep);
        QTest::newRow("content model one level past the limit")
            << contentModelXml(257, QByteArray()) << int(Result::TooDeep);
        QTest::newRow("content model at the limit") << contentModelXml(256, QByteArray()) << int(Result::Ok);
        // Parentheses in a literal or a comment are no content model, however many.
        QTest::newRow("parentheses in a literal")
            << contentModelXml(1, "<!ATTLIST a b CDATA \"" + QByteArray(1000, '(') + "\">") << int(Result::Ok);
        QTest::newRow("parentheses in a comment opening with a dash")
            << contentModelXml(1, "<!---> " + QByteArray(1000, '(') + " -->") << int(Result::Ok);
        // Writing back an element costs the square of its attributes; namespace declarations count as attributes.
        QTest::newRow("40,000 attributes on one element (400 KB)")
            << attributesXml("Parlo", 40000) << int(Result::TooManyAttributes);
        QTest::newRow("one attribute past the limit") << attributesXml("a", 257) << int(Result::TooManyAttributes);
        QTest::newRow("attributes at the limit") << attributesXml("a", 256) << int(Result::Ok);
        QTest::newRow("a namespace declaration past the limit")
            << attributesXml("a", 256).replace("<a ", "<a xmlns=\"urn:x\" ") << int(Result::TooManyAttributes);
        QTest::newRow("an inner element past the limit")
            << "<r>" + attributesXml("a", 256) + attributesXml("b", 257) + "</r>" << int(Result::TooManyAttributes);
        QTest::newRow("undeclared entity") << QByteArray("<a>&x;</a>") << int(Result::Ok);
        // A reference to an undeclared entity has the text read again; the limits hold for all of it still.
        QTest::newRow("undeclared entity in an attribute, then elements past the depth limit")
            << "<r a=\"&u;\">" + nestedXml("a", 256) + "</r>" << int(Result::TooDeep);
        QTest::newRow("undeclared entity in text, then an element past the attribute limit")
            << "<r>&u;" + attributesXml("a", 257) + "</r>" << int(Result::TooManyAttributes);
        QTest::newRow("undeclared parameter entity, then an entity declaration")
            << QByteArray("<!DOCTYPE a [%u;<!ENTITY x \"y\">]><a>&x;</a>") << int(Result::Entities);
        QTest::newRow("undeclared parameter entity, then a content model past the depth limit")
            << contentModelXml(257, "%u;") << int(Result::TooDeep);
        QTest::newRow("undeclared entity in an attribute, then not ended")
            << QByteArray("<r a=\"&u;\"><b>") << int(Result::NotXml);
        QTest::newRow("document type whose comment names <!ENTITY")
            << QByteArray("<!DOCTYPE a [<!-- no <!ENTITY here --><!ELEMENT a ANY>]><a/>") << int(Result::Ok);
        QTest::newRow("predefined and character references")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"&quot;\">&lt;&#65;&amp;</a>")
            << int(Result::Ok);
        // Spaces and line ends are legal padding in a declaration, however far they take it.
        QTest::newRow("declaration padded past the first 1,024 bytes")
            << "<?xml version=\"1.0\"" + QByteArray(" \r\n").repeated(700) + "encoding=\"ISO-8859-1\"?><a>caf\xe9</a>"
            << int(Result::Ok);
        QTest::newRow("declaration of a MiB of spaces, never ended")
            << "<?xml version=\"1.0\"" + QByteArray(1024 * 1024, ' ') << int(Result::NotXml);
        QTest::newRow("not ended") << QByteArray("<a>") << int(Result::NotXml);
        QTest::newRow("empty") << QByteArray() << int(Result::NotXml);
    }
    void readerVerdicts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QDomDocument bytesDocument;
        bytesDocument.setContent(QStringLiteral("<before/>"));
        QDomDocument textDocument = bytesDocument.cloneNode().toDocument();
        QString error;
        QCOMPARE(int(BoundedXmlReader::read(text, bytesDocument, &error)), result);
        QCOMPARE(error.isEmpty(), result == int(Result::Ok));
        QCOMPARE(int(BoundedXmlReader::read(QString::fromUtf8(text), textDocument)), result);
        for (const QDomDocument &document : {bytesDocument, textDocument}) {
            if (result == int(Result::Ok))
                QVERIFY(document.documentElement().tagName() != QLatin1String("before"));
            else
                QCOMPARE(document.documentElement().tagName(), QStringLiteral("before"));
        }
    }

    // Only the declaration names the encoding: an "encoding=" in any text after its end (the first ">" outside a
    // quoted value), or in an instruction of another name, is the document's text. Bytes read in the encoding named
    // (UTF-8 for none), their root's text as a conforming parser reads it where one does; a decoded text declares
    // that encoding, or none.
    void encodingNamedByTheDeclarationAlone_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("declared"); // empty for none
        const QByteArray named = "encoding=\"ISO-8859-1\"";
        const QByteArray plain = "<?xml version=\"1.0\"?>";
        const QByteArray cafe = "caf\xc3\xa9";
        QTest::newRow("in a text") << plain + "<a><t>" + named + "</t>" + cafe + "</a>" << QByteArray();
        QTest::newRow("in an attribute") << plain + "<a t='" + named + "'>" + cafe + "</a>" << QByteArray();
        QTest::newRow("in a comment before the root")
            << plain + "<!-- " + named + " --><a>" + cafe + "</a>" << QByteArray();
        QTest::newRow("in an instruction after the declaration")
            << plain + "<?note " + named + "?><a>" + cafe + "</a>" << QByteArray();
        QTest::newRow("past the first block")
            << plain + "<a><t>" + QByteArray(1100, 'x') + "</t><t>" + named + "</t>" + cafe + "</a>" << QByteArray();
        QTest::newRow("after a declaration padded past the first block")
            << "<?xml version=\"1.0\"" + QByteArray(" \r\n").repeated(400) + "?><a><t>" + named + "</t>" + cafe + "</a>"
            << QByteArray();
        QTest::newRow("after a declaration standing alone")
            << "<?xml version=\"1.0\" standalone=\"yes\"?><a><t>" + named + "</t>" + cafe + "</a>" << QByteArray();
        QTest::newRow("after a byte order mark")
            << "\xef\xbb\xbf" + plain + "<a><t>" + named + "</t>" + cafe + "</a>" << QByteArray();
        QTest::newRow("without a declaration, in the root's attribute")
            << "<a t='" + named + "'>" + cafe + "</a>" << QByteArray();
        QTest::newRow("in an instruction whose name begins with xml")
            << "<?xml-stylesheet " + named + "?><a>" + cafe + "</a>" << QByteArray();
        QTest::newRow("end of the instruction in a quoted version, then the encoding")
            << QByteArray("<?xml version=\"1.0?>\" " + named + "?><a>caf\xe9</a>") << QByteArray("ISO-8859-1");
        QTest::newRow("in the quoted version")
            << "<?xml version=\"1.0 encoding='ISO-8859-1'\"?><a>" + cafe + "</a>" << QByteArray();
        QTest::newRow("the word ending the quoted version, then the encoding")
            << QByteArray("<?xml version='1.0encoding' " + named + "?><a>caf\xe9</a>") << QByteArray("ISO-8859-1");
    }
    void encodingNamedByTheDeclarationAlone()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, declared);
        QDomDocument document;
        QTextCodec *codec = nullptr;
        QCOMPARE(BoundedXmlReader::read(text, document, nullptr, BoundedXmlReader::Limits(), &codec, nullptr),
                 Result::Ok);
        QCOMPARE(codec->name(), declared.isEmpty() ? QByteArray("UTF-8") : declared);
        QVERIFY(document.documentElement().text().endsWith(QStringLiteral("caf\u00e9")));
        QXmlStreamReader conforming(text);
        while (!conforming.atEnd() && !(conforming.readNext() == QXmlStreamReader::StartElement))
            ;
        const QString conformingText = conforming.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!conforming.hasError())
            QCOMPARE(document.documentElement().text(), conformingText);
        const QString decoded = codec->toUnicode(text);
        QTextCodec *declaredInText = BoundedXmlReader::declaredCodec(decoded);
        QCOMPARE(declaredInText ? declaredInText->name() : QByteArray(), declared);
    }

    // Texts with references to undeclared entities (read once for the limits, then again by the DOM reader's own
    // overload) read as the DOM reader alone reads them, wherever the references stand and whatever follows the
    // first: the same document, or the same message.
    void skippedEntitiesReadAsTheDomReaderAlone_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("in text") << QByteArray("<r>a&u;b<c>&v;</c></r>");
        QTest::newRow("in an attribute") << QByteArray("<r a=\"x&u;y\"><c>t</c></r>");
        QTest::newRow("in an attribute, then in text")
            << QByteArray("<r a=\"&u;\"><b c=\"&v;\">&w;</b>text&x;<d/></r>");
        QTest::newRow("in text, then comments, instructions and text sections")
            << QByteArray("<r>&u;<!--c--><?p d?><![CDATA[<e>]]><b a=\"&v;\">t</b><!--f--></r><!--g-->");
        QTest::newRow("in the document type, then in text")
            << QByteArray("<!DOCTYPE r [%u;<!ELEMENT r ANY><!ATTLIST r a CDATA \"&d;\">]><r>&w;<b/></r>");
        QTest::newRow("in an attribute default") << QByteArray("<!DOCTYPE r [<!ATTLIST r a CDATA \"&d;\">]><r/>");
        QTest::newRow("then not ended") << QByteArray("<r a=\"&u;\"><b>&v;</r>");
        QTest::newRow("then text after the root") << QByteArray("<r>&u;</r>tail");
    }
    void skippedEntitiesReadAsTheDomReaderAlone()
    {
        QFETCH(QByteArray, text);
        for (const bool decoded : {false, true}) {
            QDomDocument bounded;
            QString error;
            const Result result = decoded ? BoundedXmlReader::read(QString::fromUtf8(text), bounded, &error)
                                          : BoundedXmlReader::read(text, bounded, &error);
            QDomDocument plain;
            QString message;
            int line = 0;
            int column = 0;
            const bool read = decoded ? plain.setContent(QString::fromUtf8(text), &message, &line, &column)
                                      : plain.setContent(text, &message, &line, &column);
            QCOMPARE(result, read ? Result::Ok : Result::NotXml);
            if (read)
                QCOMPARE(bounded.toString(1), plain.toString(1));
            else
                QCOMPARE(error, QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column));
        }
    }

    // Millions of such references, in an attribute value or in the document type, cost about the memory the DOM
    // reader alone takes for the same text: what is read first, for the limits, is not kept.
    void skippedEntitiesCostWhatTheDomReaderCosts_data()
    {
        const int size = int(BoundedXmlReader::DefaultMaxBytes);
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("16 MiB reply, references in an attribute") << filled("<r a=\"", "&u;", "\"/>", size);
        QTest::newRow("16 MiB reply, parameter references in the document type")
            << filled("<!DOCTYPE r [", "%u;", "]><r/>", size);
    }
    void skippedEntitiesCostWhatTheDomReaderCosts()
    {
        QFETCH(QByteArray, text);
        const QString reply = QString::fromUtf8(text);
        if (!PeakMemory::resetPeak())
            QSKIP("the peak memory of the process cannot be reset here");
        qint64 before = PeakMemory::peakKib();
        {
            QDomDocument plain;
            QVERIFY(plain.setContent(reply));
        }
        const qint64 dom = PeakMemory::peakKib() - before;
        QVERIFY(PeakMemory::resetPeak());
        before = PeakMemory::peakKib();
        QDomDocument bounded;
        QCOMPARE(BoundedXmlReader::read(reply, bounded), Result::Ok);
        const qint64 grown = PeakMemory::peakKib() - before;
        // Room for the allocator: a few times the DOM's, far below the many times a node for each reference costs.
        QVERIFY2(grown < 3 * dom + 16 * 1024,
                 qPrintable(QStringLiteral("%1 KiB, the DOM alone %2 KiB").arg(grown).arg(dom)));
    }

    // A write's error reply in such a text stays the error it carries, whether the write is checked by its reply
    // alone or with its HTTP status; a reply that is no XML at all is still no error of its own.
    void lenientReplyKeepsItsStatus_data() { addLenientTexts(); }
    void lenientReplyKeepsItsStatus()
    {
        QFETCH(QByteArray, text);
        const QByteArray reply = lenientText(text, "ResponseStatus", "<statusCode>4</statusCode>");
        QCOMPARE(DeviceXml::responseStatusError(reply), ApiStatusBase + 4);
        QCOMPARE(HttpReplyStatus::refusal(200, reply, -1), ApiStatusBase + 4);
        QCOMPARE(HttpReplyStatus::refusal(500, reply, -1), ApiStatusBase + 4);
    }
    void replyThatIsNoXml()
    {
        for (const QByteArray &reply : {QByteArray(), QByteArray("OK"), QByteArray("<ResponseStatus><statusCode>4")}) {
            QCOMPARE(DeviceXml::responseStatusError(reply), 0);
            QCOMPARE(HttpReplyStatus::refusal(200, reply, -1), 0);
            QCOMPARE(HttpReplyStatus::refusal(500, reply, -1), -1);
        }
    }

    // As a settings file such a text loads, and what is written back reads again; one holding a character XML does
    // not allow is not written over, and the log names the file and the character.
    void lenientSettingsFileLoads_data() { addLenientTexts(); }
    void lenientSettingsFileLoads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, written);
        const QString name = QStringLiteral("ConfigTool.xml");
        const QByteArray content = lenientText(text, "ConfigTool", "<UpgradeThread>5</UpgradeThread>");
        QVERIFY(m_home.write(name, content));
        const QString path = m_home.file(name);
        ConfigToolSettings settings;
        QVERIFY(settings.load(path));
        QCOMPARE(settings.getUpgradeThread(), 5);
        QCOMPARE(settings.setUpgradeThread(6), written);
        if (!written) {
            QCOMPARE(m_home.read(name), content);
            const QStringList lines = g_log.filter(path);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(QLatin1String("U+001B")), qPrintable(lines.first()));
            QVERIFY(QFile::remove(path));
            return;
        }
        ConfigToolSettings again;
        QVERIFY2(again.load(path), qPrintable(QString::fromUtf8(m_home.read(name))));
        QCOMPARE(again.getUpgradeThread(), 6);
        QVERIFY(g_log.filter(path).isEmpty());
        QVERIFY(QFile::remove(path));
    }

    // An external document type is never read, neither as bytes nor as decoded text: what it declares stays unknown.
    void externalDocumentTypeIsNotRead()
    {
        QVERIFY(
            m_home.write(QStringLiteral("external.dtd"), "<!ENTITY x \"fetched\"><!ATTLIST a b CDATA \"fetched\">"));
        const QByteArray url = QUrl::fromLocalFile(m_home.file(QStringLiteral("external.dtd"))).toEncoded();
        const QByteArray text = "<!DOCTYPE a SYSTEM \"" + url + "\"><a>&x;</a>";
        QDomDocument bytesDocument;
        QDomDocument textDocument;
        QCOMPARE(BoundedXmlReader::read(text, bytesDocument), Result::Ok);
        QCOMPARE(BoundedXmlReader::read(QString::fromUtf8(text), textDocument), Result::Ok);
        for (const QDomDocument &document : {bytesDocument, textDocument}) {
            QVERIFY(!document.toString().contains(QLatin1String("fetched")));
            QCOMPARE(document.doctype().systemId(), QString::fromUtf8(url));
        }
    }

    void sizeLimit()
    {
        BoundedXmlReader::Limits limits;
        limits.maxBytes = 100;
        const QByteArray fits = "<a>" + QByteArray(93, 'x') + "</a>";
        QCOMPARE(fits.size(), 100);
        QDomDocument document;
        QCOMPARE(BoundedXmlReader::read(fits, document, nullptr, limits), Result::Ok);
        QCOMPARE(BoundedXmlReader::read(fits + " ", document, nullptr, limits), Result::TooLarge);
        QCOMPARE(BoundedXmlReader::read(QString::fromUtf8(fits + " "), document, nullptr, limits), Result::TooLarge);
        // The default: the device client's largest reply.
        const QByteArray reply = "<a>" + QByteArray(int(BoundedXmlReader::DefaultMaxBytes) - 7, ' ') + "</a>";
        QCOMPARE(BoundedXmlReader::read(reply, document), Result::Ok);
        QCOMPARE(BoundedXmlReader::read(reply + " ", document), Result::TooLarge);
    }

    // A refused settings file reads as an unreadable one: the getters give their defaults, nothing is written back
    // over it, and the log names the file and the reason.
    void settingsFileRefusedAndLogged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ConfigTool.xml nested 30,000 deep")
            << QStringLiteral("ConfigTool.xml") << nestedXml("ConfigTool", 30000) << QStringLiteral("nested deeper");
        QTest::newRow("ConfigTool.xml with a 50 KB entity used 20,000 times")
            << QStringLiteral("ConfigTool.xml") << entityXml("ConfigTool", 50 * 1024, 20000)
            << QStringLiteral("declares entities");
        QTest::newRow("ConfigTool.xml with 40,000 attributes on one element")
            << QStringLiteral("ConfigTool.xml") << attributesXml("ConfigTool", 40000)
            << QStringLiteral("more than 256 attributes");
        QTest::newRow("Setup.xml nested 8,000 deep")
            << QStringLiteral("Setup.xml") << nestedXml("Setup", 8000) << QStringLiteral("nested deeper");
    }
    void settingsFileRefusedAndLogged()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QVERIFY(m_home.write(name, content));
        const QString path = m_home.file(name);
        ConfigToolSettings settings;
        QVERIFY(!settings.load(path));
        QCOMPARE(settings.getUpgradeThread(), 10);
        QVERIFY(!settings.setUpgradeThread(5));
        QCOMPARE(m_home.read(name), content);
        const QStringList lines = g_log.filter(path);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(reason), qPrintable(lines.first()));
        QVERIFY(QFile::remove(path));
    }

    void missingFileIsNotLogged()
    {
        kalui::GenericDS tree;
        QVERIFY(!tree.loadXML(m_home.file(QStringLiteral("absent.xml"))));
        QVERIFY(g_log.filter(QStringLiteral("absent.xml")).isEmpty());
    }

    // A tree grows to the reader's depth limit and no further; at the limit it is written, and read back, whole.
    void treeDepthStaysWithinTheLimit()
    {
        kalui::GenericDS tree;
        kalui::GenericDS node = tree.AddChild(QStringLiteral("root"));
        for (int depth = 2; depth <= BoundedXmlReader::DefaultMaxDepth; ++depth) {
            node = node.AddChild(QStringLiteral("a"));
            QVERIFY(!node.isEmpty());
        }
        QVERIFY(node.AddChild(QStringLiteral("b")).isEmpty());
        QVERIFY(node.SetValue(QStringLiteral("deepest")));

        const QString path = m_home.file(QStringLiteral("deep.xml"));
        QVERIFY(tree.SaveXML(path));
        kalui::GenericDS again;
        QVERIFY(again.loadXML(path));
        // The declaration comes back with other quote marks; the elements are the same.
        const auto elements = [](const kalui::GenericDS &t) { return t.toString(1).section(QLatin1Char('\n'), 1); };
        QCOMPARE(elements(again), elements(tree));
        kalui::GenericDS deepest = again;
        while (deepest.GetChildrenCount() == 1)
            deepest = deepest.GetChild(0);
        QCOMPARE(deepest.GetValue(), QStringLiteral("deepest"));
        QVERIFY(deepest.AddChild(QStringLiteral("b")).isEmpty());
    }

    // An element takes new attributes up to the reader's limit and no more, so what is written reads again; one it
    // holds can still be changed.
    void treeAttributesStayWithinTheLimit()
    {
        kalui::GenericDS tree;
        tree.AddChild(QStringLiteral("root"));
        for (int i = 0; i < BoundedXmlReader::DefaultMaxAttributes; ++i)
            QVERIFY(tree.SetAttribute(QStringLiteral("a%1").arg(i), QStringLiteral("x")));
        QVERIFY(!tree.SetAttribute(QStringLiteral("b"), QStringLiteral("x")));
        QVERIFY(tree.SetAttribute(QStringLiteral("a0"), QStringLiteral("y")));
        kalui::GenericDS again;
        QVERIFY(again.loadXmlString(tree.toString(1)));
        QCOMPARE(again.GetAttribute(QStringLiteral("a0")), QStringLiteral("y"));
        QCOMPARE(again.GetAttribute(QStringLiteral("b"), QStringLiteral("absent")), QStringLiteral("absent"));
    }

    // A document type of 50,000 attribute-list declarations, each of an attribute of its own (1.7 MB), reads in about
    // the time the DOM reader alone takes, as a device reply and as the settings file the program loads at its start:
    // no second parser reads the prolog again (which cost hundreds of times the DOM's time).
    void distinctAttributeDefinitionsReadInTime_data()
    {
        QTest::addColumn<int>("entry"); // 0 reply bytes, 1 decoded reply, 2 settings file
        QTest::newRow("device reply") << 0;
        QTest::newRow("device reply, decoded") << 1;
        QTest::newRow("ConfigTool.xml") << 2;
    }
    void distinctAttributeDefinitionsReadInTime()
    {
        QFETCH(int, entry);
        const QByteArray root = entry == 2 ? "ConfigTool" : "Parlo";
        const QByteArray text = distinctAttributeLists(root, 50000);
        const QString path = m_home.file(QStringLiteral("ConfigTool.xml"));
        QVERIFY(m_home.write(QStringLiteral("ConfigTool.xml"), text));
        kalui::GenericDS tree;
        ConfigToolSettings settings;
        const double readMs = StepCost::shortestMs([&] {
            if (entry == 0)
                return DeviceDocument::readXml(text, tree) == CodeSuccess;
            return entry == 1 ? tree.loadXmlString(QString::fromUtf8(text)) : settings.load(path);
        });
        const double domMs = StepCost::shortestMs([&] {
            QDomDocument plain;
            return plain.setContent(text);
        });
        QVERIFY(readMs >= 0 && domMs >= 0);
        QVERIFY2(readMs < 10 * domMs,
                 qPrintable(QStringLiteral("%1 ms, the DOM reader alone %2 ms").arg(readMs).arg(domMs)));
        if (entry < 2)
            QCOMPARE(tree.GetChildrenCount(), 50000);
        QVERIFY(g_log.filter(path).isEmpty());
        QVERIFY(QFile::remove(path));
    }

    // A reference to an undeclared entity before a long run of text: the parser that read the text first, for the
    // limits, holds as much as that run, and is gone before the DOM reader reads it again, so the read costs the
    // memory the DOM reader alone takes (not half as much again).
    void skippedEntityBeforeLongTextCostsWhatTheDomReaderCosts_data()
    {
        const int size = int(BoundedXmlReader::DefaultMaxBytes);
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("16 MiB reply, one text") << filled("<r>&u;", "x", "</r>", size);
        QTest::newRow("16 MiB reply, one attribute value") << filled("<r>&u;<b a=\"", "x", "\"/></r>", size);
    }
    void skippedEntityBeforeLongTextCostsWhatTheDomReaderCosts()
    {
        QFETCH(QByteArray, text);
        if (!PeakMemory::resetPeak())
            QSKIP("the peak memory of the process cannot be reset here");
        qint64 before = PeakMemory::peakKib();
        {
            QDomDocument plain;
            QVERIFY(plain.setContent(text));
        }
        const qint64 dom = PeakMemory::peakKib() - before;
        QVERIFY(PeakMemory::resetPeak());
        before = PeakMemory::peakKib();
        {
            QDomDocument bounded;
            QCOMPARE(BoundedXmlReader::read(text, bounded), Result::Ok);
        }
        const qint64 grown = PeakMemory::peakKib() - before;
        // The run's characters once more would be a third of the DOM reader's peak.
        QVERIFY2(grown < dom + dom / 8, qPrintable(QStringLiteral("%1 KiB, the DOM alone %2 KiB").arg(grown).arg(dom)));
    }
};

QTEST_GUILESS_MAIN(TestCoreHostileXml)
#include "tst_core_hostile_xml.moc"
