/*
 * Saves a codeplug as a new file in a backups subfolder of the user's data folder, creating that
 * subfolder first. A data folder that cannot be found or a subfolder that cannot be made comes
 * back as the result's error, with an empty path.
 */
#include "places/backups.h"

#include <QDir>

#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "places/user_folders.h"

namespace hm3300::places {

namespace TextId = model::TextId;
using model::Message;

QString makeBackupFolder(Message& error) {
    const QString data = userFolder(UserFolder::Data);
    if (data.isEmpty()) {
        error = Message(TextId::NoDataFolder);
        return {};
    }
    const QString folder = data + QStringLiteral("/backups");
    if (!QDir().mkpath(folder)) {
        error = {TextId::FolderNotMade, {model::quotedText(folder.toStdString())}};
        return {};
    }
    return folder;
}

BackupResult saveBackup(const model::Codeplug& codeplug, const words::LanguagePack& pack,
                        const QDateTime& readAt) {
    Message error;
    const QString folder = makeBackupFolder(error);
    if (folder.isEmpty()) {
        return {{}, error};
    }
    // Seconds are the format's finest part, so two reads in one second share a stem and
    // saveAsNewFile adds the copy number.
    return saveAsNewFile(codeplug, pack, folder,
                         readAt.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

}  // namespace hm3300::places
