#pragma once

#include <QPoint>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// What the add-device and add-IP-channel dialogs ask of each of their input pages.
// On confirm a dialog calls checkInput with (0, 0) and, when that passes, getDeviceList with an empty vector.
// A page also emits signalEnterHited() when Return is pressed in one of its fields.
class AddDevicePage
{
public:
    virtual ~AddDevicePage() = default;

    // Checks the fields in their on-screen order; the first failure shows its inline tip and returns false.
    virtual bool checkInput(const QPoint &pos) = 0;
    // Appends the page's records (the CSV page empties the vector first); false: nothing to import.
    virtual bool getDeviceList(QVector<DeviceInfo> &devices) = 0;
    // Empties what must not carry over to the next opening and clears the "OffLine add" box.
    virtual void clearInput() { }
    // Hides every inline tip and returns the fields to their normal look.
    virtual void resetTips() = 0;
    // Keyboard focus to the first field.
    virtual void setInputFocus() { }
    virtual void hideOfflineAddBox() { }
};

} // namespace CorvexPlugin
