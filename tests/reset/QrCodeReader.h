#pragma once

// Reads a painted QR picture back as a phone would, with zbar's reader on the picture's own pixels.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class QrCodeReader
{
public:
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("zbarimg")); }

    // The text of the one code in image; empty when none is read.
    static QString read(const QImage &image)
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("code.png"));
        if (!folder.isValid() || !image.save(file))
            return QString();
        QProcess reader;
        // QR codes only: a code's modules sometimes also pass for a short one-dimensional bar code.
        reader.start(program(),
                     {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"),
                      QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"), file});
        if (!reader.waitForFinished(20000))
            return QString();
        QString text = QString::fromUtf8(reader.readAllStandardOutput());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text;
    }
};
