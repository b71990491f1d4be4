/*
 * Logs in to a recorder, reads its block of IP channels and writes the whole block back once per
 * camera, each time with one more free slot filled. The same block is carried through the loop, so
 * cameras already accepted stay in later writes, while a slot that could not be filled or written
 * is put back. A camera that is accepted gives no result row.
 */
#include "controller/AddIpc/IpcAddTask.h"

#include "Ovrin.h"

#include <QList>

#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

// Latin-1 bytes of a text that fit a NUL-terminated field of `size` bytes; false otherwise.
bool fieldBytes(const QString &text, size_t size, QByteArray &bytes)
{
    // toLatin1() replaces characters it cannot hold, which the comparison back to the text
    // reveals. The strict < keeps a byte for the NUL: a 16-byte field takes at most 15 characters.
    bytes = text.toLatin1();
    return size_t(bytes.size()) < size && QString::fromLatin1(bytes) == text;
}

} // namespace

void IpcAddTask::setData(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras, int mode)
{
    setDeviceInfo(recorder);
    m_cameras = cameras;
    m_mode = mode;
}

void IpcAddTask::reportCamera(const DeviceInfo &camera, int code)
{
    // The row carries the camera's address and port, not the recorder's, so the failure can be
    // matched to the camera.
    emit signalChannelControlResult(
        {camera.ip, camera.port, KindAddIpChannel, ItemWholeDevice, WholeDeviceChannel, code, QString(), QString()});
}

bool IpcAddTask::fillSlot(OVRIN_IPPARACFG &block, int slot, const DeviceInfo &camera)
{
    OVRIN_IPDEVINFO &entry = block.devices[slot - 1];
    // All three texts are checked before the entry is touched, so a false return leaves the block
    // unchanged.
    QByteArray ip, user, password;
    if (!fieldBytes(camera.ip, sizeof entry.ipv4Address, ip)
        || !fieldBytes(camera.userName, sizeof entry.userName, user)
        || !fieldBytes(camera.password, sizeof entry.password, password))
        return false;
    entry.enable = 1;
    // Each field is cleared in full first: that removes the tail of a longer old text and supplies
    // the terminating NUL.
    memset(entry.ipv4Address, 0, sizeof entry.ipv4Address);
    memcpy(entry.ipv4Address, ip.constData(), size_t(ip.size()));
    entry.port = uint16_t(camera.port);
    memset(entry.userName, 0, sizeof entry.userName);
    memcpy(entry.userName, user.constData(), size_t(user.size()));
    memset(entry.password, 0, sizeof entry.password);
    memcpy(entry.password, password.constData(), size_t(password.size()));

    OVRIN_IPCHANNEL_STREAM &stream = block.streams[slot - 1];
    // The slot number is split into two bytes: slot 5 gives low 5 and high 0, while 300 would give
    // low 44 and high 1.
    stream.slotLow = uint8_t(slot & 0xFF);
    stream.channel = 1;
    stream.slotHigh = uint8_t((slot >> 8) & 0xFF);
    stream.streamFlags = 0;
    return true;
}

void IpcAddTask::execute()
{
    const DeviceLoginGuard login = loginOrReport(KindAddIpChannel);
    if (!login)
        return;
    auto block = std::make_unique<OVRIN_IPPARACFG>();
    memset(block.get(), 0, sizeof(OVRIN_IPPARACFG));
    uint32_t returned = 0;
    if (!OVRIN_GetDVRConfig(login.userId(), OVRIN_GET_IPPARACFG, 0, block.get(), sizeof(OVRIN_IPPARACFG), &returned)) {
        reportResult(KindAddIpChannel, ItemWholeDevice, WholeDeviceChannel, OVRIN_GetLastError());
        return;
    }
    writeCameras(login.userId(), *block);
}

void IpcAddTask::writeCameras(int userId, OVRIN_IPPARACFG &block)
{
    // The block holds 64 entries whatever the recorder has: only its own slots can be free.
    QList<int> freeSlots;
    // The count comes from the device, so the array size bounds the loop as well. Slot numbers
    // start at 1, array indexes at 0.
    for (int i = 0; i < block.ipChannelCount && i < OVRIN_MAX_IP_DEVICES; ++i) {
        if (block.devices[i].enable == 0)
            freeSlots.append(i + 1);
    }
    for (const DeviceInfo &camera : m_cameras) {
        if (freeSlots.isEmpty()) {
            reportCamera(camera, CodeNoFreeIpChannel);
            // Going on instead of leaving the loop gives every remaining camera its own failure
            // row.
            continue;
        }
        const int slot = freeSlots.first();
        const OVRIN_IPDEVINFO savedEntry = block.devices[slot - 1];
        const OVRIN_IPCHANNEL_STREAM savedStream = block.streams[slot - 1];
        if (!fillSlot(block, slot, camera)) {
            block.devices[slot - 1] = savedEntry;
            block.streams[slot - 1] = savedStream;
            reportCamera(camera, OVRIN_ERROR_PARAMETER);
            continue;
        }
        if (!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, &block, sizeof block)) {
            // The slot was not taken on the device: free it again so later writes do not carry it.
            const int error = OVRIN_GetLastError();
            block.devices[slot - 1] = savedEntry;
            block.streams[slot - 1] = savedStream;
            reportCamera(camera, error);
            continue;
        }
        // A slot is used up only by a successful write. With slots 3 and 5 free, a camera that
        // fails on 3 leaves 3 to the next camera.
        freeSlots.removeFirst();
    }
}

} // namespace CorvexPlugin
