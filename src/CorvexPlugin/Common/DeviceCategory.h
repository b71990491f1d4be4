#pragma once

#include <QMetaType>
#include <QVector>

namespace CorvexPlugin {

// The kind of a ticked device as the tool bar and its menus see it.
enum DeviceCategory {
    DeviceCategoryUnknown = -1, // no class recorded
    DeviceCategoryEncoding = 0, // cameras and recorders
    DeviceCategoryMasterStation = 14,
    DeviceCategoryDoorStation = 15,
    DeviceCategoryIndoorStation = 16,
    DeviceCategorySecurityPanel = 101,
    DeviceCategoryAccessController = 102,
    DeviceCategorySecurityRadar = 106
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::DeviceCategory)
Q_DECLARE_METATYPE(QVector<CorvexPlugin::DeviceCategory>)
