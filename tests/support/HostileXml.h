#pragma once

#include <QByteArray>

// Hostile XML texts as a peer or a crafted file sends them.

// The root holding elements nested until depth elements enclose each other, root included: 7 bytes a level.
inline QByteArray nestedXml(const QByteArray &root, int depth)
{
    const int inner = depth > 1 ? depth - 1 : 0;
    return "<" + root + ">" + QByteArray("<a>").repeated(inner) + QByteArray("</a>").repeated(inner) + "</" + root
        + ">";
}

// A document whose type declares one internal entity of entityBytes characters, used `uses` times as the root's
// text: a small text that a reader expanding entities in full turns into entityBytes * uses characters.
inline QByteArray entityXml(const QByteArray &root, int entityBytes, int uses)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [<!ENTITY e \"" + QByteArray(entityBytes, 'x') + "\">]>\n<"
        + root + ">" + QByteArray("&e;").repeated(uses) + "</" + root + ">\n";
}

// The root alone holding `count` attributes: about 10 bytes each.
inline QByteArray attributesXml(const QByteArray &root, int count)
{
    QByteArray text = "<" + root;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"x\"";
    return text + "/>";
}
