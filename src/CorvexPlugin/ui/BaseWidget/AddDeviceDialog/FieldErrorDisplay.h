#pragma once

#include <QPixmap>
#include <QString>

class QLabel;

namespace kalui {
class MultiStateLineEdit;
}

namespace CorvexPlugin {

class TipMessageItem;

// The inline error display of one input field: the edit's error look, the tip line under it and the
// status label beside it, and a tip line it may share with other fields (hidden with its own, never shown).
// Any part may be null.
class FieldErrorDisplay
{
public:
    static constexpr int kErrorState = 1;
    static constexpr int kNormalState = 3;

    FieldErrorDisplay() = default;
    FieldErrorDisplay(kalui::MultiStateLineEdit *edit, QLabel *statusLabel, TipMessageItem *tip,
                      TipMessageItem *sharedTip = nullptr);

    void show(const QString &message, const QPixmap &statusPicture) const;
    // Back to normal after a click into the field.
    void clear() const;
    // Back to normal on a reset: the status label is left as it is.
    void reset() const;

    kalui::MultiStateLineEdit *edit() const { return m_edit; }
    TipMessageItem *tip() const { return m_tip; }

private:
    kalui::MultiStateLineEdit *m_edit = nullptr;
    QLabel *m_statusLabel = nullptr;
    TipMessageItem *m_tip = nullptr;
    TipMessageItem *m_sharedTip = nullptr;
};

} // namespace CorvexPlugin
