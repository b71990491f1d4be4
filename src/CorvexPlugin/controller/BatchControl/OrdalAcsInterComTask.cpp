/*
 * Rewrites two intercom documents under one login: the unit's own number, then the addresses of
 * related devices. They are independent, so a failure in the first is reported in its row and the
 * second is still tried. Elements the device did not send are not added.
 */
#include "controller/BatchControl/OrdalAcsInterComTask.h"

namespace CorvexPlugin {

OrdalAcsInterComTask::OrdalAcsInterComTask() = default;

OrdalAcsInterComTask::~OrdalAcsInterComTask() = default;

void OrdalAcsInterComTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    // The patches capture this reference, which is fine because rewriteXml() runs them before it
    // returns.
    const struInterComCfg &c = m_config;
    rewriteXml(login.userId(), "VideoIntercom/deviceId", ItemAcsDeviceNumber, [&c](kalui::GenericDS &root) {
        setChildText(root, "unitType", c.unitTypeFlag, c.unitType);
        setChildText(root, "periodNumber", c.periodNumberFlag, QString::number(c.periodNumber));
        setChildText(root, "buildingNumber", c.buildingNumberFlag, QString::number(c.buildingNumber));
        setChildText(root, "unitNumber", c.unitNumberFlag, QString::number(c.unitNumber));
        setChildText(root, "floorNumber", c.floorNumberFlag, QString::number(c.floorNumber));
        setChildText(root, "deviceIndex", c.deviceIndexFlag, QString::number(c.deviceIndex));
    });
    rewriteXml(login.userId(), "VideoIntercom/relatedDeviceAddress", ItemAcsRelatedAddress,
               [&c](kalui::GenericDS &root) {
                   setChildText(root, "unitType", c.relatedUnitTypeFlag, c.relatedUnitType);
                   // The address sits one level down, in ipAddress inside SIPServerAddress; if
                   // either element is missing, nothing changes.
                   setLeafText(root, "SIPServerAddress", "ipAddress", c.sipServerAddressFlag, c.sipServerAddress);
                   setLeafText(root, "ManageAddress", "ipAddress", c.manageAddressFlag, c.manageAddress);
               });
}

} // namespace CorvexPlugin
