/*
 * Picks a pattern by kind for QRegularExpressionValidator, which matches the whole input, so the
 * patterns need no anchors.
 */
#include "RegExpValidator.h"

namespace kalui {

RegExpValidator::RegExpValidator(int kind, QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(patternOf(kind)), parent)
    , m_kind(kind)
{
}

QString RegExpValidator::patternOf(int kind)
{
    switch (kind) {
    case Digits:
        return QStringLiteral("[0-9]{0,10}");
    case Port:
        return QStringLiteral("[0-9]{0,5}");
    case Name:
        return QStringLiteral("[^\\x00-\\x1F\\x7F]{0,64}");
    case Hex:
        return QStringLiteral("[0-9A-Fa-f]{0,64}");
    case Password:
        return QStringLiteral("[\\x21-\\x7E]{0,16}");
    case UserName:
        return QStringLiteral("[A-Za-z0-9_.@\\-]{0,32}");
    // Dotted parts may be absent, so "192.168." already passes; acceptance does not prove a
    // complete address.
    case Address:
        return QStringLiteral(
            "((25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9]?[0-9])\\.){0,3}(25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9]?[0-9])?");
    // Combined kinds also end here: Digits | Hex is 9, which equals no case.
    default:
        return QStringLiteral(".*");
    }
}

} // namespace kalui
