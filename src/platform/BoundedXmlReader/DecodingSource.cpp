#include "DecodingSource.h"

#include <QTextCodec>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

DecodingSource::DecodingSource(QIODevice *device, QTextCodec *codec)
    : QXmlInputSource(device)
    , m_codec(codec)
    , m_decoder(codec->makeDecoder())
{
}

DecodingSource::~DecodingSource() = default;

QString DecodingSource::fromRawData(const QByteArray &data, bool beginning)
{
    if (beginning)
        m_decoder.reset(m_codec->makeDecoder());
    // As the parser's own input: the end of the bytes is no input to the decoder, which would take a form cut short
    // there for a wrong one.
    if (data.isEmpty())
        return QString();
    return m_decoder->toUnicode(data.constData(), data.size());
}

QT_WARNING_POP
