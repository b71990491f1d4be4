#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace CorvexPlugin {

// A tolerant, non-validating XML document kept as one byte string with an index of element positions.
// Structural faults never stop the parse: the first gives the result text, the document is marked not
// well-formed, and everything that could be matched stays readable. Reading walks a three-level cursor
// (parent, current, child); editing splices markup into the text and shifts the index.
class XmlDocument
{
public:
    // Token and node types.
    enum NodeType {
        EndTag = 0,
        Element = 1,
        Text = 2,
        Whitespace = 4,
        CData = 8,
        ProcessingInstruction = 16,
        Comment = 32,
        Declaration = 64,
        Malformed = -1,
        EndOfDocument = -2,
    };

    // Flags of the add operations.
    enum AddFlags {
        AddCData = 0x1,
        AddNoBreaks = 0x2,
        AddSpaceBeforeSlash = 0x4,
        AddKeepReferences = 0x8,
        AddStartTagOnly = 0x10,
        AddEscapeQuotes = 0x100,
        AddBefore = 0x2000,
        AddChild = 0x4000,
    };

    // Document flag: name comparisons ignore ASCII case.
    static constexpr int kIgnoreCase = 0x8;

    XmlDocument();

    // Reading.
    bool load(const char *path);
    bool setDocument(const char *text);
    // A reply buffer that need not be zero-terminated: only length bytes are parsed.
    bool setDocument(const char *text, std::size_t length);
    bool isWellFormed() const;
    const std::string &document() const { return m_document; }
    const std::string &resultText() const { return m_result; }
    void setDocumentFlags(int flags) { m_documentFlags = flags; }

    // Cursor.
    bool findElement(const char *name, bool restart);
    bool findChildElement(const char *name, bool restart);
    bool enterElement();
    bool leaveElement();
    int parentPosition() const { return m_parent; }
    int currentPosition() const { return m_current; }
    int childPosition() const { return m_child; }

    std::string elementTextAt(int position) const;
    std::string elementText() const { return elementTextAt(m_current); }
    std::string childElementText() const { return elementTextAt(m_child); }
    std::string attributeAt(int position, const char *name) const;
    std::string attribute(const char *name) const { return attributeAt(m_current, name); }
    std::string childAttribute(const char *name) const { return attributeAt(m_child, name); }
    // The element's name as written (empty for position 0 or an unknown position).
    std::string elementNameAt(int position) const;

    // Editing.
    bool addElement(const char *name, const char *text, int flags);
    bool addIntElement(const char *name, int value, int flags);
    bool addChildElement(const char *name, const char *text, int flags);
    bool addChildIntElement(const char *name, int value, int flags = 0);
    bool setAttributeAt(int position, const char *name, const char *value);
    bool setIntAttributeAt(int position, const char *name, int value);
    bool setChildIntAttribute(const char *name, int value);

    // Writes the document to a file atomically.
    bool save(const char *path);

    // Documents larger than this are not loaded (offsets are int).
    static constexpr long long kMaxDocumentSize = 256LL * 1024 * 1024;

private:
    struct ElementRecord
    {
        int start = 0;
        int length = 0;
        unsigned startTagLength = 0;
        unsigned endTagLength = 0;
        int flags = 0;
        int parent = 0;
        int firstChild = 0;
        int nextSibling = 0;
        int previousSibling = 0;
    };

    struct Token
    {
        int type = EndOfDocument;
        int start = 0;
        int length = 0;
        int flags = 0;
        std::string name;
    };

    void parse();
    void elementPass(int parentPosition, std::string &message);
    void closeNotEnded(int position);
    void linkLastChild(int parentPosition, int position);
    int newPosition();
    bool validPosition(int position) const { return position > 0 && position < m_nextFree; }

    Token scanToken(int &pos, int end, int depth = 0) const;
    int findTagEnd(int from, int end) const;
    bool nameMatches(const char *given, int position) const;
    bool nameMatchesAt(const char *given, int offset, int length) const;
    void nameSpan(int position, int &offset, int &length) const;
    std::string decode(int from, int to) const;
    void setCursor(int parent, int current, int child);
    int findSibling(int parentPosition, int after, const char *name) const;

    struct AttributeScan
    {
        bool found = false;
        bool hasValue = false;
        int nameStart = 0;
        int nameEnd = 0;
        int valueStart = 0; // the value item, quote marks included
        int valueEnd = 0;
        int contentStart = 0; // the value without quote marks
        int contentEnd = 0;
        bool quoted = false;
        int insertAt = 0;
    };
    AttributeScan scanAttributes(int position, const char *name) const;

    std::string escape(const char *text, int flags) const;
    void moveIndex(int editedPosition, int editOffset, int delta);

    std::string m_document;
    std::string m_result;
    int m_parent = 0;
    int m_current = 0;
    int m_child = 0;
    int m_nextFree = 1;
    int m_nodeType = 0;
    int m_nodeOffset = 0;
    int m_nodeLength = 0;
    int m_documentFlags = 0;
    std::vector<ElementRecord> m_elements;
};

} // namespace CorvexPlugin
