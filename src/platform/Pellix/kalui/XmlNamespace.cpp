#include "XmlNamespace.h"

namespace kalui {

QString XmlNamespace::localName(const QString &qualifiedName)
{
    return qualifiedName.mid(qualifiedName.indexOf(QLatin1Char(':')) + 1);
}

QString XmlNamespace::of(const QDomElement &element)
{
    const int colon = element.tagName().indexOf(QLatin1Char(':'));
    const QString declaration = colon < 0 ? QStringLiteral("xmlns")
                                          : QStringLiteral("xmlns:") + element.tagName().left(colon);
    for (QDomElement scope = element; !scope.isNull(); scope = scope.parentNode().toElement()) {
        if (scope.hasAttribute(declaration))
            return scope.attribute(declaration);
    }
    return QString();
}

} // namespace kalui
