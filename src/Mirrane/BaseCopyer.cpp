/*
 * Provides the common part of copying one parameter group between devices: reading it into
 * registered records, handing the records to another copier and writing them out to channels. A
 * read sets the read flags and m_readResult; the write functions refuse to send anything until at
 * least one record has been read, and report the read's failure instead. Results go out through
 * signalChannelConfigResult, with channel 1 standing for device-wide operations. Records must be
 * added before they are read, and record 0 is the one that readDevice() and readFirstChannel()
 * mark.
 */
#include "BaseCopyer.h"

#include "Ovrin.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cstring>
#include <functional>

namespace {

Q_LOGGING_CATEGORY(lcCopyer, "corvex.mirrane")

// Channels a per-channel template read probes for one that holds the group.
constexpr int kFirstProbeChannel = 0;
constexpr int kLastProbeChannel = 127;

// Errors after which the device will not answer the next call over this login either. Going on would cost one
// time-out per remaining call (up to 128 for a channel search), so the rest is not tried.
bool isDeviceLost(int error)
{
    return error == OVRIN_ERROR_CONNECT || error == OVRIN_ERROR_SEND || error == OVRIN_ERROR_RECEIVE
        || error == OVRIN_ERROR_TIMEOUT || error == OVRIN_ERROR_NO_USER;
}

} // namespace

