// The frames a read and a write of a rich codeplug send, in both pacings and under the
// radio's faults, compared with the ones kept in runs/: one file a run, with how it ended,
// how long it took on the virtual clock in each pacing, each frame sent (both pacings send
// the same), and for a read the document it left, as the file writer writes it.
// HM3300_RECORD=1 rewrites the kept files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codec/memory_map.h"
#include "file/codeplug_file.h"
#include "link/frame.h"
#include "link/requests.h"
#include "run_fixture.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using testing::kLateReply;
using testing::kSpoiledChecksum;
using testing::withChecksum;

// The kept files live in the source tree, so rewriting them with HM3300_RECORD changes what later
// runs compare against.
const std::filesystem::path kRunsFolder = HM3300_SOURCE_DIR "/tests/recorded/runs";

struct Scenario {
    std::string name;
    RunMode mode;
    // Changes the fake radio after its memory is set and before the session opens; it is empty for
    // a run without a fault.
    std::function<void(testing::FakeRadio&)> fault;
    // Passed both to the fake radio's echo and to the session as its single-head setting.
    bool singleHead = false;
};

std::string erasedBlockReply(const std::string& address) {
    // The 32 F digits are 16 bytes of 0xFF, so the reply carries an erased block for the given
    // address, with a valid checksum.
    return withChecksum("5712" + address + std::string(32, 'F'));
}

std::vector<Scenario> scenarios() {
    using R = testing::FakeRadio;
    const std::string busy(kBusyReply);
    // The first scenario of each mode must stay without a fault. The test takes it as that mode's
    // baseline, and later kept files name its frames instead of repeating them.
    return {
        {"read", RunMode::Read, {}},
        {"write", RunMode::Write, {}},
        {"read-single-head", RunMode::Read, {}, true},
        {"write-single-head", RunMode::Write, {}, true},
        {"read-silent", RunMode::Read, [](R& r) { r.answerAlways("", ""); }},
        {"write-wrong-id", RunMode::Write,
         [](R& r) { r.answerAlways("0205", "06064472756D657834"); }},
        {"write-busy-ready", RunMode::Write,
         [busy](R& r) {
             r.answer("0600", {busy, busy, busy});
         }},
        {"write-busy-writes", RunMode::Write,
         [busy](R& r) {
             r.answer("5712", {busy, busy});
         }},
        {"read-garbage", RunMode::Read, [](R& r) { r.answer("52030050", {"AA55"}); }},
        {"read-garbage-twice", RunMode::Read,
         [](R& r) {
             // A fault's one-reply and two-reply variants differ only in how many answers are
             // scripted for the same frame, so their kept files show how one bad answer ends and
             // how repeated ones end.
             r.answer("52030050", {"AA55", "AA55"});
         }},
        {"read-bad-checksum", RunMode::Read,
         [](R& r) {
             r.answer("52030C80", {kSpoiledChecksum, kSpoiledChecksum});
         }},
        {"read-wrong-address", RunMode::Read,
         [](R& r) { r.answer("52030020", {erasedBlockReply("0030")}); }},
        {"read-wrong-length", RunMode::Read,
         [](R& r) { r.answer("52030020", {withChecksum("57110020" + std::string(30, 'F'))}); }},
        {"read-late", RunMode::Read, [](R& r) { r.answer("52030C90", {kLateReply}); }},
        {"read-stall", RunMode::Read, [](R& r) { r.stall("52030D80", 400); }},
        {"read-erased-band", RunMode::Read,
         [](R& r) { std::fill_n(r.memory.begin() + codec::kBandBlockAddress, 16, 0xFF); }},
        {"write-refuse-slot-once", RunMode::Write, [](R& r) { r.answer("57120050", {"AA"}); }},
        {"write-refuse-slot", RunMode::Write,
         [](R& r) {
             r.answer("57120050", {"AA", "AA"});
         }},
        {"write-refuse-alias", RunMode::Write, [](R& r) { r.answer("570A0818", {"AA"}); }},
        {"write-refuse-option-block", RunMode::Write, [](R& r) { r.answer("57120C80", {""}); }},
        {"write-late", RunMode::Write, [](R& r) { r.answer("57120020", {kLateReply}); }},
        {"write-stall", RunMode::Write, [](R& r) { r.stall("57120D80", 400); }},
        {"write-erased-band", RunMode::Write,
         [](R& r) { std::fill_n(r.memory.begin() + codec::kBandBlockAddress, 16, 0xFF); }},
        {"write-outside-bands", RunMode::Write,
         [](R& r) {
             // The hex text is fixed, so value() is taken directly. Its 16 bytes overwrite the
             // radio's band block before the session starts.
             const auto band = codec::hexTextToBytes("17401360174013601740136017401360").value();
             std::copy(band.begin(), band.end(), r.memory.begin() + codec::kBandBlockAddress);
         }},
    };
}

