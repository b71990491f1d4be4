/*
 * Turns numeric codes into translated text through three constant tables: SDK errors, discovery
 * library errors and device class names. Each public method picks a table, lookup() finds the
 * untranslated key, and translated() turns it into the text for the current language. The two
 * "reason" methods build on this and append the text to a failure message. Nothing is stored in
 * the object, so calls may come in any order. The methods differ mainly in what an unknown code
 * gives: a numbered text for the SDK table, an empty string for the other two.
 */
#include "ui/Common/ErrorList/ErrorMessage.h"

#include <QCoreApplication>
#include <QHash>

namespace CorvexPlugin {

namespace {

// One table entry. The text is kept as the untranslated source string, because QT_TRANSLATE_NOOP
// only marks a literal for the translation tools and leaves it unchanged; the translation happens
// at each lookup, so a language installed later is still picked up.
struct CodeText
{
    // Compared for equality only, so the tables may have gaps (the SDK table jumps from 83 to 87)
    // and need no sorting. If a code were entered twice, the first entry would win.
    int code;
    // Must not be null, since translated() reads its first character. An empty string means that
    // the code is known but has nothing to show, which differs from a code missing from the table.
    const char *text;
};

// Codes 0, 51, 65, 67 and 68 belong to the table but show nothing.
const CodeText kSdkTexts[] = {
    {0, ""},
    {1, QT_TRANSLATE_NOOP("QObject", "Incorrect user name or password. Please try again.")},
    {2, QT_TRANSLATE_NOOP("QObject", "The device is not connected.")},
    {3,
     QT_TRANSLATE_NOOP(
         "QObject", "SDK is uninitialized. Please call the OVRIN_Init() interface before calling other interfaces.")},
    {4,
     QT_TRANSLATE_NOOP(
         "QObject",
         "Channel number error. The device doesn't have corresponded channel, or this channel has been disabled.")},
    {5, QT_TRANSLATE_NOOP("QObject", "The number of connections to the device has reached its limit.")},
    {6, QT_TRANSLATE_NOOP("QObject", "The device version does not match the SDK.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Failed to connect to the device.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Failed to send data to the device.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Failed to receive data from the device.")},
    {10, QT_TRANSLATE_NOOP("QObject", "Due to a busy device or network, response to the request timeout.")},
    {11, QT_TRANSLATE_NOOP("QObject", "The data received from the device is incomplete.")},
    {12, QT_TRANSLATE_NOOP("QObject", "The calls were made in the wrong order.")},
    {13, QT_TRANSLATE_NOOP("QObject", "No permission for this operation.")},
    {14, QT_TRANSLATE_NOOP("QObject", "The device command timed out.")},
    {15, QT_TRANSLATE_NOOP("QObject", "The serial port number is wrong.")},
    {16, QT_TRANSLATE_NOOP("QObject", "The alarm port number is wrong.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Parameter error.")},
    {18, QT_TRANSLATE_NOOP("QObject", "The device channel is in the wrong state.")},
    {19, QT_TRANSLATE_NOOP("QObject", "The device has no hard disk.")},
    {20, QT_TRANSLATE_NOOP("QObject", "The hard disk number is wrong.")},
    {21, QT_TRANSLATE_NOOP("QObject", "The hard disk of the device is full.")},
    {22, QT_TRANSLATE_NOOP("QObject", "The hard disk of the device failed.")},
    {23, QT_TRANSLATE_NOOP("QObject", "Device doesn't support this function.")},
    {24, QT_TRANSLATE_NOOP("QObject", "The device is busy.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Failed to change the device parameters.")},
    {26, QT_TRANSLATE_NOOP("QObject", "The password has the wrong format.")},
    {27, QT_TRANSLATE_NOOP("QObject", "The hard disk is being formatted; the operation cannot start.")},
    {28, QT_TRANSLATE_NOOP("QObject", "The device resources are insufficient.")},
    {29, QT_TRANSLATE_NOOP("QObject", "Device operation failed.")},
    {30, QT_TRANSLATE_NOOP("QObject", "Failed to open the audio input of the computer.")},
    {31, QT_TRANSLATE_NOOP("QObject", "The voice talk of the device is in use.")},
    {32, QT_TRANSLATE_NOOP("QObject", "The time given is wrong.")},
    {33, QT_TRANSLATE_NOOP("QObject", "No matching file was found.")},
    {34, QT_TRANSLATE_NOOP("QObject", "Failed to create a file.")},
    {35, QT_TRANSLATE_NOOP("QObject", "Failed to open a file.")},
    {36, QT_TRANSLATE_NOOP("QObject", "The previous operation has not finished yet.")},
    {37, QT_TRANSLATE_NOOP("QObject", "Failed to get the current playback time.")},
    {38, QT_TRANSLATE_NOOP("QObject", "Playback failed.")},
    {39, QT_TRANSLATE_NOOP("QObject", "The file format is wrong.")},
    {40, QT_TRANSLATE_NOOP("QObject", "The path is wrong.")},
    {41, QT_TRANSLATE_NOOP("QObject", "The SDK is out of memory.")},
    {42, QT_TRANSLATE_NOOP("QObject", "The sound card mode is wrong.")},
    {43, QT_TRANSLATE_NOOP("QObject", "The buffer is too small.")},
    {44, QT_TRANSLATE_NOOP("QObject", "Failed to create a socket.")},
    {45, QT_TRANSLATE_NOOP("QObject", "Failed to set up a socket.")},
    {46, QT_TRANSLATE_NOOP("QObject", "The maximum number of connections has been reached.")},
    {47, QT_TRANSLATE_NOOP("QObject", "The user does not exist. Registered User ID has written off or not available.")},
    {48, QT_TRANSLATE_NOOP("QObject", "Failed to write the flash memory.")},
    {49, QT_TRANSLATE_NOOP("QObject", "The upgrade file is for another device.")},
    {50, QT_TRANSLATE_NOOP("QObject", "The device is upgrading.")},
    {51, ""},
    {52, QT_TRANSLATE_NOOP("QObject", "The number of login users has reached the maximum number.")},
    {53, QT_TRANSLATE_NOOP("QObject", "The language of the upgrade package does not match the device.")},
    {54, QT_TRANSLATE_NOOP("QObject", "Failed to load the player library.")},
    {55, QT_TRANSLATE_NOOP("QObject", "The player library does not support this function.")},
    {56, QT_TRANSLATE_NOOP("QObject", "Failed to load the display library.")},
    {57, QT_TRANSLATE_NOOP("QObject", "The display library does not support this function.")},
    {58, QT_TRANSLATE_NOOP("QObject", "The display surface cannot be used.")},
    {59, QT_TRANSLATE_NOOP("QObject", "Failed to create the display.")},
    {60, QT_TRANSLATE_NOOP("QObject", "The picture is not available.")},
    {61, QT_TRANSLATE_NOOP("QObject", "Failed to get the local network address.")},
    {62, QT_TRANSLATE_NOOP("QObject", "The network address of this computer cannot be used.")},
    {63, QT_TRANSLATE_NOOP("QObject", "Failed to initialise the network library.")},
    {64, QT_TRANSLATE_NOOP("QObject", "The device has no IP channel.")},
    {65, ""},
    {66, QT_TRANSLATE_NOOP("QObject", "A device with this name already exists.")},
    {67, ""},
    {68, ""},
    {69, QT_TRANSLATE_NOOP("QObject", "The hard disk is read-only.")},
    {70, QT_TRANSLATE_NOOP("QObject", "The hard disk is a redundancy disk.")},
    {71, QT_TRANSLATE_NOOP("QObject", "The device has no free channel for the camera.")},
    {72, QT_TRANSLATE_NOOP("QObject", "The address is already used by another channel.")},
    {73, QT_TRANSLATE_NOOP("QObject", "The resolution of the camera is not supported.")},
    {74, QT_TRANSLATE_NOOP("QObject", "The upgrade package was not found.")},
    {75, QT_TRANSLATE_NOOP("QObject", "The file system of the hard disk is wrong.")},
    {76, QT_TRANSLATE_NOOP("QObject", "The device is under maintenance and refused the request.")},
    {77, QT_TRANSLATE_NOOP("QObject", "The number of channels has reached its limit.")},
    {78, QT_TRANSLATE_NOOP("QObject", "The stream type is not supported.")},
    {79, QT_TRANSLATE_NOOP("QObject", "The user name is already taken.")},
    {80, QT_TRANSLATE_NOOP("QObject", "The upgrade package is damaged.")},
    {81, QT_TRANSLATE_NOOP("QObject", "The device time is wrong.")},
    {82, QT_TRANSLATE_NOOP("QObject", "The record is too long.")},
    {83, QT_TRANSLATE_NOOP("QObject", "The device refused the connection.")},
    {87, QT_TRANSLATE_NOOP("QObject", "The address of the device conflicts with another device.")},
    {153, QT_TRANSLATE_NOOP("QObject", "The user is locked.")},
    {200, QT_TRANSLATE_NOOP("QObject", "The disk array is already in use.")},
    {201, QT_TRANSLATE_NOOP("QObject", "The disk array has no free disk.")},
    {202, QT_TRANSLATE_NOOP("QObject", "The disk array is degraded.")},
    {203, QT_TRANSLATE_NOOP("QObject", "The disk array is damaged.")},
    {204, QT_TRANSLATE_NOOP("QObject", "The disk array cannot be rebuilt.")},
    {205, QT_TRANSLATE_NOOP("QObject", "The disk array type is not supported.")},
    {206, QT_TRANSLATE_NOOP("QObject", "The virtual disk already exists.")},
    {207, QT_TRANSLATE_NOOP("QObject", "The virtual disk does not exist.")},
    {208, QT_TRANSLATE_NOOP("QObject", "The virtual disk is too small.")},
    {209, QT_TRANSLATE_NOOP("QObject", "The virtual disk is too large.")},
    {210, QT_TRANSLATE_NOOP("QObject", "The virtual disk is in use and cannot be deleted.")},
    {211, QT_TRANSLATE_NOOP("QObject", "No more virtual disks can be created.")},
    {212, QT_TRANSLATE_NOOP("QObject", "The disk array has too many disks.")},
    {213, QT_TRANSLATE_NOOP("QObject", "The disk array has too few disks.")},
    {214, QT_TRANSLATE_NOOP("QObject", "The physical disk does not belong to the disk array.")},
    {215, QT_TRANSLATE_NOOP("QObject", "The physical disk already belongs to another disk array.")},
    {216, QT_TRANSLATE_NOOP("QObject", "The disk array does not support this physical disk.")},
    {217, QT_TRANSLATE_NOOP("QObject", "The disk array name is already taken.")},
    {218, QT_TRANSLATE_NOOP("QObject", "The disk array is being initialised.")},
    {219, QT_TRANSLATE_NOOP("QObject", "The disk array is being rebuilt.")},
    {220, QT_TRANSLATE_NOOP("QObject", "The virtual disk is being initialised.")},
    {221, QT_TRANSLATE_NOOP("QObject", "The virtual disk is being repaired.")},
    {222, QT_TRANSLATE_NOOP("QObject", "Failed to configure the disk array.")},
    {401, QT_TRANSLATE_NOOP("QObject", "Not enough permissions.")},
};

// Kept apart from the SDK table, so each lookup sees only its own library's codes. As in the other
// tables, the English text is also the translation key: rewording an entry here without updating
// the translation files makes it appear in English. The context must stay "QObject", the one
// translated() asks for.
const CodeText kQuarnTexts[] = {
    {2001, QT_TRANSLATE_NOOP("QObject", "Device discovery is not running.")},
    {2002, QT_TRANSLATE_NOOP("QObject", "Device discovery is already running.")},
    {2003, QT_TRANSLATE_NOOP("QObject", "Invalid parameter.")},
    {2004, QT_TRANSLATE_NOOP("QObject", "The answer of the device does not fit.")},
    {2005, QT_TRANSLATE_NOOP("QObject", "Network socket error.")},
    {2006, QT_TRANSLATE_NOOP("QObject", "The answer of the device cannot be read.")},
    {2007, QT_TRANSLATE_NOOP("QObject", "The call was made from the wrong thread.")},
    {2008, QT_TRANSLATE_NOOP("QObject", "The device does not support this operation.")},
    {2009, QT_TRANSLATE_NOOP("QObject", "Device deny.")},
    {2010, QT_TRANSLATE_NOOP("QObject", "The device is already activated.")},
    {2011, QT_TRANSLATE_NOOP("QObject", "Time out.")},
    {2012, QT_TRANSLATE_NOOP("QObject", "The device refused the password as too weak.")},
    {2013, QT_TRANSLATE_NOOP("QObject", "The key file cannot be read.")},
    {2014, QT_TRANSLATE_NOOP("QObject", "The device is no longer in the list.")},
    {2015,
     QT_TRANSLATE_NOOP("QObject",
                       "Another device on the network answers for this one with another key. Check the network for "
                       "a copy of this device, then press Refresh.")},
    {2016,
     QT_TRANSLATE_NOOP(
         "QObject",
         "Too many devices answered to tell this one apart, so nothing was sent to it. Stop what floods the "
         "network, then press Refresh and try again. Why: this device's serial or MAC, or a serial or MAC heard "
         "with its key, found no room for a key, or came while the record of those was full. Without Refresh "
         "this ends once that serial or MAC has been silent as long as a device takes to count as offline; "
         "while the record is full, devices that found no room during the flood keep it full by their own "
         "answers, so every device that comes meanwhile stays refused until those too have been silent as long. "
         "A device that answered while there was no room stays refused while it answers. A device is not "
         "refused while every answer with its serial, its MAC or its key found room, a copy of its key under "
         "another serial or MAC included, and so did every answer of a serial or MAC heard with its key.")},
};

// The texts are keys without spaces rather than finished names. Qt returns the source text when it
// finds no translation, so without a translation file class 101 reads "SecurityControlPanel" as it
// stands here.
const CodeText kClassNames[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "EncodingDevice")},
    {14, QT_TRANSLATE_NOOP("QObject", "MasterStation")},
    {15, QT_TRANSLATE_NOOP("QObject", "DoorStation")},
    {16, QT_TRANSLATE_NOOP("QObject", "IndoorStation")},
    {101, QT_TRANSLATE_NOOP("QObject", "SecurityControlPanel")},
    {102, QT_TRANSLATE_NOOP("QObject", "AccessController")},
    {106, QT_TRANSLATE_NOOP("QObject", "SecurityRadar")},
};

