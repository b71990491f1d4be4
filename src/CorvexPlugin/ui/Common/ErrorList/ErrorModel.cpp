/*
 * Keeps the error list as a table model and turns the numbers of a failed operation into readable
 * rows. Both ways of adding a row end in insertRowCells(): addErrorRow() and addResultRow() go
 * through operationText() and detailText(), while addQuarnErrorRow() uses its own pair of texts,
 * as its kinds and codes are numbered differently. The kind selects how the step is read, and the
 * range of a code selects the table that explains it. Texts are translated when a row is added and
 * stored as plain strings, so existing rows keep their language.
 */
#include "ui/Common/ErrorList/ErrorModel.h"

#include "Common/Device/DeviceResult.h"
#include "Configure/ConfigureManager.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/PlainToolTip.h"

#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"

#include <QCoreApplication>
#include <QDateTime>

namespace CorvexPlugin {

namespace {

// Item data role under which the IP cell keeps the address as IPToFullString() writes it, beside
// the text it shows.
constexpr int kFullAddressRole = 3266;
// Step value that detailText() tests before the type. In a type 4 row the same 10 also selects
// "Onvif and Cgi by http error." as the status.
constexpr int kHttpLoginStep = 10;

// Bounds-checked lookup shared by the plain tables. The context must be the one the table's
// entries are marked with, or the translation is not found and the English text appears.
QString fromTable(const char *const *table, int size, int index, const char *context)
{
    // An empty entry holds the place of a number without a text, so it gives the same empty result
    // as an index outside the table. Entries may be empty but not null, since the first character
    // is read here.
    if (index < 0 || index >= size || !*table[index])
        return QString();
    return QCoreApplication::translate(context, table[index]);
}

// Indexed by the step of type 1 and 2 rows: 7 gives "Network Parameters". The position is the
// number, so a new group goes at the end, and the empty entry 0 must stay to keep the others in
// place.
const char *const kParameterGroups[] = {
    "",
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Camera Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Video and Audio Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "DST Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Exception Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FTP Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "NAT Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Network Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "NTP Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Video Display Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Decoder Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Record Schedule Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "RS-232 Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Snmp Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "User Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Wi-Fi Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Time Parameters"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "OSD Parameters"),
};

// Indexed by the item of a type 4 row, 0 to 17. The empty entry 16 keeps "OSD error" at 17, and
// the table's length has to agree with kFirstCompositeItem, where the lists below take over.
const char *const kSimpleItems[] = {
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Modify password error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Restore error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Reboot error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Wiper error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Alarm error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "LockUser error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "ONVIF error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "AddUser error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "CGI error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "UPNP error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Onvif and Cgi by http error."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "RTSP error"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "ORDAL error"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Bin error"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Video error"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "School Time error"),
    "",
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "OSD error"),
};

// The access-control and intercom parameter groups of items 18 to 39, as lists of translation keys.
const QVector<QVector<const char *>> kCompositeItems = {
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "VoicePrompt"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "LinkageCaptureWhetherToUploadPictures"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "SaveScreenshotImage"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FaceRecognitionPattern"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "NFCEnabled"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "M1CardCanMake"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EMCardCanMake"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "OpenSectorEncryptionVerifucation"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Sector"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "DoorInformation"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "WDR"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FillLightMode"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Brightness"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "HumanDetection"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "LiveFaceDetectionSecurityLevel"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmentalModelNUNOGxBXeY"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Face11MatchingThreshold"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Face1NMatchingThreshold"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "ContinuousRecognitioYRbDmvjV"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "PitchAngle"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "LeftAndRightHorizontbBvdmPXW"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "IdentifyTheDistancebqgFVDCKMh"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmentalProtectionMode"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmencCajxwCI"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmenGbkzthel"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "NumberOfTheConfiguration"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "AssociatedNetworkConfiguration"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "DoorName"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "OpenTime"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EncryptCard"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "StandardLB0QHP61"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Brightness"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Contrast"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Saturation"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Sharp"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FillLightMode"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FillLightBrightness"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "StartTime"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EndTime\t"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "WDR"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "HumanDetection"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "LiveFaceDetectionSecurityLevel"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmentalModelNUNOGxBXeY"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Face1NMatchingThreshold"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FaceRecognitionTimeoutValue"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FaceRecognitionInterval"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FingerprintModuleSensitivity"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "FaceRecognitionEyeSpKRgJFiOS"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmentalProtectionMode"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmentalModeSwitchingThreshold"),
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "EnvironmenGbkzthel"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "ThePlatformAccess"),
    },
    {
        QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "MotionDetection"),
    },
};
// Equals the number of entries in kSimpleItems. An entry added there without raising this would
// never be reached, because taskText() sends 18 and above to the lists.
constexpr int kFirstCompositeItem = 18;

