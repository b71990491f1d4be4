/*
 * Tests for XmlDocument, which keeps XML text together with an index of its elements and a cursor
 * holding a current element and a current child. The parse table covers well-formed and broken
 * input, with the exact result text and the element content that can still be read. Other tests
 * move the cursor, load and save files in a TestHome, and edit documents. Edits are checked twice,
 * once through the edited object, whose stored offsets must have moved with the text, and once by
 * parsing the produced text afresh.
 */
#include "TestHome.h"

#include "XmlDocument/XmlDocument.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using CorvexPlugin::XmlDocument;

class TestCoreXmlDocument : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

    // A check "a/b=x" reads the text of b inside a; "a/b@n=x" reads the attribute n of b.
    static void verifyCheck(const QByteArray &document, const QByteArray &check)
    {
        // The check is split at its first '=', so the expected part may contain more of them. For
        // "t@v=1" the path is "t@v" and the expected value "1"; after the split at '@', the path
        // is "t" and the attribute "v".
        const int eq = check.indexOf('=');
        QByteArray path = check.left(eq);
        const QByteArray expected = check.mid(eq + 1);
        QByteArray attribute;
        const int at = path.indexOf('@');
        if (at >= 0) {
            attribute = path.mid(at + 1);
            path = path.left(at);
        }
        XmlDocument doc;
        // The return value is ignored on purpose: checks also run on malformed documents, where
        // the elements indexed up to the error must stay readable.
        doc.setDocument(document.constData(), static_cast<size_t>(document.size()));
        const QList<QByteArray> names = path.split('/');
        for (int i = 0; i < names.size(); ++i) {
            if (i > 0)
                QVERIFY2(doc.enterElement(), check.constData());
            // Searching with restart makes the result independent of where the cursor stood on
            // this level.
            QVERIFY2(doc.findElement(names[i].constData(), true), check.constData());
        }
        // Without an '@' part the element's text is compared. An attribute that does not exist
        // reads as an empty string, so "t@q=" checks for absence.
        const std::string value = attribute.isEmpty() ? doc.elementText() : doc.attribute(attribute.constData());
        QCOMPARE(QByteArray::fromStdString(value), expected);
    }

