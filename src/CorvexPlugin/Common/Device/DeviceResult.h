#pragma once

namespace CorvexPlugin {

// Result kinds of a device result row (ip, port, kind, item, channel, code).
enum ErrorOperationType {
    KindReadTemplateParameter = 1, // item: parameter group
    KindCopyParameter = 2,         // item: parameter group
    KindLoginFailed = 3,           // item and channel -1, code: the SDK's error
    KindItemFinished = 4,          // item: ControlItemType
    KindFileStage = 5,
    KindUpgradeStep = 6,
    KindOpenFailed = 7,
    KindAddIpChannel = 8,
    KindPreviewChannel = 9
};

// Items of kinds 3 and 4; the operation codes of batch operations use the same numbers.
enum ControlItemType {
    ItemWholeDevice = -1,
    ItemModifyPassword = 0,
    ItemRestore = 1,
    ItemReboot = 2,
    ItemWiper = 3,
    ItemAlarm = 4,
    ItemLockUser = 5,
    ItemOnvifSwitch = 6,
    ItemOnvifUser = 7,
    ItemCgi = 8,
    ItemUpnp = 9,
    ItemHttpConfig = 10,
    ItemRtsp = 11,
    ItemOrdal = 12,
    ItemConfigFile = 13,
    ItemVideoParameter = 14,
    ItemTimeCorrection = 15,
    ItemCertificate = 16,
    ItemOsd = 17,
    // Access controllers.
    ItemAcsConfig = 18, // voice prompt, captured pictures; also the closing row after the doors
    ItemAcsFaceMode = 19,
    ItemAcsNfc = 20,
    ItemAcsCardTypes = 21,
    ItemAcsSectorCheck = 22,
    ItemAcsDoor = 23, // a door's record (channel: the door number)
    ItemAcsWdr = 24,
    ItemAcsSupplementLight = 25,
    ItemAcsCardReader = 26,
    ItemAcsFaceCompare = 27,
    ItemAcsIdentityTerminal = 28,
    ItemAcsDeviceNumber = 29,
    ItemAcsRelatedAddress = 30,
    // Intercom units.
    ItemInterComDoor = 31,
    ItemInterComImage = 33,
    ItemInterComWdr = 34, // also the video standard of the same task
    ItemInterComCardReader = 35,
    ItemInterComFaceRule = 36,
    ItemInterComIdentityTerminal = 37,
    ItemInterComPlatform = 38,
    ItemInterComMotion = 39,
    ItemAppUpload = 40
};

// Channel of a row about the whole device.
constexpr int WholeDeviceChannel = -1;

// The system's own result codes; below 8000 a code is the SDK's error.
enum ProgramErrorCode {
    CodeSuccess = 0,
    CodeNotSupported = 8000,
    CodeOnvifNotSupported = 8001,
    CodeCgiNotSupported = 8002,
    CodeWrongUserOrPassword = 8003,
    CodeNoFreeIpChannel = 8004,
    CodeUploadFailed = 8006,
    CodeOpenFileFailed = 8007,
    CodeDatabaseFailed = 8008,       // the device database refused a store; the row is not shown as stored
    CodeRequestTooLarge = 8010,      // a device-API body over the request's limit; nothing was sent
    CodeBadReply = 8011,             // a device reply that could not be read or patched; nothing was written
    CodeNoNewerPackage = 8012,       // the package server knows no newer firmware for the device
    CodePackageNotChecked = 8013,    // the device could not be checked for a package, the check telling no cause
    CodeNoPackageServer = 8014,      // no package server is configured
    CodePackageServerRefused = 8015, // the package server's certificate was refused; no newer firmware was asked
    CodeFirmwareCodeUnread = 8016,   // the device's firmware code could not be read; no package was asked for
    CodeExportNamesTaken = 8017,     // an export's file name and every numbered one were taken; nothing was written
    CodeDocumentNotKept = 8018,      // a device document that reads but would not go back as the device wrote it
    CodeBodyNotMade = 8019,          // the program could not make the body it was to send; nothing was sent
    CodeSentReplyUnread = 8020       // a request was sent but its reply could not be read; it may have been carried out
};

// Codes of kind-5 rows (a file or download stage).
enum FileStageCode {
    FileStageDownloadCancelled = 5,
    FileStageConnectFailed = 7, // the package server could not be reached
    FileStageReceiveFailed = 9, // the transfer broke off
    FileStageTimedOut = 10,
    FileStageBadReply = 11,  // the server refused the request or the package is too large
    FileStageUntrusted = 12, // the server's certificate is not trusted
    FileStageOpenFailed = 1000,
    FileStageWriteFailed = 1001
};

// A device-API reply carrying status n reports ApiStatusBase + n; status 1 is success.
constexpr int ApiStatusBase = 30000;
constexpr int ApiStatusOk = 1;
// Firmware-upgrade result n of a kind-6 row reports UpgradeResultBase + n.
constexpr int UpgradeResultBase = 20000;

} // namespace CorvexPlugin
