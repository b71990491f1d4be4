#pragma once

#include "ui/BaseWidget/BaseWidget.h"

namespace CorvexPlugin {

class TemplateFilePart;

// Side panel of the licence-plate list command: a workbook sent unchanged to every ticked device, and an empty
// list workbook to fill in.
class TrafiicPlateListCfgDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit TrafiicPlateListCfgDialog(QWidget *parent = nullptr);
    ~TrafiicPlateListCfgDialog() override;

    bool checkFilePath();
    QString getFilePath() const;
    // Writes the empty licence-plate list workbook; it replaces `path` only once complete.
    static bool writeTemplateWorkbook(const QString &path);

signals:
    void signalConfirmTrafficPlateListConfig();

public slots:
    void onOkButtonClicked();
    void onExpertTemplate();

private:
    TemplateFilePart *m_part;
};

} // namespace CorvexPlugin
