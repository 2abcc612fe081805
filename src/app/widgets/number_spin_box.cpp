/*
 * Configures a double spin box from an option definition's minimum, maximum and increment, and
 * formats, parses, validates and repairs its text in the C locale, so the decimal separator is
 * always '.'. Whole resolution admits digits only, and Halves admits one decimal digit that must
 * be 0 or 5. validate lets unfinished input through as Intermediate, and fixup clamps a readable
 * value into the range and rewrites it.
 */
#include "app/widgets/number_spin_box.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace hm3300::app {

NumberSpinBox::NumberSpinBox(const model::OptionDefinition& definition, Resolution resolution,
                             QWidget* parent)
    : QDoubleSpinBox(parent), resolution_(resolution) {
    setDecimals(resolution == Resolution::Halves ? 1 : 0);
    setRange(definition.minimum, definition.maximum);
    setSingleStep(definition.increment);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setLocale(QLocale::c());
}

QString NumberSpinBox::textFromValue(double value) const {
    // A value with no fractional part drops its decimals, so 10.0 shows "10" and 10.5 (one decimal
    // under Halves) shows "10.5".
    const bool whole = std::floor(value) == value;
    return QLocale::c().toString(value, 'f', whole ? 0 : decimals());
}

double NumberSpinBox::valueFromText(const QString& text) const {
    return QLocale::c().toDouble(text);
}

QValidator::State NumberSpinBox::validate(QString& text, int&) const {
    static const QRegularExpression whole(QStringLiteral("^[0-9]*$"));
    // Admits "10", "10.", "10.0" and "10.5", but "10.3" and "10.55" match neither form and are
    // refused as Invalid, so they cannot be typed at all.
    static const QRegularExpression halves(QStringLiteral("^[0-9]*(\\.[05]?)?$"));
    const QRegularExpression& form = resolution_ == Resolution::Halves ? halves : whole;
    if (!form.match(text).hasMatch()) {
        return QValidator::Invalid;
    }
    bool number = false;
    const double value = QLocale::c().toDouble(text, &number);
    // Empty text or a trailing point stays Intermediate, so the operator can keep typing "10." on
    // the way to "10.5".
    if (!number || text.endsWith(u'.')) {
        return QValidator::Intermediate;
    }
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
}

void NumberSpinBox::fixup(QString& text) const {
    bool number = false;
    const double value = QLocale::c().toDouble(text, &number);
    if (number) {
        // For a range of 0 to 20, "25" becomes "20".
        text = textFromValue(std::clamp(value, minimum(), maximum()));
    }
}

}  // namespace hm3300::app
