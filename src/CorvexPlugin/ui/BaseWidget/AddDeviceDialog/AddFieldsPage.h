#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"
#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class QCheckBox;

namespace CorvexPlugin {

// Common part of the add pages whose fields are typed: the inline tips of the fields, the "OffLine add"
// box and the records built from the typed login.
class AddFieldsPage : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    explicit AddFieldsPage(QWidget *parent = nullptr);

    // Empties the password and clears the "OffLine add" box; pages add their addresses and ports.
    void clearInput() override;
    void resetTips() override;
    void hideOfflineAddBox() override;

signals:
    void signalEnterHited();

protected:
    // The fields in on-screen order, ending with the user name and the password. A mouse press in a
    // field takes its tip away; Return in a field is reported.
    void setFields(const QVector<FieldErrorDisplay> &fields, QCheckBox *offlineAddBox);
    const FieldErrorDisplay &field(int index) const { return m_fields.at(index); }
    bool fail(const FieldErrorDisplay &field, const QString &message);
    // The user-name and password checks that end every page's check.
    bool checkLogin();
    // A record for one address and port with the typed login and the "OffLine add" setting.
    DeviceInfo record(const QString &ip, int port) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString pageText(const char *source) const;
    kalui::MultiStateLineEdit *userNameEdit() const;
    kalui::MultiStateLineEdit *passwordEdit() const;

    QVector<FieldErrorDisplay> m_fields;
    QCheckBox *m_offlineAddBox = nullptr;
    // Stays empty: the status labels beside the fields show nothing in the error state.
    QPixmap m_errorIcon;
};

} // namespace CorvexPlugin
