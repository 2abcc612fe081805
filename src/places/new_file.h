#pragma once
// Codeplugs the program adds to a folder and never replaces, such as the backups of reads:
// each gets a name of its own, claimed by creating the file, so that no other program or run
// can take it meanwhile.

#include <QString>

#include "model/codeplug.h"
#include "model/message.h"
#include "words/language_pack.h"

namespace hm3300::places {

struct NewFile {
    QString path;          // the new file
    model::Message error;  // why there is none

    bool ok() const { return error.empty(); }
};

// Saves `codeplug` in the words of `pack` as "<stem>.p46" in `folder`, or as "<stem>-2.p46",
// "-3" and so on while the name is taken.
NewFile saveAsNewFile(const model::Codeplug& codeplug, const words::LanguagePack& pack,
                      const QString& folder, const QString& stem);

}  // namespace hm3300::places
