/*
 * Orders cells by comparing their IPToFullString forms as strings; text that is not an IPv4
 * address is compared as it stands.
 */
#include "IpStandardItem.h"

#include "IpTools.h"

namespace kalui {

IpStandardItem::IpStandardItem() = default;

IpStandardItem::IpStandardItem(const QString &address)
    : QStandardItem(address)
{
}

QStandardItem *IpStandardItem::clone() const
{
    return new IpStandardItem(*this);
}

bool IpStandardItem::operator<(const QStandardItem &other) const
{
    return IPToFullString(text()) < IPToFullString(other.text());
}

} // namespace kalui
