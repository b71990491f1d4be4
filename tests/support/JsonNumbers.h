#pragma once

#include <QByteArray>
#include <QList>

// Numbers as firmware's JSON libraries spell them, and the text of one in a written document.

// Spellings a parser reads as a double or a 64-bit integer that is not the number written, or that the shortest
// writer would spell otherwise: a float widened to 17 digits and rounded up, a shortest form that is not the nearest,
// doubles from 2^64 written as integers, -0, reals no double holds, exponents, trailing zeros, the bounds of 64 bits,
// a plus sign before a number (the parser reads +7 as a real), a leading zero and a point without digits after it.
inline QList<QByteArray> numberSpellings()
{
    return {"12.345678901234567890123",
            "9007199254740993.0",
            "1e-400",
            "1E2",
            "100000000000000000000",
            "16.110000610351563",
            "0.019999999552965165",
            "-993.7036743164063",
            "-0",
            "-0.0",
            "0.1",
            "37.300000",
            "2.5E-3",
            "0.000010",
            "1.5e300",
            "5e-324",
            "0e99999999999999999999",
            "37.299999999999997",
            "0.1000000000000000055511151231257827021181583404541015625",
            "1.7976931348623158e308",
            "123456789012345678901234567890.0",
            "1.0000000000000000000000000000000000000000000000001",
            "18446744073709551616",
            "-9223372036854775809",
            "18446744073709551615",
            "-9223372036854775808",
            "7",
            "+7",
            "01",
            "1."};
}

// The number written after `name` in a JSON text: a member's quoted name, or a list's first item after it.
inline QByteArray numberAfter(const QByteArray &text, const QByteArray &name)
{
    int at = text.indexOf(name);
    if (at < 0)
        return QByteArray();
    at += name.size();
    while (at < text.size() && QByteArray(" :\r\n\t[").contains(text.at(at)))
        ++at;
    int end = at;
    while (end < text.size() && QByteArray("0123456789+-.eE").contains(text.at(end)))
        ++end;
    return text.mid(at, end - at);
}

// The numbers of a JSON text in the order they are written, each as its text: every run of number characters that
// starts with a digit, a minus or a plus sign outside strings and comments.
inline QList<QByteArray> numbersOf(const QByteArray &text)
{
    QList<QByteArray> numbers;
    for (int at = 0; at < text.size();) {
        const char c = text.at(at);
        if (c == '"') {
            for (++at; at < text.size() && text.at(at) != '"'; ++at)
                at += text.at(at) == '\\' ? 1 : 0;
            ++at;
        } else if (c == '/' && text.mid(at, 2) == "/*") {
            const int close = text.indexOf("*/", at + 2);
            at = close < 0 ? text.size() : close + 2;
        } else if (c == '/' && text.mid(at, 2) == "//") {
            while (at < text.size() && text.at(at) != '\n' && text.at(at) != '\r')
                ++at;
        } else if (c == '-' || c == '+' || (c >= '0' && c <= '9')) {
            int end = at + 1;
            while (end < text.size() && QByteArray("0123456789+-.eE").contains(text.at(end)))
                ++end;
            numbers << text.mid(at, end - at);
            at = end;
        } else {
            ++at;
        }
    }
    return numbers;
}
