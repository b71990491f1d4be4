#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace CorvexPlugin {

// Writing the fields of an SDK record from the values of a settings row.
class RecordField
{
public:
    // A value of -1 keeps the device's; any other is truncated to the field's width.
    template <typename Field>
    static void setIfGiven(Field &field, int value)
    {
        if (value != -1)
            field = Field(value);
    }

    // The UTF-8 bytes of the text, cut at a character boundary to at most maxBytes.
    static QByteArray fitted(const QString &text, int maxBytes);
    // Zero-fills the field and puts the text's bytes into it: with a terminator when `terminated`, else filling the
    // whole field when the text is long enough.
    static void put(char *field, size_t size, const QString &text, bool terminated);
};

} // namespace CorvexPlugin
