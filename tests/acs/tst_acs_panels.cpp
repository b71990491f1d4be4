// The two parameter panels offscreen: every Set button raises exactly its row's flag, the tab's values are read
// from the widgets, and rows whose number is not a whole number in range are not sent.
#include "ui/BaseWidget/AcsParaCorvex/AcsParamConfig.h"
#include "ui/BaseWidget/AcsParaCorvex/InterComParamDialog.h"

#include "kalui/ComboBox.h"
#include "kalui/SliderLineEdit.h"
#include "ui/Tips/TipMessageItem.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// clang-format off
#define FLAG(record, name) {#name, &record::name}
// clang-format on
template <typename Record>
using FlagList = QVector<QPair<const char *, bool Record::*>>;

// Pairs a flag's name with a pointer to that member, so raised() can walk a record without naming
// its fields. A flag missing from the list can never show up in a comparison, so a new flag in the
// record needs an entry here as well as a row in the button table.
const FlagList<struAcsDevCfgInfo> kDevFlags = {
    FLAG(struAcsDevCfgInfo, voicePromptFlag),          FLAG(struAcsDevCfgInfo, uploadCapPicFlag),
    FLAG(struAcsDevCfgInfo, saveCapPicFlag),           FLAG(struAcsDevCfgInfo, faceRecognizeModeFlag),
    FLAG(struAcsDevCfgInfo, nfcEnabledFlag),           FLAG(struAcsDevCfgInfo, m1CardEnabledFlag),
    FLAG(struAcsDevCfgInfo, emCardEnabledFlag),        FLAG(struAcsDevCfgInfo, magneticTypeFlag),
    FLAG(struAcsDevCfgInfo, openButtonTypeFlag),       FLAG(struAcsDevCfgInfo, openDurationFlag),
    FLAG(struAcsDevCfgInfo, magneticAlarmTimeoutFlag), FLAG(struAcsDevCfgInfo, superPasswordFlag),
    FLAG(struAcsDevCfgInfo, sectorCheckEnabledFlag),   FLAG(struAcsDevCfgInfo, sectionIDFlag)};
// These flags belong to tab 1 of AcsParamConfig. The order here fixes the order of the names
// raised() returns, which matters as soon as two flags are up at once.
const FlagList<struIntelligentCfg> kIntelligentFlags = {FLAG(struIntelligentCfg, livingBodyDetectFlag),
                                                        FLAG(struIntelligentCfg, liveDetLevelSetFlag),
                                                        FLAG(struIntelligentCfg, maxDistanceFlag),
                                                        FLAG(struIntelligentCfg, envirModeFlag),
                                                        FLAG(struIntelligentCfg, faceRecogizeIntervalFlag),
                                                        FLAG(struIntelligentCfg, pitchFlag),
                                                        FLAG(struIntelligentCfg, yawFlag),
                                                        FLAG(struIntelligentCfg, faceMatchThreshold1Flag),
                                                        FLAG(struIntelligentCfg, faceMatchThresholdNFlag),
                                                        FLAG(struIntelligentCfg, changeThresholdFlag),
                                                        FLAG(struIntelligentCfg, ecoFaceMatchThreshold1Flag),
                                                        FLAG(struIntelligentCfg, ecoFaceMatchThresholdNFlag)};
// relatedUnitTypeFlag is listed although no button row expects it. If a send ever raised it, its
// name would appear as an extra entry and the row would fail.
const FlagList<struInterComCfg> kInterComFlags = {
    FLAG(struInterComCfg, unitTypeFlag),        FLAG(struInterComCfg, periodNumberFlag),
    FLAG(struInterComCfg, buildingNumberFlag),  FLAG(struInterComCfg, unitNumberFlag),
    FLAG(struInterComCfg, floorNumberFlag),     FLAG(struInterComCfg, deviceIndexFlag),
    FLAG(struInterComCfg, relatedUnitTypeFlag), FLAG(struInterComCfg, sipServerAddressFlag),
    FLAG(struInterComCfg, manageAddressFlag)};
// Flags of the image tab, the last of the four records whose raised names are joined for
// AcsParamConfig.
const FlagList<struImageCfg> kImageFlags = {FLAG(struImageCfg, wdrModeFlag),
                                            FLAG(struImageCfg, supplementLightModeFlag),
                                            FLAG(struImageCfg, brightnessLimitFlag)};
