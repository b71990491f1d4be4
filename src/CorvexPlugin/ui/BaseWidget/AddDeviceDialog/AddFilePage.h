#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QPixmap>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace kalui {
class PathComboBox;
}

namespace CorvexPlugin {

class TipMessageItem;

// Common part of the add pages that read a file or folder named in a path box: the path checks, the
// inline tip under the box and the "OffLine add" box of the pages that have one.
class AddFilePage : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    static constexpr int kMaxPathLength = 260;

    explicit AddFilePage(QWidget *parent = nullptr);

    // Empties the path and clears the "OffLine add" box.
    void clearInput() override;
    void resetTips() override;
    void hideOfflineAddBox() override;

signals:
    void signalEnterHited();

protected:
    // The path box with its status label and tip line; `offlineAddBox` is null on a page without one.
    // Focusing the box takes the tip away; Return in it is reported.
    void setPathBox(kalui::PathComboBox *box, QLabel *statusLabel, TipMessageItem *tip, QCheckBox *offlineAddBox);
    QString path() const;
    // An empty or over-long path fails, and with `mustExist` a path where nothing exists.
    bool checkPath(bool mustExist);
    bool fail(const QString &message);
    // Marks every record with the "OffLine add" setting.
    void applyOfflineAdd(QVector<DeviceInfo> &devices) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString pageText(const char *source) const;

    kalui::PathComboBox *m_pathBox = nullptr;
    QLabel *m_statusLabel = nullptr;
    TipMessageItem *m_tip = nullptr;
    QCheckBox *m_offlineAddBox = nullptr;
    // Stays empty: the status label beside the box shows nothing in the error state.
    QPixmap m_errorImage;
};

} // namespace CorvexPlugin
