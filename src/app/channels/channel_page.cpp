/*
 * Builds and drives the single-channel page. The constructor builds the controls, lays them out,
 * wires their signals and fills them, in that order, because the later steps use the widgets the
 * first one creates. Every control writes into the channel table row
 * `editing_.state().currentLine` through the editor functions. The lists and boxes end a history
 * step at once; the frequencies wait for a commit. `refresh` reads a `ChannelPageView` back and
 * sets each control under a `QSignalBlocker`, so filling the page never looks like an operator's
 * change. An event filter on the three text fields records which column is being edited and asks
 * the grid to follow.
 */
#include "app/channels/channel_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_editing.h"
#include "app/document/document.h"
#include "app/options/form_group.h"
#include "app/widgets/bounded_spin_box.h"
#include "editor/cell_key_filters.h"
#include "editor/grid_editing.h"
#include "model/text_ids.h"
#include "words/value_words.h"

namespace hm3300::app {

namespace {

using editor::PageList;
using model::ChannelField;
namespace Column = editor::GridColumn;

// The order of the page's five lists. A position here is also the index into `lists_`,
// `kListCaptions` and the `positions` array in `refresh`. `list()` indexes `lists_` by a
// `PageList`'s value, so it finds the right box only while each value equals its position here.
constexpr std::array<PageList, 5> kLists{PageList::RxTone, PageList::TxTone, PageList::Power,
                                         PageList::Bandwidth, PageList::VoiceMode};

// Labels and box captions by their text ids. The two frequency labels end in "[MHz]" in
// every language.
constexpr std::array<int, 5> kListCaptions{27, 29, 30, 73, 77};
// By editor::kPageSwitches.
constexpr std::array<int, 6> kSwitchCaptions{
    32, 31, 76, model::TextId::DtmfCaption, model::TextId::PttIdCaption, model::TextId::VoxCaption};
// Text 99 serves twice: as the group box title and as the channel number's label.
constexpr int kChannelCaption = 99;
constexpr int kReceiveCaption = 26;
constexpr int kTransmitCaption = 28;
constexpr int kAliasCaption = 101;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The items of a list in the language of `words`.
std::vector<std::string> listItems(PageList list, const words::ValueWords& words) {
    // The index of an item in its box is its position in the returned vector, and `activated`
    // hands that index to `choosePageItem`. Both tone lists fall to the default and share the same
    // items.
    switch (list) {
        case PageList::Power:
            return {words.low, words.high};
        case PageList::Bandwidth:
            return {words.narrow, words.wide};
        case PageList::VoiceMode:
            return {words.off, words.compander, words.scrambler};
        default:
            return words::toneItems(words);
    }
}

// True only for a focus-in that is not caused by a popup closing or by the window being
// reactivated. Returning from a combo's popup or from another window therefore does not count as
// entering a field again: it neither resets `editColumn` nor moves the grid.
bool entered(QEvent* event) {
    if (event->type() != QEvent::FocusIn) {
        return false;
    }
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

ChannelPage::ChannelPage(ChannelEditing& editing, QWidget* parent)
    : QWidget(parent), editing_(editing) {
    setObjectName(QStringLiteral("ChannelPage"));
    buildControls();
    layOut();
    connectControls();
    refresh();
}

void ChannelPage::buildControls() {
    // The range 1 to `kRows` matches the row numbers that `currentLine` uses.
    channelNumber_ = new BoundedSpinBox(1, model::ChannelTable::kRows);
    channelNumber_->setObjectName(QStringLiteral("channelNumber"));
    rxFreq_ = new CellTextEdit(CellTextEdit::Rule::Frequency, 0);
    rxFreq_->setObjectName(QStringLiteral("receiveFrequency"));
    txFreq_ = new CellTextEdit(CellTextEdit::Rule::Frequency, 0);
    txFreq_->setObjectName(QStringLiteral("transmitFrequency"));
    alias_ = new CellTextEdit(CellTextEdit::Rule::Alias, static_cast<int>(editor::kAliasLength));
    alias_->setObjectName(QStringLiteral("alias"));
    for (std::size_t i = 0; i < kListCount; ++i) {
        lists_[i] = new QComboBox;
        lists_[i]->setObjectName(
            QString::fromUtf8(model::fieldName(editor::pageListField(kLists[i]))));
    }
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        // `captions_.add` returns the box it is given, so the box can be stored and its caption
        // still follows the language.
        switches_[i] = captions_.add(kSwitchCaptions[i], new QCheckBox);
        switches_[i]->setObjectName(QString::fromUtf8(model::fieldName(editor::kPageSwitches[i])));
    }
    // The lists hold the built-in pack's words until `applyLanguage` fills them again.
    fillLists(words::ValueWords::of(words::LanguagePack::builtin()));
}

void ChannelPage::layOut() {
    auto* group = new QGroupBox;
    captions_.add(kChannelCaption, group);
    FormGroup form(group);
    form.addRow(captions_.label(kChannelCaption), channelNumber_);
    // The text comes from the pack and "[MHz]" is appended each time a language is applied, so the
    // unit appears in every language.
    const auto withUnit = [this](int id) {
        auto* label = new QLabel;
        captions_.add(
            id, [label](const QString& text) { label->setText(text + QStringLiteral("[MHz]")); });
        return label;
    };
    form.addRow(withUnit(kReceiveCaption), rxFreq_);
    form.addRow(withUnit(kTransmitCaption), txFreq_);
    form.addRow(captions_.label(kAliasCaption), alias_);
    for (std::size_t i = 0; i < kListCount; ++i) {
        form.addRow(captions_.label(kListCaptions[i]), lists_[i]);
    }
    for (QCheckBox* box : switches_) {
        form.addBeside(box);
    }
    form.finish();
    placeGroupOnPage(this, group, 480);

    // The tab order is the order of the fields of a channel.
    QWidget* previous = channelNumber_;
    for (QWidget* next : std::initializer_list<QWidget*>{rxFreq_, txFreq_, alias_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* next : lists_) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* next : switches_) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// The event filter on the three text fields is how `enterField` learns which column is being
// edited.
void ChannelPage::connectControls() {
    connect(channelNumber_, &QSpinBox::valueChanged, this, &ChannelPage::onChannelNumberChanged);
    for (CellTextEdit* field : {rxFreq_, txFreq_, alias_}) {
        field->installEventFilter(this);
    }
    for (CellTextEdit* frequency : {rxFreq_, txFreq_}) {
        // Each frequency is committed on Enter and on leaving its field; `refresh` then shows the
        // result, or the typed text if the commit failed.
        connect(frequency, &CellTextEdit::enterPressed, this, &ChannelPage::commitAndRefresh);
        connect(frequency, &CellTextEdit::left, this, &ChannelPage::commitAndRefresh);
    }
    // What is typed stays with the editor until the commit makes it a frequency.
    connect(rxFreq_, &CellTextEdit::keyReleased, this, [this] {
        // The receive frequency is handed over on every key release, for the row the channel
        // number shows.
        editor::typeFrequency(editing_.state(), editing_.document().codeplug().channels,
                              channelNumber_->value(), Column::RxFreq,
                              rxFreq_->text().toStdString());
    });
    connect(txFreq_, &CellTextEdit::keyReleased, this, [this] {
        editor::EditState& state = editing_.state();
        // The transmit frequency is handed over only while it is the column being edited, as set
        // by `enterField`, and it goes to `currentLine`.
        if (state.editColumn == Column::TxFreq) {
            editor::typeFrequency(state, editing_.document().codeplug().channels, state.currentLine,
                                  Column::TxFreq, txFreq_->text().toStdString());
        }
    });
    connect(alias_, &CellTextEdit::keyReleased, this, [this] {
        // The alias goes straight into the channel, and only when the row holds one. The
        // notification lets the grid show each keystroke, but no step ends here.
        if (editing_.state().editColumn == Column::Alias && channel().exists()) {
            channel().alias = alias_->text().toStdString();
            editing_.document().notifyChannelsChanged();
        }
    });
    for (std::size_t i = 0; i < kListCount; ++i) {
        // `activated` and `clicked` fire only on the operator's action, not on `setCurrentIndex`
        // or `setChecked`. Filling the page therefore writes nothing back.
        connect(lists_[i], &QComboBox::activated, this, [this, i](int index) {
            editor::choosePageItem(channel(), kLists[i], index);
            finishChange();
        });
    }
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        connect(switches_[i], &QCheckBox::clicked, this, [this, i](bool on) {
            editor::setPageSwitch(channel(), editor::kPageSwitches[i], on);
            finishChange();
        });
    }
    // The alias has no commit: leaving its field ends the step.
    connect(alias_, &CellTextEdit::left, &editing_.document(), &Document::finishStep);
}

// The notification comes first so that the views show the change, then the history step is closed.
void ChannelPage::finishChange() {
    editing_.document().notifyChannelsChanged();
    editing_.document().finishStep();
}

QComboBox* ChannelPage::list(editor::PageList list) const {
    return lists_[static_cast<std::size_t>(list)];
}

// A linear search over `kPageSwitches`; it returns `nullptr` for a field that is not one of the
// page's boxes.
QCheckBox* ChannelPage::switchBox(model::ChannelField field) const {
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        if (editor::kPageSwitches[i] == field) {
            return switches_[i];
        }
    }
    return nullptr;
}

// This is the row of `currentLine`, not of the spin box. The two differ while
// `onChannelNumberChanged` commits the row being left.
model::Channel& ChannelPage::channel() {
    return editing_.document().codeplug().channels.row(editing_.state().currentLine);
}

void ChannelPage::applyLanguage(const words::LanguagePack& pack) {
    captions_.apply(pack);
    // `fillLists` keeps each box's selected index, so the choices survive the change of words.
    fillLists(words::ValueWords::of(pack));
}

void ChannelPage::showDocument() {
    refresh();
}

void ChannelPage::showChannel(int row) {
    {
        // The blocker keeps `valueChanged` silent, so `onChannelNumberChanged` runs exactly once
        // below. It also runs when `row` equals the number already shown, when `setValue` would
        // emit nothing.
        const QSignalBlocker blocker(channelNumber_);
        channelNumber_->setValue(row);
    }
    onChannelNumberChanged(row);
}

void ChannelPage::setSingleHead(bool singleHead) {
    singleHead_ = singleHead;
    QCheckBox* vox = switchBox(ChannelField::Vox);
    if (singleHead) {
        const QSignalBlocker blocker(vox);
        vox->setChecked(false);
        vox->setEnabled(false);
    } else if (!rxFreq_->text().isEmpty()) {
        vox->setEnabled(true);
    }
}

void ChannelPage::refresh() {
    const editor::ChannelPageView view = editor::channelPageView(channel(), singleHead_);
    {
        const QSignalBlocker blocker(channelNumber_);
        // Blocked so that setting the number from the state does not re-enter
        // `onChannelNumberChanged`.
        channelNumber_->setValue(editing_.state().currentLine);
    }
    // A frequency typed and not yet committed (the commit failed) stays in its field.
    const editor::EditState& state = editing_.state();
    // `typedInto` returns null when nothing is pending for that column and row. Pending text wins
    // over the view's frequency.
    const std::string* typedRx = state.typedInto(Column::RxFreq, state.currentLine);
    const std::string* typedTx = state.typedInto(Column::TxFreq, state.currentLine);
    rxFreq_->setText(qText(typedRx != nullptr ? *typedRx : view.rxFreq));
    txFreq_->setText(qText(typedTx != nullptr ? *typedTx : view.txFreq));
    alias_->setText(qText(view.alias));
    // The receive frequency is the one text field left enabled when `view.channel` is false.
    txFreq_->setEnabled(view.channel);
    alias_->setEnabled(view.channel);

    // In `kLists` order. An empty position leaves that box's index as it was, but its enabled
    // state is still set.
    const std::array<std::optional<int>, kListCount> positions{view.rxTone, view.txTone, view.power,
                                                               view.bandwidth, view.voiceMode};
    for (std::size_t i = 0; i < kListCount; ++i) {
        if (positions[i]) {
            const QSignalBlocker blocker(lists_[i]);
            lists_[i]->setCurrentIndex(*positions[i]);
        }
        lists_[i]->setEnabled(view.channel);
    }
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const QSignalBlocker blocker(switches_[i]);
        switches_[i]->setChecked(view.switches[i]);
        const bool vox = editor::kPageSwitches[i] == ChannelField::Vox;
        // VOX follows `view.voxEnabled`, which the view computes with `singleHead_`; every other
        // box follows `view.channel`.
        switches_[i]->setEnabled(vox ? view.voxEnabled : view.channel);
    }
}

void ChannelPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restored window. Only a show
    // by the program commits and refreshes.
    if (!event->spontaneous()) {
        // A frequency typed in the grid gets its defaults before its tones are shown.
        editing_.commitPending();
        // Refreshing after the commit lets the page read the channel with its defaults filled in.
        refresh();
    }
}

bool ChannelPage::eventFilter(QObject* watched, QEvent* event) {
    if (entered(event)) {
        if (watched == rxFreq_) {
            enterField(Column::RxFreq);
        } else if (watched == txFreq_) {
            enterField(Column::TxFreq);
        } else if (watched == alias_) {
            enterField(Column::Alias);
        }
    }
    // The event is always passed on, so the fields still receive their focus.
    return QWidget::eventFilter(watched, event);
}

void ChannelPage::onChannelNumberChanged(int number) {
    editor::EditState& state = editing_.state();
    // While the page is shown, the row being left is committed first. For example, with channel 12
    // shown and the number stepped to 13, a failed commit of 12 puts the spin box back to 12 and
    // leaves `currentLine` at 12.
    if (isVisible()) {
        if (!editing_.commitChannel(state.currentLine)) {
            // The channel keeps what was typed; the number stays on it.
            const QSignalBlocker blocker(channelNumber_);
            channelNumber_->setValue(state.currentLine);
            return;
        }
    }
    // A hidden page only moves `currentLine`; the `showEvent` refresh fills it later.
    state.currentLine = number;
    if (isVisible()) {
        refresh();
    }
}

void ChannelPage::enterField(int editColumn) {
    editor::EditState& state = editing_.state();
    // `currentLine` is taken from the spin box so the edit lands on the channel shown.
    state.currentLine = channelNumber_->value();
    emit gridRowRequested(state.currentLine);
    // Set after the signal, so this is the value left once the grid has followed.
    state.editColumn = editColumn;
}

void ChannelPage::commitAndRefresh() {
    // The page is refreshed even when the commit fails; `typedInto` then keeps the typed text in
    // its field.
    editing_.commit();
    refresh();
}

void ChannelPage::fillLists(const words::ValueWords& words) {
    for (std::size_t i = 0; i < kListCount; ++i) {
        QComboBox* box = lists_[i];
        const QSignalBlocker blocker(box);
        // `clear()` drops the selection, so it is read first and set again by position. A
        // selection of -1 stays empty.
        const int selected = box->currentIndex();
        box->clear();
        for (const std::string& item : listItems(kLists[i], words)) {
            box->addItem(qText(item));
        }
        box->setCurrentIndex(selected);
    }
}

}  // namespace hm3300::app
