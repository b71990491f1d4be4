#include "GenericDS.h"

#include <QFile>
#include <QStringList>
#include <QTextCodec>
#include "BoundedXmlReader.h"
#include "RegularQFile.h"
#include "SafeFileWriter.h"
#include "ShareTools.h"
#include "XmlNamespace.h"
#include "XmlTreeWriter.h"

#include <algorithm>

namespace kalui {

namespace {
constexpr qint64 kMaxXmlFileSize = 64 * 1024 * 1024;

// How many characters outside the basic plane the text holds, each a surrogate pair.
int surrogatePairs(const QString &text)
{
    int pairs = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return pairs;
}

// The text in the codec without a byte order mark; `invalid` (when given) counts the characters it cannot hold.
QByteArray encoded(const QTextCodec *codec, const QString &text, int *invalid = nullptr)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader | QTextCodec::ConvertInvalidToNull);
    QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    if (invalid)
        *invalid = state.invalidChars;
    // The UTF-32 codecs make room for four bytes a unit and leave what each surrogate pair does not use, unset, at
    // the end.
    const int mib = codec->mibEnum();
    if (mib >= 1017 && mib <= 1019)
        bytes.truncate(4 * (text.size() - surrogatePairs(text)));
    return bytes;
}

// Where the text holds half of a surrogate pair alone, which the UTF-16 codecs read as it stands; -1 for nowhere.
int loneSurrogate(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return i;
    }
    return -1;
}

// The bytes the codec writes ahead of a text's first character: the shift or designation some codecs that shift
// state (HZ, ISO-2022-KR) begin with, which their readers do without.
int leadOf(const QTextCodec *codec)
{
    return 2 * encoded(codec, QStringLiteral("<")).size() - encoded(codec, QStringLiteral("<<")).size();
}

QByteArray markIn(const QTextCodec *codec)
{
    return encoded(codec, QString(QChar(QChar::ByteOrderMark)));
}

// UTF-16 and UTF-32 that name no byte order: a text in them needs a byte order mark to be read right. One whose
// name gives the order is told by its first "<", as it was when read, so none is added.
bool needsByteOrderMark(const QTextCodec *codec)
{
    const int mib = codec->mibEnum();
    return mib == 1015 || mib == 1017;
}

QString fileCheckText(FileGuard::FileCheck check)
{
    switch (check) {
    case FileGuard::FileCheck::NotRegular:
        return QStringLiteral("not a regular file");
    case FileGuard::FileCheck::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(kMaxXmlFileSize);
    default:
        return QStringLiteral("cannot be read");
    }
}

// The byte order mark bytes begin with, empty for none.
QByteArray byteOrderMarkOf(const QByteArray &bytes)
{
    const QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr);
    return codec ? markIn(codec) : QByteArray();
}

// Bytes of a document named in a reason: the first and how many.
struct BytesShown
{
    int at = 0;
    int count = 0;
};

// How many bytes from `at` on the codec takes for one character, read alone: up to four.
int characterBytes(const QTextCodec *codec, const QByteArray &bytes, int at)
{
    for (int count = 1; count < 4 && at + count <= bytes.size(); ++count) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        if (!codec->toUnicode(bytes.constData() + at, count, &state).isEmpty() && state.remainingChars == 0)
            return count;
    }
    return qMin(4, bytes.size() - at);
}

// Where bytes written back first differ from those read (from `start` on): the bytes of the character there, or as
// many bytes as differ up to the next plain ASCII one, at most four; a shift or designation of a codec that shifts
// state (ISO-2022: ESC, bytes 20 to 2F, a final byte) whole where the difference lies in one. None (count 0) where
// every byte read is written back and more after them.
BytesShown firstDiffering(const QTextCodec *codec, const QByteArray &bytes, int start, const QByteArray &again)
{
    int at = start;
    while (at < bytes.size() && at - start < again.size() && again.at(at - start) == bytes.at(at))
        ++at;
    if (at >= bytes.size())
        return BytesShown{at, 0};
    for (int back = at; back >= start && back >= at - 3; --back) {
        const uchar b = uchar(bytes.at(back));
        if (b == 0x1b) {
            int end = back + 1;
            while (end < bytes.size() && uchar(bytes.at(end)) >= 0x20 && uchar(bytes.at(end)) <= 0x2f)
                ++end;
            return BytesShown{back, qMin(end + 1, bytes.size()) - back};
        }
        if (back < at && (b < 0x20 || b > 0x2f))
            break;
    }
    int end = at + 1;
    while (end < bytes.size() && end - at < 4 && uchar(bytes.at(end)) >= 0x80)
        ++end;
    return BytesShown{at, qMax(end - at, characterBytes(codec, bytes, at))};
}