// Finds the entry of a code, or null when the table has none. Taking the array by reference lets
// the compiler deduce N, so the loop covers the whole table and an added entry needs no count
// changed elsewhere.
template <size_t N>
const char *lookup(const CodeText (&table)[N], int code)
{
    for (const CodeText &entry : table) {
        // For example, 87 in the SDK table is found after 83 has been passed, while 84 runs
        // through to the end and gives null.
        if (entry.code == code)
            return entry.text;
    }
    // Null, not an empty string: sdkErrorText() needs to tell an unknown code from a silent one.
    return nullptr;
}

// Translates a key taken from a table. The caller must have ruled out null first, as the three
// lookup methods do.
QString translated(const char *text)
{
    // A silent entry skips the translator and gives an empty string, which withReason() and
    // withQuarnReason() recognise by isEmpty().
    return *text ? QCoreApplication::translate("QObject", text) : QString();
}

} // namespace

ErrorMessage::ErrorMessage(QObject *parent)
    : QObject(parent)
{
}

// Reads nothing from the object; it gives callers that hold an instance the same text as the
// static method.
QString ErrorMessage::getErrorMessage(int code) const
{
    return sdkErrorText(code);
}

// Has three outcomes: code 2 gives "The device is not connected.", code 51 is listed but silent
// and gives an empty string, and code 84 is not listed and gives "Error Id : 84".
QString ErrorMessage::sdkErrorText(int code)
{
    const char *text = lookup(kSdkTexts, code);
    // Tests for null and not for emptiness, otherwise success and the silent codes would show up
    // as numbered errors. The number is filled in after the translation, so one translated pattern
    // serves each unknown code.
    if (!text)
        return QCoreApplication::translate("QObject", "Error Id : %1").arg(code);
    return translated(text);
}

