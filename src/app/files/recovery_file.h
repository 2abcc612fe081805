#pragma once
// Changes that were not saved when the program was ended by a signal (a logout cannot wait
// for the question about them): they are kept as a codeplug file in the user's cache folder,
// and the next start offers to open them.

#include <QDateTime>
#include <QString>

#include "model/codeplug.h"
#include "words/language_pack.h"

namespace hm3300::app {

// <cache folder>/unsaved.p46; empty when there is no cache folder.
QString recoveryFilePath();

// Saves `codeplug` there; false when it cannot be kept.
bool keepRecoveryFile(const model::Codeplug& codeplug, const words::LanguagePack& pack);

// When the kept changes were saved; invalid when there are none.
QDateTime recoveryFileTime();

void removeRecoveryFile();

}  // namespace hm3300::app
