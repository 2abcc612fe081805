/*
 * Builds the channel editing page: a fixed row of command buttons, the find bar (hidden until
 * opened) and the channel grid, stacked top to bottom, all working on the one shared
 * ChannelEditing. Each command runs an editor rule on the document's codeplug and hands its
 * outcome to ChannelEditing::finished, which notifies the views, finishes the document's step and
 * reports any failure; the grid is then moved or told to follow. Auto add is driven by a timer:
 * the press opens a step group and adds once, each timeout adds again at the repeat interval, and
 * release, failure or the end of the table stops the timer and closes the group. The grid model
 * refreshes whenever the document reports changed channels or a new language.
 */
#include "app/channels/channel_edit_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_find_bar.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_grid_model.h"
#include "app/document/document.h"
#include "editor/channel_commands.h"

namespace hm3300::app {

namespace {

// The channel command buttons are 75 x 25 px in every skin; the skins' minimum heights
// and padding would otherwise size them by their captions. They act on the grid's channel
// and leave it the keyboard.
class CommandButton : public QPushButton {
public:
    // The fixed policy together with the overridden hints keeps the size at 75 x 25 whatever the
    // caption; with NoFocus a click leaves the keyboard focus where it was, in the grid or its
    // open editor.
    CommandButton() {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFocusPolicy(Qt::NoFocus);
    }
    // minimumSizeHint returns the same size, so no layout can squeeze a button below it.
    QSize sizeHint() const override { return {75, 25}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

// grid_ is built before findBar_ because the find bar takes *grid_; the header declares them in
// that order, so the initialisation order holds. Neither gets a parent here; addWidget below puts
// them under this page.
ChannelEditPage::ChannelEditPage(ChannelEditing& editing, QWidget* parent)
    : QWidget(parent),
      editing_(editing),
      grid_(new ChannelGrid(editing)),
      findBar_(new ChannelFindBar(editing, *grid_)),
      autoAddTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("ChannelEditPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(buildCommandRow());
    layout->addWidget(findBar_);
    layout->addWidget(grid_);

    // The timer is idle until pressAutoAdd starts it; each timeout runs repeatAutoAdd.
    autoAddTimer_->setObjectName(QStringLiteral("AutoAddTimer"));
    connect(autoAddTimer_, &QTimer::timeout, this, &ChannelEditPage::repeatAutoAdd);
    Document& document = editing.document();
    ChannelGridModel* model = grid_->channelModel();
    // Both signals refresh the whole model, so the cells follow edits made from any view as well
    // as a change of language.
    connect(&document, &Document::channelsChanged, model, &ChannelGridModel::refresh);
    connect(&document, &Document::languageChanged, model, &ChannelGridModel::refresh);
}

QWidget* ChannelEditPage::buildCommandRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Each button's caption id is kept in captions_, so applyLanguage retitles it later; the
    // inline padding replaces whatever padding the skin gives push buttons.
    const auto addButton = [&](int captionId, const char* name) {
        auto* button = captions_.add(captionId, new CommandButton);
        button->setObjectName(QString::fromLatin1(name));
        button->setStyleSheet(QStringLiteral("padding: 0px 2px;"));
        layout->addWidget(button);
        return button;
    };
    // Auto add runs while the button is held down; QPushButton reacts to the primary
    // button only.
    QPushButton* autoAdd = addButton(80, "autoAddButton");
    // pressed and released rather than clicked: the step group must open on the press and close on
    // the release.
    connect(autoAdd, &QPushButton::pressed, this, &ChannelEditPage::pressAutoAdd);
    connect(autoAdd, &QPushButton::released, this, &ChannelEditPage::stopAutoAdd);
    // The clear button only emits the signal; the page itself clears nothing.
    connect(addButton(96, "clearChannelsButton"), &QPushButton::clicked, this,
            &ChannelEditPage::clearChannelsRequested);
    connect(addButton(65, "moveUpButton"), &QPushButton::clicked, this,
            [this] { moveChannel(true); });
    connect(addButton(66, "moveDownButton"), &QPushButton::clicked, this,
            [this] { moveChannel(false); });
    connect(addButton(67, "deleteChannelButton"), &QPushButton::clicked, this,
            &ChannelEditPage::deleteChannel);
    layout->addStretch();
    return row;
}

void ChannelEditPage::applyLanguage(const words::LanguagePack& pack) {
    captions_.apply(pack);
    findBar_->applyLanguage(pack);
    grid_->channelModel()->applyLanguage(pack);
    grid_->applyLanguage(pack);
}

// Only the model is refreshed; the edit state and any open editor are left as they are.
void ChannelEditPage::showDocument() {
    grid_->channelModel()->refresh();
}

void ChannelEditPage::pressAutoAdd() {
    Document& document = editing_.document();
    // Everything one press and hold adds is one step.
    document.beginStepGroup();
    // The first timeout comes after kAutoAddFirstDelayMs; repeatAutoAdd then shortens the interval
    // to kAutoAddRepeatMs, so a hold adds one channel at once, another after the first delay, then
    // one per repeat interval.
    autoAddTimer_->start(editor::kAutoAddFirstDelayMs);
    followAutoAdd(editor::pressAutoAdd(editing_.state(), document.codeplug()));
}

void ChannelEditPage::repeatAutoAdd() {
    // setInterval on a running QTimer restarts it with the new interval; from the second timeout
    // on, it changes nothing.
    autoAddTimer_->setInterval(editor::kAutoAddRepeatMs);
    Document& document = editing_.document();
    followAutoAdd(editor::repeatAutoAdd(editing_.state(), document.codeplug()));
}

void ChannelEditPage::followAutoAdd(const editor::AutoAddStep& step) {
    // Stopping comes first, so a failed or final add still moves the grid below; gridRow is a
    // 1-based channel row, which moveToCell turns into a model row.
    if (!editing_.finished(step) || editor::autoAddFinished(editing_.state())) {
        stopAutoAdd();
    }
    if (step.gridRow) {
        grid_->moveToCell(editing_.state().editColumn, *step.gridRow);
    }
    grid_->showFrequencyInEditor();
}

// Reached on the button's release, and from followAutoAdd on a failure or when the editor reports
// auto add finished.
void ChannelEditPage::stopAutoAdd() {
    autoAddTimer_->stop();
    editing_.document().endStepGroup();
}

void ChannelEditPage::moveChannel(bool up) {
    Document& document = editing_.document();
    editor::EditState& state = editing_.state();
    // finished returns false on failure, but the grid follows in either case, since a failed rule
    // may still have moved something.
    editing_.finished(up ? editor::moveChannelUp(state, document.codeplug())
                         : editor::moveChannelDown(state, document.codeplug()));
    // The grid's own cell stays: an editor over it no longer lies over the moved channel.
    grid_->followCommand();
}

void ChannelEditPage::deleteChannel() {
    // deleteChannel gives no outcome, so finished runs with an empty one: the views still follow
    // and the step still ends, and no warning is raised.
    editor::deleteChannel(editing_.state(), editing_.document().codeplug().channels);
    // The frequency editor is emptied so none of its old text is left for the next commit.
    grid_->frequencyEditor()->clear();
    // No editor stays open over a row that holds no channel.
    grid_->hideOverlayEditors();
    editing_.finished();
}

}  // namespace hm3300::app
