/*
 * Rates a new password by its length, its likeness to the user name and its mix of byte classes,
 * and separately tests whether it fits the device's field. The two checks use different encodings,
 * so passing one says nothing about the other.
 */
#include "PasswordLevel.h"

#include "kalui/TextConvert.h"

#include <algorithm>

namespace CorvexPlugin {

PasswordLevel checkPasswordLevel(const QString &userName, const QString &password, bool fourClasses)
{
    const QByteArray bytes = password.toUtf8();
    const QByteArray user = userName.toUtf8();
    QByteArray reversed = user;
    std::reverse(reversed.begin(), reversed.end());
    // The length counts UTF-8 bytes, not characters: three characters of three bytes each make 9
    // and pass.
    if (bytes.size() < 8 || bytes == user || bytes == reversed)
        return PasswordInvalid;
    int digits = 0, upper = 0, lower = 0;
    for (const char c : bytes) {
        digits += c >= '0' && c <= '9';
        upper += c >= 'A' && c <= 'Z';
        lower += c >= 'a' && c <= 'z';
    }
    const int other = bytes.size() - digits - upper - lower;
    const int classes = (digits > 0) + (upper > 0) + (lower > 0) + (other > 0);
    if (classes == 1)
        return PasswordInvalid;
    // The inequality holds when exactly one letter case is present: "abcd1234" is weak, while
    // "abcdEFGH" and "1234!!!!" go on to medium.
    if (classes == 2 && digits > 0 && (upper > 0) != (lower > 0))
        return PasswordWeak;
    if (fourClasses && classes == 4)
        return PasswordFourClasses;
    return classes >= 3 ? PasswordStrong : PasswordMedium;
}

bool fitsDevicePasswordField(const QString &password)
{
    // Converting back and comparing reveals characters that were lost on the way.
    const QByteArray bytes = kalui::ConvertFromUnicode(password);
    // A character the code page cannot carry would reach the device as something else.
    return bytes.size() <= kMaxDevicePasswordBytes && kalui::ConvertToUnicode(bytes) == password;
}

} // namespace CorvexPlugin
