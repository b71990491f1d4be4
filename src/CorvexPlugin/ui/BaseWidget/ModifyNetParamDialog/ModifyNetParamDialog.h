#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"

#include <QPixmap>
#include <QVector>

#include <cstdint>

class QLabel;
class QLineEdit;

namespace Ui {
class ModifyNetParamDialog;
}

namespace kalui {
class MultiStateLineEdit;
}

namespace CorvexPlugin {

// Side panel for the network parameters of discovered devices: one device (its own address, ports, IPv6 and DHCP
// settings and the cloud-service switch) or several at once (a start address from which consecutive addresses
// follow). A second page takes a new cloud-service verification code. It only collects and checks; the window
// reads the getters and starts the change on the discovery page.
class ModifyNetParamDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit ModifyNetParamDialog(QWidget *parent = nullptr);
    ~ModifyNetParamDialog() override;

    void setDeviceList(const QVector<QUARN_DEVICE_INFO> &devices);
    void setTessioState(bool supported, bool enabled, uint8_t codeMode);
    QString getAdminPassword() const;
    QuarnNetParam getNetParam() const;
    void getBatchNetParam(QString &startIp, QString &mask, QString &gateway, int &port, int &httpPort) const;
    bool isBatchStaticIp() const;
    bool isTessioSupported() const { return m_tessioSupported; }
    bool isTessioChecked() const;
    QString getVerificationCode() const;

    static bool isValidGateway(const QString &text);

signals:
    void signalModifyNetParam();
    void signalCancelModifyNetParam();

public slots:
    void onConfirmButtonClicked();
    void onDhcpStateChanged(int state);
    void onBatchDhcpStateChanged(int state);
    void onTessioCheckedStateChanged(int state);
    void onCancelButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initFields();
    void initCloudWording();
    void initPage();
    void setSingleNetParam(const QUARN_DEVICE_INFO &device, bool useGivenDhcp, int dhcpChoice);
    void setSingleDhcpOn();
    void setBatchNetParam();
    QList<QWidget *> codeBlock() const;
    void refuse(QLineEdit *field, QLabel *hint, const QString &text);
    bool checkAddress(kalui::MultiStateLineEdit *field, QLabel *hint);
    bool checkStartIp();
    bool checkIpAddress();
    bool checkSubnetMask();
    bool checkGateway();
    bool checkPort();
    bool checkHttpPort();
    bool checkIpv6();
    bool checkAdminPassword();
    bool checkSingleInput();
    bool checkBatchInput();
    bool checkVerificationCode();
    QLabel *hintOf(QObject *field) const;

    Ui::ModifyNetParamDialog *ui;
    QVector<QUARN_DEVICE_INFO> m_deviceList;
    QPixmap m_errorPixmap;
    bool m_tessioSupported = false;
    bool m_tessioEnabled = false;
    uint8_t m_verificationCodeMode = 0;
};

} // namespace CorvexPlugin
