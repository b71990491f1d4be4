#pragma once

// Settings of the access-control parameter panel, one record per tab. Every value is followed by its apply
// flag: a task changes a device setting only when the flag is true and the device's document holds it, so a
// default record changes nothing.

#include <QString>

// Device settings tab.
struct struAcsDevCfgInfo
{
    bool voicePrompt = false;
    bool voicePromptFlag = false;
    bool uploadCapPic = false;
    bool uploadCapPicFlag = false;
    bool saveCapPic = false;
    bool saveCapPicFlag = false;
    QString faceRecognizeMode = QStringLiteral("normalMode");
    bool faceRecognizeModeFlag = false;
    bool nfcEnabled = false;
    bool nfcEnabledFlag = false;
    bool m1CardEnabled = false;
    bool m1CardEnabledFlag = false;
    bool emCardEnabled = false;
    bool emCardEnabledFlag = false;
    QString magneticType = QStringLiteral("alwaysClose");
    bool magneticTypeFlag = false;
    QString openButtonType = QStringLiteral("alwaysClose");
    bool openButtonTypeFlag = false;
    int openDuration = 1;
    bool openDurationFlag = false;
    int magneticAlarmTimeout = 0;
    bool magneticAlarmTimeoutFlag = false;
    QString superPassword;
    bool superPasswordFlag = false;
    bool sectorCheckEnabled = false;
    bool sectorCheckEnabledFlag = false;
    int sectionID = 0;
    bool sectionIDFlag = false;
};

// Intelligent settings tab (card readers, face comparison, identity terminal).
struct struIntelligentCfg
{
    bool livingBodyDetect = false;
    bool livingBodyDetectFlag = false;
    QString liveDetLevelSet = QStringLiteral("low");
    bool liveDetLevelSetFlag = false;
    int faceRecogizeInterval = 1;
    bool faceRecogizeIntervalFlag = false;
    int faceMatchThresholdN = 0;
    bool faceMatchThresholdNFlag = false;
    int faceMatchThreshold1 = 0;
    bool faceMatchThreshold1Flag = false;
    QString envirMode = QStringLiteral("indoor");
    bool envirModeFlag = false;
    int pitch = 0;
    bool pitchFlag = false;
    int yaw = 0;
    bool yawFlag = false;
    QString maxDistance = QStringLiteral("0.5");
    bool maxDistanceFlag = false;
    int changeThreshold = 1;
    bool changeThresholdFlag = false;
    int ecoFaceMatchThreshold1 = 0;
    bool ecoFaceMatchThreshold1Flag = false;
    int ecoFaceMatchThresholdN = 0;
    bool ecoFaceMatchThresholdNFlag = false;
};

// Intercom numbering and related addresses tab.
struct struInterComCfg
{
    QString unitType = QStringLiteral("outdoor");
    bool unitTypeFlag = false;
    int periodNumber = 1;
    bool periodNumberFlag = false;
    int buildingNumber = 1;
    bool buildingNumberFlag = false;
    int unitNumber = 1;
    bool unitNumberFlag = false;
    int floorNumber = 1;
    bool floorNumberFlag = false;
    int deviceIndex = 1;
    bool deviceIndexFlag = false;
    QString relatedUnitType = QStringLiteral("outdoor");
    bool relatedUnitTypeFlag = false;
    QString sipServerAddress = QStringLiteral("0.0.0.0");
    bool sipServerAddressFlag = false;
    QString manageAddress = QStringLiteral("0.0.0.0");
    bool manageAddressFlag = false;
};

// Image tab.
struct struImageCfg
{
    QString wdrMode = QStringLiteral("open");
    bool wdrModeFlag = false;
    QString supplementLightMode = QStringLiteral("open");
    bool supplementLightModeFlag = false;
    int brightnessLimit = 20;
    bool brightnessLimitFlag = false;
};
