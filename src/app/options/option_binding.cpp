/*
 * Creates option controls that write straight into the document's radio settings and keeps a row
 * per control so the document can be shown back into them. Each factory fills its control,
 * connects the edit signal to the matching setter, then adopts it: named from the option's file
 * key, added as a row and set to the current value. showRow and fillItems block signals, so
 * showing or relabelling never writes back, and applyLanguage refills the lists from a pack and
 * sets screen-reader descriptions.
 */
#include "app/options/option_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <array>

#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "words/choice_items.h"
#include "words/language_pack.h"

namespace hm3300::app {

using model::Option;

namespace {

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

void fillItems(QComboBox* box, const std::vector<std::string>& items) {
    const QSignalBlocker blocker(box);
    // The index is read before clear() and restored once the new items are in, with signals
    // blocked so the refill writes nothing to the document.
    const int selected = box->currentIndex();
    box->clear();
    for (const std::string& item : items) {
        box->addItem(qText(item));
    }
    box->setCurrentIndex(selected);
}

// The options whose captions are abbreviations or leave their meaning open, with the pack
// text that describes them to a screen reader (673-683).
constexpr std::array<std::pair<Option, int>, 11> kDescriptions{{
    {Option::APO, 673},
    {Option::TOT, 674},
    {Option::VFO_MR, 675},
    {Option::MR_freq_MR_CH, 676},
    {Option::VoxSQL, 677},
    {Option::VoxDelay, 678},
    {Option::Squelch, 679},
    {Option::step, 680},
    {Option::BOT, 681},
    {Option::EOT, 682},
    {Option::Stun_Code, 683},
}};

// The lists as the program shows them before any language pack is loaded: the built-in
// simplified-Chinese texts, except that the time-out list starts with "OFF".
std::vector<std::string> builtinItems(Option option) {
    std::vector<std::string> items = words::choiceItems(option, words::LanguagePack::builtin());
    // Only the first item is replaced; an empty list is returned as it is.
    if (option == Option::TOT && !items.empty()) {
        items.front() = "OFF";
    }
    return items;
}

}  // namespace

OptionBinding::OptionBinding(Document& document, QObject* parent)
    : QObject(parent), document_(document) {}

template <typename Control>
Control* OptionBinding::adopt(Option option, Control* control) {
    control->setObjectName(QString::fromUtf8(model::optionDefinition(option).key));
    // rows_ holds one row per control; show() and showDocument() walk all of them, so two controls
    // bound to one option are both refreshed.
    rows_.push_back({option, control});
    showRow(rows_.back());
    return control;
}

QComboBox* OptionBinding::choice(Option option) {
    auto* box = new QComboBox;
    fillItems(box, builtinItems(option));
    // activated fires on the operator's choice, not on setCurrentIndex, so a shown value never
    // comes back as an edit; each choice ends a step.
    connect(box, &QComboBox::activated, this, [this, option](int index) {
        document_.settings().setChoice(option, index);
        document_.finishStepSoon();
    });
    return adopt(option, box);
}

QCheckBox* OptionBinding::flag(Option option) {
    auto* box = new QCheckBox;
    connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
        document_.settings().setFlag(option, on);
        document_.finishStepSoon();
    });
    return adopt(option, box);
}

NumberSpinBox* OptionBinding::number(Option option, NumberSpinBox::Resolution resolution) {
    auto* box = new NumberSpinBox(model::optionDefinition(option), resolution);
    // Every intermediate value is written as it changes, but the step ends only when editing
    // finishes.
    connect(box, &QDoubleSpinBox::valueChanged, this,
            [this, option](double value) { document_.settings().setNumber(option, value); });
    connect(box, &QAbstractSpinBox::editingFinished, &document_, &Document::finishStepSoon);
    return adopt(option, box);
}

FilteredLineEdit* OptionBinding::text(Option option) {
    auto* field = new FilteredLineEdit(editor::textFieldRule(option));
    connect(field, &QLineEdit::textChanged, this, [this, option](const QString& text) {
        document_.settings().setText(option, text.toStdString());
    });
    connect(field, &QLineEdit::editingFinished, &document_, &Document::finishStepSoon);
    return adopt(option, field);
}

void OptionBinding::showDocument() {
    for (const Row& row : rows_) {
        showRow(row);
    }
}

void OptionBinding::show(Option option) {
    for (const Row& row : rows_) {
        if (row.option == option) {
            showRow(row);
        }
    }
}

void OptionBinding::applyLanguage(const words::LanguagePack& pack) {
    for (const Row& row : rows_) {
        if (auto* box = qobject_cast<QComboBox*>(row.control)) {
            fillItems(box, words::choiceItems(row.option, pack));
        }
        // A scan of the eleven entries for each row; an option without an entry keeps whatever
        // description it had.
        for (const auto& [option, description] : kDescriptions) {
            if (option == row.option) {
                row.control->setAccessibleDescription(packText(pack, description));
            }
        }
    }
}

void OptionBinding::showRow(const Row& row) {
    const model::RadioSettings& settings = document_.settings();
    // Blocking the control's signals keeps the setters connected above from running, so showing a
    // value never writes it back into the document.
    const QSignalBlocker blocker(row.control);
    if (auto* box = qobject_cast<QComboBox*>(row.control)) {
        box->setCurrentIndex(settings.choice(row.option));
    } else if (auto* box = qobject_cast<QCheckBox*>(row.control)) {
        box->setChecked(settings.flag(row.option));
    } else if (auto* box = qobject_cast<NumberSpinBox*>(row.control)) {
        box->setValue(settings.number(row.option));
    } else if (auto* field = qobject_cast<FilteredLineEdit*>(row.control)) {
        field->setText(qText(settings.text(row.option)));
    }
}

}  // namespace hm3300::app
