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

} // namespace XmlNamespace

} // namespace kalui
