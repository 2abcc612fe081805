/*
 * Lets only digits be typed and marks numbers outside the range as Intermediate, so the line edit
 * keeps them while typing. When the field is left, the nearest-value correction calls fixup, which
 * clamps the number into the range.
 */
#include "app/widgets/bounded_spin_box.h"

#include <QLineEdit>
#include <algorithm>

namespace hm3300::app {

BoundedSpinBox::BoundedSpinBox(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The length comes from the maximum's digit count: a maximum of 128 allows three digits.
    lineEdit()->setMaxLength(static_cast<int>(QString::number(maximum).size()));
}

QValidator::State BoundedSpinBox::validate(QString& text, int&) const {
    bool number = false;
    const int value = text.toInt(&number);
    // Empty text passes as digits only but fails toInt, so it counts as Intermediate.
    const bool digitsOnly =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    if (!digitsOnly) {
        return QValidator::Invalid;
    }
    return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                              : QValidator::Intermediate;
}

void BoundedSpinBox::fixup(QString& text) const {
    bool number = false;
    const int value = text.toInt(&number);
    if (number) {
        text = QString::number(std::clamp(value, minimum(), maximum()));
    }
}

}  // namespace hm3300::app