// The radio's memory after the rich codeplug was written to it.
std::array<std::uint8_t, 4096> richMemory() {
    // A fresh bench writes the rich codeplug, so a read starts from the memory a full write
    // leaves. It is rebuilt for every read run in each pacing.
    testing::SessionBench bench;
    model::Codeplug document = testing::richCodeplug();
    RadioSession session(bench.ports, bench.waiter, document);
    EXPECT_TRUE(session.open(RunMode::Write, {"/dev/ttyFAKE"}).ok());
    EXPECT_TRUE(session.run().ok());
    return bench.radio.memory;
}

// What one run did.
struct RecordedRun {
    std::string summary;  // how it ended
    std::vector<std::string> frames;
    long long elapsedMs = 0;
    std::string document;  // a read's, as the file writer writes it
};

RecordedRun run(const Scenario& scenario, Pacing pacing) {
    testing::SessionBench bench;
    // Each reply from the fake radio is delayed by 5 ms on the virtual clock, which shapes the
    // times kept in the files.
    bench.radio.replyDelayMs = 5;
    if (scenario.mode == RunMode::Read) {
        bench.radio.memory = richMemory();
    }
    bench.radio.echo(scenario.singleHead);
    if (scenario.fault) {
        // The fault is applied after the memory is loaded, so one that erases the band block
        // overwrites the written contents.
        scenario.fault(bench.radio);
    }
    model::Codeplug document;
    if (scenario.mode == RunMode::Write) {
        document = testing::richCodeplug();
    } else {
        // A read starts from a document that is otherwise empty and holds only the radio's bands.
        document.bands = testing::radioBands();
    }
    RadioSession session(bench.ports, bench.waiter, document);
    RunOutcome outcome = session.open(scenario.mode, {"/dev/ttyFAKE", scenario.singleHead, pacing});
    if (outcome.ok()) {
        outcome = session.run();
    }
    // The session is closed whether or not open or run succeeded.
    session.close();

    RecordedRun result;
    std::ostringstream summary;
    // For example, an ok run with progress 12 and a mix writes "outcome: ok" and then "progress:
    // 12, mix", followed by one line for each warning.
    summary << "outcome: " << (outcome.ok() ? "ok" : words::english(outcome.description)) << "\n"
            << "progress: " << outcome.progressCount << (outcome.radioHoldsMix ? ", mix" : "")
            << "\n";
    for (const model::Message& warning : outcome.warnings) {
        summary << "warning: " << words::english(warning) << "\n";
    }
    result.summary = summary.str();
    result.frames = bench.radio.frames();
    // The waiter's now() is the virtual clock, so the kept times do not depend on the machine.
    result.elapsedMs = bench.waiter.now();
    if (scenario.mode == RunMode::Read) {
        result.document = file::formatCodeplug(document, words::LanguagePack::builtin());
    }
    return result;
}

