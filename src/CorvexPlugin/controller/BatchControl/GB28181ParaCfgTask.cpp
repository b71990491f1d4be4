/*
 * Changes GB28181 settings by reading a device record, overlaying the row's set values and writing
 * the record back, so that unset values return as the device sent them. After login, execute()
 * refreshes the device facts first, because the analog channel count found there sizes the
 * encoding ID request. It then walks the channel list, and for each channel writes the access
 * record and afterwards the encoding IDs. Failures are reported as rows and do not stop the loop.
 */
#include "controller/BatchControl/GB28181ParaCfgTask.h"

#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceRecord.h"
#include "Common/Device/RecordField.h"
#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/BatchControl/DeviceOfRow.h"

#include "Ovrin.h"
#include "OvrinNetworkRecords.h"

#include <cstring>
#include <vector>

namespace CorvexPlugin {

namespace {

// A set text replaces the field: zero-filled, then its UTF-8 bytes (a full field has no terminator).
void setIfGiven(char *field, size_t size, const QString &text)
{
    // Empty text means "not set" and leaves the device's bytes alone, so a row cannot be used to
    // blank a field.
    if (!text.isEmpty())
        RecordField::put(field, size, text, false);
}

} // namespace

void GB28181ParaCfgTask::setTaskInfo(const GB28181TaskInfo &info)
{
    m_info = info;
    setDeviceInfo(deviceOfRow(info));
}

void GB28181ParaCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    // Must precede the channel loop: writeEncodingIds() depends on m_analogChannelCount, which is
    // set here.
    refreshFacts(login.userId());
    const DeviceChannels channels = DeviceChannels::read(login.userId());
    for (int channel : channels.all())
        configChannel(login.userId(), channel);
}

void GB28181ParaCfgTask::refreshFacts(int userId)
{
    OVRIN_DEVICECFG config;
    // When the read fails, the class and the count keep their former values; the count is 0 on a
    // new task. The facts are reported either way.
    if (DeviceRecord::read(userId, OVRIN_GET_DEVICECFG, 1, config) == 0) {
        m_device.deviceClass = DeviceAddTask::deviceClassFromType(config.deviceClass, config.deviceType);
        m_analogChannelCount = config.analogChannelCount;
    }
    reportDeviceFacts(userId);
}

void GB28181ParaCfgTask::configChannel(int userId, int channel)
{
    OVRIN_GB28181_ACCESS record;
    int error = DeviceRecord::read(userId, OVRIN_GET_GB28181_ACCESS, channel, record);
    // Writing only after a good read matters, because a record that was not filled by the device
    // would overwrite its settings with meaningless values.
    if (!error) {
        applyAccessConfig(record);
        error = DeviceRecord::write(userId, OVRIN_SET_GB28181_ACCESS, channel, record);
    }
    // Sent for success as well, with error 0.
    reportItem(ItemWholeDevice, error);
    // Attempted even when the access record failed; the two writes do not depend on each other.
    const int encodingError = writeEncodingIds(userId);
    // -1 marks a read failure that already has its row, so reporting it again would give two rows
    // for one error.
    if (encodingError >= 0)
        reportItem(ItemWholeDevice, encodingError);
}

// Reads and writes the encoding IDs of channels 1 to N: 0 or the error of a failed write; the error of a failed
// read is reported here and -1 returned (nothing written).
int GB28181ParaCfgTask::writeEncodingIds(int userId)
{
    const int count = m_analogChannelCount;
    // At least one entry is allocated, because data() of an empty vector may be null. With a count
    // of 0 the buffers hold one entry each, while the count and sizes passed to the SDK remain 0.
    const size_t entries = size_t(count > 0 ? count : 1);
    std::vector<OVRIN_ENCODING_ID_COND> conditions(entries);
    std::vector<OVRIN_ENCODING_ID> records(entries);
    std::vector<uint32_t> statuses(entries);
    memset(conditions.data(), 0, entries * sizeof(OVRIN_ENCODING_ID_COND));
    memset(records.data(), 0, entries * sizeof(OVRIN_ENCODING_ID));
    // SDK channel numbers start at 1: a count of 4 fills entries 0 to 3 with channels 1 to 4.
    for (int i = 0; i < count; ++i) {
        conditions[size_t(i)].size = sizeof(OVRIN_ENCODING_ID_COND);
        conditions[size_t(i)].channel = uint32_t(i + 1);
    }
    const uint32_t conditionSize = uint32_t(count) * sizeof(OVRIN_ENCODING_ID_COND);
    const uint32_t recordSize = uint32_t(count) * sizeof(OVRIN_ENCODING_ID);
    if (!OVRIN_GetDeviceConfig(userId, OVRIN_GET_ENCODING_IDS, uint32_t(count), conditions.data(), conditionSize,
                               statuses.data(), records.data(), recordSize)) {
        reportItem(ItemWholeDevice, OVRIN_GetLastError());
        return -1;
    }
    // Patched in place, so the write below sends the same buffers under the same conditions, and
    // record i still belongs to channel i + 1.
    applyEncodingIds(records.data(), count);
    if (!OVRIN_SetDeviceConfig(userId, OVRIN_SET_ENCODING_IDS, uint32_t(count), conditions.data(), conditionSize,
                               statuses.data(), records.data(), recordSize))
        return OVRIN_GetLastError();
    return 0;
}

void GB28181ParaCfgTask::applyAccessConfig(OVRIN_GB28181_ACCESS &record) const
{
    RecordField::setIfGiven(record.enable, m_info.enable);
    RecordField::setIfGiven(record.transProtocol, m_info.transProtocol);
    RecordField::setIfGiven(record.localSipPort, m_info.localSipPort);
    setIfGiven(record.sipServerId, sizeof record.sipServerId, m_info.sipServerId);
    setIfGiven(record.sipServerDomain, sizeof record.sipServerDomain, m_info.sipServerDomain);
    setIfGiven(record.sipServerIp, sizeof record.sipServerIp, m_info.sipServerIp);
    RecordField::setIfGiven(record.sipServerPort, m_info.sipServerPort);
    RecordField::setIfGiven(record.protocolVersion, m_info.protocolVersion);
    setIfGiven(record.sipUserName, sizeof record.sipUserName, m_info.sipUserName);
    setIfGiven(record.sipUserNotificationId, sizeof record.sipUserNotificationId, m_info.sipUserNotificationId);
    setIfGiven(record.sipPassword, sizeof record.sipPassword, m_info.sipPassword);
    RecordField::setIfGiven(record.registrationValidity, m_info.registrationValidity);
    RecordField::setIfGiven(record.heartbeatTime, m_info.heartbeatTime);
    RecordField::setIfGiven(record.maxHeartbeat, m_info.maxHeartbeat);
    RecordField::setIfGiven(record.streamType, m_info.streamType);
    // Set whatever the row holds, unlike the fields above, which change only when a value is
    // given.
    record.accessFlag = 1;
}

void GB28181ParaCfgTask::applyEncodingIds(OVRIN_ENCODING_ID *records, int count) const
{
    for (int i = 0; i < count; ++i) {
        // The row carries the IDs of channels 1 and 2; further records stay as the device sent them.
        if (i < 2)
            setIfGiven(records[i].encodingId, sizeof records[i].encodingId, m_info.encodingId[i]);
        records[i].size = sizeof(OVRIN_ENCODING_ID);
    }
}

} // namespace CorvexPlugin
