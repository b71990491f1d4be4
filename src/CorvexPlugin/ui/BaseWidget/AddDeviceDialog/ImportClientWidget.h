#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddFilePage.h"

namespace Ui {
class ImportClientWidget;
}

namespace CorvexPlugin {

// Add page that takes the devices of the desktop client's database found in a chosen folder.
class ImportClientWidget : public AddFilePage
{
    Q_OBJECT

public:
    explicit ImportClientWidget(QWidget *parent = nullptr);
    ~ImportClientWidget() override;

    // Checks the folder text and opens the database in it.
    bool checkInput(const QPoint &pos) override;
    bool getDeviceList(QVector<DeviceInfo> &devices) override;

public slots:
    // Finds the database of the folder ("Hollen.db" first, then "EncodeDevice") and opens it.
    bool directoryChanged(const QString &folder, const QPoint &pos);

private:
    bool openCandidate(const QString &fileName);

    Ui::ImportClientWidget *ui;
};

} // namespace CorvexPlugin
