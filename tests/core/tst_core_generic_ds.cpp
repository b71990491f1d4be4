// The XML settings tree written back: a file keeps the encoding it declares (or its byte order mark says), a changed
// value keeps characters that encoding cannot hold as character references (where the program's reader reads one
// back; otherwise the file is not saved), and every other text of the file is the same after a save, and after every
// later save.
#include "PeakMemory.h"
#include "StepCost.h"
#include "TestProgramFolder.h"

#include "BoundedXmlReader.h"
#include "kalui/GenericDS.h"

#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every node of a document in order: its kind, name, value and attributes.
QStringList nodesOf(const QDomDocument &document)
{
    QStringList nodes;
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
        QString line = QString::number(node.nodeType()) + QLatin1Char(' ') + node.nodeName() + QLatin1Char('=')
            + node.nodeValue();
        const QDomNamedNodeMap attributes = node.attributes();
        QStringList pairs;
        for (int i = 0; i < attributes.count(); ++i)
            pairs << attributes.item(i).nodeName() + QLatin1Char('=') + attributes.item(i).nodeValue();
        pairs.sort();
        nodes << line + QLatin1Char(' ') + pairs.join(QLatin1Char(' '));
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
    return nodes;
}

// The nodes of a text as the program reads it back, then as the stream reader reads it (strictly by the
// standard, so a text only the program's lenient reader makes sense of shows).
template <typename Text>
QStringList flattened(const Text &text)
{
    QDomDocument own;
    QStringList nodes = BoundedXmlReader::read(text, own) == BoundedXmlReader::Result::Ok
        ? nodesOf(own)
        : QStringList{QStringLiteral("not read")};
    QXmlStreamReader reader(text);
    QDomDocument standard;
    nodes << QStringLiteral("-- stream reader:");
    if (standard.setContent(&reader, false))
        return nodes + nodesOf(standard);
    return nodes << QStringLiteral("not XML");
}

// Bytes of text in an encoding, without a byte order mark.
QByteArray encoded(const QString &text, const QByteArray &codecName)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QTextCodec *codec = QTextCodec::codecForName(codecName);
    QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    // The UTF-32 codecs leave four unset bytes for each character outside the basic plane at the end.
    if (codecName.startsWith("UTF-32"))
        bytes.truncate(4 * text.toUcs4().size());
    return bytes;
}

// A settings file with `other` in each kind of text, and one value to change.
QString settingsText(const QString &declaration, const QString &other)
{
    return declaration
        + QStringLiteral("<Setup>\n"
                         " <!--note: %1-->\n"
                         " <Name lang=\"%1\">%1</Name>\n"
                         " <Value>old</Value>\n"
                         " <Mixed>before<?mark %1?>after %1</Mixed>\n"
                         " <Raw><![CDATA[%1 <raw>]]></Raw>\n"
                         "</Setup>\n")
              .arg(other);
}

// A root, then `levels` elements each inside the one before, the innermost holding `leaves` empty elements: on one
// line, as a text of the size of its elements, which indentation multiplies by the depth.
QByteArray deepLeaves(int levels, int leaves)
{
    return "<r>" + QByteArray("<a>").repeated(levels) + QByteArray("<c/>").repeated(leaves)
        + QByteArray("</a>").repeated(levels) + "</r>";
}

// The value of every attribute, and the text, of every element in document order.
QStringList valuesOf(const kalui::GenericDS &tree)
{
    QStringList values;
    QList<kalui::GenericDS> pending{tree};
    while (!pending.isEmpty()) {
        const kalui::GenericDS node = pending.takeFirst();
        values << node.GetName() + QLatin1Char('=') + node.GetValue() + QLatin1Char(' ') + node.GetAttribute("v");
        for (int i = node.GetChildrenCount() - 1; i >= 0; --i)
            pending.prepend(node.GetChild(i));
    }
    return values;
}

// Saves `tree` to `path`: the file reads again with the attribute `v` and the value of `Value` as given, and a second
// save writes the same bytes.
void checkSavedTwice(const kalui::GenericDS &tree, const QString &path, const QString &attribute, const QString &value)
{
    QVERIFY(tree.SaveXML(path));
    const QByteArray saved = TestProgramFolder::readFrom(path);
    kalui::GenericDS again;
    QVERIFY2(again.loadXML(path), saved.constData());
    QCOMPARE(again.GetAttribute(QStringLiteral("v")), attribute);
    QCOMPARE(again.GetChildByName(QStringLiteral("Value")).GetValue(), value);
    QVERIFY(again.SaveXML(path));
    QCOMPARE(TestProgramFolder::readFrom(path), saved);
}

} // namespace

