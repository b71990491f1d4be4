#pragma once

// Constants of the discovery protocol (see docs/device-protocol.md): one UDP datagram per message, a 12-byte
// header and a list of tag-length-value fields.

#include <cstddef>
#include <cstdint>

namespace QuarnWire {

constexpr char kMagic[4] = {'Q', 'R', 'N', '1'};
constexpr uint8_t kVersion = 1;
constexpr size_t kHeaderSize = 12;
constexpr size_t kMaxDatagram = 65507;
constexpr size_t kMaxFields = 256;

// On a real network inquiries go to this multicast group; devices listen on the port.
constexpr const char *kMulticastGroup = "239.255.77.71";
constexpr uint16_t kDiscoveryPort = 37020;

enum class MessageType : uint8_t {
    Inquiry = 1,  // client to devices: who is there (optionally one device by serial or MAC)
    Announce = 2, // device to client: its discovery record and public key
    Request = 3,  // client to one device: an operation in a sealed envelope
    Reply = 4     // device to client: the result in a sealed envelope
};

enum Flag : uint16_t {
    FlagAnswer = 0x0001, // announce: the answer to an inquiry (not volunteered)
    FlagGoodbye = 0x0002 // announce: the device leaves the network
};

enum Tag : uint16_t {
    // Header-level fields (in clear).
    TagTargetSerial = 0x0001,
    TagTargetMac = 0x0002,
    TagSpreadMs = 0x0003,  // inquiry: answer within this many milliseconds (u32)
    TagDeviceKey = 0x0004, // announce: the device's X25519 public key (32 bytes)
    TagOperation = 0x0005, // request: Operation (u16)
    TagClientKey = 0x0006, // request: the client's ephemeral X25519 public key (32 bytes)
    TagNonce = 0x0007,     // request, reply: AES-GCM nonce (12 bytes)
    TagSealed = 0x0008,    // request, reply: ciphertext followed by the 16-byte tag; always the last field

    // Fields inside the envelope.
    TagPassword = 0x0101,
    TagNetParam = 0x0102,     // QuarnNetParam, 440 bytes
    TagConfigNumber = 0x0103, // configuration type or command (u32)
    TagInput = 0x0104,        // input record
    TagOutputSize = 0x0105,   // size of the caller's output record (u32)
    TagSecurityCode = 0x0106,
    TagKeyFile = 0x0107, // reset by key file: the file's content
    TagResult = 0x0181,  // reply: the call's return value (i32)
    TagError = 0x0182,   // reply: error code when the result is below 1 (i32)
    TagOutput = 0x0183,  // reply: output record

    // Announce: field of the discovery record at offset (tag - TagRecordBase).
    TagRecordBase = 0x1000
};

enum class Operation : uint16_t {
    Activate = 1,
    ModifyNetParam = 2,
    ResetPassword = 3,
    ResetDefaultPassword = 4,
    GetConfig = 5,
    SetConfig = 6
};

} // namespace QuarnWire
