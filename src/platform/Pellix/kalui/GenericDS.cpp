#include "GenericDS.h"

#include <QFile>
#include <QTextCodec>
#include "BoundedXmlReader.h"
#include "RegularQFile.h"
#include "SafeFileWriter.h"
#include "ShareTools.h"
#include "XmlTreeWriter.h"

namespace kalui {

namespace {
constexpr qint64 kMaxXmlFileSize = 64 * 1024 * 1024;

QByteArray encoded(const QTextCodec *codec, const QString &text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(text.constData(), text.size(), &state);
}

QByteArray markIn(const QTextCodec *codec)
{
    return encoded(codec, QString(QChar(QChar::ByteOrderMark)));
}

// UTF-16 and UTF-32 of either byte order: a file in them needs a byte order mark to be read right.
bool needsByteOrderMark(const QTextCodec *codec)
{
    const int mib = codec->mibEnum();
    return mib >= 1013 && mib <= 1019;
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
    QDomDocument document;
    QByteArray bytes;
    if (check != FileGuard::FileCheck::Ok) {
        reason = fileCheckText(check);
    } else {
        bytes = file.readAll();
        BoundedXmlReader::Limits limits;
        limits.maxBytes = kMaxXmlFileSize;
        if (bytes.size() != file.size())
            reason = QStringLiteral("cannot be read: %1").arg(file.errorString());
        else if (BoundedXmlReader::read(bytes, document, &reason, limits) == BoundedXmlReader::Result::Ok)
            reason.clear();
        else if (reason.isEmpty())
            reason = QStringLiteral("not XML");
    }
    if (!reason.isEmpty()) {
        ShareTools::debugMessage(QStringLiteral("XML file %1 not loaded: %2").arg(path, reason));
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
    if (m_document.isNull())
        return false;
    const QTextCodec *fileCodec = codec();
    const QString text = XmlTreeWriter::text(m_document, 1, fileCodec);
    // What the writer leaves as it is though the codec cannot hold it has no reference form that reads back.
    if (!fileCodec->canEncode(text)) {
        ShareTools::debugMessage(QStringLiteral("XML file %1 not saved: a name or other markup, or a value's character "
                                                "outside the basic plane, holds characters %2 cannot hold")
                                     .arg(path, QString::fromLatin1(fileCodec->name())));
        return false;
    }
    QByteArray mark = m_byteOrderMark;
    if (mark.isEmpty() && needsByteOrderMark(fileCodec))
        mark = markIn(fileCodec);
    return FileGuard::SafeFileWriter::writeFile(path, mark + encoded(fileCodec, text));
}

QString GenericDS::toString(int indent) const
{
    return XmlTreeWriter::text(m_document, indent, codec());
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
    // Replace text content only; child elements stay.
    QDomNode child = m_node.firstChild();
    while (!child.isNull()) {
        QDomNode next = child.nextSibling();
        if (child.isText() || child.isCDATASection())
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
