/*
 * Applies the recognition settings of an access controller under one login. It first asks the
 * device for its range of card readers, then rewrites one JSON document per reader, and after that
 * the two XML documents for face comparison and the identity terminal. The range is kept in the
 * object and has to be fetched before the loop that uses it. Each document gets its own row, and a
 * failure does not stop the next.
 */
#include "controller/BatchControl/OrdalIntellCfgTask.h"

#include "BoundedJson.h"

#include <json/json.h>

#include <QDebug>

#include <memory>

namespace CorvexPlugin {

OrdalIntellCfgTask::OrdalIntellCfgTask() = default;

OrdalIntellCfgTask::~OrdalIntellCfgTask() = default;

void OrdalIntellCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const int user = login.userId();
    // If this fails, the loop runs with the range the members already hold.
    getCardReaderRange(user);
    for (int reader = m_firstReader; reader <= m_lastReader; ++reader)
        rewriteJson(user, QString("AccessControl/CardReaderCfg/%1?format=json").arg(reader), ItemAcsCardReader,
                    [this](Json::Value &root) { return patchCardReaderCfg(root); });
    rewriteXml(user, "AccessControl/FaceCompareCond", ItemAcsFaceCompare, [this](kalui::GenericDS &root) {
        setChildText(root, "pitch", m_config.pitchFlag, QString::number(m_config.pitch));
        setChildText(root, "yaw", m_config.yawFlag, QString::number(m_config.yaw));
        setChildText(root, "maxDistance", m_config.maxDistanceFlag, m_config.maxDistance);
    });
    rewriteXml(user, "AccessControl/IdentityTerminal", ItemAcsIdentityTerminal, [this](kalui::GenericDS &root) {
        // The thresholds live inside ecoMode. Without that element the patch changes nothing, yet
        // the document is still written back and reported.
        kalui::GenericDS eco = root.findChild("ecoMode");
        if (eco.isEmpty())
            return;
        setChildText(eco, "faceMatchThreshold1", m_config.ecoFaceMatchThreshold1Flag,
                     QString::number(m_config.ecoFaceMatchThreshold1));
        setChildText(eco, "faceMatchThresholdN", m_config.ecoFaceMatchThresholdNFlag,
                     QString::number(m_config.ecoFaceMatchThresholdN));
        setChildText(eco, "changeThreshold", m_config.changeThresholdFlag, QString::number(m_config.changeThreshold));
    });
}

void OrdalIntellCfgTask::getCardReaderRange(int userId)
{
    const DeviceApiReply reply = request(userId, "GET /ORDAL/AccessControl/CardReaderCfg/capabilities?format=json");
    if (!reply.ok() || !parseCardReaderRange(reply.document, m_firstReader, m_lastReader))
        qDebug() << "get Card cap failed";
}

// `first` and `last` are assigned only after every check has passed, so a false result leaves both
// as they were. A reply without cardReaderNo returns true and leaves them alone as well.
bool OrdalIntellCfgTask::parseCardReaderRange(const QByteArray &reply, int &first, int &last)
{
    // Read from the first value, as a device's capabilities are; nothing of it is written back, and each reader's
    // document is read whole before it is.
    BoundedJson::Limits firstValue;
    firstValue.wholeDocument = false;
    Json::Value root;
    if (!BoundedJson::parse(reply.constData(), reply.constData() + reply.size(), root, nullptr, firstValue)
        || !root.isObject())
        return false;
    const Json::Value &cfg = root["CardReaderCfg"];
    if (!cfg.isObject() || !cfg["cardReaderNo"].isObject())
        return true;
    const Json::Value &number = cfg["cardReaderNo"];
    // A missing bound counts as 0. Without "@min" the range starts at reader 1; without "@max"
    // `last` becomes 0 and the loop in execute() visits no reader.
    qint64 min = 0;
    qint64 max = 0;
    if (number.isMember("@min")) {
        if (!number["@min"].isIntegral())
            return false;
        min = number["@min"].asInt64();
    }
    if (number.isMember("@max")) {
        if (!number["@max"].isIntegral())
            return false;
        max = number["@max"].asInt64();
    }
    // A device's range is trusted only within bounds: reader 1 upwards, at most MaxCardReaders of them.
    first = int(qBound<qint64>(1, min, MaxCardReaders));
    // The -1 is there because both ends are included: from reader 1, the last one allowed is
    // MaxCardReaders. A reported 0 to 2 becomes 1 to 2, provided MaxCardReaders is at least 2.
    last = int(qMin<qint64>(max, first + MaxCardReaders - 1));
    if (min != first || max != last)
        qDebug() << "card-reader range" << min << max << "bounded to" << first << last;
    return true;
}

bool OrdalIntellCfgTask::patchCardReaderCfg(Json::Value &root) const
{
    // Stricter than a patch that lets a missing object pass: false makes rewriteJson() report
    // CodeBadReply for this reader and write nothing.
    Json::Value *cfg = objectMember(root, "CardReaderCfg");
    if (!cfg)
        return false;
    setMember(*cfg, "livingBodyDetect", m_config.livingBodyDetectFlag, m_config.livingBodyDetect);
    setMember(*cfg, "liveDetLevelSet", m_config.liveDetLevelSetFlag, utf8(m_config.liveDetLevelSet));
    // setMember() compares the key letter by letter and skips one it does not find, so a different
    // spelling here would change nothing and raise no error.
    setMember(*cfg, "faceRecogizeInterval", m_config.faceRecogizeIntervalFlag, m_config.faceRecogizeInterval);
    setMember(*cfg, "faceMatchThresholdN", m_config.faceMatchThresholdNFlag, m_config.faceMatchThresholdN);
    setMember(*cfg, "faceMatchThreshold1", m_config.faceMatchThreshold1Flag, m_config.faceMatchThreshold1);
    setMember(*cfg, "envirMode", m_config.envirModeFlag, utf8(m_config.envirMode));
    return true;
}

} // namespace CorvexPlugin