// From here on the lists serve InterComParamDialog, whose signal carries five records instead of
// four.
const FlagList<struPlatformAccessCfg> kPlatformFlags = {FLAG(struPlatformAccessCfg, enabledFlag),
                                                        FLAG(struPlatformAccessCfg, hostNameFlag),
                                                        FLAG(struPlatformAccessCfg, verificationCodeFlag)};
// Some names, such as wdrModeFlag, also occur in the image record of the other panel. The member
// pointer keeps them apart, because its type includes the record it belongs to.
const FlagList<struInterComDisplayCfg> kDisplayFlags = {FLAG(struInterComDisplayCfg, powerLineFrequencyModeFlag),
                                                        FLAG(struInterComDisplayCfg, wdrModeFlag),
                                                        FLAG(struInterComDisplayCfg, wdrLevelFlag),
                                                        FLAG(struInterComDisplayCfg, brightnessLevelFlag),
                                                        FLAG(struInterComDisplayCfg, contrastLevelFlag),
                                                        FLAG(struInterComDisplayCfg, saturationLevelFlag),
                                                        FLAG(struInterComDisplayCfg, sharpnessLevelFlag),
                                                        FLAG(struInterComDisplayCfg, supplementLightModeFlag),
                                                        FLAG(struInterComDisplayCfg, brightnessLimitFlag),
                                                        FLAG(struInterComDisplayCfg, unscheduledBrightnessFlag),
                                                        FLAG(struInterComDisplayCfg, beginTimeFlag),
                                                        FLAG(struInterComDisplayCfg, endTimeFlag)};
const FlagList<struMobileDetectionCfg> kMotionFlags = {FLAG(struMobileDetectionCfg, enabledFlag),
                                                       FLAG(struMobileDetectionCfg, sensitivityLevelFlag)};
const FlagList<struDoorAndLayCfg> kDoorFlags = {FLAG(struDoorAndLayCfg, doorNameFlag),
                                                FLAG(struDoorAndLayCfg, openDurationFlag),
                                                FLAG(struDoorAndLayCfg, sectorCheckEnabledFlag)};
// cardReaderEnableFlag has no button row. Listing it lets the button test show that the flag stays
// down while the cardReaderEnable value itself is sent as true.
const FlagList<struInterComIntellCfg> kIntellFlags = {FLAG(struInterComIntellCfg, cardReaderEnableFlag),
                                                      FLAG(struInterComIntellCfg, livingBodyDetectFlag),
                                                      FLAG(struInterComIntellCfg, liveDetLevelSetFlag),
                                                      FLAG(struInterComIntellCfg, envirModeFlag),
                                                      FLAG(struInterComIntellCfg, faceMatchThresholdNFlag),
                                                      FLAG(struInterComIntellCfg, faceRecogizeIntervalFlag),
                                                      FLAG(struInterComIntellCfg, faceRecogizeTimeOutFlag),
                                                      FLAG(struInterComIntellCfg, fingerPrintModuleSensitiveFlag),
                                                      FLAG(struInterComIntellCfg, pupilDistanceWidthFlag),
                                                      FLAG(struInterComIntellCfg, ecoFlag),
                                                      FLAG(struInterComIntellCfg, ecoFaceMatchThresholdNFlag),
                                                      FLAG(struInterComIntellCfg, changeThresholdFlag)};
#undef FLAG

// Returns the names of the flags that are up, in list order, and an empty list when none is.
// Record is deduced from both arguments, so pairing a record with another record's list does not
// compile.
template <typename Record>
QStringList raised(const Record &record, const FlagList<Record> &flags)
{
    QStringList names;
    for (const auto &flag : flags) {
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // record.*(flag.second) and needs no parentheses.
        if (record.*flag.second)
            names << QString::fromLatin1(flag.first);
    }
    return names;
}

