#include "XmlNamespace.h"

namespace kalui {

namespace {

// The namespace of the element's name, and whether anything binds its prefix: a name without one is in the default
// namespace in scope, or in none.
QString resolve(const QDomElement &element, bool &bound)
{
    bound = true;
    const int colon = element.tagName().indexOf(QLatin1Char(':'));
    // Bound by XML itself, never declared.
    if (element.tagName().leftRef(colon) == QLatin1String("xml"))
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    const QString declaration = colon < 0 ? QStringLiteral("xmlns")
                                          : QStringLiteral("xmlns:") + element.tagName().left(colon);
    for (QDomElement scope = element; !scope.isNull(); scope = scope.parentNode().toElement()) {
        if (scope.hasAttribute(declaration)) {
            // An empty value takes a prefix back: no namespace is named by it.
            const QString uri = scope.attribute(declaration);
            bound = colon < 0 || !uri.isEmpty();
            return uri;
        }
    }
    bound = colon < 0;
    return QString();
}

} // namespace

QString XmlNamespace::localName(const QString &qualifiedName)
{
    return qualifiedName.mid(qualifiedName.indexOf(QLatin1Char(':')) + 1);
}

QString XmlNamespace::of(const QDomElement &element)
{
    bool bound = false;
    return resolve(element, bound);
}

bool XmlNamespace::sameNamespace(const QDomElement &a, const QDomElement &b)
{
    bool aBound = false;
    bool bBound = false;
    const QString aSpace = resolve(a, aBound);
    const QString bSpace = resolve(b, bBound);
    if (aBound != bBound)
        return false;
    const auto prefix = [](const QDomElement &element) {
        return element.tagName().left(qMax(0, element.tagName().indexOf(QLatin1Char(':'))));
    };
    return aBound ? aSpace == bSpace : prefix(a) == prefix(b);
}

} // namespace kalui