// Indexed by the step of a type 6 row, from 0 for the login to 4 for a missing package.
const char *const kUpgradeSteps[] = {
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade(login step)"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade(upgrade step)"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade(resotre step)"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade(reboot step)"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade(no mach package)"),
};

// Consecutive codes starting at kFirstUpgradeResult: the nine entries cover 20003 to 20011, so
// 20010 is "Upgrade canceled".
const char *const kUpgradeResults[] = {
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade failed"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Disconnected from the network"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Language mismatch"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Write flash failed"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade package type does not match"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade package version does not match"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Not found upgrade file"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "Upgrade canceled"),
    QT_TRANSLATE_NOOP("CorvexPlugin::ErrorModel", "The device still runs its old firmware after the reboot"),
};
// Codes 20001 and 20002 lie below this and have no text of their own; upgradeResultText() shows
// them by number.
constexpr int kFirstUpgradeResult = 20003;

// Indexed by the code less 30000, so 30002 reads "Device Busy.". Statuses 0 and 1 are empty and
// leave the details blank.
const char *const kDeviceApiStatuses[] = {
    "",
    "",
    QT_TRANSLATE_NOOP("QObject", "Device Busy."),
    QT_TRANSLATE_NOOP("QObject", "Device Error."),
    QT_TRANSLATE_NOOP("QObject", "Invalid Operation."),
    QT_TRANSLATE_NOOP("QObject", "Invalid XML Format."),
    QT_TRANSLATE_NOOP("QObject", "Invalid XML Content."),
    QT_TRANSLATE_NOOP("QObject", "Reboot Required."),
};

// Indexed by the code less kFirstProgramCode: 8010 reads "Request too large.". The empty entries
// hold the places of codes without a general text; 8001 to 8003 get theirs in
// httpLoginErrorText(), for the HTTP login step only.
const char *const kProgramCodes[] = {
    QT_TRANSLATE_NOOP("QObject", "Device not support."),
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("QObject", "Add ipc failed."),
    "",
    QT_TRANSLATE_NOOP("QObject", "Uploading data failed."),
    QT_TRANSLATE_NOOP("QObject", "Open file failed."),
    QT_TRANSLATE_NOOP("QObject", "Saving to the device database failed."),
    "",
    QT_TRANSLATE_NOOP("QObject", "Request too large."),
    QT_TRANSLATE_NOOP("QObject", "Unreadable device reply."),
    QT_TRANSLATE_NOOP("QObject", "No newer package for this device on the package server."),
    QT_TRANSLATE_NOOP("QObject",
                      "Not checked for a package: the package server did not answer or the device's "
                      "firmware code could not be read."),
    QT_TRANSLATE_NOOP("QObject", "Not checked for a package: no package server is configured."),
    QT_TRANSLATE_NOOP("QObject", "The package server's certificate was refused."),
    QT_TRANSLATE_NOOP("QObject", "Not checked for a package: the device's firmware code could not be read."),
    QT_TRANSLATE_NOOP("QObject", "Not written: this minute's file name and \"-2\" to \"-100\" were all taken."),
    QT_TRANSLATE_NOOP("QObject",
                      "The device's document could not be kept as the device wrote it; nothing was written."),
    QT_TRANSLATE_NOOP("QObject", "The program could not make the document to send; nothing was sent."),
    QT_TRANSLATE_NOOP("QObject", "The device's reply could not be read; the request may have been carried out."),
};
// Lower bound of the program's own codes. Smaller codes go to the SDK texts, or to the download
// stages in a type 5 row.
constexpr int kFirstProgramCode = 8000;

