/*
 * Applies the flagged access-controller settings in one login: five JSON or XML documents first,
 * then a binary record for each door. Both kinds are read from the device, patched and written
 * back, so values without a flag stay as the device had them. One failure does not stop the steps
 * after it; it only clears the shared success result that decides the closing row. The door count
 * comes from a capability reply, which is only read.
 */
#include "controller/BatchControl/OrdalAcsDevCfgTask.h"

#include "Common/Device/DeviceDocument.h"

#include "Ovrin.h"
#include "OvrinAcsRecords.h"

#include <json/json.h>
#include <openssl/crypto.h>

#include <QDebug>

#include <cstring>
#include <memory>
#include <utility>

namespace CorvexPlugin {

namespace {

uint8_t doorState(const QString &type)
{
    // Any text but "alwaysClose", an empty one included, becomes always open.
    return type == QLatin1String("alwaysClose") ? OVRIN_DOOR_ALWAYS_CLOSED : OVRIN_DOOR_ALWAYS_OPEN;
}

int boundedDoors(qint64 max)
{
    // The bounds are applied in 64 bits before narrowing, so a huge number cannot wrap: 0 gives 1,
    // 4 stays 4 and 200 gives 64.
    return int(qBound<qint64>(1, max, OrdalAcsDevCfgTask::MaxDoors));
}

} // namespace

OrdalAcsDevCfgTask::OrdalAcsDevCfgTask() = default;

OrdalAcsDevCfgTask::~OrdalAcsDevCfgTask() = default;

void OrdalAcsDevCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const int user = login.userId();
    bool allOk = rewriteJson(user, "AccessControl/AcsCfg?format=json", ItemAcsConfig,
                             [this](Json::Value &root) { return patchAcsCfg(root); })
        == 0;
    // `&=` evaluates its right side even when allOk is already false. With `&&` a failed first
    // document would keep the later ones from being sent.
    allOk &= rewriteJson(user, "AccessControl/FaceRecognizeMode?format=json", ItemAcsFaceMode,
                         [this](Json::Value &root) { return patchFaceRecognizeMode(root); })
        == 0;
    allOk &= rewriteJson(user, "AccessControl/Configuration/NFCCfg?format=json", ItemAcsNfc,
                         [this](Json::Value &root) { return patchNfcCfg(root); })
        == 0;
    allOk &= rewriteJson(user, "AccessControl/Configuration/RFCardCfg?format=json", ItemAcsCardTypes,
                         [this](Json::Value &root) { return patchRfCardCfg(root); })
        == 0;
    allOk &= rewriteXml(user, "AccessControl/M1CardEncryptCfg", ItemAcsSectorCheck,
                        [this](kalui::GenericDS &root) { patchM1CardEncryptCfg(root); })
        == 0;

    int doorError = 0;
    DocumentRefusal doorRefusal;
    // 0 doors means none named or an unreadable reply, told apart by doorError; a request that
    // failed comes back as 1 door with doorError still 0.
    const int doors = getDoorCount(user, doorError, doorRefusal);
    if (doors == 0 && anyDoorFlag()) {
        // Door settings asked for on a device that names no door, or whose capability cannot be read, were not
        // applied: said in a row of their own. Without door settings nothing was lost; the capability is never
        // written back.
        allOk = false;
        reportItemOrRefusal(ItemAcsDoor, doorError ? doorError : int(CodeNotSupported), doorRefusal);
    } else {
        logRefusal(doorRefusal, doorError);
    }
    // A door that could not be set is named (its number as the channel) instead of only withholding the last row.
    for (int door = 1; door <= doors; ++door) {
        // This runs whether or not a door flag is set; without one the record goes back with the
        // values just read. A door that succeeds gets no row of its own.
        if (const int error = setDoorParam(user, door)) {
            allOk = false;
            reportItem(ItemAcsDoor, error, door);
        }
    }
    if (allOk)
        reportItem(ItemAcsConfig, CodeSuccess);
}