// Looks a widget up by type and object name. Both must match, so a renamed widget or one of
// another class counts as missing. The result is never null, which is why callers use it
// unchecked.
template <typename T>
T *child(QWidget &panel, const char *name)
{
    // The search goes through all descendants, so widgets on tabs that are not current are found
    // too.
    T *found = panel.findChild<T *>(QString::fromLatin1(name));
    // The QtTest check macros leave a function with a plain return, which does not fit one that
    // returns a pointer. qFatal ends the whole test program instead, not just the current row.
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Clicks a Set button on its tab; returns the number of sends.
int clickSet(QWidget &panel, int tab, const char *button, int &sends)
{
    // The caller's lambda raises sends through a reference while click() runs, because panel and
    // receiver live in one thread and the connection is direct. A signal emitted later, from the
    // event loop, would not be counted here.
    const int before = sends;
    // The tab is chosen before the click, as a user would do it. The signal's first argument is
    // later compared with this same index.
    child<QTabWidget>(panel, "tabWidget")->setCurrentIndex(tab);
    // click() works on a button that was never shown, which the tests without show() rely on. On a
    // disabled button it does nothing, and the result is then 0.
    child<QAbstractButton>(panel, button)->click();
    // The difference lets one counter serve several clicks: with 1 send before and 2 after, this
    // click gives 1.
    return sends - before;
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each test function builds its own
// panel on the stack, so no widget state passes from one function or data row to the next.
class TestAcsPanels : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name ending in _data and calls the data slot
    // first. The two names must therefore change together, or the test runs without its rows.
    void acsEveryButtonRaisesItsFlag_data();
    void acsEveryButtonRaisesItsFlag();
    void acsNumberAndPasswordChecks_data();
    void acsNumberAndPasswordChecks();
    // Has no data slot, so it runs once and goes through its steps on a single panel.
    void acsValuesAndMirror();
    void interComEveryButtonRaisesItsFlag_data();
    void interComEveryButtonRaisesItsFlag();
    void interComRowsAndRestore();
    void interComNumberChecks_data();
    void interComNumberChecks();
};

// Fills the table of tab, button and expected flag for AcsParamConfig. A new Set button needs one
// row here.
void TestAcsPanels::acsEveryButtonRaisesItsFlag_data()
{
    // The columns must be declared before any row, and their types and order must match what is
    // streamed into newRow() below.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("flag");
    // The tab index is written as text so that all three cells fit one array of C strings. The row
    // {"1", "UpandDownElevationBtn", "pitchFlag"} means: on tab 1, this button must raise
    // pitchFlag and nothing else.
    const char *rows[][3] = {{"0", "VoicePromptBtn", "voicePromptFlag"},
                             {"0", "snapPicBtn", "uploadCapPicFlag"},
                             {"0", "saveSnapPicBtn", "saveCapPicFlag"},
                             {"0", "faceReModeBtn", "faceRecognizeModeFlag"},
                             {"0", "NFCEnableBtn", "nfcEnabledFlag"},
                             {"0", "M1CardBtn", "m1CardEnabledFlag"},
                             {"0", "EMEnableBtn", "emCardEnabledFlag"},
                             {"0", "magneticBtn", "magneticTypeFlag"},
                             {"0", "btnTypeBtn", "openButtonTypeFlag"},
                             {"0", "DoorLockedTimeBtn", "openDurationFlag"},
                             {"0", "TheDoorOpenOvertimeAlarmBtn", "magneticAlarmTimeoutFlag"},
                             {"0", "superPwdBtn", "superPasswordFlag"},
                             {"0", "EnableSectorBtn", "sectorCheckEnabledFlag"},
                             {"0", "SectorBtn", "sectionIDFlag"},
                             {"1", "HumanDeBtn", "livingBodyDetectFlag"},
                             {"1", "SafeLevelOfHuBtn", "liveDetLevelSetFlag"},
                             {"1", "DetectionDistanceBtn", "maxDistanceFlag"},
                             {"1", "EnvironModeBtn", "envirModeFlag"},
                             {"1", "ContinuousRecgInterBtn", "faceRecogizeIntervalFlag"},
                             {"1", "UpandDownElevationBtn", "pitchFlag"},
                             {"1", "LeftandRightHorBtn", "yawFlag"},
                             {"1", "Face1ValueBtn", "faceMatchThreshold1Flag"},
                             {"1", "FaceNValueBtn", "faceMatchThresholdNFlag"},
                             {"1", "EnviProtectionModeBtn", "changeThresholdFlag"},
                             {"1", "Envir1ValueBtn", "ecoFaceMatchThreshold1Flag"},
                             {"1", "EnvirNValueBtn", "ecoFaceMatchThresholdNFlag"},
                             {"2", "IssueNumTypeBtn", "unitTypeFlag"},
                             {"2", "IssueNumBtn", "periodNumberFlag"},
                             {"2", "BulidingNumBtn", "buildingNumberFlag"},
                             {"2", "UnitNunBtn", "unitNumberFlag"},
                             {"2", "LayerNumBtn", "floorNumberFlag"},
                             {"2", "NumberBtn", "deviceIndexFlag"},
                             {"2", "SipIpBtn", "sipServerAddressFlag"},
                             {"2", "ManagerIpBtn", "manageAddressFlag"},
                             {"3", "wideDynaBtn", "wdrModeFlag"},
                             {"3", "LightModeBtn", "supplementLightModeFlag"},
                             {"3", "brightnessBtn", "brightnessLimitFlag"}};
    // The button's name doubles as the row's name, so a failure points at the button and a single
    // row can be run by it. QtTest turns streamed C strings into QString, which is what the last
    // two columns hold.
    for (const auto &row : rows)
        QTest::newRow(row[1]) << QByteArray(row[0]).toInt() << row[1] << row[2];
}

// Clicks one Set button and collects the raised flags of all four records, so a flag raised on a
// foreign tab is noticed as well as a missing one.
void TestAcsPanels::acsEveryButtonRaisesItsFlag()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, flag);
    AcsParamConfig panel;
    int sends = 0;
    // No tab has index -1, so a signal that never came cannot pass for a send from tab 0.
    int sentTab = -1;
    // The records in the signal are ignored, and the test reads them through the panel's getters
    // after the click. The lambda writes to locals by reference, which works because the
    // connection ends with the panel at the end of the row.
    connect(&panel, &AcsParamConfig::signalAcsParamConfig, this,
            [&](int index, struAcsDevCfgInfo, struIntelligentCfg, struInterComCfg, struImageCfg) {
                ++sends;
                sentTab = index;
            });
    // A first send from another row of the tab must not leave its flag behind.
    const char *other = tab == 0 ? "VoicePromptBtn" : tab == 1 ? "HumanDeBtn" : tab == 2 ? "SipIpBtn" : "brightnessBtn";
    // When the row's button is itself the first one, clicking it beforehand would raise the same
    // flag and show nothing. For snapPicBtn the sequence is VoicePromptBtn, then snapPicBtn, and
    // only uploadCapPicFlag may be up at the end.
    if (button != QLatin1String(other))
        QCOMPARE(clickSet(panel, tab, other, sends), 1);
    // The byte array made by toLatin1() lives until the full expression ends, so the pointer holds
    // for the whole call. Storing constData() in a variable first would leave it dangling.
    QCOMPARE(clickSet(panel, tab, button.toLatin1().constData(), sends), 1);
    QCOMPARE(sentTab, tab);
    const QStringList flags = raised(panel.getAcsDevCfgInfo(), kDevFlags)
        + raised(panel.getIntelligentCfg(), kIntelligentFlags) + raised(panel.getInterComCfg(), kInterComFlags)
        + raised(panel.getImageCfg(), kImageFlags);
    // Compares whole lists. A flag that was not raised gives an empty list, and a leftover one
    // gives two entries, such as voicePromptFlag and uploadCapPicFlag. Both fail.
    QCOMPARE(flags, QStringList{flag});
}