// Entry count known at compile time. The parameter accepts only a real array, so passing a pointer
// by mistake fails to compile instead of giving a wrong size.
template <size_t N>
constexpr int sizeOf(const char *const (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

ErrorModel::ErrorModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader();
}

void ErrorModel::initHeader()
{
    // The columns must exist first: QStandardItemModel refuses header data for a section beyond
    // its column count.
    insertColumns(0, ColumnCount);
    // A title's position here is its column number, so the order must match the column constants
    // insertRowCells() uses to fill the cells.
    const QStringList headers = {tr("ID"),         tr("Time"),   tr("IP Address"), tr("Port"),
                                 tr("Camera No."), tr("Status"), tr("Details"),    tr("IP And Port")};
    for (int column = 0; column < headers.size(); ++column)
        setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::DisplayRole);
}

// Puts the new row at the top, so the list reads from newest to oldest. Texts arrive finished;
// this method adds only the running number, the time and the forms of the address.
void ErrorModel::insertRowCells(const QString &ip, int port, const QString &channel, const QString &status,
                                const QString &details)
{
    // Taken before the insertion, so the first row is numbered 001 and a row added to four others
    // gets 005. The padding is a minimum width: the thousandth row reads 1000.
    const int count = rowCount();
    QList<QStandardItem *> cells;
    // One item for each column, in column order, because the list is indexed by the column
    // constants below. The IP cell needs its own item class, which is given the address on
    // construction.
    for (int column = 0; column < ColumnCount; ++column)
        cells << (column == IpColumn ? new kalui::IpStandardItem(ip) : new QStandardItem);
    // From here on the model owns the items. The pointers in the list stay usable, so the cells
    // are filled in place, and views may be told of each change separately.
    insertRow(0, cells);
    cells[IdColumn]->setText(QString::asprintf("%03d", count + 1));
    cells[TimeColumn]->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd")));
    cells[IpColumn]->setForeground(QColor(QStringLiteral("#666666")));
    cells[IpColumn]->setData(kalui::IPToFullString(ip), kFullAddressRole);
    cells[PortColumn]->setText(QString::number(port));
    cells[IpAndPortColumn]->setText(ip.trimmed() + QLatin1Char(' ') + QString::number(port));
    cells[ChannelColumn]->setText(channel);
    cells[StatusColumn]->setText(status);
    cells[DetailsColumn]->setText(details);
    // A long reason is cut where the window is narrow: the pointer shows it whole, as the device wrote it.
    cells[DetailsColumn]->setData(PlainToolTip::wrapping(details), Qt::ToolTipRole);
    // Comes last, so that a slot connected directly finds the row complete.
    emit signalSpread();
}

// Short form for a failure without a request or reason text. The values are matched by position,
// so their order must follow the fields of ResultRow.
void ErrorModel::addErrorRow(const QString &ip, int port, int type, int step, int channel, int code)
{
    addResultRow({ip, port, type, step, channel, code, QString(), QString()});
}

// Translates the numbers of one result and adds it as a row. The kind and item give the status;
// the same two and the code give the details.
void ErrorModel::addResultRow(const ResultRow &row)
{
    QString details = detailText(row.kind, row.item, row.code);
    // The three texts are filled in by one arg() call. Chained calls would also replace a "%1" or
    // "%2" that happens to stand in the request or in the device's reason.
    if (row.hasReason()) {
        //: The Details of an error row: the code's text, then the request it concerns and why it failed.
        details = tr("%1 — %2: %3").arg(details, row.request, row.reason);
    }
    // Channel -1 stands for a failure that concerns no channel; other values, 0 included, are
    // shown as numbers.
    insertRowCells(row.ip, row.port, row.channel == -1 ? QStringLiteral("N/A") : QString::number(row.channel),
                   operationText(row.kind, row.item), details);
}

// Counterpart of addErrorRow() for the discovery library. Its kinds 0 to 4 have their own
// meanings, so they must not be passed to operationText(); the channel cell has no number to show.
void ErrorModel::addQuarnErrorRow(const QString &ip, int port, int kind, int spare, int code)
{
    Q_UNUSED(spare)
    insertRowCells(ip, port, tr("N/A"), quarnStatusText(kind, code), quarnDetailText(code));
}

QString ErrorModel::sdkErrorText(int code)
{
    return ErrorMessage::sdkErrorText(code);
}