namespace Mirrane {

BaseCopyer::BaseCopyer() = default;

BaseCopyer::~BaseCopyer() = default;

CopyParaInfo BaseCopyer::getCopyParaInfo() const
{
    return m_info;
}

// Copies the list; the caller's vector is not changed.
void BaseCopyer::setAnalogChanNo(QVector<int> &channels)
{
    m_analogChannels = channels;
}

void BaseCopyer::setDigitalChanNo(QVector<int> &channels)
{
    m_digitalChannels = channels;
}

int BaseCopyer::getCopyerNumber()
{
    return 1;
}

void BaseCopyer::setCopyParaInfo(int type, const QString &name, const QString &description)
{
    m_info.type = type;
    m_info.name = name;
    m_info.description = description;
}

// Keeps only the pointer, so the buffer stays the caller's, must hold at least size bytes and must
// outlive its use here. It is cleared bytewise, so it has to be plain data. The returned index is
// the one for isRecordRead() and setRecordRead(); the first record gets 0.
int BaseCopyer::addRecord(void *record, int size)
{
    std::memset(record, 0, static_cast<size_t>(size));
    m_records.append(RecordSlot{record, size, false});
    return m_records.size() - 1;
}

bool BaseCopyer::isRecordRead(int index) const
{
    return index >= 0 && index < m_records.size() && m_records.at(index).read;
}

// An index out of range is ignored, so marking record 0 does nothing while no record is
// registered.
void BaseCopyer::setRecordRead(int index, bool read)
{
    if (index >= 0 && index < m_records.size())
        m_records[index].read = read;
}

bool BaseCopyer::hasReadRecord() const
{
    for (const RecordSlot &slot : m_records) {
        if (slot.read)
            return true;
    }
    return false;
}

// Analog channels come first, then digital ones; a number in both lists appears twice and is
// written twice.
QVector<int> BaseCopyer::targetChannels() const
{
    return m_analogChannels + m_digitalChannels;
}

int BaseCopyer::channelCount() const
{
    return m_analogChannels.size() + m_digitalChannels.size();
}

// Makes one read call without logging, so that a channel search does not fill the log with
// expected refusals. The SDK's last error is fetched directly after the failed call, before
// another call can replace it.
bool BaseCopyer::probe(int userId, uint32_t command, int channel, void *record, int size, int *error) const
{
    uint32_t returned = 0;
    if (OVRIN_GetDVRConfig(userId, command, channel, record, static_cast<uint32_t>(size), &returned)) {
        *error = 0;
        return true;
    }
    *error = static_cast<int>(OVRIN_GetLastError());
    return false;
}

bool BaseCopyer::sdkGet(int userId, uint32_t command, int channel, void *record, int size, int *error) const
{
    if (probe(userId, command, channel, record, size, error))
        return true;
    qCDebug(lcCopyer) << "read failed: group" << m_info.type << "command" << command << "channel" << channel
                      << "SDK error" << *error;
    return false;
}

bool BaseCopyer::sdkSet(int userId, uint32_t command, int channel, const void *record, int size, int *error) const
{
    if (OVRIN_SetDVRConfig(userId, command, channel, record, static_cast<uint32_t>(size))) {
        *error = 0;
        return true;
    }
    *error = static_cast<int>(OVRIN_GetLastError());
    qCDebug(lcCopyer) << "write failed: group" << m_info.type << "command" << command << "channel" << channel
                      << "SDK error" << *error;
    return false;
}

void BaseCopyer::report(int channel, int result)
{
    emit signalChannelConfigResult(m_info.type, channel, result);
}

// Keeps the outcome for later writes, which report it through unreadResult() if no record was
// read.
bool BaseCopyer::finishRead(bool ok, int error)
{
    m_readResult = ok ? CopyResultSuccess : error;
    report(1, m_readResult);
    return ok;
}

bool BaseCopyer::readDevice(int userId, uint32_t command, void *record, int size)
{
    int error = 0;
    const bool ok = sdkGet(userId, command, 1, record, size, &error);
    setRecordRead(0, ok);
    return finishRead(ok, error);
}

// Tries channels 0 to 127 and stops at the first that answers, leaving its data in record. If 0
// and 1 refuse and 2 answers, three calls are made. A lost connection ends the search with that
// error: a time-out on channel 0 costs one wait instead of 128. If all refuse, the failure is
// CopyResultNotOffered, not the last SDK error.
bool BaseCopyer::searchChannel(int userId, uint32_t command, void *record, int size, int *failure)
{
    int error = 0;
    for (int channel = kFirstProbeChannel; channel <= kLastProbeChannel; ++channel) {
        if (probe(userId, command, channel, record, size, &error)) {
            *failure = CopyResultSuccess;
            return true;
        }
        if (isDeviceLost(error)) {
            qCDebug(lcCopyer) << "channel search stopped: group" << m_info.type << "command" << command << "channel"
                              << channel << "SDK error" << error;
            *failure = error;
            return false;
        }
    }
    qCDebug(lcCopyer) << "no channel answered: group" << m_info.type << "command" << command << "last SDK error"
                      << error;
    *failure = CopyResultNotOffered;
    return false;
}

bool BaseCopyer::readFirstChannel(int userId, uint32_t command, void *record, int size)
{
    int failure = 0;
    const bool ok = searchChannel(userId, command, record, size, &failure);
    setRecordRead(0, ok);
    return finishRead(ok, failure);
}

bool BaseCopyer::writeDevice(int userId, uint32_t command, const void *record, int size)
{
    // Records start out zeroed, so writing before a successful read would send zeros to the device
    // as its settings.
    if (rejectUnreadDevice())
        return false;
    int error = 0;
    const bool ok = sdkSet(userId, command, 1, record, size, &error);
    report(1, error);
    return ok;
}

// Writes the same record to every target channel. True means the writes were gone through, not
// that each succeeded; the outcome of each channel is in its signal. False means nothing was sent,
// because nothing had been read.
bool BaseCopyer::writeChannels(int userId, uint32_t command, const void *record, int size)
{
    if (rejectUnreadChannels())
        return false;
    writeEachChannel([&](int channel) {
        int error = 0;
        sdkSet(userId, command, channel, record, size, &error);
        return error;
    });
    return true;
}

// Reports one result for each target channel, even when the device drops out midway. With targets
// 1, 2 and 3 and a time-out on 2, channel 1 reports its own result, 2 reports the time-out, and 3
// reports the same time-out without a call. Other errors concern their channel only and the loop
// goes on.
void BaseCopyer::writeEachChannel(const std::function<int(int)> &writeChannel)
{
    int lost = CopyResultSuccess;
    for (int channel : targetChannels()) {
        const int result = lost != CopyResultSuccess ? lost : writeChannel(channel);
        if (isDeviceLost(result))
            lost = result;
        report(channel, result);
    }
}

// Gives code outside this file the same test that ends the loops here.
bool BaseCopyer::isLostResult(int result)
{
    return isDeviceLost(result);
}

int BaseCopyer::unreadResult() const
{
    // A failed read always reports a failure, also if the SDK left its last error at 0.
    return m_readResult != CopyResultSuccess ? m_readResult : CopyResultNotOffered;
}

// Returns true when the write must not go ahead, with the failure already reported, so the caller
// just returns. One read record out of several is enough to pass.
bool BaseCopyer::rejectUnreadDevice()
{
    if (hasReadRecord())
        return false;
    report(1, unreadResult());
    return true;
}

// Reports the failure for each target channel, so that a listener gets the same number of results
// as from a real write.
bool BaseCopyer::rejectUnreadChannels()
{
    if (hasReadRecord())
        return false;
    for (int channel : targetChannels())
        report(channel, unreadResult());
    return true;
}

// Takes over the data, read flags and read result, so a later write here goes ahead or is refused
// as it would be in the source. Both copiers must have registered records of the same sizes in the
// same order.
bool BaseCopyer::copyRecordsFrom(const BaseCopyer &source)
{
    if (source.m_records.size() != m_records.size())
        return false;
    // All sizes are compared before anything is copied, so a mismatch leaves this copier
    // untouched: with sizes 100 and 40 against 100 and 48, the second record fails and the first
    // has not been overwritten.
    for (int i = 0; i < m_records.size(); ++i) {
        if (source.m_records.at(i).size != m_records.at(i).size)
            return false;
    }
    for (int i = 0; i < m_records.size(); ++i) {
        std::memcpy(m_records[i].data, source.m_records.at(i).data, static_cast<size_t>(m_records.at(i).size));
        m_records[i].read = source.m_records.at(i).read;
    }
    m_readResult = source.m_readResult;
    return true;
}

} // namespace Mirrane
