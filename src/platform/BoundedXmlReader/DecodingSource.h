#ifndef DECODING_SOURCE_H
#define DECODING_SOURCE_H

#include <QXmlInputSource>

#include <memory>

class QTextCodec;
class QTextDecoder;

// The parser's input source is deprecated in Qt 5.15, as are the parser classes that read it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Bytes read from a device a block at a time, as the parser's own input reads them, decoded in an encoding chosen
// before (see DocumentEncoding) rather than one that input chooses from its first block alone.
class DecodingSource : public QXmlInputSource
{
public:
    DecodingSource(QIODevice *device, QTextCodec *codec);
    ~DecodingSource() override;

protected:
    QString fromRawData(const QByteArray &data, bool beginning = false) override;

private:
    QTextCodec *const m_codec;
    std::unique_ptr<QTextDecoder> m_decoder;
};

QT_WARNING_POP

#endif
