#include "Common/Device/ResultRow.h"

namespace CorvexPlugin {

int registerResultRowMetaType()
{
    static const int id = qRegisterMetaType<ResultRow>("CorvexPlugin::ResultRow");
    return id;
}

namespace {
// Registered when the plug-in loads, so queued signals work before any task is built.
const int g_resultRowTypeId = registerResultRowMetaType();
} // namespace

} // namespace CorvexPlugin
