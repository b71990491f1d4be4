/*
 * Builds the toolkit table with a fixed object name and no grid.
 */
#include "ui/MainWidget/DeviceListView.h"

namespace CorvexPlugin {

DeviceListView::DeviceListView(QWidget *parent)
    : kalui::TableView(parent)
{
    setObjectName(QStringLiteral("Batch_TableView"));
    setShowGrid(false);
}

} // namespace CorvexPlugin
