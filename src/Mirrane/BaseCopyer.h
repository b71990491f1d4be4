#pragma once

#include "CopyParaInfo.h"
#include "CopyResult.h"
#include "MirraneGlobal.h"

#include <QObject>
#include <QVector>

#include <cstdint>
#include <functional>

namespace Mirrane {

class CopyerManager;

// One parameter group: reads the group's record from a template device and writes it to target devices,
// once per device or once per channel. Every read and every write is reported through
// signalChannelConfigResult; nothing throws.
class MIRRANE_EXPORT BaseCopyer : public QObject
{
    Q_OBJECT

public:
    // A copyer without records or channels; the concrete copyer registers its records.
    BaseCopyer();
    ~BaseCopyer() override;

    // The group's type, label and tool tip.
    CopyParaInfo getCopyParaInfo() const;
    // The analog and the digital channels a per-channel write goes to, in that order.
    void setAnalogChanNo(QVector<int> &channels);
    void setDigitalChanNo(QVector<int> &channels);

    // Reads the group from the device of the login handle into the copyer's record; one result.
    virtual bool getParameter(int userId) = 0;
    // Writes the record to the device of the login handle; getCopyerNumber() results.
    virtual bool setParameter(int userId) = 0;
    // Number of results setParameter emits.
    virtual int getCopyerNumber();

signals:
    // One read or write: the group's type, the channel (1 for a per-device group) and 0 or the error code.
    void signalChannelConfigResult(int iType, int iChanNo, int iRet);

protected:
    void setCopyParaInfo(int type, const QString &name, const QString &description);
    // Registers one of the concrete copyer's records: zeroed now, copied into every clone. Returns its index.
    int addRecord(void *record, int size);
    // Whether the record of that index holds what the template device returned.
    bool isRecordRead(int index) const;
    void setRecordRead(int index, bool read);

    // Channels a per-channel write goes to: the analog list, then the digital list.
    QVector<int> targetChannels() const;
    int channelCount() const;

    // Per-device read on channel 1; one result.
    bool readDevice(int userId, uint32_t command, void *record, int size);
    // Reads from the first channel 0 to 127 that answers; one result.
    bool readFirstChannel(int userId, uint32_t command, void *record, int size);
    // Channel search without a result, for copyers that read more than one record. On failure *failure is
    // CopyResultNotOffered, or the SDK error that showed the device no longer answers.
    bool searchChannel(int userId, uint32_t command, void *record, int size, int *failure);
    // Whether a result shows that the device no longer answers over this login.
    static bool isLostResult(int result);
    // Keeps the outcome of a template read for the clones and reports it.
    bool finishRead(bool ok, int error);

    // Per-device write on channel 1; one result.
    bool writeDevice(int userId, uint32_t command, const void *record, int size);
    // The same record to every target channel; one result per channel.
    bool writeChannels(int userId, uint32_t command, const void *record, int size);
    // Runs writeChannel (returning 0 or an error) for each target channel in order and reports each result.
    // Once the device no longer answers, the remaining channels get that error without another call.
    void writeEachChannel(const std::function<int(int)> &writeChannel);

    // A copyer without a successfully read record writes nothing: it reports the read failure once per
    // expected result instead. True when it did so.
    bool rejectUnreadDevice();
    bool rejectUnreadChannels();

    // Raw SDK calls; on failure *error is the SDK's last error, read at once.
    bool sdkGet(int userId, uint32_t command, int channel, void *record, int size, int *error) const;
    bool sdkSet(int userId, uint32_t command, int channel, const void *record, int size, int *error) const;

    void report(int channel, int result);

private:
    // One read without logging: a failed probe of the channel search is expected.
    bool probe(int userId, uint32_t command, int channel, void *record, int size, int *error) const;

    friend class CopyerManager;
    // Takes the other copyer's records and read state; both are of the same class.
    bool copyRecordsFrom(const BaseCopyer &source);

    bool hasReadRecord() const;
    int unreadResult() const;

    struct RecordSlot
    {
        void *data;
        int size;
        bool read;
    };

    CopyParaInfo m_info;
    QVector<int> m_analogChannels;
    QVector<int> m_digitalChannels;
    QVector<RecordSlot> m_records;
    // Code of the latest template read; what a clone reports instead of writing when nothing was read.
    int m_readResult = CopyResultNotOffered;
};

} // namespace Mirrane
