#pragma once

#include <QString>
#include <QtGlobal>

// The generic plug-in interface shared by the host program and its plug-ins. The order of the operations
// is the order of the interface table both sides are built against. Default visibility, so that a
// run-time type cast in the host recognises the plug-in's objects.
class Q_DECL_EXPORT Interface
{
public:
    virtual ~Interface() = default;

    virtual QString pluginVendor() = 0;
    virtual QString pluginName() = 0;
    virtual QString pluginTitle() = 0;
    virtual QString pluginVersion() = 0;
    virtual bool pluginInit() = 0;
    virtual bool pluginRelease() = 0;
};
