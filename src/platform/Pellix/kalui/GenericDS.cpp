#include "GenericDS.h"

#include <QFile>
#include "BoundedXmlReader.h"
#include "RegularQFile.h"
#include "SafeFileWriter.h"
#include "ShareTools.h"

namespace kalui {

namespace {
constexpr qint64 kMaxXmlFileSize = 64 * 1024 * 1024;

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

// How many elements enclose node, node included.
int depthOf(QDomNode node)
{
    int depth = 0;
    for (; node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}
} // namespace

GenericDS::GenericDS(const QDomDocument &document, const QDomElement &node)
    : m_document(document)
    , m_node(node)
{
}

bool GenericDS::loadXML(const QString &path)
{
    QFile file;
    const FileGuard::FileCheck check = FileGuard::RegularQFile::open(file, path, kMaxXmlFileSize);
    if (check == FileGuard::FileCheck::Missing)
        return false;
    QString reason;
    QDomDocument document;
    if (check != FileGuard::FileCheck::Ok) {
        reason = fileCheckText(check);
    } else {
        const QByteArray bytes = file.readAll();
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
    return true;
}

bool GenericDS::SaveXML(const QString &path) const
{
    if (m_document.isNull())
        return false;
    return FileGuard::SafeFileWriter::writeFile(path, m_document.toByteArray(1));
}

QString GenericDS::toString(int indent) const
{
    return m_document.toString(indent);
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
            return GenericDS(m_document, e);
    }
    return GenericDS();
}

GenericDS GenericDS::GetChildByName(const QString &name) const
{
    if (m_node.isNull())
        return GenericDS();
    const QDomElement child = m_node.firstChildElement(name);
    return child.isNull() ? GenericDS() : GenericDS(m_document, child);
}

bool GenericDS::hasChild(const QString &name) const
{
    return !m_node.isNull() && !m_node.firstChildElement(name).isNull();
}

GenericDS GenericDS::AddChild(const QString &name, const QString &value)
{
    if (m_document.isNull()) {
        m_document = QDomDocument();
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
    return GenericDS(m_document, element);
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
