#include "ParserInput.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

ParserInput::ParserInput(const QByteArray &bytes)
{
    m_buffer.setData(bytes);
    m_source = std::make_unique<QXmlInputSource>(&m_buffer);
}

ParserInput::ParserInput(const QString &text)
    : m_source(std::make_unique<QXmlInputSource>())
{
    m_source->setData(text);
}

QT_WARNING_POP
