// The simulator reads requests from bytes as its connections read them from sockets, counts how deep an XML body
// nests before its recursive parser reads it, and reads the numbers a request carries in one spelling.
#include "BoundedXml.h"
#include "QueryString.h"
#include "RequestParsing.h"

#include <QtTest>

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace devsim;
namespace pt = boost::property_tree;

namespace {

constexpr int kLimit = 4;

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// How deep elements nest in a tree the parser read; attributes, text and comments are no elements.
int treeDepth(const pt::ptree &tree)
{
    int deepest = 0;
    for (const auto &child : tree) {
        if (child.first != "<xmlattr>" && child.first != "<xmlcomment>" && child.first != "<xmltext>")
            deepest = std::max(deepest, 1 + treeDepth(child.second));
    }
    return deepest;
}

// How deep the parser nests the text with the simulator's flags, the deepest of them; -1 where it refuses it.
int parsedDepth(const std::string &text)
{
    int deepest = -1;
    for (const int flags : {0, int(pt::xml_parser::no_comments)}) {
        pt::ptree tree;
        std::istringstream stream(text);
        try {
            pt::read_xml(stream, tree, flags);
        } catch (const pt::ptree_error &) {
            continue;
        }
        deepest = std::max(deepest, treeDepth(tree));
    }
    return deepest;
}

} // namespace

class TestDeviceDevsimRequestParsing : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void refusedHeaderEndsReading();
    void partsPastTheParserAreErrors_data();
    void partsPastTheParserAreErrors();
    void xmlDepthBound_data();
    void xmlDepthBound();
    void xmlDepthBoundAfterAnyMarkup_data();
    void xmlDepthBoundAfterAnyMarkup();
    void numbersHaveOneSpelling_data();
    void numbersHaveOneSpelling();
};

void TestDeviceDevsimRequestParsing::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("error");

    const QByteArray get = "GET /ORDAL/System/deviceInfo HTTP/1.1\r\nHost: h\r\n\r\n";
    const QByteArray post = "POST /SDK/login HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
    QTest::newRow("nothing") << QByteArray() << 0 << QString();
    QTest::newRow("one") << get << 1 << QString();
    QTest::newRow("pipelined with a body") << post + get + post << 3 << QString();
    QTest::newRow("cut in the header") << get + get.left(20) << 1 << "need more";
    QTest::newRow("cut in the body") << post.left(post.size() - 1) << 0 << "need more";
    QTest::newRow("body over the limit") << QByteArray("PUT /x HTTP/1.1\r\nContent-Length: 1025\r\n\r\n")
            + QByteArray(1025, 'x') << 0 << "body limit";
    QTest::newRow("chunked body over the limit")
        << QByteArray("PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n801\r\n") + QByteArray(2049, 'x') << 0
        << "body limit";
    QTest::newRow("header over the limit") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(17 * 1024, 'x')
            + "\r\n\r\n" << 0 << "header limit";
    // A trailer and a chunk's size line are held to the header's limit: the parser keeps either whole until it
    // ends, and a trailer field of 64 KiB would throw from the parser's field container.
    const QByteArray chunked = "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n";
    QTest::newRow("trailer within the limit")
        << chunked + "0\r\nX-Pad: " + QByteArray(8000, 'a') + "\r\n\r\n" + get << 2 << QString();
    QTest::newRow("trailer field of 65,534 bytes") << chunked + "0\r\nX-Pad: " + QByteArray(65534, 'a') + "\r\n\r\n"
                                                   << 0 << "buffer overflow";
    QTest::newRow("trailer of short fields past the limit")
        << chunked + "0\r\n" + QByteArray("X-Pad: a\r\n").repeated(100000) << 0 << "buffer overflow";
    QTest::newRow("chunk size line past the limit") << chunked + "3;" + QByteArray(100000, 'e') + "\r\nabc\r\n0\r\n\r\n"
                                                    << 0 << "buffer overflow";
    QTest::newRow("not HTTP") << QByteArray("hello world\r\n\r\n") << 0 << "bad";
    QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n") << 0 << "bad";
}

