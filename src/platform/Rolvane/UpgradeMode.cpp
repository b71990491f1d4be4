/*
 * Gives upgrade modes a stop() that does nothing unless overridden.
 */
#include "UpgradeMode.h"

namespace Rolvane {

UpgradeMode::UpgradeMode(QObject *parent)
    : QObject(parent)
{
}

UpgradeMode::~UpgradeMode() = default;

void UpgradeMode::stop() { }

} // namespace Rolvane