// Each row puts one text into one field, clicks one button on tab 0 and says whether a send must
// follow. The button need not belong to the field, which is how the effect on other rows is
// tested.
void TestAcsPanels::acsNumberAndPasswordChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("value"); // openDuration, magneticAlarmTimeout or sectionID after a send
    // The highest door time that is accepted. Together with the row for 256 it pins the upper
    // limit.
    QTest::newRow("door time 255") << "DoorLockedTimelineEdit"
                                   << "255"
                                   << "DoorLockedTimeBtn" << true << 255;
    // Blanks around a number are tolerated, and the record must hold the plain 15.
    QTest::newRow("door time with blanks") << "DoorLockedTimelineEdit"
                                           << " 15 "
                                           << "DoorLockedTimeBtn" << true << 15;
    // Squeezed into eight bits, 256 would become 0 and go out as a different door time. It has to
    // be refused instead.
    QTest::newRow("door time 256 is not cut") << "DoorLockedTimelineEdit"
                                              << "256"
                                              << "DoorLockedTimeBtn" << false << 0;
    // Well past the limit. Cut to eight bits it would turn into 44, a believable but wrong value.
    QTest::newRow("door time 300") << "DoorLockedTimelineEdit"
                                   << "300"
                                   << "DoorLockedTimeBtn" << false << 0;
    QTest::newRow("door time letters") << "DoorLockedTimelineEdit"
                                       << "abc"
                                       << "DoorLockedTimeBtn" << false << 0;
    // A failed conversion yields 0 in Qt, so the panel has to look at whether the text converted,
    // not just at the number.
    QTest::newRow("door time empty") << "DoorLockedTimelineEdit"
                                     << ""
                                     << "DoorLockedTimeBtn" << false << 0;
    QTest::newRow("alarm negative") << "TheDoorOpenOvertimeAlarmlineEdit"
                                    << "-1"
                                    << "TheDoorOpenOvertimeAlarmBtn" << false << 0;
    // Zero is a valid alarm time. Here the 0 in the last column is really compared, unlike in the
    // refused rows.
    QTest::newRow("alarm 0") << "TheDoorOpenOvertimeAlarmlineEdit"
                             << "0"
                             << "TheDoorOpenOvertimeAlarmBtn" << true << 0;
    QTest::newRow("sector 15") << "SectorlineEdit"
                               << "15"
                               << "SectorBtn" << true << 15;
    QTest::newRow("sector letters") << "SectorlineEdit"
                                    << "x1"
                                    << "SectorBtn" << false << 0;
    // The bad sector text stays in its field while another row is sent, and a number is judged
    // only for its own button. The value column is not used in this row.
    QTest::newRow("another row's bad number does not stop a send") << "SectorlineEdit"
                                                                   << "x1"
                                                                   << "VoicePromptBtn" << true << 0;
    // The password behaves differently from the numbers: one that is too short holds back sends
    // from other rows of the tab too.
    QTest::newRow("password of 3 stops every row") << "superPwdLineEdit"
                                                   << "abc"
                                                   << "VoicePromptBtn" << false << 0;
    // Four characters are enough. The check then compares the password text, so the 0 is just a
    // filler.
    QTest::newRow("password of 4") << "superPwdLineEdit"
                                   << "abcd"
                                   << "superPwdBtn" << true << 0;
}

