#pragma once

#include "SpreadsheetGlobal.h"

#include <QByteArray>

namespace Spreadsheet {

// What a workbook part may hold before the stream reader reads it. The stream reader compares each attribute of an
// element with every one before it, and looks each prefix up through every namespace declared on the open
// elements: one element of 100,000 attributes held it for minutes. Real parts stay far below both bounds (a few
// dozen at most), and within them the reader's cost stays a small multiple of a plain part's.
class SPREADSHEET_EXPORT XmlPartBounds
{
public:
    static constexpr int MaxAttributes = 128; // on one element, namespace declarations included
    static constexpr int MaxNamespaces = 64;  // declared on the open elements together

    enum class Verdict { Within, TooManyAttributes, TooManyNamespaces, DocumentType };

    // The part as UTF-8, decoded the way the stream reader decodes it: it starts in UTF-16 or UTF-32 where the first
    // bytes are a byte-order mark or a '<' in one of them, else in UTF-8; where the declaration names another
    // encoding, it decodes the whole part again in that one and goes on at the character it had reached, which after
    // a mark the declaration disagrees with lies inside the declaration, so such a part is not read. A part read in
    // another encoding than UTF-8 has its declaration replaced by one naming UTF-8; one whose declaration names its
    // encoding more than once, or an encoding the reader does not know, is empty. Check and reader then see the same
    // characters: the reader switches encoding only at the declaration that opens the text, which now names UTF-8 or
    // none.
    static QByteArray asUtf8(const QByteArray &part);
    // One pass over a UTF-8 part. Parts never carry a document type; the stream reader would read all of one's
    // internal subset before saying it was there, at a cost that grows with the square of its attribute-list
    // declarations (100,000 in a 229 KB file held it for 50 s), so it is refused at its first bytes.
    static Verdict check(const QByteArray &utf8);
};

} // namespace Spreadsheet