// Joins the caller's text and the SDK reason. With "Reboot failed" and code 2 the result has two
// lines, the second being "The device is not connected."; with code 0 it is "Reboot failed" alone.
// A code outside the table still adds a line, because sdkErrorText() gives it a numbered text.
QString ErrorMessage::withReason(const QString &failure, int code)
{
    const QString reason = sdkErrorText(code);
    // The line break is added only together with a reason, so a silent code leaves no blank line
    // at the end.
    return reason.isEmpty() ? failure : failure + QLatin1Char('\n') + reason;
}

// Differs from withReason() for unknown codes: 2017 is in no entry of the discovery table, so the
// failure comes back unchanged and the number is not shown.
QString ErrorMessage::withQuarnReason(const QString &failure, int code)
{
    const QString reason = quarnErrorText(code);
    // The failure text is expected to be translated already; it is passed on as it is.
    return reason.isEmpty() ? failure : failure + QLatin1Char('\n') + reason;
}

// Leaves the wording for unknown codes to the caller. ErrorModel::quarnDetailText() relies on the
// empty result to put its own numbered text in place.
QString ErrorMessage::quarnErrorText(int code)
{
    const char *text = lookup(kQuarnTexts, code);
    // The null check has to come before translated(), which would otherwise read through a null
    // pointer.
    return text ? translated(text) : QString();
}

// Looks the class number up in its own table, where 0 is a real class and not a marker for "none":
// it gives the "EncodingDevice" name.
QString ErrorMessage::getDeviceClassName(int category)
{
    const char *text = lookup(kClassNames, category);
    // A class that is not listed, such as 17, gives an empty string, so a caller that must show
    // something needs its own fallback.
    return text ? translated(text) : QString();
}

} // namespace CorvexPlugin
