#pragma once

#include "Common/Device/ResultRow.h"

#include <QStandardItemModel>

namespace CorvexPlugin {

// The rows of the error list, newest on top, and the texts that turn a result's kind, step and code
// into its "Status" and "Details".
class ErrorModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column {
        IdColumn,
        TimeColumn,
        IpColumn,
        PortColumn,
        ChannelColumn,
        StatusColumn,
        DetailsColumn,
        IpAndPortColumn,
        ColumnCount
    };

    explicit ErrorModel(QObject *parent = nullptr);

    void addErrorRow(const QString &ip, int port, int type, int step, int channel, int code);
    // The same row with its reason, when it has one: its Details, and the tooltip, keep the code's text and go on
    // with the request and the reason.
    void addResultRow(const ResultRow &row);
    void addQuarnErrorRow(const QString &ip, int port, int kind, int spare, int code);

    static QString sdkErrorText(int code);
    static QString upgradeErrorText(int code);
    QString operationText(int type, int step) const;
    QString detailText(int type, int step, int code) const;
    QString parameterGroupText(int group) const;
    QString taskText(int item) const;
    QString upgradeStepText(int step) const;
    // The HTTP configuration step's own texts; codes it has none for read as resultText gives them, or by number.
    QString httpLoginErrorText(int code) const;
    // A result code as the rows of the tasks show it: a device-API status, an upgrade result, the program's own
    // code or the SDK's error.
    QString resultText(int code) const;
    QString programErrorText(int code) const;
    // A package download's failure (kind 5): what went wrong, not only its number.
    QString downloadErrorText(int code) const;
    QString deviceApiStatusText(int status) const;
    QString quarnStatusText(int kind, int code) const;
    QString quarnDetailText(int code) const;

signals:
    void signalSpread();

private:
    void initHeader();
    void insertRowCells(const QString &ip, int port, const QString &channel, const QString &status,
                        const QString &details);
    static QString upgradeResultText(int code);
};

} // namespace CorvexPlugin
