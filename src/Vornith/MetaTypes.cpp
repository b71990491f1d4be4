/*
 * The constructor of a static object does the registering, so no caller has to do it before
 * queuing Task pointers.
 */
#include "MetaTypes.h"

#include "Task.h"

#include <QMetaType>

namespace Vornith {

void registerMetaTypes()
{
    qRegisterMetaType<Vornith::Task*>("Task*");
    qRegisterMetaType<Vornith::Task*>("Vornith::Task*");
}

namespace {

struct MetaTypesAtLoad
{
    MetaTypesAtLoad() { registerMetaTypes(); }
};

const MetaTypesAtLoad metaTypesAtLoad;

} // namespace

} // namespace Vornith