// The frames, one a line; the runs of frames they share at the start and at the end with
// `baseline` (the run without a fault, named `baselineName`) are only named.
std::string frameLines(const std::vector<std::string>& frames,
                       const std::vector<std::string>* baseline, const std::string& baselineName) {
    // With frames A B X D and baseline A B C D, prefix is 2 and suffix is 1. The output is then
    // "frames 1-2 of read", X, and "frames 4-4 of read".
    std::size_t prefix = 0;
    std::size_t suffix = 0;
    if (baseline) {
        while (prefix < frames.size() && prefix < baseline->size() &&
               frames[prefix] == (*baseline)[prefix]) {
            ++prefix;
        }
        // Keeping suffix + prefix below both sizes stops the shared tail from overlapping the
        // shared head; for equal lists, prefix takes all frames and suffix stays 0.
        while (suffix + prefix < frames.size() && suffix + prefix < baseline->size() &&
               frames[frames.size() - 1 - suffix] == (*baseline)[baseline->size() - 1 - suffix]) {
            ++suffix;
        }
    }
    std::ostringstream out;
    if (prefix > 0) {
        out << "frames 1-" << prefix << " of " << baselineName << "\n";
    }
    for (std::size_t i = prefix; i < frames.size() - suffix; ++i) {
        out << frames[i] << "\n";
    }
    if (suffix > 0) {
        // The tail is numbered by the baseline's positions, since a fault run may send more or
        // fewer frames than the baseline.
        out << "frames " << baseline->size() - suffix + 1 << "-" << baseline->size() << " of "
            << baselineName << "\n";
    }
    return out.str();
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as empty, so the comparison fails instead of the test stopping.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordedRunsTest, EveryRunSendsTheRecordedFramesAndLeavesTheRecordedDocument) {
    // Any value, even an empty one, turns on rewriting, and in that mode nothing is compared with
    // the kept files.
    const bool rewrite = std::getenv("HM3300_RECORD") != nullptr;
    std::map<RunMode, RecordedRun> baselines;
    for (const Scenario& scenario : scenarios()) {
        SCOPED_TRACE(scenario.name);
        const RecordedRun fixed = run(scenario, Pacing::Fixed);
        const RecordedRun fast = run(scenario, Pacing::Fast);
        // Pacing may change only the time: outcome, frames and document must match, and only the
        // fixed run's are written.
        EXPECT_EQ(fast.summary, fixed.summary);
        EXPECT_EQ(fast.frames, fixed.frames);
        EXPECT_EQ(fast.document, fixed.document);

        const auto baseline = baselines.find(scenario.mode);
        // scenarios() lists read and write first, so they become the baselines and are written out
        // in full.
        const bool isBaseline = baseline == baselines.end();
        const std::string baselineName = scenario.mode == RunMode::Read ? "read" : "write";
        std::ostringstream text;
        text << fixed.summary << "time: fixed " << fixed.elapsedMs << " ms, fast " << fast.elapsedMs
             << " ms\n"
             << frameLines(fixed.frames, isBaseline ? nullptr : &baseline->second.frames,
                           baselineName);
        if (scenario.mode == RunMode::Read) {
            text << "document:";
            // A read whose document equals the baseline's is only named, so a kept file shows a
            // document only where a fault changed it.
            if (!isBaseline && fixed.document == baseline->second.document) {
                text << " as in " << baselineName << "\n";
            } else {
                text << "\n" << fixed.document;
            }
        }
        if (isBaseline) {
            baselines.emplace(scenario.mode, fixed);
        }
        const std::filesystem::path path = kRunsFolder / (scenario.name + ".txt");
        if (rewrite) {
            // The file is written without any check, so a rewriting run passes and its changes
            // show up as differences in the kept files.
            std::ofstream(path, std::ios::binary) << text.str();
        } else {
            EXPECT_EQ(text.str(), contentsOf(path));
        }
    }
}

}  // namespace
}  // namespace hm3300::link
