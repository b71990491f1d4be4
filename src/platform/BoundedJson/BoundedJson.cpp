#include "BoundedJson.h"

#include <memory>
#include <new>

namespace {

void setError(std::string *error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// Past a comment that starts at at (after its '/'); returns where scanning goes on.
const char *skipComment(const char *at, const char *end)
{
    if (at == end)
        return at;
    if (*at == '/') {
        while (at != end && *at != '\n')
            ++at;
        return at;
    }
    if (*at != '*')
        return at;
    for (++at; at != end; ++at) {
        if (*at == '*' && at + 1 != end && at[1] == '/')
            return at + 2;
    }
    return end;
}

} // namespace

int BoundedJson::depth(const char *begin, const char *end, int limit)
{
    int level = 0;
    int deepest = 0;
    bool inString = false;
    for (const char *at = begin; at != end; ++at) {
        const char c = *at;
        if (inString) {
            if (c == '\\' && at + 1 != end)
                ++at;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '/':
            at = skipComment(at + 1, end) - 1;
            break;
        case '{':
        case '[':
            ++level;
            if (level > deepest)
                deepest = level;
            if (deepest > limit)
                return deepest;
            break;
        case '}':
        case ']':
            level = level > 0 ? level - 1 : 0;
            break;
        default:
            break;
        }
    }
    return deepest;
}

bool BoundedJson::parse(const char *begin, const char *end, Json::Value &root, std::string *error, const Limits &limits)
{
    root = Json::Value();
    const size_t size = size_t(end - begin);
    if (size > limits.maxBytes) {
        setError(error, "larger than " + std::to_string(limits.maxBytes) + " bytes");
        return false;
    }
    if (depth(begin, end, limits.maxDepth) > limits.maxDepth) {
        setError(error, "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = limits.collectComments;
    // The parser's own limit stays a backstop for anything the count above missed.
    builder["stackLimit"] = limits.maxDepth + 2;
    std::string reason;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (reader->parse(begin, end, &root, &reason))
            return true;
    } catch (const Json::Exception &exception) {
        reason = exception.what();
    } catch (const std::bad_alloc &) {
        reason = "out of memory";
    }
    root = Json::Value();
    setError(error, reason.empty() ? std::string("not JSON") : reason);
    return false;
}

bool BoundedJson::parse(const std::string &text, Json::Value &root, std::string *error, const Limits &limits)
{
    return parse(text.data(), text.data() + text.size(), root, error, limits);
}

bool BoundedJson::parse(const char *begin, const char *end, Json::Value &root, std::string *error)
{
    return parse(begin, end, root, error, Limits());
}

bool BoundedJson::parse(const std::string &text, Json::Value &root, std::string *error)
{
    return parse(text.data(), text.data() + text.size(), root, error, Limits());
}
