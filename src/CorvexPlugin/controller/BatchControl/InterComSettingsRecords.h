#pragma once

// Settings of the intercom parameter panel, one record per tab. Every value is followed by its apply flag: a
// task changes a device setting only when the flag is true and the device's document holds it, so a default
// record changes nothing.

#include <QString>
#include <QTime>

// Cloud-platform access tab.
struct struPlatformAccessCfg
{
    // The default host of the platform's device access; a setting may replace it (see InterComDefaults).
    static QString defaultHostName();

    QString platformType = QStringLiteral("Korrin");
    bool enabled = false;
    bool enabledFlag = false;
    QString hostName = defaultHostName();
    bool hostNameFlag = false;
    QString verificationCode;
    bool verificationCodeFlag = false;
};

// Picture and video input tab.
struct struInterComDisplayCfg
{
    QString powerLineFrequencyMode = QStringLiteral("60hz");
    bool powerLineFrequencyModeFlag = false;
    int brightnessLevel = 50;
    bool brightnessLevelFlag = false;
    int contrastLevel = 50;
    bool contrastLevelFlag = false;
    int saturationLevel = 50;
    bool saturationLevelFlag = false;
    int sharpnessLevel = 50;
    bool sharpnessLevelFlag = false;
    QString supplementLightMode = QStringLiteral("schedule");
    bool supplementLightModeFlag = false;
    QTime beginTime = QTime(6, 0, 0);
    bool beginTimeFlag = false;
    QTime endTime = QTime(18, 0, 0);
    bool endTimeFlag = false;
    int brightnessLimit = 10;
    bool brightnessLimitFlag = false;
    int unscheduledBrightness = 50;
    bool unscheduledBrightnessFlag = false;
    QString wdrMode = QStringLiteral("open");
    bool wdrModeFlag = false;
    int wdrLevel = 50;
    bool wdrLevelFlag = false;
};

// Motion detection tab.
struct struMobileDetectionCfg
{
    bool enabled = false;
    bool enabledFlag = false;
    int sensitivityLevel = 1;
    bool sensitivityLevelFlag = false;
};

// Door tab.
struct struDoorAndLayCfg
{
    QString doorName;
    bool doorNameFlag = false;
    int openDuration = 1;
    bool openDurationFlag = false;
    bool sectorCheckEnabled = false;
    bool sectorCheckEnabledFlag = false;
};

// Intelligent tab (card reader 1, face rule, identity terminal).
struct struInterComIntellCfg
{
    bool cardReaderEnable = true;
    bool cardReaderEnableFlag = false;
    bool livingBodyDetect = true;
    bool livingBodyDetectFlag = false;
    QString liveDetLevelSet = QStringLiteral("low");
    bool liveDetLevelSetFlag = false;
    QString envirMode = QStringLiteral("indoor");
    bool envirModeFlag = false;
    int faceMatchThresholdN = 20;
    bool faceMatchThresholdNFlag = false;
    int faceRecogizeInterval = 15;
    bool faceRecogizeIntervalFlag = false;
    int faceRecogizeTimeOut = 10;
    bool faceRecogizeTimeOutFlag = false;
    int fingerPrintModuleSensitive = 2;
    bool fingerPrintModuleSensitiveFlag = false;
    int pupilDistanceWidth = 30;
    bool pupilDistanceWidthFlag = false;
    bool eco = true;
    bool ecoFlag = false;
    int ecoFaceMatchThresholdN = 2;
    bool ecoFaceMatchThresholdNFlag = false;
    int changeThreshold = 2;
    bool changeThresholdFlag = false;
};
