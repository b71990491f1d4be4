#pragma once

#include "PellixGlobal.h"

#include <QRegularExpressionValidator>

namespace kalui {

// A pattern validator chosen by kind. The kinds are bit values so that a caller can name them plainly.
class PELLIX_EXPORT RegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    enum Kind {
        Digits = 1,    // decimal digits, up to 10
        Port = 2,      // a port number text, up to 5 digits
        Name = 4,      // a display name: anything but control characters, up to 64
        Hex = 8,       // hexadecimal digits, up to 64
        Password = 16, // printable ASCII without blanks, up to 16
        UserName = 32, // letters, digits and _ . @ -, up to 32
        Address = 64,  // an IPv4 address as it is being typed
    };

    explicit RegExpValidator(int kind, QObject *parent = nullptr);

    int kind() const { return m_kind; }
    static QString patternOf(int kind);

private:
    int m_kind;
};

} // namespace kalui
