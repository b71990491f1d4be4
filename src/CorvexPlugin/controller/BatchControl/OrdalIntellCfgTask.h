#pragma once

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the intelligent tab to one access controller: the face settings of every card reader (item 26, one row
// per reader), the face comparison conditions (27) and the identity terminal's eco mode (28).
class OrdalIntellCfgTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    // Card readers beyond this many reported by a device are not touched.
    static constexpr int MaxCardReaders = 64;

    OrdalIntellCfgTask();
    ~OrdalIntellCfgTask() override;

    void setIntelligentCfg(const struIntelligentCfg &config) { m_config = config; }

    void execute() override;

    // Reads "CardReaderCfg.cardReaderNo" "@min" / "@max" of a capability reply into first and last (left as they
    // are when the reply names none); the range is bounded to readers 1 .. MaxCardReaders counted from first.
    static bool parseCardReaderRange(const QByteArray &reply, int &first, int &last);

private:
    void getCardReaderRange(int userId);
    bool patchCardReaderCfg(Json::Value &root) const;

    struIntelligentCfg m_config;
    int m_firstReader = 1;
    int m_lastReader = 1;
};

} // namespace CorvexPlugin
