/*
 * Adds entries with a second text, stored on the row that was just appended.
 */
#include "ComboBox.h"

namespace kalui {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void ComboBox::AddItem(const QString &text, const QString &secondText, const QVariant &data)
{
    addItem(text, data);
    setItemData(count() - 1, secondText, Qt::UserRole + 1);
}

} // namespace kalui
