#pragma once

#include <QString>

namespace CorvexPlugin {

// Strength of a new device password, rated on the bytes of its UTF-8 form over four classes: ASCII digits, ASCII
// upper case, ASCII lower case and every other byte.
enum PasswordLevel {
    PasswordInvalid = 0, // fewer than 8 bytes, the user name or the user name reversed, or a single class
    PasswordWeak = 1,    // digits with exactly one letter case
    PasswordMedium = 2,  // any other two classes
    PasswordStrong = 3,  // three classes (or four outside the four-class variant)
    PasswordFourClasses = 4
};

// The one rating every new-password field uses; fourClasses rates passwords with all four classes as 4.
PasswordLevel checkPasswordLevel(const QString &userName, const QString &password, bool fourClasses = false);

// New-password fields take at most this many bytes (of the local 8-bit form); longer ones are refused, never cut.
constexpr int kMaxDevicePasswordBytes = 16;
bool fitsDevicePasswordField(const QString &password);

} // namespace CorvexPlugin
