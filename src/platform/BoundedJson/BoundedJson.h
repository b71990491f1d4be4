#ifndef BOUNDED_JSON_H
#define BOUNDED_JSON_H

#include <json/json.h>

#include <cstddef>
#include <string>

// JSON from outside the program (device replies, package servers, fleet files, control requests) read with bounded
// nesting and size. The parser itself throws once its stack limit is passed and would take the caller down; here
// every failure is a false return with a reason, and nothing deeper than the limit reaches the parser. The text is
// one whole document, a UTF-8 byte-order mark before it and only white space, comments and NULs after it.
class BoundedJson
{
public:
    struct Limits
    {
        size_t maxBytes = 4u * 1024u * 1024u;
        int maxDepth = 64;            // arrays and objects within each other
        bool collectComments = false; // kept for a document that is written back
    };

    // With the default limits.
    static bool parse(const char *begin, const char *end, Json::Value &root, std::string *error = nullptr);
    static bool parse(const std::string &text, Json::Value &root, std::string *error = nullptr);
    static bool parse(const char *begin, const char *end, Json::Value &root, std::string *error, const Limits &limits);
    static bool parse(const std::string &text, Json::Value &root, std::string *error, const Limits &limits);

    // How deep arrays and objects nest, outside strings and comments; counting stops once past limit.
    static int depth(const char *begin, const char *end, int limit);
};

#endif
