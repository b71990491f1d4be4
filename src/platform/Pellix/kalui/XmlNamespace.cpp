#include "XmlNamespace.h"

namespace kalui {

QString XmlNamespace::localName(const QString &qualifiedName)
{
    return qualifiedName.mid(qualifiedName.indexOf(QLatin1Char(':')) + 1);
}

QString XmlNamespace::of(const QDomElement &element)
{
    const int colon = element.tagName().indexOf(QLatin1Char(':'));
    // Bound by XML itself, never declared.
    if (element.tagName().leftRef(colon) == QLatin1String("xml"))
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    const QString declaration = colon < 0 ? QStringLiteral("xmlns")
                                          : QStringLiteral("xmlns:") + element.tagName().left(colon);
    for (QDomElement scope = element; !scope.isNull(); scope = scope.parentNode().toElement()) {
        if (scope.hasAttribute(declaration))
            return scope.attribute(declaration);
    }
    return QString();
}

} // namespace kalui
