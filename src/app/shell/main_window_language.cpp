// MainWindow: the language packs.

#include <QTabWidget>
#include <array>
#include <iostream>
#include <utility>

#include "app/dialogs/confirm_dialog.h"
#include "app/document/document_view.h"
#include "app/language/pack_text.h"
#include "app/shell/about_dialog.h"
#include "app/shell/main_window.h"
#include "model/text_ids.h"
#include "places/local_path.h"
#include "places/program_files.h"

namespace hm3300::app {

bool MainWindow::chooseLanguage(words::Language language) {
    // The check mark moves even when the pack turns out to be missing.
    menu_.languages[static_cast<std::size_t>(language)]->setChecked(true);
    return loadLanguagePack(QString::fromLatin1(words::packName(language)));
}

std::optional<words::LanguagePack> MainWindow::findLanguagePack(words::Language language) const {
    const QString path =
        places::findDataFile(options_.appFolder, QString::fromLatin1(words::packName(language)) +
                                                     QStringLiteral(".lng"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    std::string error;
    std::optional<words::LanguagePack> pack =
        words::LanguagePack::loadFile(places::localPath(path), &error);
    if (!pack) {
        // A damaged pack is treated like a missing one; say why for whoever maintains it.
        std::cerr << "hm3300d: " << error << '\n';
    }
    return pack;
}

bool MainWindow::loadLanguagePack(const QString& name) {
    const std::optional<words::Language> language = words::languageFromPackName(name.toStdString());
    const std::optional<words::LanguagePack> pack =
        language ? findLanguagePack(*language) : std::nullopt;
    if (!pack) {
        return false;
    }
    applyLanguage(*language, *pack);
    return true;
}

void MainWindow::learnLanguagePacks() {
    for (const words::Language language :
         {words::Language::Chinese, words::Language::English, words::Language::Taiwan}) {
        if (const auto pack = findLanguagePack(language)) {
            document_.learnPack(language, *pack);
        }
    }
}

// Relabels every window first; the channel table is converted last, when the new value
// words are known.
void MainWindow::applyLanguage(words::Language language, const words::LanguagePack& pack) {
    qtTranslations_.use(language);
    menu_.applyLanguage(pack);
    showPageCaptions(pack);
    setBanner(packText(pack, model::TextId::BannerText));
    about_->applyLanguage(pack);
    message_->applyLanguage(pack);
    for (DocumentView* view : views()) {
        view->applyLanguage(pack);
    }
    document_.setLanguage(language, pack);
}

// The Edit menu's page items name the pages too; the DTMF page's name no pack replaces.
void MainWindow::showPageCaptions(const words::LanguagePack& pack) {
    constexpr std::array<std::pair<int, int>, 6> kCaptions{{
        {kChannelEditPage, 19},
        {kFunctionPage, 20},
        {kDtmfPage, model::TextId::DtmfCaption},
        {kChannelPage, 99},
        {kSideKeyPage, 100},
        {kOtherPage, 21},
    }};
    for (const auto& [page, textId] : kCaptions) {
        pages_->setTabText(page, captionText(pack, textId));
    }
}

std::vector<DocumentView*> MainWindow::views() const {
    std::vector<DocumentView*> views;
    for (int page = 0; page < pages_->count(); ++page) {
        if (auto* view = dynamic_cast<DocumentView*>(pages_->widget(page))) {
            views.push_back(view);
        }
    }
    return views;
}

}  // namespace hm3300::app
