/*
 * Collects the two settings of a ping test and shows its results. No ping is sent here: results
 * arrive as signals of this widget, which initConnect passes on to the PingModel behind the table.
 * getTestTime and getPacketSize share readField, which checks the text at the moment of the call.
 * resetPage empties the table and setDeviceInfo appends to it, so devices have to be added after a
 * reset.
 */
#include "ui/CorvexFunctions/NetworkCheckWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui_NetworkCheckWidget.h"
#include "ui/CorvexFunctions/PingModel.h"

#include "kalui/IntValidator.h"
#include "kalui/ShareTools.h"
#include "kalui/ToolTip.h"

namespace CorvexPlugin {

NetworkCheckWidget::NetworkCheckWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::NetworkCheckWidget)
    , m_model(new PingModel)
{
    ui->setupUi(this);
    ui->networkTableView->setModel(m_model);
    ui->edtTestTime->setValidator(new kalui::IntValidator(1, 1440, this));
    ui->edtPacketSzie->setValidator(new kalui::IntValidator(1, 65500, this));
    ui->networkTableView->setSortingEnabled(true);
    ui->networkTableView->sortByColumn(0, Qt::AscendingOrder);
    initConnect();
    resetPage();
}

NetworkCheckWidget::~NetworkCheckWidget()
{
    // Frees just the struct of pointers; the controls are children of this widget and go with it.
    // The model was created without a parent and setModel takes no ownership, so it needs its own
    // delete.
    delete ui;
    delete m_model;
}

void NetworkCheckWidget::initConnect()
{
    // Both result signals end in the overloaded onShowResult, so qOverload must name the version:
    // one takes the address, the other a device whose ip is then used.
    CORVEX_CHECK_CONNECT(connect(this, &NetworkCheckWidget::signalSendPingResult, m_model,
                                 qOverload<const QString &, int, int>(&PingModel::onShowResult)));
    CORVEX_CHECK_CONNECT(connect(this, &NetworkCheckWidget::signalCheckNetworkSuccess, m_model,
                                 qOverload<const DeviceInfo &, int, int>(&PingModel::onShowResult)));
    // A device that could not be pinged at all says so in its row (and so in the report).
    CORVEX_CHECK_CONNECT(connect(this, &NetworkCheckWidget::signalCheckNetworkError, m_model, &PingModel::onShowError));
    CORVEX_CHECK_CONNECT(
        connect(ui->edtTestTime, &kalui::LineEdit::SignalFocusIn, ui->edtTestTime, &QLineEdit::selectAll));
}

void NetworkCheckWidget::setDeviceInfo(const QVector<DeviceInfo> &devices)
{
    m_model->addDevices(devices);
}

void NetworkCheckWidget::resetPage()
{
    m_model->clearModel();
    m_testTime = 5;
    m_packetSize = 65500;
    ui->edtTestTime->setText(QString::number(m_testTime));
    ui->edtPacketSzie->setText(QString::number(m_packetSize));
}

int NetworkCheckWidget::readField(QLineEdit *field, int low, int high, const QString &tip, int &store)
{
    const QString text = field->text().trimmed();
    if (!text.isEmpty()) {
        // toInt gives 0 for text that is no number or overflows an int, and 0 lies below both
        // callers' lower limit of 1, so it is refused like "0". The store is written before the
        // range check: after -1 it may hold the refused number, so rely on the return value. Empty
        // text leaves it unchanged.
        store = text.toInt(nullptr, 10);
        if (store >= low && store <= high)
            return store;
    }
    field->setFocus();
    kalui::ToolTip::ShowText(field->mapToGlobal(QPoint(0, 16)), tip, nullptr);
    return -1;
}

int NetworkCheckWidget::getTestTime()
{
    return readField(ui->edtTestTime, 1, 1440, tr("continue time ranges [1~1440]."), m_testTime);
}

int NetworkCheckWidget::getPacketSize()
{
    return readField(ui->edtPacketSzie, 1, 65500, tr("package size ranges [1~65500]."), m_packetSize);
}

QStringList NetworkCheckWidget::getPingResult() const
{
    return m_model ? m_model->getPingResult() : QStringList();
}

void NetworkCheckWidget::setChecking(bool checking)
{
    ui->edtTestTime->setEnabled(!checking);
    ui->edtPacketSzie->setEnabled(!checking);
}

QWidget *NetworkCheckWidget::firstFocusWidget() const
{
    return ui->edtTestTime;
}

QWidget *NetworkCheckWidget::lastFocusWidget() const
{
    return ui->edtPacketSzie;
}

} // namespace CorvexPlugin