void TestDeviceDevsimRequestParsing::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, requests);
    QFETCH(QString, error);
    const ParsedRequests parsed = parseRequests(std::string_view(bytes.constData(), size_t(bytes.size())), 1024);
    QCOMPARE(int(parsed.requests.size()), requests);
    const QString message = parsed.error ? QString::fromStdString(parsed.error.message()) : QString();
    if (error.isEmpty())
        QVERIFY2(message.isEmpty(), qPrintable(message));
    else
        QVERIFY2(message.contains(error), qPrintable(message));
    if (QByteArray(QTest::currentDataTag()) == "trailer within the limit")
        QCOMPARE(parsed.requests[0].request["X-Pad"].size(), size_t(8000));
    if (requests == 3) {
        QCOMPARE(std::string(parsed.requests[0].request.target()), std::string("/SDK/login"));
        QCOMPARE(parsed.requests[0].request.body(), std::string("hello"));
        QCOMPARE(std::string(parsed.requests[1].request.target()), std::string("/ORDAL/System/deviceInfo"));
    }
}

// A request refused from its header is read no further, whatever follows it.
void TestDeviceDevsimRequestParsing::refusedHeaderEndsReading()
{
    const std::string bytes = "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcGET /b HTTP/1.1\r\n\r\n";
    const ParsedRequests parsed = parseRequests(bytes, [](const HttpRequest &head) {
        HttpAdmission admission;
        admission.bodyLimit = 100;
        admission.refused = head.target() == "/a";
        return admission;
    });
    QVERIFY(!parsed.error);
    QCOMPARE(int(parsed.requests.size()), 1);
    QVERIFY(parsed.requests[0].admission.refused);
    QVERIFY(parsed.requests[0].request.body().empty());
}

// Given more at once than a connection holds, a part longer than the parser's containers take is an error of the
// request, never an exception out of the read.
void TestDeviceDevsimRequestParsing::partsPastTheParserAreErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray chunked = "PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n";
    QTest::newRow("trailer field of 65,534 bytes") << chunked + "X-Pad: " + QByteArray(65534, 'a') + "\r\n\r\n";
    QTest::newRow("trailer field name of 65,536 bytes") << chunked + QByteArray(65536, 'n') + ": a\r\n\r\n";
}

void TestDeviceDevsimRequestParsing::partsPastTheParserAreErrors()
{
    QFETCH(QByteArray, bytes);
    auto parser = makeRequestParser();
    parser->body_limit(1024);
    parser->eager(true);
    beast::error_code error;
    size_t offset = 0;
    try {
        // As a connection feeds it: again after each part it takes, until it stops.
        while (!error && !parser->is_done() && offset < size_t(bytes.size())) {
            const size_t used = putRequestBytes(
                *parser, asio::buffer(bytes.constData() + offset, size_t(bytes.size()) - offset), error);
            offset += used;
            if (used == 0)
                break;
        }
    } catch (const std::exception &thrown) {
        QFAIL(thrown.what());
    }
    QVERIFY2(error && error != http::error::need_more, error.message().c_str());
    QVERIFY(!parser->is_done());
}

