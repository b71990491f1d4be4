#pragma once

#include "ui/BaseWidget/BaseWidget.h"

namespace Ui {
class BinFileConfigDialog;
}

namespace CorvexPlugin {

// Side panel of the configuration-file command: one "*.bin" file and its optional key for every ticked device.
class BinFileConfigDialog : public BaseWidget
{
    Q_OBJECT

public:
    static constexpr int MaxPathLength = 256;
    static constexpr int MaxKeyLength = 16;

    explicit BinFileConfigDialog(QWidget *parent = nullptr);
    ~BinFileConfigDialog() override;

    bool checkFilePath();
    QString getFilePath() const;
    // The key without blanks around it; empty means no key.
    QString getSecretKey();
    // Empties the key field and the kept key; called once the run has taken them.
    void clearSecretKey();
    void resetTips() override;

signals:
    void signalBinFileConfig();

public slots:
    void onOkButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::BinFileConfigDialog *m_ui;
    QString m_filePath;
    QString m_secretKey;
};

} // namespace CorvexPlugin
