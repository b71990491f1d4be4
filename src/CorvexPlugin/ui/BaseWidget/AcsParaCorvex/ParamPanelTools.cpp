/*
 * Gives parameter panels shared helpers for filling combo boxes, setting up sliders and reading
 * checked numbers; it keeps no state.
 */
#include "ui/BaseWidget/AcsParaCorvex/ParamPanelTools.h"

#include "kalui/ComboBox.h"
#include "kalui/SliderLineEdit.h"

#include <QLineEdit>

namespace CorvexPlugin {

void ParamPanelTools::addOptions(kalui::ComboBox *box, const QVector<QPair<QString, QVariant>> &options)
{
    for (const auto &option : options)
        box->AddItem(option.first, option.first, option.second);
}

QString ParamPanelTools::optionText(const QComboBox *box)
{
    return box->currentData(Qt::UserRole).toString();
}

void ParamPanelTools::setSlider(kalui::SliderLineEdit *slider, int minimum, int maximum, int value)
{
    // The range goes first so that the value is set against the new limits.
    slider->SetRange(minimum, maximum);
    slider->SetValue(value);
}

bool ParamPanelTools::readNumber(const QLineEdit *edit, int low, int high, int &value)
{
    bool number = false;
    // toInt also reports failure on overflow, so 99999999999 is refused.
    const int read = edit->text().trimmed().toInt(&number, 10);
    if (!number || read < low || read > high)
        return false;
    value = read;
    return true;
}

} // namespace CorvexPlugin
