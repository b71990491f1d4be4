#ifndef CONTENT_MODEL_WATCH_H
#define CONTENT_MODEL_WATCH_H

#include <QtGlobal>

// The characters of a document's prolog, watched for content models nested too deep: the parser reads each
// parenthesis of a content model one call deeper, so a model nested some 100,000 deep (a 200 KB text) ends its
// stack. Literals, comments and processing instructions are passed over; the watch ends where the first element
// starts, since no declaration can follow.
class ContentModelWatch
{
public:
    explicit ContentModelWatch(int maxDepth);

    bool done() const { return m_state == State::Done; }

    // False when a content model nests past the limit.
    bool take(ushort c);

private:
    enum class State {
        Prolog,
        Open, // after '<' in the prolog
        Bang, // after "<!"
        Doctype,
        Subset,
        AfterSubset,
        SubsetOpen,
        SubsetBang,
        Declaration,
        Literal,
        CommentOpen, // after "<!-"
        Comment,
        Instruction,
        Done,
    };

    // Goes into a construct that ends with its own marks, then back to `resume`.
    void enter(State state, State resume, ushort quote = 0);

    const int m_maxDepth;
    State m_state = State::Prolog;
    State m_resume = State::Prolog;
    ushort m_quote = 0;
    int m_marks = 0;
    int m_depth = 0;
};

#endif
