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
{
}

QTextCodec *GenericDS::codec() const
{
    QTextCodec *marked = QTextCodec::codecForUtfText(m_byteOrderMark, nullptr);
    return marked ? marked : XmlTreeWriter::declaredCodec(m_document);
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
    if (BoundedXmlReader::read(bytes, document, &error, limits) != BoundedXmlReader::Result::Ok) {
        if (reason)
            *reason = error.isEmpty() ? QStringLiteral("not XML") : error;
        return false;
    }
    m_document = document;
    m_node = document.documentElement();
    m_byteOrderMark = byteOrderMarkOf(bytes);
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
                return fail(QStringLiteral("holds %1, a character XML does not allow")
                                .arg(BoundedXmlReader::codePointName(uint(forbidden))));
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
    QTextCodec *codec = this->codec();
    const int start = bytes.startsWith(m_byteOrderMark) ? m_byteOrderMark.size() : 0;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = codec->toUnicode(bytes.constData() + start, bytes.size() - start, &state);
    // A text that starts "<\0" or "\0<" the reader takes for UTF-16 or UTF-32 where it names no encoding it knows for
    // either: in the one it names (UTF-8 for none) it would go back otherwise.
    const int mib = codec->mibEnum();
    const int zero = bytes.left(4).indexOf('\0');
    if (start == 0 && zero >= 0 && (mib < 1013 || mib > 1019))
        return QStringLiteral("not %1: bytes 00 at offset %2, read as UTF-16 or UTF-32")
            .arg(QString::fromLatin1(codec->name()))
            .arg(zero);
    const QByteArray again = encoded(codec, text);
    const int size = bytes.size() - start;
    // Half of a surrogate pair, which the writer writes as U+FFFD: its own bytes.
    const int half = loneSurrogate(text);
    int at = 0;
    int count = 4;
    if (half >= 0) {
        at = encoded(codec, text.left(half)).size();
        count = encoded(codec, text.mid(half, 1)).size();
    } else if (state.invalidChars == 0 && state.remainingChars == 0 && again.size() == size
               && std::equal(again.cbegin(), again.cend(), bytes.cbegin() + start)) {
        return QString();
    }
    while (half < 0 && at < size && at < again.size() && again.at(at) == bytes.at(start + at))
        ++at;
    // The differing bytes up to the next plain ASCII one, at most four; those of the half of a pair.
    QStringList shown;
    for (int i = start + at;
         i < bytes.size() && shown.size() < count && (shown.isEmpty() || half >= 0 || uchar(bytes.at(i)) >= 0x80); ++i)
        shown << QStringLiteral("%1").arg(uint(uchar(bytes.at(i))), 2, 16, QLatin1Char('0')).toUpper();
    // Every byte read as written, and more written after them (a codec that ends in a shift of state).
    if (shown.isEmpty())
        return QStringLiteral("not %1: more written back after the last byte").arg(QString::fromLatin1(codec->name()));
    return QStringLiteral("not %1: bytes %2 at offset %3")
        .arg(QString::fromLatin1(codec->name()), shown.join(QLatin1Char(' ')))
        .arg(start + at);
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
