/*
 * Switches one input field between its error look and its normal look. The object merely borrows
 * the widget pointers, so copies act on the same widgets and must not be used after those are
 * gone.
 */
#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"

#include "ui/Tips/TipMessageItem.h"

#include "kalui/MultiStateLineEdit.h"

#include <QLabel>

namespace CorvexPlugin {

FieldErrorDisplay::FieldErrorDisplay(kalui::MultiStateLineEdit *edit, QLabel *statusLabel, TipMessageItem *tip,
                                     TipMessageItem *sharedTip)
    : m_edit(edit)
    , m_statusLabel(statusLabel)
    , m_tip(tip)
    , m_sharedTip(sharedTip)
{
}

void FieldErrorDisplay::show(const QString &message, const QPixmap &statusPicture) const
{
    // Null parts let a caller limit the effect: IPSegmentWidget reports a bad range through a
    // display that has just a tip.
    if (m_tip) {
        m_tip->setText(message);
        m_tip->show();
    }
    if (m_statusLabel)
        m_statusLabel->setPixmap(statusPicture);
    if (m_edit)
        m_edit->setLineEditState(kErrorState);
}

void FieldErrorDisplay::clear() const
{
    if (m_statusLabel)
        m_statusLabel->clear();
    if (m_edit)
        m_edit->setLineEditState(kNormalState);
    if (m_tip)
        m_tip->hide();
    if (m_sharedTip)
        m_sharedTip->hide();
}

// PortSegmentWidget also calls this once its end port passes, to remove the tip of an earlier
// failed check.
void FieldErrorDisplay::reset() const
{
    if (m_tip)
        m_tip->hide();
    if (m_sharedTip)
        m_sharedTip->hide();
    if (m_edit)
        m_edit->setLineEditState(kNormalState);
}

} // namespace CorvexPlugin
