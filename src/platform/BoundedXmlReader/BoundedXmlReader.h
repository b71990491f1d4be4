#ifndef BOUNDED_XML_READER_H
#define BOUNDED_XML_READER_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// XML from outside the program (device replies, settings files) read into a DOM with bounded nesting, size and
// entity expansion. The DOM reader recurses once per element and expands every use of an internal entity in full,
// so a deep or entity-amplified text can exhaust the stack or the memory; here a stream reader checks the text
// first and nothing past the limits reaches the DOM. Documents built from outside text therefore nest no deeper
// than the depth limit, which also bounds the DOM's recursive writer and destructor.
class BoundedXmlReader
{
public:
    enum class Result {
        Ok,
        NotXml,   // not a well-formed document
        TooLarge, // refused: larger than the size limit
        TooDeep,  // refused: elements nested deeper than the depth limit
        Entities, // refused: the document type declares entities
    };

    // Far above any real device document or settings file.
    static constexpr int DefaultMaxDepth = 256;
    // The largest reply the device HTTP client takes.
    static constexpr qint64 DefaultMaxBytes = 16 * 1024 * 1024;

    struct Limits
    {
        qint64 maxBytes = DefaultMaxBytes; // bytes, or characters of a text that is already decoded
        int maxDepth = DefaultMaxDepth;
    };

    // With the default limits.
    static Result read(const QByteArray &bytes, QDomDocument &document, QString *error = nullptr);
    static Result read(const QString &text, QDomDocument &document, QString *error = nullptr);
    static Result read(const QByteArray &bytes, QDomDocument &document, QString *error, const Limits &limits);
    static Result read(const QString &text, QDomDocument &document, QString *error, const Limits &limits);

    // True for a text turned away by a limit (as against one that is simply not XML).
    static bool refused(Result result) { return result != Result::Ok && result != Result::NotXml; }
};

#endif
