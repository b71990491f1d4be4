/*
 * Chains two sources: one yields decoded characters, from buffered bytes or whole text, and the
 * normalizing one reads it through a plain pointer.
 */
#include "ParserInput.h"

#include "DecodingSource.h"
#include "NormalizingSource.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

ParserInput::ParserInput(const QByteArray &bytes, QTextCodec *codec)
{
    m_buffer.setData(bytes);
    m_decoded = std::make_unique<DecodingSource>(&m_buffer, codec);
    m_source = std::make_unique<NormalizingSource>(m_decoded.get(), true);
}

ParserInput::ParserInput(const QString &text)
    : m_decoded(std::make_unique<QXmlInputSource>())
{
    m_decoded->setData(text);
    m_source = std::make_unique<NormalizingSource>(m_decoded.get(), false);
}

// Defined here because the header only forward-declares NormalizingSource, which unique_ptr must
// delete.
ParserInput::~ParserInput() = default;

QXmlInputSource *ParserInput::source()
{
    return m_source.get();
}

QT_WARNING_POP
