#pragma once

#include "PellixGlobal.h"

#include <QDomElement>
#include <QString>

namespace kalui {

// Namespaces of a DOM read without namespace processing, where declarations stay attributes and names keep their
// prefixes.
namespace XmlNamespace {

// The name without its prefix.
PELLIX_EXPORT QString localName(const QString &qualifiedName);
// The namespace of the element's name, from the declarations in scope; empty for none.
PELLIX_EXPORT QString of(const QDomElement &element);
// Whether the names of the two elements stand in one namespace. A prefix nothing declares (or one declared empty)
// names a namespace known by that prefix alone: not the one of a name without a prefix, nor of any declared prefix.
PELLIX_EXPORT bool sameNamespace(const QDomElement &a, const QDomElement &b);

} // namespace XmlNamespace

} // namespace kalui
