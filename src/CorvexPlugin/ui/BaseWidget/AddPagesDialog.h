#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include "Common/Device/DeviceInfo.h"

#include <QMap>
#include <QVector>

namespace CorvexPlugin {

class AddDevicePage;

// Common part of the side panels that collect devices through a set of input pages, one page in front
// at a time. A confirm has the page check its input and keeps the page's records; signalImportDevice()
// then tells the receiver to read them.
class AddPagesDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit AddPagesDialog(QWidget *parent = nullptr);

    int mode() const { return m_mode; }

signals:
    void signalImportDevice();

public slots:
    // Keeps the records of the page in front; false (the earlier records stay) when it yields nothing.
    bool add();
    void onConfirmButtonClicked();

protected:
    // The pages by mode; they are laid out in `container` in the order of their modes.
    void setPages(QWidget *container, const QMap<int, QWidget *> &pages);
    // Shows the page of `mode` alone, with its tips hidden; the address and port pages get the focus.
    void enterMode(int mode);
    void resetPageTips(const QList<int> &modes);
    void loadStyleSheet();
    const QVector<DeviceInfo> &collectedDevices() const { return m_deviceList; }

private:
    AddDevicePage *page(int mode) const;

    int m_mode = 0;
    QMap<int, QWidget *> m_pages;
    QVector<DeviceInfo> m_deviceList;
};

} // namespace CorvexPlugin