// Whether the codec reads the bytes shown, where they stand in the document, as characters: not as U+FFFD (not every
// codec counts what it cannot decode), nor cut short.
bool readAsCharacters(const QTextCodec *codec, const QByteArray &bytes, const BytesShown &shown)
{
    QTextCodec::ConverterState before;
    QTextCodec::ConverterState through;
    const int ahead = codec->toUnicode(bytes.constData(), shown.at, &before).size();
    const QString text = codec->toUnicode(bytes.constData(), shown.at + shown.count, &through);
    return through.invalidChars == before.invalidChars && through.remainingChars == 0
        && !text.midRef(ahead).contains(QChar(QChar::ReplacementCharacter));
}

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// How many elements enclose node, node included.
int depthOf(QDomNode node)
{
    int depth = 0;
    for (; node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}
} // namespace

GenericDS::GenericDS(const GenericDS &tree, const QDomElement &node)
    : m_document(tree.m_document)
    , m_node(node)
    , m_byteOrderMark(tree.m_byteOrderMark)
    , m_readCodec(tree.m_readCodec)
    , m_unknownEncoding(tree.m_unknownEncoding)
{
}

QTextCodec *GenericDS::codec() const
{
    if (QTextCodec *marked = QTextCodec::codecForUtfText(m_byteOrderMark, nullptr))
        return marked;
    if (!m_readCodec)
        return XmlTreeWriter::declaredCodec(m_document);
    // A name Qt does not know: the reader took the bytes for UTF-8, a guess, or for what their first "<" tells.
    return !m_unknownEncoding.isEmpty() && m_readCodec->mibEnum() == 106 ? XmlTreeWriter::unknownEncodingCodec()
                                                                         : m_readCodec;
}

bool GenericDS::loadXML(const QString &path)
{
    QFile file;
    const FileGuard::FileCheck check = FileGuard::RegularQFile::open(file, path, kMaxXmlFileSize);
    if (check == FileGuard::FileCheck::Missing)
        return false;
    QString reason;
    if (check != FileGuard::FileCheck::Ok) {
        reason = fileCheckText(check);
    } else {
        const QByteArray bytes = file.readAll();
        if (bytes.size() != file.size())
            reason = QStringLiteral("cannot be read: %1").arg(file.errorString());
        else
            loadXmlBytes(bytes, kMaxXmlFileSize, &reason);
    }
    if (!reason.isEmpty()) {
        ShareTools::debugMessage(QStringLiteral("XML file %1 not loaded: %2").arg(path, reason));
        return false;
    }
    return true;
}

bool GenericDS::loadXmlBytes(const QByteArray &bytes, qint64 maxBytes, QString *reason)
{
    BoundedXmlReader::Limits limits;
    limits.maxBytes = maxBytes;
    QDomDocument document;
    QString error;
    QTextCodec *codec = nullptr;
    QString unknown;
    if (BoundedXmlReader::read(bytes, document, &error, limits, &codec, &unknown) != BoundedXmlReader::Result::Ok) {
        if (reason)
            *reason = error.isEmpty() ? QStringLiteral("not XML") : error;
        return false;
    }
    m_document = document;
    m_node = document.documentElement();
    m_byteOrderMark = byteOrderMarkOf(bytes);
    m_readCodec = codec;
    m_unknownEncoding = unknown;
    return true;
}

bool GenericDS::loadXmlString(const QString &text, bool *refused)
{
    QDomDocument document;
    const BoundedXmlReader::Result result = BoundedXmlReader::read(text, document);
    if (refused)
        *refused = BoundedXmlReader::refused(result);
    if (result != BoundedXmlReader::Result::Ok)
        return false;
    m_document = document;
    m_node = document.documentElement();
    m_byteOrderMark.clear();
    m_readCodec = nullptr;
    m_unknownEncoding.clear();
    return true;
}

