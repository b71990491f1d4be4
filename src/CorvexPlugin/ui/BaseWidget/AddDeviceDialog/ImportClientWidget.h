#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace Ui {
class ImportClientWidget;
}

namespace CorvexPlugin {

// Add page that takes the devices of the desktop client's database found in a chosen folder.
class ImportClientWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    static constexpr int kMaxPathLength = 260;

    explicit ImportClientWidget(QWidget *parent = nullptr);
    ~ImportClientWidget() override;

    // Checks the folder text and opens the database in it.
    bool checkInput(const QPoint &pos) override;
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void resetTips() override;
    void hideOfflineAddBox() override;

    QVector<DeviceInfo> deviceList() const { return m_devices; }

public slots:
    // Finds the database of the folder ("Hollen.db" first, then "EncodeDevice") and opens it.
    bool directoryChanged(const QString &folder, const QPoint &pos);

signals:
    void signalEnterHited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fail(const QString &message);
    bool openCandidate(const QString &fileName);

    Ui::ImportClientWidget *ui;
    QVector<DeviceInfo> m_devices;
    QPixmap m_errorIcon;
};

} // namespace CorvexPlugin
