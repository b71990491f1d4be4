#pragma once

#include "ui/Common/SimpleWidget.h"

#include <QList>
#include <QStringList>
#include <QVector>

class QLineEdit;

namespace Ui {
class PortConfigWidget;
}

namespace CorvexPlugin {

// The pop-up form in which the four service ports of one device are changed.
class PortConfigWidget : public SimpleWidget
{
    Q_OBJECT

public:
    explicit PortConfigWidget(QWidget *parent = nullptr);
    ~PortConfigWidget() override;

    // Fills the four fields from the first four entries; false (fields untouched) with fewer than four.
    bool setPorts(int deviceId, const QStringList &ports);
    int deviceId() const { return m_deviceId; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalConfigPort(int deviceId, const QVector<int> &ports);

public slots:
    void onConfimBtnClicked();

private:
    void initConnect();
    QList<QLineEdit *> portFields() const;

    Ui::PortConfigWidget *ui;
    int m_deviceId = 0;
};

} // namespace CorvexPlugin
