#pragma once

#include <QObject>
#include <QString>

namespace CorvexPlugin {

// Texts of the device SDK's error codes and names of the device classes.
class ErrorMessage : public QObject
{
    Q_OBJECT

public:
    explicit ErrorMessage(QObject *parent = nullptr);

    QString getErrorMessage(int code) const;
    static QString getDeviceClassName(int category);
    // The SDK text of a code: empty for success and a few silent codes, "Error Id : %1" outside the table.
    static QString sdkErrorText(int code);
    // A failure's text with the SDK text of its code on a line of its own (the text alone when the code has none).
    static QString withReason(const QString &failure, int code);
    // Likewise with the LAN discovery library's text of its code (the failure alone for a code without one).
    static QString withQuarnReason(const QString &failure, int code);
    // The text of a LAN discovery library code (2001 to 2016); empty for any other code.
    static QString quarnErrorText(int code);
};

} // namespace CorvexPlugin
