#pragma once

#include "PellixGlobal.h"

#include <QStandardItem>

namespace kalui {

// A table cell holding an address; it sorts by the address's fixed-width form, so 10.0.0.9 comes before
// 10.0.0.10.
class PELLIX_EXPORT IpStandardItem : public QStandardItem
{
public:
    IpStandardItem();
    explicit IpStandardItem(const QString &address);

    QStandardItem *clone() const override;
    bool operator<(const QStandardItem &other) const override;
};

} // namespace kalui