// Explains codes above 20000. Those without an entry are shown less the 20000 offset: 20012
// becomes "Error code: 12".
QString ErrorModel::upgradeResultText(int code)
{
    // The upper bound comes from the table's size, so a result appended to the table is covered
    // without a change here.
    if (code >= kFirstUpgradeResult && code < kFirstUpgradeResult + sizeOf(kUpgradeResults))
        return tr(kUpgradeResults[code - kFirstUpgradeResult]);
    return tr("Error code: %1").arg(code - 20000);
}

QString ErrorModel::upgradeErrorText(int code)
{
    // The boundary 20000 itself goes to the SDK side, so upgradeResultText() is handed only codes
    // above its offset and its fallback number stays positive.
    return code <= 20000 ? sdkErrorText(code) : upgradeResultText(code);
}

// Makes the Status text. The meaning of the step depends on the type: 2 is the "Video and Audio
// Parameters" group for type 1, "Reboot error." for type 4 and the restore step for type 6. Other
// types ignore it.
QString ErrorModel::operationText(int type, int step) const
{
    switch (type) {
    case 1:
    case 2:
        return parameterGroupText(step);
    case 3:
        return tr("Login");
    case 4:
        return taskText(step);
    case 5:
        return tr("DownLoad");
    case 6:
        return upgradeStepText(step);
    case 8:
        return tr("Add Ipc");
    case 9:
        return tr("Channel preview");
    default:
        return QString();
    }
}

// Makes the Details text. Most types share resultText(); downloads have stage codes of their own,
// which would be misread as SDK errors there.
QString ErrorModel::detailText(int type, int step, int code) const
{
    // Must precede the switch, because the HTTP login step gives codes 8001 to 8003 texts that the
    // type's own branch would not find.
    if (step == kHttpLoginStep)
        return httpLoginErrorText(code);
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 9:
        return resultText(code);
    case 5:
        // The program's codes are split off first; what remains below 8000 is read as a file
        // stage.
        if (code >= kFirstProgramCode)
            return programErrorText(code);
        return downloadErrorText(code);
    case 7:
        return tr("Open Configuration error");
    default:
        return QString();
    }
}

// Picks the table by the code's range, testing from the highest down. The order matters, since
// 30002 is also above 20000 and 8000: it must stop at the first test and read "Device Busy.".
// Likewise 20010 gives "Upgrade canceled", 8010 "Request too large." and 2 the SDK's "The device
// is not connected.".
QString ErrorModel::resultText(int code) const
{
    if (code > 30000)
        return deviceApiStatusText(code - 30000);
    if (code > 20000)
        return upgradeResultText(code);
    if (code >= kFirstProgramCode)
        return programErrorText(code);
    return sdkErrorText(code);
}

// Names the stage at which a download stopped. A value that is none of the listed stages is shown
// by its number, so the row still says something.
QString ErrorModel::downloadErrorText(int code) const
{
    switch (code) {
    case FileStageOpenFailed:
        return tr("Opening file failed");
    case FileStageWriteFailed:
        return tr("Writing file failed");
    case FileStageDownloadCancelled:
        return tr("Download canceled");
    case FileStageConnectFailed:
        return tr("The package server could not be reached");
    case FileStageReceiveFailed:
        return tr("The download broke off");
    case FileStageTimedOut:
        return tr("The download timed out");
    case FileStageBadReply:
        return tr("The package server refused the package");
    case FileStageUntrusted:
        return tr("The package server's certificate is not trusted");
    default:
        return tr("Error code: %1").arg(code);
    }
}

QString ErrorModel::parameterGroupText(int group) const
{
    return fromTable(kParameterGroups, sizeOf(kParameterGroups), group, "CorvexPlugin::ErrorModel");
}

