#pragma once

#include "Common/Device/DeviceResult.h"

#include <QMetaType>
#include <QString>

namespace CorvexPlugin {

// One result row as the error list shows it: the device (address and SDK port), kind, item, channel and code, and,
// when a device document was refused, the request it concerns ("GET /ORDAL/...") and why. The reason travels in
// the row itself, so that rows of one device that arrive together each keep their own.
struct ResultRow
{
    QString ip;
    int port = 0;
    int kind = 0;
    int item = ItemWholeDevice;
    int channel = WholeDeviceChannel;
    int code = 0;
    QString request;
    QString reason;

    bool hasReason() const { return !request.isEmpty() || !reason.isEmpty(); }
};

// Registers the row under "CorvexPlugin::ResultRow" once, for queued signals; safe from any thread.
int registerResultRowMetaType();

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::ResultRow)