bool GenericDS::SaveXML(const QString &path) const
{
    QByteArray bytes;
    QString reason;
    if (!toBytes(bytes, kMaxXmlFileSize, &reason)) {
        ShareTools::debugMessage(QStringLiteral("XML file %1 not saved: %2").arg(path, reason));
        return false;
    }
    return FileGuard::SafeFileWriter::writeFile(path, bytes);
}

bool GenericDS::toBytes(QByteArray &bytes, qint64 maxBytes, QString *reason) const
{
    bytes.clear();
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (m_document.isNull())
        return fail(QStringLiteral("no document"));
    const QTextCodec *codec = this->codec();
    QByteArray mark = m_byteOrderMark;
    if (mark.isEmpty() && needsByteOrderMark(codec))
        mark = markIn(codec);
    // Indented where that fits, else on one line: the indentation of a deep tree can be hundreds of times the size
    // of the text it was read from. The writer counts the bytes the codec takes, so no text is built past the bound.
    for (const int indent : {1, -1}) {
        QString text;
        int forbidden = -1;
        if (!XmlTreeWriter::write(m_document, indent, codec, maxBytes - mark.size(), text, &forbidden)) {
            if (forbidden >= 0)
                return fail(BoundedXmlReader::forbiddenReason(uint(forbidden)));
            continue;
        }
        int invalid = 0;
        QByteArray written = encoded(codec, text, &invalid);
        // What the writer leaves as it is though the codec cannot hold it has no reference form.
        if (invalid > 0)
            return fail(QStringLiteral("a name or other markup holds characters %1 cannot hold")
                            .arg(QString::fromLatin1(codec->name())));
        // Ahead of the declaration the parser's input would not find it.
        written.remove(0, leadOf(codec));
        written.prepend(mark);
        // Some codecs write the markup in bytes the reader does not find it in (a quote mark as another byte, none
        // of it as ASCII, or each character as its distance from the one before): such a file would not load.
        const bool readsBack = written.size() > maxBytes || BoundedXmlReader::decodesTo(written, text);
        text = QString();
        if (!readsBack)
            return fail(
                QStringLiteral("%1 does not write the markup as it is read").arg(QString::fromLatin1(codec->name())));
        if (written.size() <= maxBytes) {
            bytes.swap(written);
            return true;
        }
    }
    return fail(QStringLiteral("larger than %1 bytes when written").arg(maxBytes));
}

QString GenericDS::encodingName() const
{
    return XmlTreeWriter::encodingName(codec());
}

QString GenericDS::bytesNotWrittenBack(const QByteArray &bytes) const
{
    QTextCodec *read = m_readCodec ? m_readCodec : codec();
    const QTextCodec *written = codec();
    // Decoded as the reader decodes them, a byte order mark at the start taken for one.
    QTextCodec::ConverterState state;
    const QString text = read->toUnicode(bytes.constData(), bytes.size(), &state);
    const int start = !m_byteOrderMark.isEmpty() && bytes.startsWith(m_byteOrderMark) ? m_byteOrderMark.size() : 0;
    const QByteArray again = encoded(written, text);
    const int size = bytes.size() - start;
    // Half of a surrogate pair, which the writer writes as U+FFFD: its own bytes.
    const int half = loneSurrogate(text);
    if (half < 0 && state.invalidChars == 0 && state.remainingChars == 0 && again.size() == size
        && std::equal(again.cbegin(), again.cend(), bytes.cbegin() + start))
        return QString();
    const BytesShown shown = half >= 0 ? BytesShown{start + int(encoded(written, text.left(half)).size()),
                                                    int(encoded(written, text.mid(half, 1)).size())}
                                       : firstDiffering(read, bytes, start, again);
    const QString name = QString::fromLatin1(written->name());
    if (shown.count == 0)
        return QStringLiteral("could not be written back as read: %1 writes more after the last byte").arg(name);
    const QString where =
        QStringLiteral("bytes %1 at offset %2").arg(hexOf(bytes.mid(shown.at, shown.count))).arg(shown.at);
    if (!m_unknownEncoding.isEmpty() && read->mibEnum() == 106)
        return QStringLiteral("unknown encoding %1: %2").arg(m_unknownEncoding, where);
    // Bytes the reader could not decode went in as U+FFFD; others it decoded, but they go back otherwise.
    if (half >= 0 || !readAsCharacters(read, bytes, shown))
        return QStringLiteral("not %1: %2").arg(name, where);
    return QStringLiteral("could not be written back as read: %1 %2").arg(name, where);
}