class TestCoreGenericDs : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_folder;

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // Load, change one value, save, load again: the file is in its own encoding, the changed value comes back whole
    // (characters the encoding cannot hold as references), every other text as it was; a second save writes the
    // same bytes.
    void saveKeepsEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QByteArray>("byteOrderMark");
        QTest::addColumn<QString>("other");

        const auto declared = [](const char *encoding) {
            return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QLatin1String(encoding));
        };
        const QString unicode = QStringLiteral("caf\u00e9 \u4e2d\u6587 ") + QString::fromUcs4(U"\U0001F600");
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << declared("ISO-8859-1") << QByteArray()
                                    << QStringLiteral("caf\u00e9 d\u00e9j\u00e0");
        QTest::newRow("GB2312") << QByteArray("GB2312") << declared("GB2312") << QByteArray()
                                << QStringLiteral("\u4e2d\u6587\u8bbe\u7f6e");
        QTest::newRow("GBK") << QByteArray("GBK") << declared("GBK") << QByteArray()
                             << QStringLiteral("\u4e2d\u6587\u8a2d\u7f6e");
        QTest::newRow("UTF-16 LE with BOM")
            << QByteArray("UTF-16LE") << declared("UTF-16") << QByteArray("\xff\xfe") << unicode;
        QTest::newRow("UTF-16 BE with BOM")
            << QByteArray("UTF-16BE") << declared("UTF-16") << QByteArray("\xfe\xff") << unicode;
        QTest::newRow("UTF-16 LE without BOM")
            << QByteArray("UTF-16LE") << declared("UTF-16LE") << QByteArray() << unicode;
        QTest::newRow("UTF-16 LE with BOM, no declaration")
            << QByteArray("UTF-16LE") << QString() << QByteArray("\xff\xfe") << unicode;
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << declared("UTF-8") << QByteArray() << unicode;
        QTest::newRow("UTF-8 with BOM") << QByteArray("UTF-8") << declared("UTF-8") << QByteArray("\xef\xbb\xbf")
                                        << unicode;
        QTest::newRow("no declaration") << QByteArray("UTF-8") << QString() << QByteArray() << unicode;
        // A declaration that names no encoding: UTF-8, whatever the texts after its end name.
        const QString named = QStringLiteral("encoding='ISO-8859-1' ") + unicode;
        const QString plain = QStringLiteral("<?xml version=\"1.0\"?>\n");
        QTest::newRow("UTF-8, an encoding named in every text")
            << QByteArray("UTF-8") << plain << QByteArray() << named;
        QTest::newRow("UTF-8, an encoding named past the first block")
            << QByteArray("UTF-8") << plain + QStringLiteral("<!--%1-->\n").arg(QString(1100, QLatin1Char('x')))
            << QByteArray() << named;
        QTest::newRow("UTF-8, an encoding named after a declaration padded past the first block")
            << QByteArray("UTF-8")
            << QStringLiteral("<?xml version=\"1.0\"") + QStringLiteral(" \r\n").repeated(400) + QStringLiteral("?>\n")
            << QByteArray() << named;
        QTest::newRow("UTF-8 with BOM, an encoding named in every text")
            << QByteArray("UTF-8") << plain << QByteArray("\xef\xbb\xbf") << named;
        QTest::newRow("UTF-8, an encoding named in an instruction that is no declaration")
            << QByteArray("UTF-8") << QStringLiteral("<?xml-stylesheet href=\"s.xsl\" encoding=\"ISO-8859-1\"?>\n")
            << QByteArray() << unicode;
    }
    void saveKeepsEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, declaration);
        QFETCH(QByteArray, byteOrderMark);
        QFETCH(QString, other);
        const QString path = m_folder.filePath(QStringLiteral("settings.xml"));
        const QByteArray original = byteOrderMark + encoded(settingsText(declaration, other), codec);
        QVERIFY(TestProgramFolder::writeTo(path, original));

        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        const QString value = QStringLiteral("na\u00efve \u20ac \u4e2d <&>");
        const QString valueMarkup = QStringLiteral(">na&#xef;ve &#x20ac; &#x4e2d; &lt;&amp;&gt;<");
        QVERIFY(tree.GetChildByName(QStringLiteral("Value")).SetValue(value));
        QVERIFY(tree.SaveXML(path));
        const QByteArray saved = TestProgramFolder::readFrom(path);

        const QByteArray start = byteOrderMark + encoded(declaration.isEmpty() ? "<Setup>" : "<?xml", codec);
        QVERIFY2(saved.startsWith(start), saved.toHex(' ').left(96).constData());
        QVERIFY2(saved.contains(encoded(other, codec)), saved.constData());
        // What the file should hold: the original with the one value changed.
        const QByteArray expected = byteOrderMark
            + encoded(settingsText(declaration, other).replace(QLatin1String(">old<"), valueMarkup), codec);
        QCOMPARE(flattened(saved), flattened(expected));

        kalui::GenericDS again;
        QVERIFY2(again.loadXML(path), saved.constData());
        QCOMPARE(again.GetChildByName(QStringLiteral("Value")).GetValue(), value);
        QVERIFY(again.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), saved);
    }

    // A name the file's encoding cannot hold has no reference form: the save fails and the file stays as it was.
    void nameOutsideEncodingIsNotSaved()
    {
        const QString path = m_folder.filePath(QStringLiteral("latin.xml"));
        const QByteArray content =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Setup><Name>caf\xe9</Name></Setup>\n";
        QVERIFY(TestProgramFolder::writeTo(path, content));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        QVERIFY(!tree.AddChild(QStringLiteral("\u4e2d")).isEmpty());
        QVERIFY(!tree.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), content);
    }

    // An encoding that writes the markup in bytes the reader does not find it in: the file read in it is not saved
    // and stays as it was, and no bytes are made. Adobe-Standard-Encoding writes the declaration's quote mark as
    // 0xA9, EBCDIC writes no markup as ASCII, and BOCU-1 writes each character from where the one before left off.
    void encodingThatMovesMarkupIsNotSaved_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("Adobe-Standard-Encoding, read from a file") << QByteArray("Adobe-Standard-Encoding") << true;
        QTest::newRow("BOCU-1, read from text") << QByteArray("BOCU-1") << false;
        QTest::newRow("EBCDIC, read from text") << QByteArray("IBM037") << false;
    }
    void encodingThatMovesMarkupIsNotSaved()
    {
        QFETCH(QByteArray, codec);
        QFETCH(bool, fromFile);
        if (!QTextCodec::codecForName(codec))
            QSKIP("this Qt has no such codec");
        const QString path = m_folder.filePath(QStringLiteral("moved.xml"));
        const QByteArray content = "<?xml version=\"1.0\" encoding=\"" + codec
            + "\"?>\n<Setup>\n <Value>old</Value>\n</Setup>\n";
        QVERIFY(TestProgramFolder::writeTo(path, content));
        kalui::GenericDS tree;
        QVERIFY(fromFile ? tree.loadXML(path) : tree.loadXmlString(QString::fromLatin1(content)));
        QVERIFY(tree.GetChildByName(QStringLiteral("Value")).SetValue(QStringLiteral("new")));
        QVERIFY(!tree.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), content);
        QByteArray bytes;
        QString reason;
        QVERIFY(!tree.toBytes(bytes, 1 << 20, &reason));
        QVERIFY(bytes.isEmpty());
        QVERIFY2(reason.contains(QLatin1String("markup")), qPrintable(reason));
    }

    // A character outside the basic plane in a value: written as it is where the file's encoding holds it, as a
    // reference where it does not (as ElementTree and lxml write one in an ASCII document), and read back whole, by
    // the program and by Qt's stream reader.
    void characterOutsideBasicPlane_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QStringLiteral(" encoding=\"ISO-8859-1\"")
                                    << QByteArray("&#x1f600;");
        QTest::newRow("GBK") << QByteArray("GBK") << QStringLiteral(" encoding=\"GBK\"") << QByteArray("&#x1f600;");
        QTest::newRow("us-ascii") << QByteArray("US-ASCII") << QStringLiteral(" encoding='us-ascii'")
                                  << QByteArray("&#x1f600;");
        QTest::newRow("GB18030") << QByteArray("GB18030") << QStringLiteral(" encoding=\"GB18030\"")
                                 << QByteArray("\x94\x39\xfc\x36");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QString() << QByteArray("\xf0\x9f\x98\x80");
        // Told by its first "<", without a byte order mark; the codec sizes its output for one unit a character.
        QTest::newRow("UTF-32BE") << QByteArray("UTF-32BE") << QStringLiteral(" encoding=\"UTF-32BE\"")
                                  << QByteArray("\x00\x01\xf6\x00", 4);
    }
    void characterOutsideBasicPlane()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, declaration);
        QFETCH(QByteArray, written);
        const QString path = m_folder.filePath(QStringLiteral("plane.xml"));
        const QString text = QStringLiteral("<?xml version=\"1.0\"%1?>\n<Setup><Value/></Setup>\n").arg(declaration);
        const QByteArray original = encoded(text, codec);
        QVERIFY(TestProgramFolder::writeTo(path, original));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QVERIFY(tree.GetChildByName(QStringLiteral("Value")).SetValue(emoji));
        QVERIFY(tree.SetAttribute(QStringLiteral("v"), emoji));
        QVERIFY(tree.SaveXML(path));
        const QByteArray saved = TestProgramFolder::readFrom(path);
        QCOMPARE(saved.count(written), 2);
        QXmlStreamReader conforming(saved);
        QVERIFY(conforming.readNextStartElement());
        QCOMPARE(conforming.attributes().value(QLatin1String("v")).toString(), emoji);
        QVERIFY(conforming.readNextStartElement());
        QCOMPARE(conforming.readElementText(), emoji);
        kalui::GenericDS again;
        QVERIFY2(again.loadXML(path), saved.constData());
        QCOMPARE(again.GetAttribute(QStringLiteral("v")), emoji);
        QCOMPARE(again.GetChildByName(QStringLiteral("Value")).GetValue(), emoji);
        QVERIFY(again.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), saved);
    }

    // Half of a surrogate pair in a value is no character, and no reader takes a reference to one: it is written as
    // U+FFFD (a reference where the encoding cannot hold that), and the file reads again.
    void unpairedSurrogate_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QByteArray>("byteOrderMark");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QString() << QByteArray();
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QStringLiteral(" encoding=\"ISO-8859-1\"")
                                    << QByteArray();
        QTest::newRow("UTF-16 LE with BOM")
            << QByteArray("UTF-16LE") << QStringLiteral(" encoding=\"UTF-16\"") << QByteArray("\xff\xfe");
    }
    void unpairedSurrogate()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, declaration);
        QFETCH(QByteArray, byteOrderMark);
        const QString path = m_folder.filePath(QStringLiteral("surrogate.xml"));
        const QString text = QStringLiteral("<?xml version=\"1.0\"%1?>\n<Setup><Value/></Setup>\n").arg(declaration);
        QVERIFY(TestProgramFolder::writeTo(path, byteOrderMark + encoded(text, codec)));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        const QChar high(0xd83d);
        const QChar low(0xde00);
        // A high half at the end, a low one alone, and the two the wrong way round.
        const QString value = QStringLiteral("a") + low + QStringLiteral("b") + low + high + QStringLiteral("c") + high;
        const QString replaced = QStringLiteral("a\ufffdb\ufffd\ufffdc\ufffd");
        QVERIFY(tree.GetChildByName(QStringLiteral("Value")).SetValue(value));
        QVERIFY(tree.SetAttribute(QStringLiteral("v"), value));
        checkSavedTwice(tree, path, replaced, replaced);
    }

    // A text within every bound of the reader whose indentation alone would be larger than a settings file may be
    // (a root, 254 levels and a quarter of a million empty elements at depth 256: 1 MiB, 68 MB indented): saved on
    // one line, which is the text itself, so it reads again. At 16 MiB the indentation would be a billion
    // characters; the writer stops at the bound either way.
    void deepTreeIsSavedOnOneLine()
    {
        const int levels = 254;
        const int leaves = (1024 * 1024 - deepLeaves(levels, 0).size()) / 4;
        const QByteArray text = deepLeaves(levels, leaves);
        const QString path = m_folder.filePath(QStringLiteral("deep.xml"));
        QVERIFY(TestProgramFolder::writeTo(path, text));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        QVERIFY(tree.SaveXML(path));
        QVERIFY(TestProgramFolder::readFrom(path) == text);
    }

    // What a write may produce: indented where that fits the bound, on one line where only that does, refused where
    // not even that does; a byte order mark counts. Whatever is written reads back to the same values.
    void writeStaysWithinTheBound_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("slack");   // the bound less the size of the text on one line
        QTest::addColumn<int>("outcome"); // 1 indented, 0 on one line, -1 refused
        const QByteArray deep = deepLeaves(40, 30);
        QTest::newRow("deep, room for indentation") << deep << (1 << 20) << 1;
        QTest::newRow("deep, room for one line only") << deep << 100 << 0;
        QTest::newRow("deep, exactly one line") << deep << 0 << 0;
        QTest::newRow("deep, a byte short") << deep << -1 << -1;
        // Quote marks inside an attribute quoted with apostrophes come back as references, six times their size.
        const QByteArray quotes = "<a v='" + QByteArray(1000, '"') + "'/>";
        QTest::newRow("quote marks, exactly") << quotes << 0 << 0;
        QTest::newRow("quote marks, a byte short") << quotes << -1 << -1;
        QTest::newRow("quote marks, bound of the text read") << quotes << quotes.size() - 6009 << -1;
        const QByteArray utf16 = QByteArray("\xff\xfe") + encoded(QString::fromLatin1(deep), "UTF-16LE");
        QTest::newRow("UTF-16, byte order mark included") << utf16 << 0 << 0;
        QTest::newRow("UTF-16, a byte short") << utf16 << -1 << -1;
        // Four bytes a character, a character outside the basic plane four bytes for its two units.
        const QString wide = QStringLiteral("<a v='\"\u00e9%1'>\u4e2d%1<b/></a>").arg(QString::fromUcs4(U"\U0001F600"));
        const QByteArray utf32 = encoded(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-32LE\"?>") + wide,
                                         "UTF-32LE");
        QTest::newRow("UTF-32, room for indentation") << utf32 << (1 << 20) << 1;
        QTest::newRow("UTF-32, exactly one line") << utf32 << 0 << 0;
        QTest::newRow("UTF-32, a byte short") << utf32 << -1 << -1;
    }
    void writeStaysWithinTheBound()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, slack);
        QFETCH(int, outcome);
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlBytes(text, text.size()));
        const QString compact = tree.toString(-1);
        const QByteArray mark = text.startsWith("\xff\xfe") ? QByteArray("\xff\xfe") : QByteArray();
        const QByteArray codec = !mark.isEmpty()        ? "UTF-16LE"
            : text.startsWith(QByteArray("<\0\0\0", 4)) ? "UTF-32LE"
                                                        : "UTF-8";
        const qint64 bound = mark.size() + encoded(compact, codec).size() + slack;
        QByteArray bytes("before");
        QString reason;
        QCOMPARE(tree.toBytes(bytes, bound, &reason), outcome >= 0);
        if (outcome < 0) {
            QVERIFY(bytes.isEmpty());
            QVERIFY2(reason.contains(QStringLiteral("larger than %1 bytes").arg(bound)), qPrintable(reason));
            return;
        }
        QVERIFY(bytes.size() <= bound);
        QVERIFY(bytes.startsWith(mark));
        QCOMPARE(bytes.contains('\n'), outcome == 1);
        kalui::GenericDS again;
        QVERIFY(again.loadXmlBytes(bytes, bytes.size()));
        QCOMPARE(valuesOf(again), valuesOf(tree));
    }

    // A character written as a reference takes five times its room: the bound counts the references, down to the
    // byte, and what fits reads back whole.
    void referencesCountInTheBound()
    {
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlString(QStringLiteral("<a/>")));
        const QString value(1000, QLatin1Char('\r'));
        QVERIFY(tree.SetValue(value));
        QByteArray bytes;
        QVERIFY(!tree.toBytes(bytes, 5006));
        QVERIFY(tree.toBytes(bytes, 5007));
        QCOMPARE(bytes, "<a>" + QByteArray("&#xd;").repeated(1000) + "</a>");
        kalui::GenericDS again;
        QVERIFY(again.loadXmlBytes(bytes, bytes.size()));
        QCOMPARE(again.GetValue(), value);
    }

    // A value whose references make the file larger than a settings file may be (12 MiB read, 72 MiB to write): not
    // saved, the file left as it was, the reason logged.
    void oversizeSaveLeavesTheFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("quotes.xml"));
        const QByteArray text = "<a v='" + QByteArray(12 * 1024 * 1024, '"') + "'/>";
        QVERIFY(TestProgramFolder::writeTo(path, text));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("XML file .*quotes\\.xml not saved: larger than")));
        QVERIFY(!tree.SaveXML(path));
        QVERIFY(TestProgramFolder::readFrom(path) == text);
    }

    // Characters XML does not allow (C0 controls other than tab, line feed and carriage return, U+FFFE, U+FFFF), in
    // every encoding: a file that refers to one is not loaded, and a value set to one is not saved, neither raw nor
    // as a reference; the file stays as it was and the log names the file and the character.
    void charactersXmlForbids_data() { unpairedSurrogate_data(); }
    void charactersXmlForbids()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, declaration);
        QFETCH(QByteArray, byteOrderMark);
        const QString path = m_folder.filePath(QStringLiteral("end.xml"));
        const QString referring = QStringLiteral("<?xml version=\"1.0\"%1?>\n<Setup v=\"a&#xFFFE;b\">"
                                                 "<Value>c</Value></Setup>\n")
                                      .arg(declaration);
        QVERIFY(TestProgramFolder::writeTo(path, byteOrderMark + encoded(referring, codec)));
        kalui::GenericDS tree;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("XML file .*end\\.xml not loaded: .*U\\+FFFE")));
        QVERIFY(!tree.loadXML(path));

        const QByteArray plain = byteOrderMark
            + encoded(QStringLiteral("<?xml version=\"1.0\"%1?>\n<Setup><Value>c</Value></Setup>\n").arg(declaration),
                      codec);
        for (const QChar forbidden : {QChar(0xfffe), QChar(0xffff), QChar(0x1), QChar(0x1f), QChar(0)}) {
            QVERIFY(TestProgramFolder::writeTo(path, plain));
            QVERIFY(tree.loadXML(path));
            QVERIFY(tree.GetChildByName(QStringLiteral("Value")).SetValue(QStringLiteral("a") + forbidden));
            const QString name = QStringLiteral("U+%1").arg(forbidden.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("XML file .*end\\.xml not saved: .*")
                                                    + QRegularExpression::escape(name)));
            QVERIFY(!tree.SaveXML(path));
            QCOMPARE(TestProgramFolder::readFrom(path), plain);
        }
    }

    // A declaration whose value holds a quote mark of the other kind, or the end of a processing instruction, is
    // taken by the reader: saved, the file reads again with the same values, in the encoding the declaration now
    // names, and a second save writes the same bytes. One cut at its quote mark names an encoding Qt does not know
    // ("IS"): read as UTF-8, it is saved as ASCII, what ASCII cannot hold as references.
    void declarationWithQuoteMarks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("encoding"); // the one the saved declaration names
        QTest::newRow("apostrophe in the encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"IS'O-8859-1\"?>\n<a v=\"x\">caf\xc3\xa9</a>")
            << QByteArray("US-ASCII");
        QTest::newRow("apostrophe in the version")
            << QByteArray("<?xml version=\"1.0'\" encoding=\"ISO-8859-1\"?>\n<a v=\"x\">caf\xe9</a>")
            << QByteArray("ISO-8859-1");
        QTest::newRow("quote mark in the version")
            << QByteArray("<?xml version='1.0\"' encoding='ISO-8859-1' standalone='yes'?><a v=\"x\">caf\xe9</a>")
            << QByteArray("ISO-8859-1");
        QTest::newRow("end of the instruction in the version")
            << QByteArray("<?xml version=\"1.0?>\"?><a v=\"x\">caf\xc3\xa9</a>") << QByteArray("UTF-8");
        // The declaration ends at the first ">" outside its values, as the reader takes it: the name after one
        // within them counts.
        QTest::newRow("end of the instruction in the version, then the encoding")
            << QByteArray("<?xml version=\"1.0?>\" encoding=\"ISO-8859-1\"?><a v=\"x\">caf\xe9</a>")
            << QByteArray("ISO-8859-1");
        QTest::newRow("\">\" in a version between apostrophes, then the encoding")
            << QByteArray("<?xml version='1.0>' encoding='ISO-8859-1'?><a v=\"x\">caf\xe9</a>")
            << QByteArray("ISO-8859-1");
        QTest::newRow("another attribute in the encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8' x='\"?><a v=\"x\">caf\xc3\xa9</a>")
            << QByteArray("UTF-8");
    }
    void declarationWithQuoteMarks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, encoding);
        const QString path = m_folder.filePath(QStringLiteral("declaration.xml"));
        QVERIFY(TestProgramFolder::writeTo(path, text));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        QCOMPARE(tree.GetValue(), QStringLiteral("caf\u00e9"));
        QVERIFY(tree.SaveXML(path));
        const QByteArray saved = TestProgramFolder::readFrom(path);
        QVERIFY2(saved.startsWith("<?xml version='1.0' encoding='" + encoding + "'"), saved.constData());
        kalui::GenericDS again;
        QVERIFY2(again.loadXML(path), saved.constData());
        QCOMPARE(again.GetValue(), QStringLiteral("caf\u00e9"));
        QCOMPARE(again.GetAttribute(QStringLiteral("v")), QStringLiteral("x"));
        QVERIFY(again.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), saved);
    }

    // Attributes are written sorted by name whatever order the text gave them in and however many there are, so
    // the same tree gives the same bytes at every save and in every process.
    void attributesInNameOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("2") << 2;
        QTest::newRow("31") << 31;
        QTest::newRow("32") << 32;
        QTest::newRow("256, the reader's bound") << 256;
    }
    void attributesInNameOrder()
    {
        QFETCH(int, count);
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("n%1").arg((i * 7919) % 1000, 3, 10, QLatin1Char('0'));
        QString element = QStringLiteral("<e");
        for (const QString &name : names)
            element += QStringLiteral(" %1=\"%1\"").arg(name);
        element += QStringLiteral("/>");
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlString(QStringLiteral("<r>%1%1</r>").arg(element)));
        names.sort();
        QString sorted = QStringLiteral("<e");
        for (const QString &name : names)
            sorted += QStringLiteral(" %1=\"%1\"").arg(name);
        sorted += QStringLiteral("/>");
        const QString expected = QStringLiteral("<r>\n %1\n %1\n</r>\n").arg(sorted);
        QCOMPARE(tree.toString(1), expected);
        QCOMPARE(tree.toString(1), expected);
        // A name made by the program that the DOM's writer would not list plainly comes in order all the same.
        if (count == BoundedXmlReader::DefaultMaxAttributes)
            return;
        QVERIFY(tree.GetChild(0).SetAttribute(QStringLiteral("a=\"b"), QStringLiteral("x")));
        QVERIFY(tree.toString(1).startsWith(QStringLiteral("<r>\n <e a=\"b=\"x\" n")));
    }

    // Texts the writer must not change: written, read and written again, the text is the same, and so is every
    // node.
    void writtenTextIsStable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("text after a processing instruction") << QStringLiteral("<a><?pi x?>text<b/>tail</a>");
        QTest::newRow("text after an empty processing instruction") << QStringLiteral("<a>x<?pi?>y</a>");
        QTest::newRow("carriage return in text") << QStringLiteral("<a>one&#13;two&#xD;&#xA;</a>");
        QTest::newRow("white space in an attribute") << QStringLiteral("<a v=\"1&#9;2&#10;3&#13;4\"/>");
        QTest::newRow("markup characters") << QStringLiteral("<a v='&lt;&quot;&amp;&gt;'>]]&gt; &lt;&amp;\"</a>");
        QTest::newRow("comment ending in a dash") << QStringLiteral("<a><!--c- --><!--d-->x</a>");
        QTest::newRow("line ends by reference") << QStringLiteral("<a><v>&#10;</v><w>&#13;&#10;</w><x> &#10; </x></a>");
        QTest::newRow("white space beside a comment") << QStringLiteral("<a><v>site A<!-- c --> </v></a>");
        QTest::newRow("a leaf ending in a comment") << QStringLiteral("<a><v>site A<!-- c --></v></a>");
        QTest::newRow("a leaf ending in an instruction") << QStringLiteral("<a><b><v>site A<?p x?></v></b></a>");
        QTest::newRow("white space beside an instruction and an entity")
            << QStringLiteral("<a><v> <?p x?> &e; </v></a>");
        QTest::newRow("CDATA holding its end mark") << QStringLiteral("<a><![CDATA[x]]]]><![CDATA[>y]]></a>");
        QTest::newRow("document type") << QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE a><!--top--><a/><?end?>");
    }
    void writtenTextIsStable()
    {
        QFETCH(QString, text);
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlString(text));
        const QString written = tree.toString(1);
        kalui::GenericDS again;
        QVERIFY2(again.loadXmlString(written), qPrintable(written));
        QCOMPARE(again.toString(1), written);
        QCOMPARE(flattened(written), flattened(text));
    }

    // A value of spaces, or white space beside a comment, in an element the program then gives a child: written so
    // that it reads back, as the program and Qt's stream reader read it, and a second write gives the same text.
    void whiteSpaceOfAnElementGivenAChild()
    {
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlString(QStringLiteral("<r><w> </w><v>x<!--c--> </v></r>")));
        tree.GetChildByName(QStringLiteral("w")).AddChild(QStringLiteral("a"), QStringLiteral("1"));
        tree.GetChildByName(QStringLiteral("v")).AddChild(QStringLiteral("a"), QStringLiteral("2"));
        const QString written = tree.toString(1);
        kalui::GenericDS again;
        QVERIFY2(again.loadXmlString(written), qPrintable(written));
        QCOMPARE(again.toString(1), written);
        QXmlStreamReader conforming(written);
        QStringList before; // the text of w and v before their child
        QString text;
        while (!conforming.atEnd()) {
            const QXmlStreamReader::TokenType token = conforming.readNext();
            if (token == QXmlStreamReader::Characters)
                text += conforming.text();
            else if (token == QXmlStreamReader::StartElement && conforming.name() == QLatin1String("a"))
                before << text;
            else if (token == QXmlStreamReader::StartElement)
                text.clear();
        }
        QCOMPARE(before, (QStringList{" ", "x "}));
    }

    // UTF-16 and UTF-32 of one byte order without a byte order mark, the declaration rebuilt because its version holds
    // a quote mark: the file reads again in the same order, the same, and a second save writes the same bytes.
    void rebuiltDeclarationKeepsByteOrder_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::newRow("UTF-16LE") << QByteArray("UTF-16LE");
        QTest::newRow("UTF-16BE") << QByteArray("UTF-16BE");
        QTest::newRow("UTF-32LE") << QByteArray("UTF-32LE");
        QTest::newRow("UTF-32BE") << QByteArray("UTF-32BE");
    }
    void rebuiltDeclarationKeepsByteOrder()
    {
        QFETCH(QByteArray, codec);
        const QString path = m_folder.filePath(QStringLiteral("order.xml"));
        const QString text = QStringLiteral("<?xml version=\"1.0'\" encoding=\"%1\"?><a v=\"x\">caf\u00e9</a>")
                                 .arg(QString::fromLatin1(codec));
        QVERIFY(TestProgramFolder::writeTo(path, encoded(text, codec)));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        QVERIFY(tree.SaveXML(path));
        const QByteArray saved = TestProgramFolder::readFrom(path);
        kalui::GenericDS again;
        QVERIFY2(again.loadXML(path), saved.toHex(' ').left(96).constData());
        QCOMPARE(again.GetValue(), QStringLiteral("caf\u00e9"));
        QCOMPARE(again.GetAttribute(QStringLiteral("v")), QStringLiteral("x"));
        QVERIFY(again.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), saved);
    }

    // A character some encodings write as bytes they read as another character (a private-use one as a symbol, or
    // as one outside the basic plane): written as a reference, so the file reads again with the value it held.
    void characterTheEncodingReadsAsAnother_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("reference");
        QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS") << QStringLiteral("&#xF86F;");
        QTest::newRow("ISO-2022-JP") << QByteArray("ISO-2022-JP") << QStringLiteral("&#xF86F;");
        QTest::newRow("Big5-HKSCS") << QByteArray("Big5-HKSCS") << QStringLiteral("&#xF600;");
        QTest::newRow("x-mac-greek") << QByteArray("x-mac-greek") << QStringLiteral("&#xF8A0;");
    }
    void characterTheEncodingReadsAsAnother()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, reference);
        const QString path = m_folder.filePath(QStringLiteral("mapped.xml"));
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<Setup v=\"a%2\">"
                                            "<Value>b%2</Value></Setup>\n")
                                 .arg(QString::fromLatin1(codec), reference);
        QVERIFY(TestProgramFolder::writeTo(path, encoded(text, codec)));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        const QString attribute = tree.GetAttribute(QStringLiteral("v"));
        const QString value = tree.GetChildByName(QStringLiteral("Value")).GetValue();
        QCOMPARE(attribute.size(), 2);
        checkSavedTwice(tree, path, attribute, value);
    }

    // A document type is written as the DOM keeps it: its name, identifiers and notations, the notations in name
    // order (the DOM keeps them in a hash whose order changes from process to process); its element and attribute
    // declarations are not kept, and a comment inside it comes after it. The file reads again to the same tree, and
    // a second save writes the same bytes.
    void documentTypeAsTheDomKeepsIt_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("byteOrderMark");
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<QString>("inside"); // the internal subset, after the notations
        QTest::addColumn<QString>("systemId");
        const QString defaults = QStringLiteral("<!ELEMENT Setup ANY>\n"
                                                "<!ATTLIST Setup mode CDATA \"caf\u00e9\" fixed CDATA #FIXED 'f'>\n");
        const QString utf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray() << QString() << defaults << QStringLiteral("x");
        QTest::newRow("UTF-8, a comment inside") << QByteArray("UTF-8") << QByteArray() << QString()
                                                 << defaults + QStringLiteral("<!--c-->") << QStringLiteral("x");
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QByteArray()
                                    << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") << defaults
                                    << QStringLiteral("caf\u00e9");
        QTest::newRow("UTF-16 with BOM") << QByteArray("UTF-16LE") << QByteArray("\xff\xfe") << utf16 << defaults
                                         << QStringLiteral("\u4e2d");
        // The two units of a character outside the basic plane on either side of the input's first block of 1,024
        // bytes: the byte order mark, then 511 units.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QString padded = utf16 + QStringLiteral("<!DOCTYPE Setup SYSTEM \"s.dtd\" [\n<!ATTLIST Setup p CDATA \"");
        const int padding = 510 - padded.size() - QStringLiteral("\">\n<!NOTATION n00 SYSTEM \"").size();
        QTest::newRow("UTF-16, a character outside the basic plane across the first block")
            << QByteArray("UTF-16LE") << QByteArray("\xff\xfe") << utf16
            << QStringLiteral("<!ATTLIST Setup p CDATA \"%1\">\n").arg(QString(padding, QLatin1Char('p')))
            << emoji + QStringLiteral("x");
    }
    void documentTypeAsTheDomKeepsIt()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, byteOrderMark);
        QFETCH(QString, declaration);
        QFETCH(QString, inside);
        QFETCH(QString, systemId);
        // Sixteen notations in an order of their own; the first holds the system identifier of the row.
        QString notations;
        QString sorted;
        for (int i = 0; i < 16; ++i) {
            const int n = (i * 7) % 16;
            notations += QStringLiteral("<!NOTATION n%1 SYSTEM \"%2\">\n")
                             .arg(n, 2, 10, QLatin1Char('0'))
                             .arg(n == 0 ? systemId : QString::number(n));
            sorted += QStringLiteral("<!NOTATION n%1 SYSTEM '%2'>\n")
                          .arg(i, 2, 10, QLatin1Char('0'))
                          .arg(i == 0 ? systemId : QString::number(i));
        }
        const QString head = QStringLiteral("<!DOCTYPE Setup SYSTEM \"s.dtd\" [\n");
        const QString path = m_folder.filePath(QStringLiteral("type.xml"));
        QVERIFY(TestProgramFolder::writeTo(
            path,
            byteOrderMark
                + encoded(declaration + head + inside + notations + "]>\n<Setup><Value>old</Value></Setup>", codec)));
        kalui::GenericDS tree;
        QVERIFY(tree.loadXML(path));
        QVERIFY(tree.GetChildByName(QStringLiteral("Value")).SetValue(QStringLiteral("new")));
        QVERIFY(tree.SaveXML(path));
        const QByteArray saved = TestProgramFolder::readFrom(path);
        QDomDocument read;
        QVERIFY(read.setContent(saved));
        QCOMPARE(read.doctype().notations().namedItem(QStringLiteral("n00")).toNotation().systemId(), systemId);
        const QString comment = inside.contains(QLatin1String("<!--c-->")) ? QStringLiteral("<!--c-->\n") : QString();
        // The declaration and the identifiers as the reader gives them back, between apostrophes.
        const QByteArray expected = byteOrderMark
            + encoded(QString(declaration).replace(QLatin1Char('"'), QLatin1Char('\''))
                          + QStringLiteral("<!DOCTYPE Setup SYSTEM 's.dtd' [\n") + sorted + "]>\n" + comment
                          + "<Setup>\n <Value>new</Value>\n</Setup>\n",
                      codec);
        QCOMPARE(QString::fromUtf8(saved.toHex(' ')), QString::fromUtf8(expected.toHex(' ')));
        kalui::GenericDS again;
        QVERIFY2(again.loadXML(path), saved.constData());
        QCOMPARE(again.GetChildByName(QStringLiteral("Value")).GetValue(), QStringLiteral("new"));
        QVERIFY(again.SaveXML(path));
        QCOMPARE(TestProgramFolder::readFrom(path), saved);
    }

    // Notations of one name (the reader takes them) are kept in the order they were read, so the text read again
    // writes the same bytes; thousands of distinct ones are written in about the time they are read.
    void notationsOfOneName()
    {
        const QByteArray text = "<!DOCTYPE a [<!NOTATION n SYSTEM \"x\"><!NOTATION m SYSTEM \"m\">"
                                "<!NOTATION n SYSTEM \"y\">]><a/>";
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlBytes(text, text.size()));
        QByteArray first;
        QVERIFY(tree.toBytes(first, 1 << 20));
        QCOMPARE(first,
                 QByteArray("<!DOCTYPE a [\n<!NOTATION m SYSTEM 'm'>\n<!NOTATION n SYSTEM 'x'>\n"
                            "<!NOTATION n SYSTEM 'y'>\n]>\n<a/>\n"));
        kalui::GenericDS again;
        QVERIFY(again.loadXmlBytes(first, first.size()));
        QByteArray second;
        QVERIFY(again.toBytes(second, 1 << 20));
        QCOMPARE(second, first);
    }
    void manyDistinctNotations()
    {
        QByteArray text = "<!DOCTYPE a [";
        for (int i = 0; i < 20000; ++i)
            text += "<!NOTATION n" + QByteArray::number(i) + " SYSTEM \"x\">";
        text += "]><a/>";
        kalui::GenericDS tree;
        const double readMs = StepCost::shortestMs([&] { return tree.loadXmlBytes(text, text.size()); });
        QByteArray bytes;
        const double writeMs = StepCost::shortestMs([&] { return tree.toBytes(bytes, 1 << 30); });
        QVERIFY(readMs >= 0 && writeMs >= 0);
        // A walk from the first notation for each one costs a hundred times the read and more.
        QVERIFY2(writeMs < 10 * readMs,
                 qPrintable(QStringLiteral("written in %1 ms, read in %2 ms").arg(writeMs).arg(readMs)));
        QVERIFY(bytes.contains("<!NOTATION n0 SYSTEM 'x'>\n<!NOTATION n1 SYSTEM 'x'>\n<!NOTATION n10 SYSTEM"));
    }

    // A value of a million quote marks on an element of more attributes than a few: its markup is built once,
    // escaped a character at a time, not re-escaped to learn the attributes' names.
    void escapeHeavyValueOnManyAttributes()
    {
        QString element = QStringLiteral("<Setup");
        for (int i = 1; i <= 8; ++i)
            element += QStringLiteral(" a%1=\"%1\"").arg(i);
        const int quotes = 400 * 1000;
        const QString text = element + QStringLiteral(" q='%1'/>").arg(QString(quotes, QLatin1Char('"')));
        kalui::GenericDS tree;
        const double readMs = StepCost::shortestMs([&] { return tree.loadXmlString(text); });
        QByteArray bytes;
        const double writeMs = StepCost::shortestMs([&] { return tree.toBytes(bytes, 1 << 30); });
        QVERIFY(readMs >= 0 && writeMs >= 0);
        // Six characters written for each one read make a few times the read; a cost that grows with the square of
        // the value makes a thousand times.
        QVERIFY2(writeMs < 30 * readMs,
                 qPrintable(QStringLiteral("written in %1 ms, read in %2 ms").arg(writeMs).arg(readMs)));
        // A bound the value alone passes is known before any of it is written.
        const double refusedMs = StepCost::shortestMs([&] { return !tree.toBytes(bytes, 1000); });
        QVERIFY(refusedMs >= 0);
        QVERIFY2(refusedMs < writeMs / 10,
                 qPrintable(QStringLiteral("refused in %1 ms, written in %2 ms").arg(refusedMs).arg(writeMs)));
        QCOMPARE(bytes, QByteArray());
        QVERIFY(tree.toBytes(bytes, 1 << 30));
        QCOMPARE(bytes.count("&quot;"), quotes);
        QVERIFY(bytes.startsWith("<Setup a1=\"1\" a2=\"2\""));
    }

    // A UTF-32 text of three million quote marks, 18 million characters to write, 72 MiB in UTF-32: the writer stops
    // at the bound counted four bytes a character, having built a text of half the bound's bytes, not one of the
    // bound's characters, and no bytes for it.
    void utf32WriteStopsAtTheBound()
    {
        const int quotes = 3 * 1024 * 1024;
        const QByteArray text = encoded(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-32LE\"?><a v='%1'/>")
                                            .arg(QString(quotes, QLatin1Char('"'))),
                                        "UTF-32LE");
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlBytes(text, text.size()));
        const qint64 bound = 16 * 1024 * 1024;
        if (!PeakMemory::resetPeak())
            QSKIP("the peak memory of the process cannot be reset here");
        const qint64 before = PeakMemory::peakKib();
        QByteArray bytes;
        QString reason;
        QVERIFY(!tree.toBytes(bytes, bound, &reason));
        const qint64 grown = PeakMemory::peakKib() - before;
        QVERIFY2(reason.contains(QStringLiteral("larger than")), qPrintable(reason));
        QVERIFY2(grown < 3 * bound / 2 / 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }

    // A Shift_JIS value of four million characters, one of which the codec reads back as another: that one is written
    // as a reference, the rest as they are, and the write costs about what it costs without that character: each
    // character is judged once, not each of the value's in turn.
    void characterTheEncodingReadsAsAnotherInALongValue()
    {
        QString value;
        for (int i = 0; i < 4 * 1000 * 1000; ++i)
            value += QChar(0x3041 + i % 83); // hiragana, all of which Shift_JIS holds
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlBytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>", 1024));
        QByteArray bytes;
        const auto write = [&] { return tree.toBytes(bytes, 1 << 30); };
        QVERIFY(tree.SetValue(value));
        const double plain = StepCost::shortestMs(write);
        QVERIFY(plain >= 0);
        value += QChar(0xf86f);
        QVERIFY(tree.SetValue(value));
        const double withOne = StepCost::shortestMs(write);
        QVERIFY(withOne >= 0);
        // Judged through the codec at each of its places, the value costs about ten times.
        QVERIFY2(withOne < 3 * plain,
                 qPrintable(QStringLiteral("%1 ms, without the character %2 ms").arg(withOne).arg(plain)));
        QVERIFY(bytes.endsWith("&#xf86f;</a>\n"));
        kalui::GenericDS again;
        QVERIFY(again.loadXmlBytes(bytes, bytes.size()));
        QCOMPARE(again.GetValue(), value);
    }

    // Encodings that shift state (UTF-7, ISO-2022-JP) end a run of other characters only at the next plain one: a
    // character written alone or inside a value is judged alike, so a write read again writes the same bytes. Half of
    // a surrogate pair, which no reference names, is a value the program sets (written as U+FFFD).
    void stateShiftingEncodingIsStable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("set"); // set by the program as the root's value and its attribute v
        const QString halfPair = QStringLiteral("x") + QChar(0xdffe) + QStringLiteral("y");
        QTest::newRow("UTF-7, half a pair")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?><a v=\"x\">y</a>") << halfPair;
        QTest::newRow("UTF-7, replacement character")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?><a v=\"&#xFFFD;\">x&#xFFFD;</a>") << QString();
        // Encodings whose writer shifts or designates ahead of the first character, where the parser's input would
        // no longer find the declaration.
        QTest::newRow("HZ") << QByteArray("<?xml version=\"1.0\" encoding=\"HZ-GB-2312\"?><a v=\"x~{VP~}y\">~{VP~}</a>")
                            << QString();
        QTest::newRow("ISO-2022-KR") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-2022-KR\"?><a v=\"x\x0e"
                                                   "0!\x0fy\">\x0e"
                                                   "0!\x0f</a>")
                                     << QString();
        QTest::newRow("ISO-2022-JP, half a pair")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><a v=\"x\">y</a>") << halfPair;
    }
    void stateShiftingEncodingIsStable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, set);
        kalui::GenericDS tree;
        QVERIFY(tree.loadXmlBytes(text, text.size()));
        if (!set.isNull()) {
            QVERIFY(tree.SetValue(set));
            QVERIFY(tree.SetAttribute(QStringLiteral("v"), set));
        }
        QByteArray first;
        QVERIFY(tree.toBytes(first, 1 << 20));
        kalui::GenericDS again;
        QVERIFY2(again.loadXmlBytes(first, first.size()), first.constData());
        QCOMPARE(again.GetAttribute(QStringLiteral("v")),
                 tree.GetAttribute(QStringLiteral("v")).replace(QChar(0xdffe), QChar(QChar::ReplacementCharacter)));
        QByteArray second;
        QVERIFY(again.toBytes(second, 1 << 20));
        QCOMPARE(second, first);
    }

    // Values read as XML says a parser must read them (as Qt's stream reader and libxml2 do): line ends as one LF
    // everywhere, literal white space in an attribute value as a space while a reference keeps its character, a
    // reference beyond U+FFFF as its character in text and values however many leading zeros it has (not in a
    // comment, an instruction or a text section, where it is text), and the text of an element that holds no element
    // as it stands: a value of spaces, a line end by reference or in a text section, white space beside a comment,
    // an instruction or a text section. A document that refers to an undeclared entity reads by the same rules.
    // `where` names the value: an attribute (@name), the text of the first element so named, or a comment (!), an
    // instruction (?) or a text section ([) of the root.
    void readAsXmlSays_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("value");
        const QString door = QString::fromUcs4(U"\U0001F6AA");
        QTest::newRow("CR LF in text") << QByteArray("<r><v>a\r\nb</v></r>") << "v"
                                       << "a\nb";
        QTest::newRow("a CR alone in text") << QByteArray("<r><v>a\rb</v></r>") << "v"
                                            << "a\nb";
        QTest::newRow("CR CR LF in text") << QByteArray("<r><v>a\r\r\nb</v></r>") << "v"
                                          << "a\n\nb";
        QTest::newRow("a CR by reference") << QByteArray("<r><v>a&#13;\nb</v></r>") << "v"
                                           << "a\r\nb";
        QTest::newRow("CR LF in a comment") << QByteArray("<r><!--a\r\nb--></r>") << "!"
                                            << "a\nb";
        QTest::newRow("CR LF in a text section") << QByteArray("<r><![CDATA[a\r\nb]]></r>") << "["
                                                 << "a\nb";
        QTest::newRow("line end in a value") << QByteArray("<r a=\"x\r\ny\"/>") << "@a"
                                             << "x y";
        QTest::newRow("tab in a value") << QByteArray("<r a='x\ty'/>") << "@a"
                                        << "x y";
        QTest::newRow("references in a value") << QByteArray("<r a=\"x&#9;y&#10;z&#xD;\"/>") << "@a"
                                               << "x\ty\nz\r";
        QTest::newRow("a quote of the other kind in a value") << QByteArray("<r a=\"it's\n\" b='\"\t'/>") << "@b"
                                                              << "\" ";
        QTest::newRow("beyond U+FFFF in text") << QByteArray("<r><v>&#x1F6AA;</v></r>") << "v" << door;
        QTest::newRow("beyond U+FFFF in decimal") << QByteArray("<r><v>&#128682;</v></r>") << "v" << door;
        QTest::newRow("beyond U+FFFF with leading zeros") << QByteArray("<r><v>&#x0001F6AA;</v></r>") << "v" << door;
        QTest::newRow("beyond U+FFFF in a value") << QByteArray("<r a=\"&#x1F6AA;\"/>") << "@a" << door;
        QTest::newRow("the last character")
            << QByteArray("<r><v>&#x10FFFF;</v></r>") << "v" << QString::fromUcs4(U"\U0010FFFF");
        QTest::newRow("a reference in a comment") << QByteArray("<r><!--&#x1F6AA;--></r>") << "!"
                                                  << "&#x1F6AA;";
        QTest::newRow("a reference in a text section") << QByteArray("<r><![CDATA[&#x1F6AA;]]></r>") << "["
                                                       << "&#x1F6AA;";
        QTest::newRow("a reference in an instruction") << QByteArray("<r><?p &#x1F6AA;?></r>") << "?"
                                                       << "&#x1F6AA;";
        QTest::newRow("other references beside") << QByteArray("<r><v>&amp;&#x41;&#x1F6AA;&lt;</v></r>") << "v"
                                                 << QStringLiteral("&A") + door + QStringLiteral("<");
        QTest::newRow("a value of spaces") << QByteArray("<r>\n <v> </v>\n</r>") << "v"
                                           << " ";
        QTest::newRow("a value of a tab") << QByteArray("<r><v>\t</v></r>") << "v"
                                          << "\t";
        QTest::newRow("a space by reference") << QByteArray("<r><v>&#32;</v></r>") << "v"
                                              << " ";
        QTest::newRow("an empty element's indentation") << QByteArray("<r><v>\n  </v></r>") << "v"
                                                        << "";
        QTest::newRow("a line end by reference") << QByteArray("<r><v>&#10;</v></r>") << "v"
                                                 << "\n";
        QTest::newRow("CR LF by reference")
            << QByteArray("<r>\n <separator>&#13;&#10;</separator>\n</r>") << "separator"
            << "\r\n";
        QTest::newRow("a line end by reference beside literal ones") << QByteArray("<r><v>\n&#10;\n</v></r>") << "v"
                                                                     << "\n\n\n";
        QTest::newRow("a line end in a text section") << QByteArray("<r><v><![CDATA[\n]]></v></r>") << "v"
                                                      << "\n";
        QTest::newRow("white space beside a comment") << QByteArray("<r><v>site A<!-- c --> </v></r>") << "v"
                                                      << "site A ";
        QTest::newRow("white space beside an instruction") << QByteArray("<r><v> <?p x?>\t</v></r>") << "v"
                                                           << " \t";
        QTest::newRow("white space beside a text section") << QByteArray("<r><v>\n <![CDATA[x]]>\n</v></r>") << "v"
                                                           << "\n x\n";
        QTest::newRow("line ends beside an empty text section") << QByteArray("<r><v>\n<![CDATA[]]>\n</v></r>") << "v"
                                                                << "\n\n";
        QTest::newRow("a text section of white space between elements")
            << QByteArray("<r>\n <a/>\n <![CDATA[ \n]]>\n <b/>\n</r>") << "["
            << " \n";
        QTest::newRow("beyond U+FFFF with many leading zeros")
            << QByteArray("<r><v>&#x00000000000000001F6AA;</v></r>") << "v" << door;
        QTest::newRow("beyond U+FFFF in decimal with many leading zeros")
            << QByteArray("<r><v>&#00000000000000000000128682;</v></r>") << "v" << door;
        QTest::newRow("many leading zeros in a value") << QByteArray("<r a=\"&#x000000000000000000041;\"/>") << "@a"
                                                       << "A";
        QTest::newRow("a reference in a comment after ->") << QByteArray("<r><!--a->&#x1F6AA;--></r>") << "!"
                                                           << "a->&#x1F6AA;";
        QTest::newRow("a reference in a text section after ]>") << QByteArray("<r><![CDATA[a]>&#x1F6AA;]]></r>") << "["
                                                                << "a]>&#x1F6AA;";
        const QByteArray entity = "<w>a&nbsp;b</w>";
        QTest::newRow("beyond U+FFFF beside an undeclared entity") << "<r><v>&#x1F6AA;</v>" + entity + "</r>"
                                                                   << "v" << door;
        QTest::newRow("a line end beside an undeclared entity") << "<r><v>a\r\nb</v>" + entity + "</r>"
                                                                << "v"
                                                                << "a\nb";
        QTest::newRow("a tab in a value beside an undeclared entity") << "<r a=\"x\ty\">" + entity + "</r>"
                                                                      << "@a"
                                                                      << "x y";
        QTest::newRow("a value of spaces beside an undeclared entity") << "<r><v> </v>" + entity + "</r>"
                                                                       << "v"
                                                                       << " ";
        QTest::newRow("text around an undeclared entity")
            << QByteArray("<!DOCTYPE r SYSTEM \"r.dtd\"><r><v>a\r\n&nbsp; b</v></r>") << "v"
            << "a\n b";
        QTest::newRow("after the document type")
            << QByteArray("<!DOCTYPE r [<!-- ] \" ' --><!ELEMENT r ANY><?p ]?>]>\n<r a=\"x\ny\"/>") << "@a"
            << "x y";
    }
    void readAsXmlSays()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        QFETCH(QString, value);
        for (const bool decoded : {false, true}) {
            QDomDocument document;
            const BoundedXmlReader::Result result = decoded ? BoundedXmlReader::read(QString::fromUtf8(text), document)
                                                            : BoundedXmlReader::read(text, document);
            QCOMPARE(result, BoundedXmlReader::Result::Ok);
            const QDomElement root = document.documentElement();
            QString read;
            if (where.startsWith(QLatin1Char('@'))) {
                read = root.attribute(where.mid(1));
            } else if (QStringList{"!", "?", "["}.contains(where)) {
                for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
                    if ((where == QLatin1String("!") && node.isComment())
                        || (where == QLatin1String("?") && node.isProcessingInstruction())
                        || (where == QLatin1String("[") && node.isCDATASection()))
                        read = node.nodeValue();
                }
            } else {
                read = document.elementsByTagName(where).item(0).toElement().text();
            }
            QCOMPARE(read, value);
        }
    }

    // A reference to an undeclared entity stays where libxml2 and the DOM reader's own overload keep it, in
    // content, and is dropped from an attribute value, as both drop it.
    void undeclaredEntityStaysInContent()
    {
        QDomDocument document;
        QCOMPARE(BoundedXmlReader::read(QByteArray("<r><v a=\"p&nbsp;q\">x&nbsp;y</v></r>"), document),
                 BoundedXmlReader::Result::Ok);
        QStringList nodes;
        QDomNode node = document.documentElement();
        while (!node.isNull()) {
            nodes << QString::number(node.nodeType()) + QLatin1Char(' ') + node.nodeName() + QLatin1Char('=')
                    + node.nodeValue() + QLatin1Char(' ') + node.toElement().attribute(QStringLiteral("a"));
            node = node.hasChildNodes() ? node.firstChild() : node.nextSibling();
        }
        QCOMPARE(nodes, (QStringList{"1 r= ", "1 v= pq", "3 #text=x ", "5 nbsp= ", "3 #text=y "}));
    }

    // A character reference past U+10FFFF names no character, however its digits are written, and one to a
    // character outside XML's Char production (a C0 control other than tab, line feed and carriage return, half of a
    // surrogate pair, U+FFFE, U+FFFF) names one XML does not allow: the document is refused, as libxml2 and Qt's
    // stream reader refuse it, and the error names the character.
    void referenceToNoCharacter_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("in text") << QByteArray("<r><v>&#x110000;</v></r>") << "U+10FFFF";
        QTest::newRow("in decimal") << QByteArray("<r><v>&#1114112;</v></r>") << "U+10FFFF";
        QTest::newRow("in a value") << QByteArray("<r a=\"&#x110000;\"/>") << "U+10FFFF";
        QTest::newRow("after leading zeros") << QByteArray("<r><v>&#x000000000000000000110000;</v></r>") << "U+10FFFF";
        QTest::newRow("whose low bits name a character")
            << QByteArray("<r><v>&#x1000000000000000000041;</v></r>") << "U+10FFFF";
        QTest::newRow("NUL") << QByteArray("<r><v>a&#0;b</v></r>") << "U+0000";
        QTest::newRow("a control character") << QByteArray("<r><v>a&#x1;b</v></r>") << "U+0001";
        QTest::newRow("the last control character before the space") << QByteArray("<r><v>&#31;</v></r>") << "U+001F";
        QTest::newRow("a control character in a value") << QByteArray("<r a=\"&#x0B;\"/>") << "U+000B";
        QTest::newRow("a control character after leading zeros")
            << QByteArray("<r><v>&#x0000000000000000000001;</v></r>") << "U+0001";
        QTest::newRow("the first half of a surrogate pair") << QByteArray("<r><v>&#xD800;</v></r>") << "U+D800";
        QTest::newRow("the last half of a surrogate pair") << QByteArray("<r><v>&#xdfff;</v></r>") << "U+DFFF";
        QTest::newRow("half of a surrogate pair in a value") << QByteArray("<r a=\"&#56320;\"/>") << "U+DC00";
        QTest::newRow("U+FFFE") << QByteArray("<r><v>&#xFFFE;</v></r>") << "U+FFFE";
        QTest::newRow("U+FFFF in a value") << QByteArray("<r a=\"&#65535;\"/>") << "U+FFFF";
    }
    void referenceToNoCharacter()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, named);
        QXmlStreamReader conforming(text);
        while (!conforming.atEnd())
            conforming.readNext();
        QVERIFY(conforming.hasError());
        QDomDocument document;
        QString error;
        QCOMPARE(BoundedXmlReader::read(text, document, &error), BoundedXmlReader::Result::NotXml);
        QVERIFY2(error.contains(named), qPrintable(error));
        QCOMPARE(BoundedXmlReader::read(QString::fromUtf8(text), document, &error), BoundedXmlReader::Result::NotXml);
        QVERIFY2(error.contains(named), qPrintable(error));
    }

    // The same wherever the reader's blocks of decoded text end: a CR LF, a reference beyond U+FFFF and white space in
    // a value at every place around the first two block edges, in encodings of one to four bytes, read as Qt's stream
    // reader reads them.
    void readAsXmlSaysAcrossBlockEdges()
    {
        for (const char *codec : {"UTF-8", "UTF-16LE", "UTF-32BE", "ISO-8859-1"}) {
            for (int pad = 4040; pad < 4110; ++pad) {
                for (int block : {0, 4096}) {
                    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><r><p>").arg(codec)
                        + QString(pad + block, QLatin1Char('x'))
                        + QStringLiteral("</p><v a=\"a\r\nb\tc&#10;\">l1\r\nl2&#x1F6AA;\r</v><w> </w></r>");
                    QDomDocument document;
                    QCOMPARE(BoundedXmlReader::read(QTextCodec::codecForName(codec)->fromUnicode(text), document),
                             BoundedXmlReader::Result::Ok);
                    QXmlStreamReader conforming(text);
                    QString value, inner, space;
                    while (!conforming.atEnd()) {
                        if (conforming.readNext() != QXmlStreamReader::StartElement)
                            continue;
                        if (conforming.name() == QLatin1String("v")) {
                            value = conforming.attributes().value(QLatin1String("a")).toString();
                            inner = conforming.readElementText();
                        } else if (conforming.name() == QLatin1String("w")) {
                            space = conforming.readElementText();
                        }
                    }
                    const QDomElement root = document.documentElement();
                    const QByteArray where = QByteArray(codec) + " at " + QByteArray::number(pad + block);
                    QVERIFY2(root.firstChildElement("v").attribute("a") == value, where);
                    QVERIFY2(root.firstChildElement("v").text() == inner, where);
                    QVERIFY2(root.firstChildElement("w").text() == space, where);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCoreGenericDs)
#include "tst_core_generic_ds.moc"
