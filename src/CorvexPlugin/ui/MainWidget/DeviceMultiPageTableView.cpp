/*
 * Passes the parent to the toolkit's paged table and adds no state.
 */
#include "ui/MainWidget/DeviceMultiPageTableView.h"

namespace CorvexPlugin {

DeviceMultiPageTableView::DeviceMultiPageTableView(QWidget *parent)
    : kalui::CMultiPageTableView(parent)
{
}

DeviceMultiPageTableView::~DeviceMultiPageTableView() = default;

} // namespace CorvexPlugin
