/*
 * Steps through an XML prolog one character at a time and measures how deep parentheses nest in
 * each declaration of the document type's internal subset. Comments, instructions and quoted
 * literals are passed over, then the state they interrupted resumes. The answer turns false only
 * at a parenthesis past the limit; the first element's tag ends the watch.
 */
#include "ContentModelWatch.h"

ContentModelWatch::ContentModelWatch(int maxDepth)
    : m_maxDepth(maxDepth)
{
}

bool ContentModelWatch::take(ushort c)
{
    switch (m_state) {
    case State::Prolog:
        if (c == '<')
            m_state = State::Open;
        break;
    case State::Open:
        // Done holds for anything but "<!" and "<?", so a "<" that opens an element ends the
        // prolog; for "?", enter() replaces it.
        m_state = c == '!' ? State::Bang : State::Done;
        if (c == '?')
            enter(State::Instruction, State::Prolog);
        break;
    case State::Bang:
        if (c == '-')
            enter(State::CommentOpen, State::Prolog);
        else
            m_state = State::Doctype;
        break;
    case State::Doctype:
        if (c == '"' || c == '\'')
            enter(State::Literal, State::Doctype, c);
        else if (c == '[')
            m_state = State::Subset;
        else if (c == '>')
            m_state = State::Prolog;
        break;
    case State::Subset:
        if (c == '<')
            m_state = State::SubsetOpen;
        else if (c == ']')
            m_state = State::AfterSubset;
        break;
    case State::AfterSubset:
        if (c == '>')
            m_state = State::Prolog;
        break;
    case State::SubsetOpen:
        m_state = c == '!' ? State::SubsetBang : State::Subset;
        if (c == '?')
            enter(State::Instruction, State::Subset);
        break;
    case State::SubsetBang:
        if (c == '-') {
            enter(State::CommentOpen, State::Subset);
        } else {
            m_state = State::Declaration;
            // Depth counts per declaration: with a limit of 2, "((a" passes and a third open "("
            // gives false.
            m_depth = 0;
        }
        break;
    case State::Declaration:
        if (c == '"' || c == '\'')
            enter(State::Literal, State::Declaration, c);
        else if (c == '(')
            return ++m_depth <= m_maxDepth;
        else if (c == ')')
            --m_depth;
        else if (c == '>')
            m_state = State::Subset;
        break;
    case State::Literal:
        if (c == m_quote)
            m_state = m_resume;
        break;
    case State::CommentOpen:
        // The second "-" of the opening is swallowed uncounted, so "<!-->" does not close the
        // comment.
        m_state = State::Comment;
        break;
    case State::Comment: // up to "--" and '>'
        if (c == '>' && m_marks >= 2)
            m_state = m_resume;
        m_marks = c == '-' ? m_marks + 1 : 0;
        break;
    case State::Instruction: // up to "?>"
        if (c == '>' && m_marks > 0)
            m_state = m_resume;
        m_marks = c == '?' ? 1 : 0;
        break;
    case State::Done:
        break;
    }
    return true;
}

void ContentModelWatch::enter(State state, State resume, ushort quote)
{
    m_state = state;
    m_resume = resume;
    m_quote = quote;
    // Marks left from an earlier comment or instruction could otherwise end the next one early.
    m_marks = 0;
}
