#pragma once

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

struct OVRIN_DOOR_CFG;

namespace CorvexPlugin {

// Applies the device-settings tab to one access controller: five documents (items 18 to 22), then the door
// parameters of every door; one more item-18 row when everything, doors included, succeeded.
class OrdalAcsDevCfgTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    // Doors beyond this many reported by a device are not touched.
    static constexpr int MaxDoors = 64;

    OrdalAcsDevCfgTask();
    ~OrdalAcsDevCfgTask() override;

    void setAcsDevCfgInfo(const struAcsDevCfgInfo &config) { m_config = config; }

    void execute() override;

    // The highest door number of a door capability document (JSON "doorNo" "@max", or XML doorNo max="N"); 0
    // when it names none. A named highest door below 1 counts as door 1; bounded to MaxDoors. `error` (when
    // given) is CodeBadReply for a reply that holds something that reads neither as JSON nor as XML, both readers'
    // reasons then in `reason` (when given).
    static int parseDoorCount(const QByteArray &reply, int *error = nullptr, QString *reason = nullptr);
    // Puts the flagged door values into a door record read from the device.
    static void patchDoor(const struAcsDevCfgInfo &config, OVRIN_DOOR_CFG &door);

private:
    bool patchAcsCfg(Json::Value &root) const;
    bool patchFaceRecognizeMode(Json::Value &root) const;
    bool patchNfcCfg(Json::Value &root) const;
    bool patchRfCardCfg(Json::Value &root) const;
    void patchM1CardEncryptCfg(kalui::GenericDS &root) const;
    // The doors to set: 1 when the device does not answer, 0 when it names no door. A reply that cannot be read
    // sets no door and leaves CodeBadReply in `error`, why in `refusal`.
    int getDoorCount(int userId, int &error, DocumentRefusal &refusal) const;
    // 0 when the door record was read and written, else the SDK's error.
    int setDoorParam(int userId, int door) const;
    bool anyDoorFlag() const;

    struAcsDevCfgInfo m_config;
};

} // namespace CorvexPlugin
