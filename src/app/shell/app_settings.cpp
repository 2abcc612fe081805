#include "app/shell/app_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "model/text_ids.h"
#include "places/program_files.h"

namespace hm3300::app {

namespace {

namespace TextId = model::TextId;

// Each band list has key names of its own in the file.
struct BandListKeys {
    model::BandListId id;
    const char* section;
    const char* count;
    const char* now;
    const char* entryPrefix;
};

constexpr std::array<BandListKeys, 4> kBandListKeys{{
    {model::BandListId::BAND_Rx, "list1_rx", "listcount", "listnow", "combo"},
    {model::BandListId::BAND_Tx, "list1_tx", "list2count", "list2now", "com2bo"},
    {model::BandListId::BAND_Rx1, "list2_rx", "list3count", "list3now", "com3bo"},
    {model::BandListId::BAND_Tx1, "list2_tx", "list4count", "list4now", "com4bo"},
}};

const QString kDefaultBandText = QStringLiteral("400-470MHz");

// What a damaged myini.ini is kept as, before a good one is written in its place.
const QString kDamagedSuffix = QStringLiteral(".damaged");

QString key(const char* section, const QString& name) {
    return QString::fromLatin1(section) + QLatin1Char('/') + name;
}

// The integer under `key`, or `fallback` when it is missing, not a number or not accepted.
template <typename Accept>
int readInt(const QSettings& file, const QString& key, int fallback, Accept accept) {
    bool ok = false;
    const int value = file.value(key).toString().toInt(&ok);
    return ok && accept(value) ? value : fallback;
}

int readInt(const QSettings& file, const QString& key, int fallback) {
    return readInt(file, key, fallback, [](int) { return true; });
}

std::string text(const QString& string) {
    return string.toStdString();
}

// The number of entries to read for a stored `count`. A count beyond kMaxBandEntries is
// damage: the entries the file holds within that bound are read, and no more, so that a
// damaged count does not fill the list with default entries kept for good.
int bandEntryCount(const QSettings& file, const BandListKeys& keys, int count,
                   std::vector<model::Message>& notices) {
    if (count <= kMaxBandEntries) {
        return std::max(count, 0);
    }
    int held = 0;
    for (int i = 0; i < kMaxBandEntries; ++i) {
        if (file.contains(key(keys.section, keys.entryPrefix + QString::number(i)))) {
            held = i + 1;
        }
    }
    notices.push_back({TextId::BandCountCapped,
                       {text(file.fileName()), keys.section, std::to_string(count),
                        std::to_string(kMaxBandEntries), std::to_string(held)}});
    return held;
}

model::BandList readBandList(const QSettings& file, const BandListKeys& keys,
                             std::optional<int>& strayNow, std::vector<model::Message>& notices) {
    model::BandList list;
    const int count =
        bandEntryCount(file, keys, readInt(file, key(keys.section, keys.count), 0), notices);
    for (int i = 0; i < count; ++i) {
        const QString entryKey = key(keys.section, keys.entryPrefix + QString::number(i));
        list.entries.push_back(file.value(entryKey, kDefaultBandText).toString().toStdString());
    }
    // -1 selects nothing, and so does an index beyond the list, which is kept to be written
    // back as it was. Without a stored index the first entry is selected.
    bool stored = false;
    const int now = file.value(key(keys.section, keys.now)).toString().toInt(&stored);
    if (!stored) {
        list.selected = count > 0 ? 0 : -1;
    } else if (now >= -1 && now < count) {
        list.selected = now;
    } else {
        strayNow = now;
    }
    return list;
}

void writeBandList(QSettings& file, const BandListKeys& keys, const model::BandList& list,
                   const std::optional<int>& strayNow) {
    const int count = static_cast<int>(list.entries.size());
    const bool strayStillSelectsNothing =
        strayNow && list.selected == -1 && (*strayNow < -1 || *strayNow >= count);
    file.setValue(key(keys.section, keys.now),
                  strayStillSelectsNothing ? *strayNow : list.selected);
    file.setValue(key(keys.section, keys.count), count);
    for (int i = 0; i < count; ++i) {
        file.setValue(key(keys.section, keys.entryPrefix + QString::number(i)),
                      QString::fromStdString(list.entries[static_cast<std::size_t>(i)]));
    }
}

const QString kFastLinkKey = QStringLiteral("link/fast");
const QString kVerifyKey = QStringLiteral("link/verify");
const QString kMaximizedKey = QStringLiteral("window/maximized");
// The window's keys: its frame's position and the size inside the frame.
constexpr std::array<const char*, 4> kWindowKeys{"left", "top", "width", "height"};

// The window's place, when all four numbers are there and the size is one.
std::optional<QRect> readWindow(const QSettings& file) {
    std::array<int, kWindowKeys.size()> values{};
    for (std::size_t i = 0; i < kWindowKeys.size(); ++i) {
        bool ok = false;
        values[i] =
            file.value(key("window", QString::fromLatin1(kWindowKeys[i]))).toString().toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    const QRect window(values[0], values[1], values[2], values[3]);
    return window.width() > 0 && window.height() > 0 ? std::optional(window) : std::nullopt;
}
const QString kLanguageKey = QStringLiteral("language/pack");

QString portKey(int number) {
    return key("ports", QStringLiteral("com%1").arg(number));
}

QString settingsFilePath(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(places::kSettingsFileName));
}

}  // namespace

AppSettings AppSettings::load(const QString& folder) {
    std::vector<model::Message> notices;
    return load(folder, notices);
}

AppSettings AppSettings::load(const QString& folder, std::vector<model::Message>& notices) {
    const QString path = settingsFilePath(folder);
    const QSettings file(path, QSettings::IniFormat);
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable()) {
        notices.push_back({TextId::SettingsReadOnly, {text(path)}});
    }
    AppSettings settings;
    settings.damagedFile = file.status() == QSettings::FormatError;
    if (settings.damagedFile) {
        notices.push_back({TextId::SettingsDamaged, {text(path), text(path + kDamagedSuffix)}});
    }
    settings.com = readInt(file, QStringLiteral("open/com"), settings.com,
                           [](int value) { return value >= 1 && value <= kPortCount; });
    settings.commMode =
        readInt(file, QStringLiteral("open/commode"), settings.commMode,
                [](int value) { return value == kSingleHead || value == kDualHead; });
    settings.skin = readInt(file, QStringLiteral("open/skin"), settings.skin,
                            [](int value) { return value >= 1 && value <= kSkinCount; });
    settings.fastLink = readInt(file, kFastLinkKey, 0) == 1;
    settings.verifyAfterWrite = readInt(file, kVerifyKey, 1) != 0;
    settings.language =
        words::languageFromPackName(file.value(kLanguageKey).toString().toStdString());
    settings.window = readWindow(file);
    settings.windowMaximized = readInt(file, kMaximizedKey, 0) == 1;
    for (const BandListKeys& keys : kBandListKeys) {
        settings.bands[keys.id] = readBandList(
            file, keys, settings.strayBandSelections[static_cast<std::size_t>(keys.id)], notices);
    }
    for (int number = 1; number <= kPortCount; ++number) {
        const QString path = file.value(portKey(number)).toString().trimmed();
        if (!path.isEmpty()) {
            settings.portPaths[static_cast<std::size_t>(number - 1)] = path;
        }
    }
    return settings;
}