// Types the row's text, clicks, and expects either one send with the tip hidden or no send with
// the tip showing. The record is examined only after a send.
void TestAcsPanels::acsNumberAndPasswordChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(bool, sent);
    QFETCH(int, value);
    AcsParamConfig panel;
    // isVisible() is false for any child of a window that was never shown, so without this the
    // refused rows could not see the tip.
    panel.show();
    int sends = 0;
    connect(&panel, &AcsParamConfig::signalAcsParamConfig, this,
            [&](int, struAcsDevCfgInfo, struIntelligentCfg, struInterComCfg, struImageCfg) { ++sends; });
    QLineEdit *edit = child<QLineEdit>(panel, field.toLatin1().constData());
    edit->setValidator(nullptr); // what the user could paste past the field's own checks
    edit->setText(text);
    QCOMPARE(clickSet(panel, 0, button.toLatin1().constData(), sends), sent ? 1 : 0);
    // The tip and the send exclude each other: it must be visible exactly when nothing went out,
    // and hidden after a successful send.
    QCOMPARE(child<TipMessageItem>(panel, "m_frameTip")->isVisible(), !sent);
    // Nothing was sent, so there is no value to compare. That is why the refused rows can carry
    // any number in the value column.
    if (!sent)
        return;
    const struAcsDevCfgInfo dev = panel.getAcsDevCfgInfo();
    // Picks the member that belongs to the edited field. The sector case asks for the button
    // instead, because the row that sends VoicePromptBtn with "x1" in the sector field has no
    // sector number to compare.
    if (field == QLatin1String("DoorLockedTimelineEdit"))
        QCOMPARE(dev.openDuration, value);
    else if (field == QLatin1String("TheDoorOpenOvertimeAlarmlineEdit"))
        QCOMPARE(dev.magneticAlarmTimeout, value);
    else if (button == QLatin1String("SectorBtn"))
        QCOMPARE(dev.sectionID, value);
    else if (field == QLatin1String("superPwdLineEdit"))
        QCOMPARE(dev.superPassword, text);
}