bool OrdalAcsDevCfgTask::patchAcsCfg(Json::Value &root) const
{
    // A document without an "AcsCfg" object is not an error here: the patch still returns true and
    // the document is written back unchanged. Returning false would make rewriteJson() report
    // CodeBadReply and skip the write.
    if (Json::Value *cfg = objectMember(root, "AcsCfg")) {
        setMember(*cfg, "saveCapPic", m_config.saveCapPicFlag, m_config.saveCapPic);
        setMember(*cfg, "uploadCapPic", m_config.uploadCapPicFlag, m_config.uploadCapPic);
        setMember(*cfg, "voicePrompt", m_config.voicePromptFlag, m_config.voicePrompt);
    }
    return true;
}

bool OrdalAcsDevCfgTask::patchFaceRecognizeMode(Json::Value &root) const
{
    if (Json::Value *mode = objectMember(root, "FaceRecognizeMode"))
        setMember(*mode, "mode", m_config.faceRecognizeModeFlag, utf8(m_config.faceRecognizeMode));
    return true;
}

bool OrdalAcsDevCfgTask::patchNfcCfg(Json::Value &root) const
{
    // The switch is NFCCfg.enable.
    if (Json::Value *nfc = objectMember(root, "NFCCfg"))
        setMember(*nfc, "enable", m_config.nfcEnabledFlag, m_config.nfcEnabled);
    return true;
}

bool OrdalAcsDevCfgTask::patchRfCardCfg(Json::Value &root) const
{
    // Looked up without adding: a document without the list is written back as it was.
    if (!root.isMember("RFCardCfg") || !root["RFCardCfg"].isArray())
        return true;
    Json::Value &cards = root["RFCardCfg"];
    // Every entry, the first included; its type looked up without adding, so an entry without one goes back as it was.
    for (Json::Value &card : cards) {
        // std::as_const picks the const operator[], which yields a null value for a missing key;
        // the non-const one would insert the key into the device's document.
        const Json::Value &cardType = card.isObject() ? std::as_const(card)["cardType"] : Json::Value::nullSingleton();
        if (!cardType.isString())
            continue;
        const std::string type = cardType.asString();
        // Unlike setMember(), card["enabled"] creates the field when the entry lacks it.
        if (type == "EMCard" && m_config.emCardEnabledFlag)
            setValue(card["enabled"], m_config.emCardEnabled);
        else if (type == "M1Card" && m_config.m1CardEnabledFlag)
            setValue(card["enabled"], m_config.m1CardEnabled);
    }
    return true;
}

void OrdalAcsDevCfgTask::patchM1CardEncryptCfg(kalui::GenericDS &root) const
{
    setChildText(root, "enable", m_config.sectorCheckEnabledFlag, boolText(m_config.sectorCheckEnabled));
    setChildText(root, "sectionID", m_config.sectionIDFlag, QString::number(m_config.sectionID));
}

// Tries JSON first and XML only when that fails, so `error` and `reason` are set only if both
// readers turn the reply away. A reply that reads well but names no door gives 0 with CodeSuccess.
int OrdalAcsDevCfgTask::parseDoorCount(const QByteArray &reply, int *error, QString *reason)
{
    if (error)
        *error = CodeSuccess;
    Json::Value root;
    QString notJson;
    if (DeviceDocument::readJson(reply, root, false, &notJson) == CodeSuccess) {
        if (!root.isObject())
            return 0;
        // The name of the enclosing object does not matter: {"A":{"doorNo":{"@max":4}}} gives 4.
        // The first member that fits decides.
        for (const std::string &name : root.getMemberNames()) {
            const Json::Value &doorNo = root[name]["doorNo"];
            if (root[name].isObject() && doorNo.isObject() && doorNo["@max"].isIntegral())
                return boundedDoors(doorNo["@max"].asInt64());
        }
        return 0;
    }
    kalui::GenericDS tree;
    QString notXml;
    const int bad = DeviceDocument::readXml(reply, tree, false, &notXml);
    if (error)
        *error = bad;
    if (bad && reason)
        *reason = QStringLiteral("neither JSON (%1) nor XML (%2)").arg(notJson, notXml);
    const kalui::GenericDS doors = tree.findChild("doorNo");
    if (bad || doors.isEmpty())
        return 0;
    bool number = false;
    const qint64 max = doors.GetAttribute("max").toLongLong(&number);
    // A max that is not a number names no door and gives 0, while max="0" is a number and is
    // raised to door 1.
    return number ? boundedDoors(max) : 0;
}

