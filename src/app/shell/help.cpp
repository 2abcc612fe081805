/*
 * Finds the user guide for a language and shows it in a resizable window of the program.
 * userGuidePath tries the Chinese guide first and then the English one for any language but
 * English, and only the English one for English. HelpWindow is made once; each showGuide call
 * retitles it, loads the file and brings it to the front.
 */
#include "app/shell/help.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "places/program_files.h"

namespace hm3300::app {

QString userGuidePath(const QString& programFolder, words::Language language) {
    const QString english = QStringLiteral("user-guide.html");
    const QString chinese = QStringLiteral("user-guide.zh.html");
    // Every language other than English counts here, so Taiwan gets user-guide.zh.html first, then
    // user-guide.html.
    const bool chineseFirst = language != words::Language::English;
    for (const QString& name :
         chineseFirst ? QStringList{chinese, english} : QStringList{english}) {
        // The first name that findDataFile finds wins; an empty result means that name was not
        // found, and the next one is tried.
        if (QString path = places::findDataFile(programFolder, name); !path.isEmpty()) {
            return path;
        }
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      browser_(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("guide"));
    // Links to the web leave the program; links inside the guide stay in this window.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 640);
}

void HelpWindow::showGuide(const QString& path, const QString& caption) {
    setWindowTitle(caption);
    browser_->setAccessibleName(caption);
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

}  // namespace hm3300::app
