/*
 * Claims a free name in a folder by creating the file exclusively, trying "<stem>.p46", then
 * "<stem>-2.p46" and on up to the hundredth copy, and only then writes the codeplug into the
 * claimed file. A failed write removes that file, so no empty or partial codeplug stays behind.
 * Every failure comes back in NewFile with an empty path.
 */
#include "places/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "file/codeplug_file.h"
#include "file/file_io.h"
#include "model/quoted_text.h"
#include "model/text_ids.h"
#include "places/local_path.h"

namespace hm3300::places {

namespace {

// More files than this of one name within one second cannot come from one radio.
constexpr int kMaxCopies = 100;

QString nameOf(const QString& stem, int copy) {
    // Copy 1 has no number: stem "a" gives "a.p46", copy 3 gives "a-3.p46".
    return copy == 1 ? stem + QStringLiteral(".p46")
                     : QStringLiteral("%1-%2.p46").arg(stem).arg(copy);
}

// Creates the first free name's file, empty.
NewFile claimName(const QString& folder, const QString& stem) {
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const QString path = QDir(folder).filePath(nameOf(stem, copy));
        // With O_EXCL the open fails with EEXIST when the name exists, so testing the name and
        // taking it are one step.
        const int fd =
            ::open(localPath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return {path, {}};
        }
        // Any other error ends the search at once with that error.
        if (errno != EEXIST) {
            return {{},
                    {model::TextId::CannotSave,
                     {model::quotedText(path.toStdString()), file::systemError(errno)}}};
        }
    }
    return {{},
            {model::TextId::FilesOfOneSecond,
             {model::quotedText(folder.toStdString()), std::to_string(kMaxCopies)}}};
}

}  // namespace

NewFile saveAsNewFile(const model::Codeplug& codeplug, const words::LanguagePack& pack,
                      const QString& folder, const QString& stem) {
    NewFile file = claimName(folder, stem);
    if (!file.ok()) {
        return file;
    }
    if (const auto error = file::saveCodeplug(localPath(file.path), codeplug, pack)) {
        QFile::remove(file.path);
        return {{}, *error};
    }
    return file;
}

}  // namespace hm3300::places
