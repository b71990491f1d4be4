#pragma once

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <cstddef>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace kalui {
class ComboBox;
class SliderLineEdit;
} // namespace kalui

namespace CorvexPlugin {

// What the two parameter panels do alike with their rows.
class ParamPanelTools
{
public:
    // A row's Set button and the apply flag it raises.
    template <typename Record>
    struct FlagRow
    {
        QAbstractButton *button;
        bool Record::*flag;
    };
    // Raises in `record` the flag of the row whose button was clicked.
    template <typename Record, size_t N>
    static void raiseClicked(const FlagRow<Record> (&rows)[N], const QObject *clicked, Record &record)
    {
        for (const FlagRow<Record> &row : rows)
            record.*row.flag = record.*row.flag || row.button == clicked;
    }

    // Adds (display text, stored value) entries; the display text is given as both texts of an entry.
    static void addOptions(kalui::ComboBox *box, const QVector<QPair<QString, QVariant>> &options);
    // The stored value of the chosen entry as text (numbers in their shortest form: 1.0 gives "1").
    static QString optionText(const QComboBox *box);
    static void setSlider(kalui::SliderLineEdit *slider, int minimum, int maximum, int value);
    // The trimmed text as a base-10 whole number from low to high; false (value unchanged) otherwise.
    static bool readNumber(const QLineEdit *edit, int low, int high, int &value);
};

} // namespace CorvexPlugin