// Runs its steps on one panel, so later ones start from the state earlier ones left. The send
// counter keeps growing, and clickSet() returns just the share of each click.
void TestAcsPanels::acsValuesAndMirror()
{
    AcsParamConfig panel;
    int sends = 0;
    connect(&panel, &AcsParamConfig::signalAcsParamConfig, this,
            [&](int, struAcsDevCfgInfo, struIntelligentCfg, struInterComCfg, struImageCfg) { ++sends; });
    auto *distance = child<kalui::ComboBox>(panel, "DetectionDistanceComboBox");
    // Maps a position in the combo box to the text that must be sent. The position is not the
    // distance: index 3 stands for "2". The member is text because the last choice is "auto".
    const struct
    {
        int index;
        const char *text;
    } distances[] = {{0, "0.5"}, {1, "1"}, {3, "2"}, {4, "auto"}};
    for (const auto &row : distances) {
        distance->setCurrentIndex(row.index);
        // The record is read after a send, so every choice gets a click of its own before the
        // comparison.
        QCOMPARE(clickSet(panel, 1, "DetectionDistanceBtn", sends), 1);
        QCOMPARE(panel.getIntelligentCfg().maxDistance, QString::fromLatin1(row.text));
    }
    // The related device type follows the device type and is never flagged.
    child<kalui::ComboBox>(panel, "IssueNumComboBox")->setCurrentIndex(4);
    // The second box must follow at once, before any Set button is clicked.
    QCOMPARE(child<kalui::ComboBox>(panel, "DevTypeComboBox")->currentIndex(), 4);
    QCOMPARE(clickSet(panel, 2, "IssueNumTypeBtn", sends), 1);
    QCOMPARE(panel.getInterComCfg().unitType, QStringLiteral("acs"));
    QCOMPARE(panel.getInterComCfg().relatedUnitType, QStringLiteral("acs"));
    QVERIFY(!panel.getInterComCfg().relatedUnitTypeFlag);
    // A send from the image tab leaves the device tab's record as it was.
    const struAcsDevCfgInfo before = panel.getAcsDevCfgInfo();
    QCOMPARE(clickSet(panel, 3, "wideDynaBtn", sends), 1);
    // The wide dynamic box has not been touched, so "auto" is the value a fresh panel sends.
    QCOMPARE(panel.getImageCfg().wdrMode, QStringLiteral("auto"));
    QCOMPARE(raised(panel.getAcsDevCfgInfo(), kDevFlags), raised(before, kDevFlags));
    // Clicking into the password field empties it.
    auto *password = child<QLineEdit>(panel, "superPwdLineEdit");
    // Gives the field something to lose. Without it an empty field would prove nothing about the
    // click.
    password->setText("abcd1234");
    // Sends real press and release events to the field, since a line edit has no click() of its
    // own.
    QTest::mouseClick(password, Qt::LeftButton);
    QVERIFY(password->text().isEmpty());
}

// The same kind of table for InterComParamDialog, with tabs 0 to 4. The flag enabledFlag appears
// twice, once for a button on tab 0 and once for one on tab 2, as two of the records have a member
// of that name.
void TestAcsPanels::interComEveryButtonRaisesItsFlag_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("flag");
    const char *rows[][3] = {{"0", "EnabelBtn", "enabledFlag"},
                             {"0", "ServerAdrBtn", "hostNameFlag"},
                             {"0", "VeriSecretBtn", "verificationCodeFlag"},
                             {"1", "SystemBtn", "powerLineFrequencyModeFlag"},
                             {"1", "WDRBtn", "wdrModeFlag"},
                             {"1", "WDRLevelBtn", "wdrLevelFlag"},
                             {"1", "BrightnessBtn", "brightnessLevelFlag"},
                             {"1", "ContrastRatioBtn", "contrastLevelFlag"},
                             {"1", "SaturationBtn", "saturationLevelFlag"},
                             {"1", "SharpnessBtn", "sharpnessLevelFlag"},
                             {"1", "FileLightModeBtn", "supplementLightModeFlag"},
                             {"1", "DaytimeBrightnessBtn", "brightnessLimitFlag"},
                             {"1", "NightBrightnessBtn", "unscheduledBrightnessFlag"},
                             {"1", "DaytimeBtn", "beginTimeFlag"},
                             {"1", "NighttimeBtn", "endTimeFlag"},
                             {"2", "MobileDetectBtn", "enabledFlag"},
                             {"2", "SensitivityBtn", "sensitivityLevelFlag"},
                             {"3", "DoorNameBtn", "doorNameFlag"},
                             {"3", "RegisterStatusBtn", "openDurationFlag"},
                             {"3", "CardparamEncryBtn", "sectorCheckEnabledFlag"},
                             {"4", "HumanDeteBtn", "livingBodyDetectFlag"},
                             {"4", "detectionBtn", "liveDetLevelSetFlag"},
                             {"4", "FaceDeteModeBtn", "envirModeFlag"},
                             {"4", "Face1NValueBtn", "faceMatchThresholdNFlag"},
                             {"4", "FaceRecogTimeoutBtn", "faceRecogizeTimeOutFlag"},
                             {"4", "FaceRecogniIntervalBtn", "faceRecogizeIntervalFlag"},
                             {"4", "FaceRecogniDistanceBtn", "pupilDistanceWidthFlag"},
                             {"4", "EnvirModeEnableBtn", "ecoFlag"},
                             {"4", "EnvirModeValueBtn", "changeThresholdFlag"},
                             {"4", "EnvirMode1NValueBtn", "ecoFaceMatchThresholdNFlag"},
                             {"4", "SensitivityFingerBtn", "fingerPrintModuleSensitiveFlag"}};
    for (const auto &row : rows)
        QTest::newRow(row[1]) << QByteArray(row[0]).toInt() << row[1] << row[2];
}

