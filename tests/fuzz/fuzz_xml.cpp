// XmlDocument: parsing any bytes, walking every element with the cursor, then editing, which splices markup
// into the text and shifts the index. A document that is well-formed XML (by Qt's reader) stays so through
// the edits, for both readers; the tolerant reader's own verdict on other input is not held to that.
#include "FuzzCheck.h"

#include "XmlDocument/XmlDocument.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <string>

using CorvexPlugin::XmlDocument;

namespace {

// Visits every element below the cursor's parent; bounded, as a hostile document may nest deeply.
int walk(XmlDocument &xml, int depth, int budget)
{
    xml.findElement(nullptr, true);
    int visited = 0;
    do {
        if (!xml.currentPosition())
            break;
        ++visited;
        xml.elementText();
        xml.attribute("id");
        xml.elementNameAt(xml.currentPosition());
        if (depth < 64 && visited < budget && xml.findChildElement(nullptr, true) && xml.enterElement()) {
            visited += walk(xml, depth + 1, budget - visited);
            FUZZ_CHECK(xml.leaveElement());
        }
    } while (visited < budget && xml.findElement(nullptr, false));
    return visited;
}

bool strictlyWellFormed(const char *data, std::size_t size)
{
    QXmlStreamReader reader(QByteArray::fromRawData(data, int(size)));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    XmlDocument xml;
    xml.setDocument(reinterpret_cast<const char *>(data), size);
    const bool wellFormed = xml.isWellFormed() && strictlyWellFormed(reinterpret_cast<const char *>(data), size);
    walk(xml, 0, 10000);

    xml.findElement(nullptr, true);
    if (!xml.currentPosition())
        return 0;
    xml.addChildElement("added", "a<b&c", 0);
    xml.addChildIntElement("count", -7);
    xml.setAttributeAt(xml.currentPosition(), "note", "\"quoted\" & <tagged>");
    // A sibling of the root's first child (a sibling of the root itself would be a second root).
    if (xml.findChildElement(nullptr, true) && xml.enterElement())
        xml.addElement("after", "text", XmlDocument::AddCData);

    XmlDocument again;
    again.setDocument(xml.document().data(), xml.document().size());
    if (wellFormed) {
        FUZZ_CHECK(again.isWellFormed());
        FUZZ_CHECK(strictlyWellFormed(xml.document().data(), xml.document().size()));
    }
    walk(again, 0, 10000);
    return 0;
}