// Splits the items in two: up to 17 each has one finished sentence, from 18 on a list of parameter
// names is joined into one. Item 21, for example, is list 3 and names "M1CardCanMake" and
// "EMCardCanMake".
QString ErrorModel::taskText(int item) const
{
    // Negative items come this way too and get an empty text from the bounds check in fromTable().
    if (item < kFirstCompositeItem)
        return fromTable(kSimpleItems, sizeOf(kSimpleItems), item, "CorvexPlugin::ErrorModel");
    const int composite = item - kFirstCompositeItem;
    // The lists end at item 39; anything higher gives an empty status instead of an access beyond
    // the vector.
    if (composite >= kCompositeItems.size())
        return QString();
    // A real, translatable list separator (the ideographic comma in Chinese) instead of code-page bytes.
    QStringList keys;
    // Each name is translated by itself and joined afterwards, so names used in several lists need
    // only one translation.
    for (const char *key : kCompositeItems.at(composite))
        keys << tr(key);
    // The closing phrase follows the last name directly; a space between them has to come from its
    // translation.
    return keys.join(tr(", ")) + tr("ParameterSettingFailqRgoXTrK");
}

QString ErrorModel::upgradeStepText(int step) const
{
    return fromTable(kUpgradeSteps, sizeOf(kUpgradeSteps), step, "CorvexPlugin::ErrorModel");
}

// Reads codes of the HTTP login step. 8001 to 8003 have meanings here that programErrorText()
// leaves empty; the rest fall through to the general handling below.
QString ErrorModel::httpLoginErrorText(int code) const
{
    switch (code) {
    case 8001:
        return QObject::tr("Device not support onvif.");
    case 8002:
        return QObject::tr("Device not support cgi.");
    case 8003:
        return QObject::tr("Incorrect user name or password.");
    default:
        break;
    }
    // The program's own codes read as in the other tasks' rows; an SDK code keeps its bare number here.
    const QString text = code >= kFirstProgramCode ? resultText(code) : QString();
    // Catches both SDK codes, left empty above, and program codes without a text: 1 reads "Error
    // Id : 1" and 8005 "Error Id : 8005".
    return text.isEmpty() ? QCoreApplication::translate("QObject", "Error Id : %1").arg(code) : text;
}

// Codes 8000 to 8020 lie inside the table. Those beyond it, up to 20000, give an empty text
// through the bounds check.
QString ErrorModel::programErrorText(int code) const
{
    return fromTable(kProgramCodes, sizeOf(kProgramCodes), code - kFirstProgramCode, "QObject");
}

// Expects the status with the 30000 already taken off, as resultText() passes it.
QString ErrorModel::deviceApiStatusText(int status) const
{
    return fromTable(kDeviceApiStatuses, sizeOf(kDeviceApiStatuses), status, "QObject");
}

// Status text of a discovery library row, chosen by the kind of operation; the code matters only
// for kind 0.
QString ErrorModel::quarnStatusText(int kind, int code) const
{
    switch (kind) {
    case 0:
        // A timeout (2011) is worded as plain "Activate" and not as a failure; the details then
        // say "Time out.".
        return code == 2011 ? tr("Activate") : tr("Activate failed.");
    case 1:
        return tr("Export GUID file failed.");
    case 2:
        return tr("Set questions failed.");
    case 3:
        return tr("Modify network parameters failed.");
    case 4:
        // The version type is asked for when the row is made, so a later change of it does not
        // reword rows already listed.
        return kalui::UiSingleton<ConfigureManager>::instance()->getVersionType() == 1 ? tr("Set Ambrel service failed")
                                                                                       : tr("Set Tessio failed.");
    default:
        return QString();
    }
}

// Details of a discovery library row. Codes with a wording of their own come first, then the
// library's table, then the bare number.
QString ErrorModel::quarnDetailText(int code) const
{
    switch (code) {
    case 2009:
        return tr("Device deny.");
    case 2011:
        return tr("Time out.");
    case 8000:
        return tr("Device not support.");
    // Lies outside the library's table, which ends at 2016; without this case it would read
    // "Error2024:others".
    case 2024:
        return tr("Wrong password.");
    // These two are the program's own codes, so their texts come from kProgramCodes and not from
    // the library's table.
    case CodeOpenFileFailed:
    case CodeExportNamesTaken:
        return programErrorText(code);
    default: {
        // The library's own texts, 2015 (another device answers for this one) and 2016 (this device, or one heard
        // with its key, found no room) among them.
        const QString text = ErrorMessage::quarnErrorText(code);
        // An empty text means that the library's table has no entry: 2017, for example, becomes
        // "Error2017:others".
        return text.isEmpty() ? tr("Error%1:others").arg(code, 0, 10) : text;
    }
    }
}

} // namespace CorvexPlugin
