/*
 * Registers the metatype on the first call and returns the same id afterwards.
 */
#include "QuarnOperateInfo.h"

namespace CorvexPlugin {

int registerQuarnOperateInfoMetaType()
{
    static const int id = qRegisterMetaType<QuarnOperateInfo>("CorvexPlugin::QuarnOperateInfo");
    return id;
}

} // namespace CorvexPlugin
