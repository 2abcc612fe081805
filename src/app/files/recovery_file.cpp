/*
 * Keeps and finds the single recovery codeplug in the user's cache folder. Each function derives
 * the path afresh through recoveryFilePath, and an empty path makes each one do nothing, fail or
 * return an invalid time.
 */
#include "app/files/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "file/codeplug_file.h"
#include "places/local_path.h"
#include "places/user_folders.h"

namespace hm3300::app {

QString recoveryFilePath() {
    const QString folder = places::userFolder(places::UserFolder::Cache);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/unsaved.p46");
}

bool keepRecoveryFile(const model::Codeplug& codeplug, const words::LanguagePack& pack) {
    const QString path = recoveryFilePath();
    // The cache folder is created if it does not exist yet.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    // saveCodeplug returns an error only on failure, so none means the file was kept.
    return !file::saveCodeplug(places::localPath(path), codeplug, pack);
}

QDateTime recoveryFileTime() {
    const QString path = recoveryFilePath();
    const QFileInfo info(path);
    // isFile excludes a folder of that name.
    return !path.isEmpty() && info.isFile() ? info.lastModified() : QDateTime();
}

void removeRecoveryFile() {
    if (const QString path = recoveryFilePath(); !path.isEmpty()) {
        QFile::remove(path);
    }
}

}  // namespace hm3300::app
