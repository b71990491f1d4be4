#pragma once

namespace CorvexPlugin {

// Keys of "setup.xml" held by ConfigureManager; the key text is the enumerator's name.
enum ConfigureType {
    Translator = 0,
    Languages = 1,
    LogLevel = 2,
    VersionType = 3,
    PingThread = 4,
    TaskThread = 5,
    LogSaveDay = 6,
    Skin = 7,
};

} // namespace CorvexPlugin