QString GenericDS::toString(int indent) const
{
    QString text;
    if (!XmlTreeWriter::write(m_document, indent, codec(), kMaxXmlFileSize, text))
        XmlTreeWriter::write(m_document, -1, codec(), kMaxXmlFileSize, text);
    return text;
}

QString GenericDS::GetName() const
{
    return m_node.isNull() ? QString() : m_node.tagName();
}

QString GenericDS::GetValue() const
{
    return m_node.isNull() ? QString() : m_node.text();
}

bool GenericDS::SetValue(const QString &value)
{
    if (m_node.isNull())
        return false;
    // All of the text goes, a reference to an entity too; child elements, comments and instructions stay.
    QDomNode child = m_node.firstChild();
    while (!child.isNull()) {
        QDomNode next = child.nextSibling();
        if (child.isText() || child.isEntityReference())
            m_node.removeChild(child);
        child = next;
    }
    m_node.insertBefore(m_document.createTextNode(value), m_node.firstChild());
    return true;
}

QString GenericDS::GetAttribute(const QString &name, const QString &defaultValue) const
{
    return m_node.isNull() ? defaultValue : m_node.attribute(name, defaultValue);
}

bool GenericDS::SetAttribute(const QString &name, const QString &value)
{
    if (m_node.isNull())
        return false;
    if (!m_node.hasAttribute(name) && m_node.attributes().count() >= BoundedXmlReader::DefaultMaxAttributes)
        return false;
    m_node.setAttribute(name, value);
    return true;
}

int GenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    return count;
}

GenericDS GenericDS::GetChild(int index) const
{
    int i = 0;
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++i) {
        if (i == index)
            return GenericDS(*this, e);
    }
    return GenericDS();
}

GenericDS GenericDS::GetChildByName(const QString &name) const
{
    if (m_node.isNull())
        return GenericDS();
    const QDomElement child = m_node.firstChildElement(name);
    return child.isNull() ? GenericDS() : GenericDS(*this, child);
}

bool GenericDS::hasChild(const QString &name) const
{
    return !m_node.isNull() && !m_node.firstChildElement(name).isNull();
}

GenericDS GenericDS::findChild(const QString &name) const
{
    if (m_node.isNull())
        return GenericDS();
    // The element's own child wins wherever it stands among its siblings: the order never decides between the two
    // rules.
    QDomElement asWritten;
    for (QDomElement child = m_node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (XmlNamespace::localName(child.tagName()) == name && XmlNamespace::sameNamespace(child, m_node))
            return GenericDS(*this, child);
        if (asWritten.isNull() && child.tagName() == name)
            asWritten = child;
    }
    return asWritten.isNull() ? GenericDS() : GenericDS(*this, asWritten);
}

GenericDS GenericDS::AddChild(const QString &name, const QString &value)
{
    if (m_document.isNull()) {
        m_document = QDomDocument();
        m_byteOrderMark.clear();
        m_readCodec = nullptr;
        m_unknownEncoding.clear();
        m_document.appendChild(m_document.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    }
    if (!m_node.isNull() && depthOf(m_node) >= BoundedXmlReader::DefaultMaxDepth)
        return GenericDS();
    QDomElement element = m_document.createElement(name);
    if (!value.isNull())
        element.appendChild(m_document.createTextNode(value));
    if (m_node.isNull()) {
        m_document.appendChild(element);
        m_node = element;
        return *this;
    }
    m_node.appendChild(element);
    return GenericDS(*this, element);
}

bool GenericDS::RemoveChild(const QString &name)
{
    if (m_node.isNull())
        return false;
    const QDomElement child = m_node.firstChildElement(name);
    if (child.isNull())
        return false;
    m_node.removeChild(child);
    return true;
}

} // namespace kalui
