#ifndef BOUNDED_JSON_H
#define BOUNDED_JSON_H

#include <json/json.h>

#include <cstddef>
#include <string>

// JSON from outside the program (device replies, package servers, fleet files, control requests) read with bounded
// nesting and size. The parser itself throws once its stack limit is passed and would take the caller down; here
// every failure is a false return with a reason, and nothing deeper than the limit reaches the parser. By default
// the text is one whole document, a UTF-8 byte-order mark before it and only white space, comments and NULs after it.
// A document that is patched and written back is read with `exact` and written with `write` from the same text.
class BoundedJson
{
public:
    // The default size bound, which the simulator's XML bodies share.
    static constexpr size_t kMaxBytes = 4u * 1024u * 1024u;

    struct Limits
    {
        size_t maxBytes = kMaxBytes;
        int maxDepth = 64;            // arrays and objects within each other
        bool collectComments = false; // kept for a document that is written back
        // False where the first value is all that is wanted (a page that wraps a document in script) and what
        // follows it is left unread; the nesting is then counted in that value alone.
        bool wholeDocument = true;
        // For a document that is written back: refuses one that `write` would not give back as read, a key twice
        // in an object (the parser keeps the last), a text that is not UTF-8 (a byte of another encoding, or a lone
        // surrogate escape: the writer puts U+FFFD in its place, or the character it makes with the next escape), or
        // one that holds a control character unescaped (JSON allows none; the writer escapes it).
        // A number is taken however it is spelled ("+1", "01", "1."), since `write` gives it back as its text, but
        // not a token without a digit ("-", which the parser reads as 0): no JSON reader takes that. The error says
        // what was refused.
        bool exact = false;
    };

    // With the default limits.
    static bool parse(const char *begin, const char *end, Json::Value &root, std::string *error = nullptr);
    static bool parse(const std::string &text, Json::Value &root, std::string *error = nullptr);
    // `notWrittenBack` (when given) is set for a text that `exact` alone refuses: one that reads as JSON (a key twice,
    // a text that is not UTF-8, half a surrogate pair, a raw control character), but that `write` would not give back
    // as read.
    static bool parse(const char *begin, const char *end, Json::Value &root, std::string *error, const Limits &limits,
                      bool *notWrittenBack = nullptr);
    static bool parse(const std::string &text, Json::Value &root, std::string *error, const Limits &limits);

    // The document as text, with the writer's `indentation`. [sourceBegin, sourceEnd) is the text the document
    // was parsed from: each number that still holds what was read at its place there is written as that text, byte for
    // byte, so numbers a task did not set go back as they came (9007199254740993.0, 1e-400, -0). Any other number is
    // written in our own form, a real in the shortest form that reads as its double ("37.3").
    static std::string write(const Json::Value &root, const std::string &indentation, const char *sourceBegin,
                             const char *sourceEnd);

    // How deep arrays and objects nest, outside strings and comments; counting stops once past limit, or with
    // `firstValueOnly` where the first array or object closes.
    static int depth(const char *begin, const char *end, int limit, bool firstValueOnly = false);
};

#endif
