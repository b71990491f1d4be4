/*
 * Builds and checks firmware images made of a fixed header and a payload. Building stores the
 * payload's SHA-256 in the header; checking goes from the header fields to the digest and hands
 * the header back, so the caller can read the version from it.
 */
#include "FirmwareImage.h"

#include <openssl/evp.h>

#include <cstring>

namespace devsim {

namespace {

bool sha256(const char *data, size_t size, uint8_t (&digest)[32])
{
    unsigned int length = 0;
    return EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) == 1 && length == 32;
}

} // namespace

std::string FirmwareImage::build(const std::string &firmwareCode, uint32_t versionWord, uint32_t moduleType,
                                 size_t payloadSize)
{
    OVRIN_FIRMWARE_HEADER header;
    std::memset(&header, 0, sizeof(header));
    std::memcpy(header.magic, OVRIN_FIRMWARE_MAGIC, sizeof(OVRIN_FIRMWARE_MAGIC));
    header.headerSize = sizeof(header);
    header.moduleType = moduleType;
    header.versionWord = versionWord;
    header.payloadSize = static_cast<uint32_t>(payloadSize);
    // The header was zeroed, so copying one byte less than the field keeps a terminator; a longer
    // code is cut.
    std::strncpy(header.firmwareCode, firmwareCode.c_str(), sizeof(header.firmwareCode) - 1);
    std::string payload(payloadSize, '\0');
    for (size_t i = 0; i < payloadSize; ++i)
        payload[i] = static_cast<char>((i * 131u + versionWord) & 0xFF);
    sha256(payload.data(), payload.size(), header.digest);
    return std::string(reinterpret_cast<const char *>(&header), sizeof(header)) + payload;
}

int FirmwareImage::check(const std::string &image, const std::string &deviceCode, uint32_t moduleType,
                         OVRIN_FIRMWARE_HEADER &header)
{
    // Must come first: the copy below needs a full header, and the later size subtraction would
    // wrap on a shorter image.
    if (image.size() < sizeof(header))
        return OVRIN_UPGRADE_PACKAGE_TYPE_MISMATCH;
    std::memcpy(&header, image.data(), sizeof(header));
    if (std::memcmp(header.magic, OVRIN_FIRMWARE_MAGIC, sizeof(OVRIN_FIRMWARE_MAGIC)) != 0
        || header.headerSize != sizeof(header) || header.moduleType != moduleType)
        return OVRIN_UPGRADE_PACKAGE_TYPE_MISMATCH;
    // strnlen stops at the field's end when the code fills it without a terminator.
    const std::string target(header.firmwareCode, strnlen(header.firmwareCode, sizeof(header.firmwareCode)));
    // Modules and application packages are not tied to the device's own firmware code.
    if (moduleType == OVRIN_MODULE_FIRMWARE && target != deviceCode)
        return OVRIN_UPGRADE_PACKAGE_TYPE_MISMATCH;
    uint8_t digest[32];
    // The length is compared before hashing, so the digest never reads past the image. A truncated
    // or extended image fails here.
    if (image.size() - sizeof(header) != header.payloadSize
        || !sha256(image.data() + sizeof(header), header.payloadSize, digest)
        || std::memcmp(digest, header.digest, sizeof(digest)) != 0)
        return OVRIN_UPGRADE_FAILED;
    return OVRIN_UPGRADE_RUNNING;
}

} // namespace devsim
