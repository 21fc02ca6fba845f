#include "play/SpokenNames.h"

#include "engine/AtomicFile.h"
#include "engine/DataResources.h"
#include "engine/formats/WaveFile.h"
#include "platform/Texts.h"
#include "side/DataFiles.h"

namespace pomarelle {

namespace {

// The bytes of a language's clip, or none when it is missing or unreadable.
std::vector<std::uint8_t> ReadClip(const IFileSystem& files, const std::string& language,
                                   const std::string& name) {
    const auto path = FindDataFile(files, TSpokenNames::Folder(language) + "/" + name + ".wav");
    if (!path) {
        return {};
    }
    std::vector<std::uint8_t> bytes;
    // A clip cut short or damaged would play as noise or not at all.
    if (ReadWholeFile(*path, bytes) != ReadOutcome::Ok || !ParseWave(bytes)) {
        return {};
    }
    return bytes;
}

} // namespace

std::optional<std::span<const std::uint8_t>> TSpokenNames::Find(const std::string& name) {
    const std::string language = Texts().Language();
    if (language != "en") {
        auto it = read_.find(name);
        if (it == read_.end()) {
            it = read_.emplace(name, ReadClip(files_, language, name)).first;
        }
        if (!it->second.empty()) {
            return std::span<const std::uint8_t>(it->second);
        }
    }
    return FindDataResource(name);
}

} // namespace pomarelle