QString AppSettings::save(const QString& folder) const {
    const QString path = settingsFilePath(folder);
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable()) {
        return QStringLiteral("%1 is read-only: the choices of this session were not kept")
            .arg(path);
    }
    // Lines that are not settings are lost when the file is written anew: the damaged file
    // is kept beside it.
    if (damagedFile) {
        QFile::remove(path + kDamagedSuffix);
        QFile::copy(path, path + kDamagedSuffix);
    }
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("open/com"), com);
    file.setValue(QStringLiteral("open/commode"), commMode);
    file.setValue(QStringLiteral("open/skin"), skin);
    file.setValue(kFastLinkKey, fastLink ? 1 : 0);
    file.setValue(kVerifyKey, verifyAfterWrite ? 1 : 0);
    if (language) {
        file.setValue(kLanguageKey, QString::fromLatin1(words::packName(*language)));
    }
    if (window) {
        const std::array<int, kWindowKeys.size()> values{window->x(), window->y(), window->width(),
                                                         window->height()};
        for (std::size_t i = 0; i < kWindowKeys.size(); ++i) {
            file.setValue(key("window", QString::fromLatin1(kWindowKeys[i])), values[i]);
        }
        file.setValue(kMaximizedKey, windowMaximized ? 1 : 0);
    }
    for (const BandListKeys& keys : kBandListKeys) {
        writeBandList(file, keys, bands[keys.id],
                      strayBandSelections[static_cast<std::size_t>(keys.id)]);
    }
    for (int number = 1; number <= kPortCount; ++number) {
        file.setValue(portKey(number), portPaths[static_cast<std::size_t>(number - 1)]);
    }
    file.sync();
    // A format error is only the damage found in the file this one replaces.
    if (file.status() == QSettings::AccessError) {
        return QStringLiteral("cannot write %1: check that the folder is writable").arg(path);
    }
    return {};
}

}  // namespace hm3300::app