// A body the parser would nest past the limit is refused, whatever it holds before the deep part; so is one with
// markup that never ends. Bodies are only a little deeper than the limit, so the parser itself can check the count.
void TestDeviceDevsimRequestParsing::xmlDepthBound_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");

    const QByteArray deep = nested(8);
    QTest::newRow("at the limit") << nested(kLimit) << false;
    QTest::newRow("values holding markup and the other quote")
        << QByteArray(R"(<r a="</r></r><x>" b='"'><s/></r>)") << false;
    QTest::newRow("comment, CDATA, instruction and DOCTYPE holding markup")
        << QByteArray(R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e "<a><a><a><a><a>">]><r><!--<a><a><a><a><a>-->)"
                      R"(<![CDATA[<a><a><a><a><a>]]><?p <a><a><a><a><a>?></r>)")
        << false;
    QTest::newRow("names holding quotes and '<'") << QByteArray(R"(<r><a"<b'><c/></a"<b'></r>)") << false;
    QTest::newRow("deep after a NUL") << QByteArray("<r/>") + QByteArray(1, '\0') + deep << false;

    QTest::newRow("one past the limit") << nested(kLimit + 1) << true;
    QTest::newRow("empty element one past the limit")
        << QByteArray("<a>").repeated(kLimit) + "<a/>" + QByteArray("</a>").repeated(kLimit) << true;
    QTest::newRow("double quote in a name") << "<r><a\">" + deep + "</a\"></r>" << true;
    QTest::newRow("single quote in a name") << "<r><a'>" + deep + "</a'></r>" << true;
    QTest::newRow("quote and '<' in a name") << "<r><a\"" + deep + "</r>" << true;
    QTest::newRow("quote in an attribute name") << "<r><a b\"c='x'>" + deep + "</a></r>" << true;
    QTest::newRow("end tags inside a value") << "<r><a v=\"</a></r></a></r>\">" + deep + "</a></r>" << true;
    QTest::newRow("quote in an end tag's name") << "<r><a></a\"><b>" + deep + "</b></r>" << true;
    QTest::newRow("DOCTYPE holding a quote") << "<!DOCTYPE r \"><r>" + deep + "</r>" << true;
    QTest::newRow("other declaration holding a quote") << "<!x\"><r>" + deep + "</r>" << true;
    QTest::newRow("DOCTYPE subset holding '>'") << "<!DOCTYPE r [<!ENTITY e \">\">]><r>" + deep + "</r>" << true;
    QTest::newRow("instruction holding a quote") << "<?p \"?><r>" + deep + "</r>" << true;
    QTest::newRow("comment holding a quote") << "<r><!-- \" --><a>" + deep + "</a></r>" << true;
    QTest::newRow("CDATA holding \"]>\" and a quote") << "<r><![CDATA[]><a b=\"]]>" + deep + "\"/></r>" << true;
    QTest::newRow("comment holding \"->\" and a quote") << "<r><!-- -><a b=\"-->" + deep + "\"/></r>" << true;

    QTest::newRow("tag that never ends") << QByteArray(R"(<r><a b="x")") << true;
    QTest::newRow("value that never ends, then deep") << "<r><a b=\"" + deep << true;
    QTest::newRow("comment that never ends, then deep") << "<r><!--" + deep << true;
    QTest::newRow("CDATA that never ends, then deep") << "<r><![CDATA[" + deep << true;
    QTest::newRow("instruction that never ends, then deep") << "<r><?p " + deep << true;
    QTest::newRow("DOCTYPE subset that never ends, then deep") << "<!DOCTYPE r [" + deep << true;
    QTest::newRow("elements that never close after a quoted name")
        << "<Integrate><a\"><a>" + QByteArray("<a>").repeated(8) << true;
    QTest::newRow("end tag with nothing open, then deep") << "</r>" + deep << true;
}

void TestDeviceDevsimRequestParsing::xmlDepthBound()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, refused);
    const std::string text = body.toStdString();
    const int counted = BoundedXml::depth(text, kLimit);
    QCOMPARE(counted > kLimit, refused);

    // Where the parser reads the body, the count is past the limit exactly when the tree is, and never below it.
    pt::ptree tree;
    std::istringstream stream(text);
    try {
        pt::read_xml(stream, tree);
    } catch (const pt::ptree_error &) {
        return;
    }
    const int parsed = treeDepth(tree);
    QCOMPARE(counted > kLimit, parsed > kLimit);
    QVERIFY2(counted > kLimit || counted >= parsed, qPrintable(QStringLiteral("%1 < %2").arg(counted).arg(parsed)));
}

// Every sequence of up to six of the markup's openers, closers and names, in front of a body nested one past the
// limit, then a comment holding each closer (so that markup the count reads as longer than the parser does ends
// there, and the count goes on as at the top level or in a tag), then end tags for elements the markup opens:
// wherever the count lets the text through, the parser reads it no deeper, or refuses it.
void TestDeviceDevsimRequestParsing::xmlDepthBoundAfterAnyMarkup_data()
{
    QTest::addColumn<int>("endTags");
    QTest::newRow("no end tag after") << 0;
    QTest::newRow("one end tag after") << 1;
    QTest::newRow("two end tags after") << 2;
}

void TestDeviceDevsimRequestParsing::xmlDepthBoundAfterAnyMarkup()
{
    QFETCH(int, endTags);
    static const char *const tokens[] = {"<", "!", "-", "[", "?", "\"", "'", "=", ">", "/", " ", "a", "DOCTYPE"};
    const int kinds = int(std::size(tokens));
    const std::string after = nested(kLimit + 1).toStdString() + "<!--\"/>'/>]]>?>-->"
        + QByteArray("</a>").repeated(endTags).toStdString();
    QStringList letThrough;
    std::string text;
    for (int length = 0; length <= 6; ++length) {
        std::vector<int> sequence(size_t(length), 0);
        for (;;) {
            text.clear();
            for (const int token : sequence)
                text += tokens[token];
            const size_t markup = text.size();
            text += after;
            const int counted = BoundedXml::depth(text, kLimit);
            if (counted <= kLimit) {
                const int parsed = parsedDepth(text);
                if (parsed > counted && letThrough.size() < 10)
                    letThrough << QStringLiteral("%1 (counted %2, parsed %3)")
                                      .arg(QString::fromStdString(text.substr(0, markup)))
                                      .arg(counted)
                                      .arg(parsed);
            }
            int at = length - 1;
            while (at >= 0 && ++sequence[size_t(at)] == kinds)
                sequence[size_t(at--)] = 0;
            if (at < 0)
                break;
        }
    }
    QVERIFY2(letThrough.isEmpty(), qPrintable(letThrough.join(QStringLiteral("; "))));
}

