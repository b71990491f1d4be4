#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <csv.h>

#include <string>
#include <vector>

class QIODevice;

namespace mini {
namespace csv {
class ofstream;
}
} // namespace mini

namespace CorvexPlugin {

struct DeviceInfo;

// Reads device CSV files (Ip,Port,Admin,Password) into device records and writes report CSV files.
class CSVController : public QObject
{
    Q_OBJECT

public:
    // Longest record accepted; longer ones mean the file is not a device list.
    static constexpr int MaxRecordBytes = 64 * 1024;
    // Larger files are no device list (a hundred thousand devices take a few megabytes).
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    explicit CSVController(QObject *user = nullptr);
    ~CSVController() override;

    // Replaces `devices` with the records of the file; on failure `devices` is left as it was.
    bool importDevices(QVector<DeviceInfo> &devices, const QString &path);
    // The same from an open device, read to its end, or from the bytes of a file.
    bool importDevices(QVector<DeviceInfo> &devices, QIODevice *device);
    bool importDevicesFromData(QVector<DeviceInfo> &devices, const QByteArray &data);
    bool exportReport(const QString &path, std::vector<std::string> lines);
    bool openExport(const QString &path);
    void closeExport();
    QString errorText() const;

private:
    struct ParseState
    {
        QStringList row;
        QList<QStringList> records;
        qint64 rowBytes = 0;
        bool tooLong = false;
        bool badHeader = false; // known as soon as the first record has too many fields or ends
    };

    static void fieldToList(void *field, size_t size, void *data);
    static void rowToList(int terminator, void *data);
    bool parse(QIODevice *device, QList<QStringList> &records);
    bool fail(const QString &text);
    static QString headerText();

    csv_parser m_parser;
    QString m_errorText;
    mini::csv::ofstream *m_exportStream = nullptr;
};

} // namespace CorvexPlugin
