/*
 * Lets the user change four ports of one device and reports them in a signal. setPorts has to come
 * first, as it stores the device id that the confirm handler sends back with the numbers.
 * Confirming checks the fields in order and emits nothing unless all four are valid. The form also
 * closes itself when its window loses activation.
 */
#include "ui/CorvexFunctions/PortConfigWidget.h"

#include "ui_PortConfigWidget.h"

#include "kalui/IntValidator.h"
#include "kalui/ShareTools.h"
#include "kalui/ToolTip.h"

#include <QEvent>

namespace CorvexPlugin {

PortConfigWidget::PortConfigWidget(QWidget *parent)
    : SimpleWidget(parent)
    , ui(new Ui::PortConfigWidget)
{
    ui->setupUi(getSetupUiWidget());
    for (QLineEdit *field : portFields())
        field->setValidator(new kalui::IntValidator(1, 65535, ui->portConfigFrame));
    // Qt::Dialog makes this a separate window although it has a parent; only a window gets the
    // WindowDeactivate event that eventFilter waits for. The filter is installed on the object
    // itself, so it sees the form's own events before they are handled.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    setFixedSize(328, 284);
    initConnect();
}

PortConfigWidget::~PortConfigWidget()
{
    delete ui;
}

QList<QLineEdit *> PortConfigWidget::portFields() const
{
    return {ui->onePortLineEdit, ui->twoPortLineEdit, ui->threePortLineEdit, ui->fourPortLineEdit};
}

void PortConfigWidget::initConnect()
{
    CORVEX_CHECK_CONNECT(
        connect(this, &SimpleWidget::signalConfirmButtonClicked, this, &PortConfigWidget::onConfimBtnClicked));
}

bool PortConfigWidget::setPorts(int deviceId, const QStringList &ports)
{
    // The id is taken over before the size check, so it changes even when false is returned.
    m_deviceId = deviceId;
    if (ports.size() < 4)
        return false;
    ui->onePortLineEdit->setText(ports.at(0));
    ui->twoPortLineEdit->setText(ports.at(1));
    ui->threePortLineEdit->setText(ports.at(2));
    ui->fourPortLineEdit->setText(ports.at(3));
    return true;
}

void PortConfigWidget::onConfimBtnClicked()
{
    QVector<int> ports;
    for (QLineEdit *field : portFields()) {
        const QString text = field->text().trimmed();
        const int port = text.toInt(nullptr, 10);
        // Text that is no number converts to 0 and fails the lower limit; "70000" fails the upper
        // one. The first bad field gets the focus and the tip, and the ports gathered so far are
        // dropped.
        if (text.isEmpty() || port > 65535 || port < 1) {
            field->setFocus();
            kalui::ToolTip::ShowText(field->mapToGlobal(QPoint(0, 16)), tr("port ranges [1~65535]."), nullptr);
            return;
        }
        ports.append(port);
    }
    emit signalConfigPort(m_deviceId, ports);
    close();
}

bool PortConfigWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        close();
    return QObject::eventFilter(watched, event);
}

} // namespace CorvexPlugin