// Works on a fresh panel with a single click, so the flags seen come from that click. The tab
// index in the signal is not looked at here.
void TestAcsPanels::interComEveryButtonRaisesItsFlag()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, flag);
    InterComParamDialog panel;
    int sends = 0;
    connect(&panel, &InterComParamDialog::signalInterComParmConfig, this,
            [&](int, struPlatformAccessCfg, struInterComDisplayCfg, struMobileDetectionCfg, struDoorAndLayCfg,
                struInterComIntellCfg) { ++sends; });
    QCOMPARE(clickSet(panel, tab, button.toLatin1().constData(), sends), 1);
    // Joins all five records, so a flag raised on another tab would lengthen the list and fail the
    // row.
    const QStringList flags = raised(panel.getPlatformAccessCfg(), kPlatformFlags)
        + raised(panel.getInterComDisplayCfg(), kDisplayFlags) + raised(panel.getMobileDetectionCfg(), kMotionFlags)
        + raised(panel.getDoorAndLayCfg(), kDoorFlags) + raised(panel.getInterComIntellCfg(), kIntellFlags);
    QCOMPARE(flags, QStringList{flag});
    // Holds after a send from any tab: the card reader stays enabled in the record although no
    // button of the table sets it.
    QVERIFY(panel.getInterComIntellCfg().cardReaderEnable);
}

// Follows one panel through hiding rows, restoring defaults and sending. The panel is shown first
// because the visibility checks need a shown window.
void TestAcsPanels::interComRowsAndRestore()
{
    InterComParamDialog panel;
    panel.show();
    int sends = 0;
    connect(&panel, &InterComParamDialog::signalInterComParmConfig, this,
            [&](int, struPlatformAccessCfg, struInterComDisplayCfg, struMobileDetectionCfg, struDoorAndLayCfg,
                struInterComIntellCfg) { ++sends; });
    // A tab widget hides the pages that are not current, so this tab must be in front before
    // isVisible() can tell anything about its rows.
    child<QTabWidget>(panel, "tabWidget")->setCurrentIndex(1);
    QVERIFY(child<QWidget>(panel, "WDRLevel_Slider")->isVisible());
    // Index 1 is the "close" setting, as the send below confirms. With it the level has no use and
    // its slider must go away.
    child<kalui::ComboBox>(panel, "WDRComboBox")->setCurrentIndex(1);
    QVERIFY(!child<QWidget>(panel, "WDRLevel_Slider")->isVisible());
    QCOMPARE(clickSet(panel, 1, "WDRBtn", sends), 1);
    QCOMPARE(panel.getInterComDisplayCfg().wdrMode, QStringLiteral("close"));
    // The second light mode hides the time field but keeps the brightness slider. Going back to
    // index 0 must bring the time field back.
    child<kalui::ComboBox>(panel, "FileLightModeComboBox")->setCurrentIndex(1);
    QVERIFY(!child<QWidget>(panel, "DaytimeEdit")->isVisible());
    QVERIFY(child<QWidget>(panel, "DaytimeBrightnessSlider")->isVisible());
    child<kalui::ComboBox>(panel, "FileLightModeComboBox")->setCurrentIndex(0);
    QVERIFY(child<QWidget>(panel, "DaytimeEdit")->isVisible());

    // Any value other than the default would do. 7 is far from the 50 expected after the restore,
    // so a restore that did nothing would be caught.
    child<kalui::SliderLineEdit>(panel, "Brightness_Slider")->SetValue(7);
    child<QAbstractButton>(panel, "Restore_PushButton")->click();
    // Still the one send from WDRBtn: restoring defaults changes the widgets and sends nothing by
    // itself.
    QCOMPARE(sends, 1);
    // A real send follows, so that the restored 50 is checked in the record and not just in the
    // slider.
    QCOMPARE(clickSet(panel, 1, "BrightnessBtn", sends), 1);
    QCOMPARE(panel.getInterComDisplayCfg().brightnessLevel, 50);
    // The brightness button was clicked, yet the frequency is filled in as well. A send carries
    // the tab's other values too, and the flag tells which one is meant.
    QCOMPARE(panel.getInterComDisplayCfg().powerLineFrequencyMode, QStringLiteral("60hz"));

    // text() does not depend on visibility, so these defaults can be read while another tab is in
    // front.
    QCOMPARE(child<QLineEdit>(panel, "FaceRecogTimeoutlineEdit")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(panel, "FaceRecogniIntervallineEdit")->text(), QStringLiteral("15"));
    QCOMPARE(clickSet(panel, 4, "SensitivityFingerBtn", sends), 1);
    QCOMPARE(panel.getInterComIntellCfg().fingerPrintModuleSensitive, 1);
    QVERIFY(!child<QWidget>(panel, "RegisterStatuslineEdit")->isVisible());
}