int OrdalAcsDevCfgTask::getDoorCount(int userId, int &error, DocumentRefusal &refusal) const
{
    // The full path is spelled out because request() is called directly; only rewrite() puts
    // "/ORDAL/" in front.
    const QString resource = QStringLiteral("/ORDAL/AccessControl/Door/param/1/capabilities?format=json");
    // If this request fails, `error` keeps the caller's 0, so execute() goes on to door 1, and a
    // device that is really unreachable shows up in that door's row.
    const DeviceApiReply reply = request(userId, "GET " + resource.toUtf8());
    // Without an answer the first door is still configured.
    if (!reply.ok())
        return 1;
    QString reason;
    const int count = parseDoorCount(reply.document, &error, &reason);
    if (error)
        refusal.refuseRead(resource, reason, error);
    return error || count == 0 ? 0 : qMax(1, count);
}

// Expects a record already filled from the device: fields whose flag is off are not touched and
// are written back as they stand.
void OrdalAcsDevCfgTask::patchDoor(const struAcsDevCfgInfo &config, OVRIN_DOOR_CFG &door)
{
    if (config.magneticTypeFlag)
        door.magneticState = doorState(config.magneticType);
    if (config.openButtonTypeFlag)
        door.exitButtonState = doorState(config.openButtonType);
    // The panel admits 0 to 255 only; the record keeps one byte.
    if (config.openDurationFlag)
        door.openDuration = uint8_t(config.openDuration & 0xff);
    // The mask keeps the low byte and does not clamp: 255 stays 255, but 300 would become 44.
    if (config.magneticAlarmTimeoutFlag)
        door.openAlarmTimeout = uint8_t(config.magneticAlarmTimeout & 0xff);
    if (config.superPasswordFlag) {
        // toUtf8() makes a separate copy of the password, which is why it is wiped below.
        QByteArray password = config.superPassword.toUtf8();
        // The limit counts UTF-8 bytes, not characters, so a longer password is cut at that byte.
        // No terminator is added.
        const int length = qMin(password.size(), int(OVRIN_SUPER_PASSWORD_LENGTH));
        // Clearing first removes the tail of a longer old password: "1234" copied over "12345678"
        // would otherwise still read "12345678".
        memset(door.superPassword, 0, sizeof door.superPassword);
        memcpy(door.superPassword, password.constData(), size_t(length));
        // A plain memset on a buffer that is not used again may be optimized away; OPENSSL_cleanse
        // is not.
        OPENSSL_cleanse(password.data(), size_t(password.size()));
    }
}

int OrdalAcsDevCfgTask::setDoorParam(int userId, int door) const
{
    OVRIN_DOOR_CFG record;
    memset(&record, 0, sizeof record);
    // The lambda gives its three returns a single way out, so the record is wiped after a failed
    // read or write as well as after success.
    const int error = [&] {
        uint32_t returned = 0;
        // The record must be read first: writing the zeroed one would reset the door fields that
        // have no flag. The SDK's last error is fetched directly after the failing call, before
        // another call can replace it.
        if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DOORCFG, door, &record, sizeof record, &returned))
            return int(OVRIN_GetLastError());
        patchDoor(m_config, record);
        if (!OVRIN_SetDVRConfig(userId, OVRIN_SET_DOORCFG, door, &record, sizeof record))
            return int(OVRIN_GetLastError());
        return 0;
    }();
    // The record holds the door's super password, the device's own or the new one.
    OPENSSL_cleanse(&record, sizeof record);
    return error;
}

// Must list the same flags as patchDoor(). One left out here would let a setting for a device
// without doors go unapplied without a row, and the closing success row could still appear.
bool OrdalAcsDevCfgTask::anyDoorFlag() const
{
    return m_config.magneticTypeFlag || m_config.openButtonTypeFlag || m_config.openDurationFlag
        || m_config.magneticAlarmTimeoutFlag || m_config.superPasswordFlag;
}

} // namespace CorvexPlugin
