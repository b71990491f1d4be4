/*
 * Shows the port state of the devices and turns clicks in the operation column into a refresh
 * request or an edit of the ports. Check results come in through signalCheckPort and go to the
 * PortModel. An edit runs from the click through onConfigPort and editPorts to the pop-up form,
 * whose signalConfigPort is both passed on by this widget and stored in the model. While
 * m_checking is set, clicks get a hint instead.
 */
#include "ui/CorvexFunctions/PortCheckWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui_PortCheckWidget.h"
#include "ui/CorvexFunctions/CheckTableItems.h"
#include "ui/CorvexFunctions/PortConfigWidget.h"
#include "ui/CorvexFunctions/PortModel.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ItemDataRole.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

PortCheckWidget::PortCheckWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PortCheckWidget)
    , m_model(new PortModel)
    , m_configWidget(nullptr)
{
    ui->setupUi(this);
    ui->portTableView->setModel(m_model);
    m_configWidget = new PortConfigWidget(this);
    ui->portTableView->setSortingEnabled(true);
    ui->portTableView->sortByColumn(0, Qt::AscendingOrder);
    initConnect();
}

PortCheckWidget::~PortCheckWidget()
{
    delete ui;
    delete m_model;
}

void PortCheckWidget::initConnect()
{
    CORVEX_CHECK_CONNECT(connect(this, &PortCheckWidget::signalCheckPort, m_model, &PortModel::onCheckPort));
    CORVEX_CHECK_CONNECT(
        connect(ui->portTableView, &kalui::TableView::SignalClicked, this, &PortCheckWidget::onConfigPort));
    // This connection is made before the one to the model, and Qt calls slots in connection order:
    // a directly connected listener of this widget's signal runs before the model has stored the
    // new ports.
    CORVEX_CHECK_CONNECT(
        connect(m_configWidget, &PortConfigWidget::signalConfigPort, this, &PortCheckWidget::signalConfigPort));
    CORVEX_CHECK_CONNECT(
        connect(m_configWidget, &PortConfigWidget::signalConfigPort, m_model, &PortModel::onConfigPort));
}

void PortCheckWidget::setDeviceInfo(const QVector<DeviceInfo> &devices)
{
    m_model->addDevices(devices);
}

void PortCheckWidget::resetPage()
{
    m_model->clearModel();
}

void PortCheckWidget::setChecking(bool checking)
{
    m_checking = checking;
}

void PortCheckWidget::onConfigPort(const QModelIndex &index, int role)
{
    // Tested before the column, so during a check a click in any column brings up the hint, and
    // neither a refresh nor an edit can start.
    if (m_checking) {
        TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                      tr("Port checking is under way."), this);
        return;
    }
    if (!index.isValid() || index.column() != 3)
        return;
    // The id is read from column 0 of the clicked row, since sorting makes the row number useless
    // as a key for the device.
    const int deviceId = index.sibling(index.row(), 0).data(CheckTableItems::DeviceIdRole).toInt();
    if (role == kalui::PixmapButtonRole1)
        emit signalRefreshDevice(deviceId);
    else if (role == kalui::PixmapButtonRole2 && m_configWidget)
        editPorts(index, deviceId);
}

void PortCheckWidget::editPorts(const QModelIndex &index, int deviceId)
{
    // Column 2 keeps the plain port list under DeviceIdRole, apart from its visible text, which
    // may carry brackets. Empty parts are kept so that ports stay in position; an empty list
    // splits into one empty entry and is stopped by the size check below.
    const QStringList ports = index.sibling(index.row(), 2)
                                  .data(CheckTableItems::DeviceIdRole)
                                  .toString()
                                  .split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (ports.size() < 4 || !m_configWidget->setPorts(deviceId, ports))
        return;
    const QRect cell = ui->portTableView->visualRect(index);
    const QPoint origin = ui->portTableView->mapToGlobal(QPoint(0, 0));
    // The form is a window of its own, so move takes screen coordinates. A cell at (600, 40) in a
    // table whose corner is at (100, 200) puts the form at (430, 312).
    m_configWidget->move(cell.x() + origin.x() - 270, cell.y() + origin.y() + 72);
    m_configWidget->resetAndShow();
}

} // namespace CorvexPlugin