// Covers the number fields of two tabs, so the tab is a column here. The streamed order is field,
// text, button, tab, sent.
void TestAcsPanels::interComNumberChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("sent");
    QTest::newRow("open time with blanks") << "RegisterStatuslineEdit_2"
                                           << " 15 "
                                           << "RegisterStatusBtn" << 3 << true;
    QTest::newRow("open time letters") << "RegisterStatuslineEdit_2"
                                       << "abc"
                                       << "RegisterStatusBtn" << 3 << false;
    QTest::newRow("open time empty") << "RegisterStatuslineEdit_2"
                                     << ""
                                     << "RegisterStatusBtn" << 3 << false;
    // The unreadable open time blocks its own button only, and the door name on the same tab still
    // goes out.
    QTest::newRow("door name with a bad open time") << "RegisterStatuslineEdit_2"
                                                    << "abc"
                                                    << "DoorNameBtn" << 3 << true;
    QTest::newRow("time-out empty") << "FaceRecogTimeoutlineEdit"
                                    << ""
                                    << "FaceRecogTimeoutBtn" << 4 << false;
    // A proper whole number, refused for its size and not for its form. The default of this field
    // is 10.
    QTest::newRow("time-out 11") << "FaceRecogTimeoutlineEdit"
                                 << "11"
                                 << "FaceRecogTimeoutBtn" << 4 << false;
    QTest::newRow("threshold 8") << "EnvirModeValuelineEdit"
                                 << "8"
                                 << "EnvirModeValueBtn" << 4 << true;
}

// Same pattern as the number test of the other panel, but with the tab taken from the row.
void TestAcsPanels::interComNumberChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(int, tab);
    QFETCH(bool, sent);
    InterComParamDialog panel;
    int sends = 0;
    connect(&panel, &InterComParamDialog::signalInterComParmConfig, this,
            [&](int, struPlatformAccessCfg, struInterComDisplayCfg, struMobileDetectionCfg, struDoorAndLayCfg,
                struInterComIntellCfg) { ++sends; });
    QLineEdit *edit = child<QLineEdit>(panel, field.toLatin1().constData());
    edit->setValidator(nullptr);
    edit->setText(text);
    QCOMPARE(clickSet(panel, tab, button.toLatin1().constData(), sends), sent ? 1 : 0);
    // isHidden() reports the widget's own state whether or not its window is shown, so this test
    // needs no show(). After a send the tip must be hidden, after a refusal it must not be.
    QCOMPARE(child<TipMessageItem>(panel, "m_frameTip")->isHidden(), sent);
    // The open time is compared only when its own button sent it. In the door name row the field
    // holds "abc", which has no number to expect. For " 15 " both sides are 15.
    if (sent && button == QLatin1String("RegisterStatusBtn"))
        QCOMPARE(panel.getDoorAndLayCfg().openDuration, text.trimmed().toInt());
}

// Supplies main() with the application object that must exist before any widget is created. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestAcsPanels)
#include "tst_acs_panels.moc"