// Every number of a path, query or header is read by one reader: decimal digits alone, "-" only where the range
// goes below zero, no leading zero, within the range, and nothing for any other text, however large.
void TestDeviceDevsimRequestParsing::numbersHaveOneSpelling_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("low");
    QTest::addColumn<qint64>("high");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<qint64>("value");
    const qint64 most = std::numeric_limits<qint64>::max();
    const qint64 least = std::numeric_limits<qint64>::min();
    const qint64 word = 0xFFFFFFFFLL;
    QTest::newRow("zero") << QByteArray("0") << qint64(0) << qint64(10) << true << qint64(0);
    QTest::newRow("the highest") << QByteArray("10") << qint64(0) << qint64(10) << true << qint64(10);
    QTest::newRow("one past the highest") << QByteArray("11") << qint64(0) << qint64(10) << false << qint64(0);
    QTest::newRow("below the lowest") << QByteArray("0") << qint64(1) << qint64(10) << false << qint64(0);
    QTest::newRow("a 32-bit word") << QByteArray("4294967295") << qint64(0) << word << true << word;
    QTest::newRow("one past a 32-bit word") << QByteArray("4294967296") << qint64(0) << word << false << qint64(0);
    QTest::newRow("the largest there is") << QByteArray("9223372036854775807") << qint64(0) << most << true << most;
    QTest::newRow("one past the largest")
        << QByteArray("9223372036854775808") << qint64(0) << most << false << qint64(0);
    QTest::newRow("2 to the 64th plus one, which wraps to 1")
        << QByteArray("18446744073709551617") << qint64(0) << most << false << qint64(0);
    QTest::newRow("minus one where allowed") << QByteArray("-1") << qint64(-1) << qint64(10) << true << qint64(-1);
    QTest::newRow("minus two below it") << QByteArray("-2") << qint64(-1) << qint64(10) << false << qint64(0);
    QTest::newRow("minus one where not allowed") << QByteArray("-1") << qint64(0) << qint64(10) << false << qint64(0);
    // Read as negative, it would wrap to 1 in 64 bits.
    QTest::newRow("minus 2 to the 64th plus one where not allowed")
        << QByteArray("-18446744073709551615") << qint64(1) << qint64(65535) << false << qint64(0);
    QTest::newRow("the least there is") << QByteArray("-9223372036854775808") << least << qint64(0) << true << least;
    QTest::newRow("a range below zero") << QByteArray("-5") << qint64(-9) << qint64(-3) << true << qint64(-5);
    QTest::newRow("a positive number in a range below zero")
        << QByteArray("5") << qint64(-9) << qint64(-3) << false << qint64(0);
    // Nothing, a sign alone, leading zeros, blanks, fractions, other bases and another script's one (U+0661).
    for (const char *other : {"", "-", "-0", "00", "01", "+1", " 1", "1 ", "1x", "1.9", "0x1", "1e3", "\xd9\xa1"}) {
        QTest::addRow("\"%s\"", other) << QByteArray(other) << qint64(-1) << most << false << qint64(0);
    }
    QTest::newRow("a byte 0 after the digits") << QByteArray("1\0", 2) << qint64(0) << qint64(10) << false << qint64(0);
}

void TestDeviceDevsimRequestParsing::numbersHaveOneSpelling()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, low);
    QFETCH(qint64, high);
    QFETCH(bool, reads);
    QFETCH(qint64, value);
    const std::optional<long long> number = readNumber(std::string_view(text.constData(), size_t(text.size())), low,
                                                       high);
    QCOMPARE(number.has_value(), reads);
    if (reads)
        QCOMPARE(qint64(*number), value);
}

QTEST_GUILESS_MAIN(TestDeviceDevsimRequestParsing)
#include "tst_device_devsim_request_parsing.moc"
