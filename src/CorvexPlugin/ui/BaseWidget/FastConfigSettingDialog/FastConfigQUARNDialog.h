#pragma once

#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"

#include <QWidget>

#include <array>

namespace Ui {
class FastConfigQUARNDialog;
}

namespace CorvexPlugin {

struct FastConfigNetworkSettings;

// Second step of the one-key wizard: whether the new devices are re-addressed, and from which start address,
// with which mask, gateway and ports. The page only collects and checks; the run counts the addresses up.
class FastConfigQUARNDialog : public QWidget
{
    Q_OBJECT

public:
    explicit FastConfigQUARNDialog(QWidget *parent = nullptr);
    ~FastConfigQUARNDialog() override;

    bool isModifyChecked() const;
    // Writes the five values; the modify flag is the wizard's to set.
    void getNetworkSettings(FastConfigNetworkSettings &settings) const;
    void setNetworkSettings(const FastConfigNetworkSettings &settings);
    // Checks the enabled fields in screen order and marks the first that fails.
    bool checkInput();
    QWidget *firstFocusWidget() const;
    QWidget *lastFocusWidget() const;
    virtual void clearErrorState();

public slots:
    void onCheckBoxStateChanged(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Field { StartIp, Port, SubnetMask, Gateway, HttpPort, FieldCount };

    void initUi();
    std::array<kalui::MultiStateLineEdit *, FieldCount> fields() const;
    QString checkField(int field) const;

    Ui::FastConfigQUARNDialog *m_ui;
    std::array<FieldErrorDisplay, FieldCount> m_errors;
};

} // namespace CorvexPlugin
