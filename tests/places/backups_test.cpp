// The backup of every read: where it goes, that it holds what was read, and that none is
// ever replaced.

#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "file/codeplug_file.h"
#include "places/backups.h"
#include "support/channel_texts.h"
#include "support/environment.h"
#include "support/temporary_folder.h"
#include "words/message_text.h"
#include "words/value_words.h"

namespace hm3300::places {
namespace {

using testing::readBytes;
using testing::ScopedVariable;
using testing::TemporaryFolder;
namespace fs = std::filesystem;

// The sample file is found through the source folder that the build passes in.
const std::string kSample = std::string(HM3300_SOURCE_DIR) + "/samples/sample.p46";

const words::LanguagePack& builtin() {
    return words::LanguagePack::builtin();
}

// Opens the sample. openCodeplug gives a falsy result on success, and its notices are dropped.
model::Codeplug sampleCodeplug() {
    model::Codeplug codeplug;
    std::vector<file::ReadNotice> notices;
    EXPECT_FALSE(file::openCodeplug(kSample, codeplug, builtinVocabulary(), notices));
    return codeplug;
}

class BackupsTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // XDG_DATA_HOME points into the temporary folder for as long as the fixture lives, so backups
    // land under data/hm3300d/backups.
    ScopedVariable data{"XDG_DATA_HOME", (folder.path() / "data").string()};
    fs::path backups = folder.path() / "data/hm3300d/backups";
    // A local time; its date and its time to the second make the backup's name.
    QDateTime readAt{QDate(2024, 5, 1), QTime(14, 30, 12)};
};

TEST_F(BackupsTest, AReadIsKeptUnderItsDateAndTimeAsTheFileSaveWouldWriteIt) {
    const BackupResult backup = saveBackup(sampleCodeplug(), builtin(), readAt);
    ASSERT_TRUE(backup.ok()) << backup.error;
    EXPECT_EQ(backup.path.toStdString(), (backups / "2024-05-01-143012.p46").string());
    // A read that is saved unchanged gives back the sample's bytes exactly.
    EXPECT_EQ(readBytes(backup.path.toStdString()), readBytes(kSample));
}

TEST_F(BackupsTest, ReadsWithinOneSecondGetNamesOfTheirOwnAndNoneIsReplaced) {
    const model::Codeplug first = sampleCodeplug();
    model::Codeplug second = first;
    // The second codeplug differs so that its backup can be told apart by its content.
    setFieldFromText(second.channels.row(1), model::ChannelField::Alias, "SECOND");

    const BackupResult one = saveBackup(first, builtin(), readAt);
    const BackupResult two = saveBackup(second, builtin(), readAt);
    const BackupResult three = saveBackup(second, builtin(), readAt);
    ASSERT_TRUE(one.ok() && two.ok() && three.ok());
    // The first save takes the plain name; later ones in the same second get -2 and -3.
    EXPECT_EQ(fs::path(two.path.toStdString()).filename(), "2024-05-01-143012-2.p46");
    EXPECT_EQ(fs::path(three.path.toStdString()).filename(), "2024-05-01-143012-3.p46");
    EXPECT_EQ(readBytes(one.path.toStdString()), readBytes(kSample));
    EXPECT_NE(readBytes(two.path.toStdString()).find("SECOND"), std::string::npos);
}

TEST_F(BackupsTest, AFolderThatCannotBeMadeIsReportedAndNothingIsLeftBehind) {
    // A plain file sits where a folder must go, so the backups folder cannot be created.
    testing::writeBytes(folder.path() / "file", "");
    const ScopedVariable blocked("XDG_DATA_HOME", (folder.path() / "file/data").string());
    const BackupResult backup = saveBackup(sampleCodeplug(), builtin(), readAt);
    EXPECT_FALSE(backup.ok());
    EXPECT_TRUE(backup.path.isEmpty());
    EXPECT_NE(words::english(backup.error).find("file/data/hm3300d/backups\" cannot be created"),
              std::string::npos)
        << backup.error;

    // With HOME and XDG_DATA_HOME both empty there is no data folder, and the error names HOME.
    const ScopedVariable noHome("HOME", "");
    const ScopedVariable noData("XDG_DATA_HOME", "");
    EXPECT_NE(words::english(saveBackup(sampleCodeplug(), builtin(), readAt).error).find("HOME"),
              std::string::npos);
}

}  // namespace
}  // namespace hm3300::places
