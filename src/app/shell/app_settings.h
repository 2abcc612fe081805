#pragma once
// The workstation choices kept in myini.ini (beside the executable, or in the user's
// configuration folder: places/program_files.h): serial port, communication mode, skin, the
// four band lists, the device path behind each port number and the main window's place on
// the desktop. Missing, non-numeric or out-of-range values read as their defaults; nothing
// here is radio data.

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "model/band_list.h"
#include "model/message.h"
#include "words/language_pack.h"

namespace hm3300::app {

inline constexpr int kSingleHead = 12;  // `CommMode` values
inline constexpr int kDualHead = 13;
inline constexpr int kPortCount = 4;  // COM1 ... COM4
inline constexpr int kSkinCount = 3;
// A band list holds a handful of ranges; a stored count beyond this is damage.
inline constexpr int kMaxBandEntries = 32;

struct AppSettings {
    int com = 1;  // 1 ... kPortCount
    int commMode = kDualHead;
    int skin = 1;  // 1 ... kSkinCount
    // Fast link pacing; kept in a section of its own, which older versions ignore.
    bool fastLink = false;
    // A write is read back and compared with what was written (the programming dialog's
    // check box); in the same section.
    bool verifyAfterWrite = true;
    // The language chosen last, in a section of its own; without it UNWISE.INI decides.
    std::optional<words::Language> language;
    model::BandLists bands;
    // A band list's "now" index as stored, when it lay beyond the list: it selected nothing,
    // and is written back as it was for as long as it still selects nothing.
    std::array<std::optional<int>, model::kBandListIds.size()> strayBandSelections;
    // The file held lines that are not settings: saving keeps it beside the new one.
    bool damagedFile = false;
    // The main window as it was closed last: its position (frame) and size (inside the frame)
    // when not maximized, and whether it was maximized; in a section of its own.
    std::optional<QRect> window;
    bool windowMaximized = false;
    // The device opened for COM<n> is portPaths[n - 1].
    std::array<QString, kPortCount> portPaths{"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2",
                                              "/dev/ttyUSB3"};

    // Reads myini.ini from `folder`; a missing file reads as an empty one. A file that
    // cannot be written is read all the same. What the operator should know about the file
    // (it is read-only, it holds lines that are not settings, a band list's count is
    // absurd) is added to `notices`.
    static AppSettings load(const QString& folder, std::vector<model::Message>& notices);
    static AppSettings load(const QString& folder);

    // Writes these settings into myini.ini in `folder`, keeping keys it does not write
    // (entries beyond a shortened list stay and are ignored at the next start). A read-only
    // myini.ini is left as it is; a damaged one is written anew, the damaged file kept
    // beside it. Returns why the file was not written, or an empty string.
    QString save(const QString& folder) const;
};

}  // namespace hm3300::app