private slots:
    void initTestCase() { QVERIFY(m_home.create()); }

    // Each row gives a document, whether it is well-formed, the exact result text and the checks
    // for verifyCheck(). Offsets in the messages count bytes from 0.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QByteArrayList>("checks");

        QTest::newRow("nested") << QByteArray("<a><b>x</b></a>") << true << QByteArray() << QByteArrayList{"a/b=x"};
        // The mismatch message counts the end tag from its slash and the start tag from its
        // opening bracket: the end tag begins at 6 and is reported as 7. The message for a stray
        // end tag uses the bracket, hence 0 in the row further down.
        QTest::newRow("mismatch") << QByteArray("<a><b></a>") << false
                                  << QByteArray("End tag 'a' at offset 7 does not match start tag 'b' at offset 3")
                                  << QByteArrayList{"a/b=", "a="};
        QTest::newRow("not ended") << QByteArray("<a>") << false << QByteArray("Element 'a' at offset 0 not ended")
                                   << QByteArrayList{"a="};
        QTest::newRow("stray end tag") << QByteArray("</x><a/>") << false
                                       << QByteArray("No start tag for end tag 'x' at offset 0")
                                       << QByteArrayList{"a="};
        // The end tag's name is compared only up to the '=', so it closes a and leaves b open. The
        // message still quotes the full name a=x. The unclosed b reads as empty although the
        // letter t follows its start tag.
        QTest::newRow("end tag matched up to \"=\"")
            << QByteArray("<a><b>t</a=x>") << false
            << QByteArray("End tag 'a=x' at offset 8 does not match start tag 'b' at offset 3")
            << QByteArrayList{"a/b="};
        QTest::newRow("nested to the reader's depth limit")
            << QByteArray("<a>").repeated(256) + QByteArray("</a>").repeated(256) << true << QByteArray()
            << QByteArrayList{"a/a/a="};
        // The 257th start tag is the first one refused. Each tag before it takes three bytes, so
        // it begins at 256 * 3 = 768. The upper levels remain readable.
        QTest::newRow("one level deeper") << QByteArray("<a>").repeated(257) + QByteArray("</a>").repeated(257) << false
                                          << QByteArray("Incorrect tag at offset 768") << QByteArrayList{"a/a/a="};
        // Both top-level elements stay in the index, so b can be found even though the document is
        // not well-formed.
        QTest::newRow("sibling") << QByteArray("<a/><b/>") << false << QByteArray("Root element has sibling")
                                 << QByteArrayList{"a=", "b="};
        // Text without an element differs from no text at all: this gives "No root element", while
        // zero bytes give "Empty document".
        QTest::newRow("whitespace only") << QByteArray(" \r\n\t") << false << QByteArray("No root element")
                                         << QByteArrayList{};
        QTest::newRow("comment only") << QByteArray("<!-- c -->") << false << QByteArray("No root element")
                                      << QByteArrayList{};
        QTest::newRow("empty") << QByteArray() << false << QByteArray("Empty document") << QByteArrayList{};
        QTest::newRow("unterminated comment") << QByteArray("<a><!-- x") << false
                                              << QByteArray("Comment at offset 3 unterminated") << QByteArrayList{"a="};
        // The bracket inside the quotes belongs to the attribute value and does not end the tag,
        // so the tag runs to the end of the input.
        QTest::newRow("unterminated start tag")
            << QByteArray("<a><b x='>'") << false << QByteArray("Element tag at offset 3 unterminated")
            << QByteArrayList{};
        QTest::newRow("bad name") << QByteArray("<a><1></a>") << false
                                  << QByteArray("Incorrect tag name character at offset 3") << QByteArrayList{"a="};
        QTest::newRow("bad comment") << QByteArray("<a><!-x></a>") << false
                                     << QByteArray("Incorrect comment tag at offset 3") << QByteArrayList{};
        QTest::newRow("unterminated end tag")
            << QByteArray("<a></a") << false << QByteArray("Element end tag at offset 3 unterminated")
            << QByteArrayList{};
        QTest::newRow("unterminated instruction")
            << QByteArray("<a><?pi x") << false << QByteArray("Processing instruction at offset 3 unterminated")
            << QByteArrayList{};
        QTest::newRow("unterminated cdata") << QByteArray("<a><![CDATA[x") << false
                                            << QByteArray("CDATA Section at offset 3 unterminated") << QByteArrayList{};
        QTest::newRow("unterminated declaration") << QByteArray("<a><!ELEMENT x") << false
                                                  << QByteArray("Doctype at offset 3 unterminated") << QByteArrayList{};
        QTest::newRow("lone <") << QByteArray("<a><") << false << QByteArray("tag at offset 3 unterminated")
                                << QByteArrayList{};
        QTest::newRow("bang tag") << QByteArray("<a><!x></a>") << false << QByteArray("Incorrect ! tag at offset 3")
                                  << QByteArrayList{"a="};
        QTest::newRow("bad cdata opener")
            << QByteArray("<a><![x]></a>") << false << QByteArray("Incorrect tag at offset 3") << QByteArrayList{"a="};
        QTest::newRow("quoted > in start tag")
            << QByteArray("<a v='>'>t</a>") << true << QByteArray() << QByteArrayList{"a=t", "a@v=>"};
        QTest::newRow("comment and instruction in text")
            << QByteArray("<a>x<!-- c --><?p?>y</a>") << true << QByteArray() << QByteArrayList{"a=xy"};
        // Named, decimal and hexadecimal references are decoded to UTF-8, so code point E9 becomes
        // the two bytes C3 A9. An unknown name such as foo stays as written.
        QTest::newRow("references") << QByteArray("<a>&lt;&#65;&#x42;&#xE9;&foo;</a>") << true << QByteArray()
                                    << QByteArrayList{QByteArray("a=<AB\xC3\xA9&foo;")};
        // Hexadecimal 1F600 and decimal 128512 are the same code point, so the same four UTF-8
        // bytes are expected twice.
        QTest::newRow("reference above BMP") << QByteArray("<a>&#x1F600;&#128512;</a>") << true << QByteArray()
                                             << QByteArrayList{QByteArray("a=\xF0\x9F\x98\x80\xF0\x9F\x98\x80")};
        // The last code point is hexadecimal 10FFFF, or 1114111. References beyond it, and zero,
        // are left in the text as they stand.
        QTest::newRow("reference beyond last code point")
            << QByteArray("<a>&#x110000;&#0;&#12345678;</a>") << true << QByteArray()
            << QByteArrayList{"a=&#x110000;&#0;&#12345678;"};
        // Blanks around a CDATA section are not part of the text, whereas the next row shows that
        // an element holding only blanks keeps them.
        QTest::newRow("cdata") << QByteArray("<a> <![CDATA[x<y]]> </a>") << true << QByteArray()
                               << QByteArrayList{"a=x<y"};
        QTest::newRow("spaces") << QByteArray("<a>  </a>") << true << QByteArray() << QByteArrayList{"a=  "};
        // Covers a double quote inside single quotes, a value without quotes, and an attribute
        // without a value, which reads as its own name.
        QTest::newRow("attributes") << QByteArray("<t v='1\"2' w=3 z/>") << true << QByteArray()
                                    << QByteArrayList{"t@v=1\"2", "t@w=3", "t@z=z", "t@q="};
        QTest::newRow("attribute references")
            << QByteArray("<t v=\"a&amp;b&quot;\"></t>") << true << QByteArray() << QByteArrayList{"t@v=a&b\""};
        // In an unquoted value the slash belongs to the value, so the tag does not close itself
        // and needs the end tag that follows. The next row shows that a blank after the '='
        // changes nothing.
        QTest::newRow("slash in unquoted value")
            << QByteArray("<t h=x/></t>") << true << QByteArray() << QByteArrayList{"t@h=x/"};
        QTest::newRow("slash after equals")
            << QByteArray("<t h= x/></t>") << true << QByteArray() << QByteArrayList{"t@h=x/"};
        // The doctype must be skipped as a whole: neither the nested ENTITY declaration nor the
        // bracket inside its quoted value may end it early.
        QTest::newRow("doctype with nested markup")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x \"y>\">]><a>t</a>") << true << QByteArray()
            << QByteArrayList{"a=t"};
        // A search for a must not stop at ab, which merely starts with the same letter. The name
        // a[2] finds the only a in the document, so the bracketed number is not used as a
        // position.
        QTest::newRow("name rule") << QByteArray("<r><ab>1</ab><a>2</a></r>") << true << QByteArray()
                                   << QByteArrayList{"r/a=2", "r/ab=1", "r/a[2]=2"};
        // An end tag longer than its length field makes the document malformed.
        QTest::newRow("overlong end tag") << (QByteArray("<a></a") + QByteArray(2000, ' ') + ">") << false
                                          << QByteArray("Incorrect tag at offset 3") << QByteArrayList{"a="};
    }

    void parse()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, wellFormed);
        QFETCH(QByteArray, result);
        QFETCH(QByteArrayList, checks);

        XmlDocument doc;
        QCOMPARE(doc.setDocument(document.constData(), static_cast<size_t>(document.size())), wellFormed);
        QCOMPARE(doc.isWellFormed(), wellFormed);
        QCOMPARE(QByteArray::fromStdString(doc.resultText()), result);
        for (const QByteArray &check : checks)
            verifyCheck(document, check);
    }

    // A new object and one given a null pointer behave alike. The null pointer also discards the
    // valid document set just before it.
    void newDocumentIsEmpty()
    {
        XmlDocument doc;
        QCOMPARE(doc.resultText(), std::string("Empty document"));
        QVERIFY(!doc.findElement(nullptr, true));
        QVERIFY(doc.setDocument("<a/>"));
        QVERIFY(!doc.setDocument(nullptr));
        QCOMPARE(doc.resultText(), std::string("Empty document"));
    }

    // Opens 100000 doctypes inside one another without closing any. The parser has to return with
    // an error instead of exhausting the stack; which message it gives is left open.
    void deepDoctypeNestingIsBounded()
    {
        QByteArray text;
        for (int i = 0; i < 100000; ++i)
            text += "<!DOCTYPE ";
        text += "<a/>";
        XmlDocument doc;
        QVERIFY(!doc.setDocument(text.constData(), static_cast<size_t>(text.size())));
        QVERIFY(!doc.resultText().empty());
    }

    // Goes far beyond the 256 levels that the parse table shows as the limit, with start tags
    // only. The document is malformed, but searching it must still work.
    void deepNestingStaysUsable()
    {
        QByteArray text;
        for (int i = 0; i < 5000; ++i)
            text += "<e>";
        XmlDocument doc;
        QVERIFY(!doc.setDocument(text.constData(), static_cast<size_t>(text.size())));
        QCOMPARE(QByteArray::fromStdString(doc.resultText()),
                 QByteArray("Root element has sibling")); // the unclosed elements end up side by side
        QVERIFY(doc.findElement("e", true));
    }

    void replyParsedWithinItsLength()
    {
        const char reply[] = "<a>x</a><b>garbage";
        XmlDocument doc;
        // The length of 8 covers exactly the first element. The unclosed b after it must be
        // neither read nor reported, which matters for buffers that hold more than the document.
        QVERIFY(doc.setDocument(reply, 8));
        QVERIFY(doc.findElement("a", true));
        QCOMPARE(doc.elementText(), std::string("x"));
        QVERIFY(!doc.findElement("b", true));
    }

    // Follows the cursor step by step; each expectation depends on where the calls before it left
    // the current element and child.
    void cursor()
    {
        XmlDocument doc;
        QVERIFY(doc.setDocument("<r><x>1</x><y k='v'>2</y><x>3</x></r>"));
        QVERIFY(doc.findElement("r", true));
        QVERIFY(doc.findChildElement("x", false));
        QCOMPARE(doc.childElementText(), std::string("1"));
        // Without restart a search continues after the current child, so the second call reaches
        // the last x and the third finds nothing.
        QVERIFY(doc.findChildElement("x", false));
        QCOMPARE(doc.childElementText(), std::string("3"));
        QVERIFY(!doc.findChildElement("x", false));
        QVERIFY(doc.findChildElement("x", true));
        QCOMPARE(doc.childElementText(), std::string("1"));
        // The search above went back to the first x, so y lies ahead and is found without a
        // restart.
        QVERIFY(doc.findChildElement("y", false));
        QCOMPARE(doc.childAttribute("k"), std::string("v"));

        // The current child y becomes the current element, so its text is now read with
        // elementText() and the next search continues among its siblings.
        QVERIFY(doc.enterElement());
        QCOMPARE(doc.elementText(), std::string("2"));
        QVERIFY(doc.findElement("x", false));
        QCOMPARE(doc.elementText(), std::string("3"));
        QVERIFY(doc.leaveElement());
        // Going up again turns the element reached below into the current child, here the x with
        // the text 3, not the y that was entered.
        QCOMPARE(doc.childElementText(), std::string("3"));
        // The cursor is back on the top level, so there is nothing left to leave and the call
        // fails.
        QVERIFY(!doc.leaveElement());

        // A failed search with restart leaves no current element; a child search then starts from the
        // first element of the level again.
        QVERIFY(!doc.findElement("none", true));
        QCOMPARE(doc.currentPosition(), 0);
        QVERIFY(!doc.enterElement());
        QVERIFY(doc.findChildElement("y", false));
        QCOMPARE(doc.childElementText(), std::string("2"));
    }

    void loadResultText()
    {
        QVERIFY(m_home.write(QStringLiteral("spaces.xml"), QByteArray(1234, ' ')));
        XmlDocument doc;
        QVERIFY(!doc.load(m_home.file(QStringLiteral("spaces.xml")).toLocal8Bit().constData()));
        // After a load the result text begins with the file size, and a parse error follows it
        // after a comma. A clean load gives the size alone: the 15 bytes of good.xml below.
        QCOMPARE(doc.resultText(), std::string("1234 bytes, No root element"));

        QVERIFY(m_home.write(QStringLiteral("good.xml"), "<a><b>x</b></a>"));
        QVERIFY(doc.load(m_home.file(QStringLiteral("good.xml")).toLocal8Bit().constData()));
        QCOMPARE(doc.resultText(), std::string("15 bytes"));
        QVERIFY(doc.findElement("a", true));
        QVERIFY(doc.enterElement());
    }

    // A file that is not loaded says why: the system's own text when it cannot be opened, the size and the system's
    // text for a file over the size limit, and a refusal of anything but a regular file. Document, index and cursor
    // stay as they were.
    void loadFailureTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::newRow("missing") << "missing.xml"
                                 << "No such file or directory";
        // The parent in this path, good.xml, is a regular file that the test writes first, so the
        // system reports a path component that is not a directory.
        QTest::newRow("below a file") << "good.xml/inner.xml"
                                      << "Not a directory";
        // A name of 300 bytes exceeds the 255 that common file systems allow for one path
        // component.
        QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "File name too long";
        QTest::newRow("no right to read") << "locked.xml"
                                          << "Permission denied";
        QTest::newRow("over the size limit") << "huge.xml"
                                             << "268435457 bytes, File too large";
        QTest::newRow("named pipe") << "pipe.xml"
                                    << "Not a regular file";
    }
    void loadFailureTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        QVERIFY(m_home.write(QStringLiteral("good.xml"), "<a><b>x</b></a>"));
        const QString path = m_home.file(name);
        if (name == QLatin1String("locked.xml")) {
            // Root may read a file whatever its permission bits say, so the expected failure could
            // not occur.
            if (geteuid() == 0)
                QSKIP("root reads every file");
            QVERIFY(m_home.write(name, "<a/>"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else if (name == QLatin1String("huge.xml")) {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // Growing the file by resize() gives the wanted size without writing its contents. One
            // byte over the limit is enough: the expected 268435457 is kMaxDocumentSize + 1.
            QVERIFY(huge.resize(XmlDocument::kMaxDocumentSize + 1));
        } else if (name == QLatin1String("pipe.xml") && !QFile::exists(path)) {
            // Opening a pipe for reading normally waits for a writer, and here there is none. The
            // load has to refuse it without waiting, or the test would hang.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        XmlDocument doc;
        // A valid document is loaded and its root entered first, so that there is a state the
        // failed load could damage.
        QVERIFY(doc.load(m_home.file(QStringLiteral("good.xml")).toLocal8Bit().constData()));
        QVERIFY(doc.findElement("a", true));
        QVERIFY(doc.enterElement());

        QVERIFY(!doc.load(path.toLocal8Bit().constData()));
        QCOMPARE(QString::fromStdString(doc.resultText()), result);
        // The child b is found on the level entered before the failure, which proves that
        // document, index and cursor all survived. Only the result text has changed.
        QVERIFY(doc.findElement("b", true));
        QCOMPARE(doc.elementText(), std::string("x"));
        if (name == QLatin1String("huge.xml"))
            QFile::remove(path);
    }

    // Builds a document from nothing, compares the saved bytes exactly and reads the file back.
    void writeUpdateTimeConfig()
    {
        XmlDocument doc;
        QVERIFY(doc.addElement("UpdateTimeConfig", nullptr, 0));
        // Moves below the root, so that the elements added in the loop become its children and not
        // siblings of the root.
        QVERIFY(doc.enterElement());
        // Each row holds the ID, then hour, minute and second of the begin, then the same for the
        // end: the first is ID 1 from 1:00:00 to 2:30:00.
        const int periods[2][7] = {{1, 1, 0, 0, 2, 30, 0}, {2, 22, 15, 5, 23, 59, 59}};
        for (const auto &p : periods) {
            // An added element becomes the current one, so the child calls that follow apply to
            // this TimeConfig and not to the one before.
            QVERIFY(doc.addElement("TimeConfig", nullptr, 0));
            QVERIFY(doc.addChildIntElement("ID", p[0], 0));
            QVERIFY(doc.addChildElement("BeginTime", nullptr, 0));
            // Attributes go to the current child, which is the one added last. All three must be
            // set before EndTime is added, since that moves the child cursor.
            QVERIFY(doc.setChildIntAttribute("hour", p[1]));
            QVERIFY(doc.setChildIntAttribute("minute", p[2]));
            QVERIFY(doc.setChildIntAttribute("second", p[3]));
            QVERIFY(doc.addChildElement("EndTime", nullptr, 0));
            QVERIFY(doc.setChildIntAttribute("hour", p[4]));
            QVERIFY(doc.setChildIntAttribute("minute", p[5]));
            QVERIFY(doc.setChildIntAttribute("second", p[6]));
        }
        const QString path = m_home.file(QStringLiteral("UpdateTimeConfig.xml"));
        QVERIFY(doc.save(path.toLocal8Bit().constData()));

        // Elements are separated by CR LF. Elements without content close themselves, and
        // TimeConfig gets an end tag only because children were added to it.
        const QByteArray expected = "<UpdateTimeConfig>\r\n"
                                    "<TimeConfig>\r\n"
                                    "<ID>1</ID>\r\n"
                                    "<BeginTime hour=\"1\" minute=\"0\" second=\"0\"/>\r\n"
                                    "<EndTime hour=\"2\" minute=\"30\" second=\"0\"/>\r\n"
                                    "</TimeConfig>\r\n"
                                    "<TimeConfig>\r\n"
                                    "<ID>2</ID>\r\n"
                                    "<BeginTime hour=\"22\" minute=\"15\" second=\"5\"/>\r\n"
                                    "<EndTime hour=\"23\" minute=\"59\" second=\"59\"/>\r\n"
                                    "</TimeConfig>\r\n"
                                    "</UpdateTimeConfig>\r\n";
        QCOMPARE(m_home.read(QStringLiteral("UpdateTimeConfig.xml")), expected);
        QCOMPARE(doc.resultText(), std::to_string(expected.size()) + " bytes");

        // Read back the way the upgrade windows are read.
        XmlDocument reader;
        QVERIFY(reader.load(path.toLocal8Bit().constData()));
        QVERIFY(reader.findElement("UpdateTimeConfig", true));
        QVERIFY(reader.enterElement());
        for (const auto &p : periods) {
            // Searching without restart moves on by one TimeConfig per round; with restart both
            // rounds would read the first.
            QVERIFY(reader.findElement("TimeConfig", false));
            // The child search begins anew with each TimeConfig: the previous round stopped at
            // EndTime, yet ID is found here without a restart.
            QVERIFY(reader.findChildElement("ID", false));
            QCOMPARE(reader.childElementText(), std::to_string(p[0]));
            QVERIFY(reader.findChildElement("BeginTime", false));
            QCOMPARE(reader.childAttribute("hour"), std::to_string(p[1]));
            QCOMPARE(reader.childAttribute("minute"), std::to_string(p[2]));
            QCOMPARE(reader.childAttribute("second"), std::to_string(p[3]));
            QVERIFY(reader.findChildElement("EndTime", false));
            QCOMPARE(reader.childAttribute("hour"), std::to_string(p[4]));
            QCOMPARE(reader.childAttribute("minute"), std::to_string(p[5]));
            QCOMPARE(reader.childAttribute("second"), std::to_string(p[6]));
        }
        QVERIFY(!reader.findElement("TimeConfig", false));
    }

    // Every edit changes the text length, so the stored offsets of all later elements must move
    // with it. An offset left behind would make later reads return the wrong text.
    void editingKeepsIndexInStep()
    {
        XmlDocument doc;
        QVERIFY(doc.setDocument("<r>\r\n<a>1</a>\r\n<b k=\"x\"/>\r\n</r>\r\n"));
        QVERIFY(doc.findElement("r", true));
        QVERIFY(doc.findChildElement("a", false));
        // Inserts 14 bytes into the start tag of a, a blank plus long="123456", so everything
        // behind that point shifts by 14.
        QVERIFY(doc.setChildIntAttribute("long", 123456));
        // The new element goes directly after the current child a, ahead of b, and becomes the
        // current child. With no flags its text is escaped.
        QVERIFY(doc.addChildElement("c", "<&>", 0));
        QVERIFY(doc.setChildIntAttribute("n", 7));
        QVERIFY(doc.setAttributeAt(doc.childPosition(), "q", "say \"hi\""));
        // The attribute n already exists, so its value 7 is replaced in place; the text compared
        // below has n once, still ahead of q.
        QVERIFY(doc.setAttributeAt(doc.childPosition(), "n", "8"));
        // AddBefore places d ahead of the current child c, giving the order d, c, b that the
        // searches without restart below rely on.
        QVERIFY(doc.addChildElement("d", nullptr, XmlDocument::AddBefore));

        const std::string text = doc.document();
        QVERIFY(text.find("<c n=\"8\" q=\"say &quot;hi&quot;\">&lt;&amp;&gt;</c>") != std::string::npos);
        // Reading every element again goes through the shifted offsets.
        XmlDocument again;
        QVERIFY(again.setDocument(text.c_str()));
        // The edited object is tested on its shifted offsets and the second one on offsets from a
        // fresh parse; both must give the same answers.
        for (XmlDocument *d : {&doc, &again}) {
            QVERIFY(d->findElement("r", true));
            QVERIFY(d->enterElement());
            QVERIFY(d->findElement("a", true));
            QCOMPARE(d->elementText(), std::string("1"));
            QCOMPARE(d->attribute("long"), std::string("123456"));
            QVERIFY(d->findElement("d", true));
            QVERIFY(d->findElement("c", false));
            QCOMPARE(d->elementText(), std::string("<&>"));
            QCOMPARE(d->attribute("q"), std::string("say \"hi\""));
            QVERIFY(d->findElement("b", false));
            QCOMPARE(d->attribute("k"), std::string("x"));
            QVERIFY(d->leaveElement());
        }
        QVERIFY(again.isWellFormed());
    }

    // Found by fuzzing: names are compared as C strings, so a zero byte ends a tag name; an element whose name
    // ran past one was never matched by the end tag an edit gave it.
    void zeroByteEndsName()
    {
        const char text[] = "<p\0q/>";
        XmlDocument doc;
        // Subtracting 1 drops only the terminator of the literal. The length has to be passed
        // because the text contains a zero byte, at which a C string would end.
        QVERIFY(doc.setDocument(text, sizeof text - 1));
        QVERIFY(doc.findElement("p", true));
        // Adding a child turns the self-closing element into a start and end tag pair, and the end
        // tag is named p, the part before the zero byte.
        QVERIFY(doc.addChildElement("c", "1", 0));
        XmlDocument again;
        // Passes the size explicitly, since the document can still hold the zero byte. The result
        // is checked through isWellFormed() so that the parser's message is shown on failure.
        again.setDocument(doc.document().data(), doc.document().size());
        QVERIFY2(again.isWellFormed(), again.resultText().c_str());
        QVERIFY(again.findElement("p", true));
        QVERIFY(again.findChildElement("c", true));
        QCOMPARE(again.childElementText(), std::string("1"));
    }

    void addElementFlags()
    {
        XmlDocument doc;
        QVERIFY(doc.addElement("r", nullptr, XmlDocument::AddStartTagOnly));
        // A start tag alone has no place for text, so the combination is refused and, as the
        // comparison below shows, leaves the document unchanged.
        QVERIFY(!doc.addElement("x", "text", XmlDocument::AddStartTagOnly));
        // A CDATA section cannot contain its own end mark. The text is therefore split inside that
        // mark into two sections, which read back as the original a]]>b.
        QVERIFY(doc.addChildElement("c", "a]]>b", XmlDocument::AddCData));
        // AddKeepReferences leaves existing references alone and escapes only the lone ampersand.
        // With AddNoBreaks the element is placed right behind c, so the line break that followed c
        // now follows e.
        QVERIFY(doc.addChildElement("e", "&amp; & &#65;", XmlDocument::AddKeepReferences | XmlDocument::AddNoBreaks));
        QCOMPARE(doc.document(),
                 std::string("<r>\r\n<c><![CDATA[a]]]]><![CDATA[>b]]></c>"
                             "<e>&amp; &amp; &#65;</e>\r\n</r>\r\n"));
        XmlDocument again;
        QVERIFY(again.setDocument(doc.document().c_str()));
        QVERIFY(again.findElement("r", true));
        QVERIFY(again.findChildElement("c", false));
        QCOMPARE(again.childElementText(), std::string("a]]>b"));
        QVERIFY(again.findChildElement("e", false));
        QCOMPARE(again.childElementText(), std::string("& & A"));
        // A new document has no element that could take a child, so the call fails.
        QVERIFY(!XmlDocument().addChildElement("x", nullptr, 0));
    }

    // Saving a document without text succeeds and leaves a file of zero bytes. A missing directory
    // is not created, and the save reports failure.
    void saveEmptyDocument()
    {
        XmlDocument doc;
        const QString path = m_home.file(QStringLiteral("empty.xml"));
        QVERIFY(doc.save(path.toLocal8Bit().constData()));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
        QVERIFY(!doc.save(m_home.file(QStringLiteral("no/such/dir/x.xml")).toLocal8Bit().constData()));
    }
};

QTEST_GUILESS_MAIN(TestCoreXmlDocument)
#include "tst_core_xml_document.moc"
