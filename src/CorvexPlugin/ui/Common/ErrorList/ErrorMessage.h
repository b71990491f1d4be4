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
    // The text of a LAN discovery library code (2001 to 2014); empty for any other code.
    static QString quarnErrorText(int code);
};

} // namespace CorvexPlugin
