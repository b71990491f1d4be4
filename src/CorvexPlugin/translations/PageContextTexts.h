#pragma once

// Never compiled: lupdate reads it (see sources.cmake). The add-device pages look these texts up in the context of
// the page class that shows them, chosen at run time, where lupdate cannot see them.

#include <QtGlobal>

[[maybe_unused]] static const char *const kPageContextTexts[] = {
    QT_TRANSLATE_NOOP("CorvexPlugin::CsvDeviceWidget", "The file path cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::CsvDeviceWidget", "The file path is too long."),
    QT_TRANSLATE_NOOP("CorvexPlugin::CsvDeviceWidget", "The file path is incorrect."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ExcelDeviceWidget", "The file path cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ExcelDeviceWidget", "The file path is too long."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ExcelDeviceWidget", "The file path is incorrect."),
    QT_TRANSLATE_NOOP("CorvexPlugin::IPSegmentWidget", "User name cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::IPSegmentWidget", "Password cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ImportClientWidget", "The file path cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::ImportClientWidget", "The file path is too long."),
    QT_TRANSLATE_NOOP("CorvexPlugin::PortSegmentWidget", "User name cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::PortSegmentWidget", "Password cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SingleIPWidget", "User name cannot be empty."),
    QT_TRANSLATE_NOOP("CorvexPlugin::SingleIPWidget", "Password cannot be empty."),
};
