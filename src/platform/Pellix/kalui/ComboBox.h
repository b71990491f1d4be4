#pragma once

#include "PellixGlobal.h"

#include <QComboBox>

namespace kalui {

// A combo box styled by the skin.
class PELLIX_EXPORT ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    // Appends an entry; data comes back as the current data under Qt::UserRole. The second text is
    // kept under Qt::UserRole + 1 (a secondary caption).
    void AddItem(const QString &text, const QString &secondText = QString(), const QVariant &data = QVariant());
};

} // namespace kalui
