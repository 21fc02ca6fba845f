#include "play/Autosave.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/AtomicFile.h"
#include "scene/SceneDocument.h"

namespace pomarelle {

namespace fs = std::filesystem;

namespace {

// UTC, to the millisecond, in a form whose names sort as their times do.
std::string TimeStamp(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(ms % 1000));
    return text;
}

} // namespace

TAutosave::TAutosave(TStage& stage, fs::path folder) : stage_(stage), folder_(std::move(folder)) {}

bool TAutosave::LastRunUnfinished() const {
    std::error_code error;
    return fs::exists(Marker(), error);
}

bool TAutosave::Restore() {
    std::error_code error;
    if (!fs::exists(File(), error)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (ReadWholeFile(File(), bytes) != ReadOutcome::Ok) {
        SetAside();
        return false;
    }
    const TSceneDecodeResult decoded = DecodeScene(bytes, stage_.PaletteCount());
    if (!decoded.Ok()) {
        SetAside();
        return false;
    }
    try {
        // Every picture is checked before any list is touched.
        RebuildFruits(decoded.Document, stage_.AllFruitLayers(), stage_.PaletteBase());
    } catch (const std::exception&) {
        SetAside();
        return false;
    }
    stage_.FollowHistory();
    return true;
}

void TAutosave::BeginRun() {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Only its being there counts: no need to wait for the disk at start-up.
    std::ofstream(Marker(), std::ios::binary | std::ios::trunc) << ::getpid() << '\n';
}

void TAutosave::Changed() {
    waiting_ = true;
}

void TAutosave::Tick(bool holdBack) {
    if (ticksSinceSave_ < kTicksBetweenSaves) {
        ++ticksSinceSave_;
    }
    if (!waiting_ || holdBack || ticksSinceSave_ < kTicksBetweenSaves) {
        return;
    }
    Save();
}

void TAutosave::EndRun() {
    if (waiting_) {
        Save();
    }
    std::error_code error;
    fs::remove(Marker(), error);
}

bool TAutosave::Save() {
    // A failed write is not tried again until the next change: a full disk
    // must not cost the child a write every second.
    waiting_ = false;
    ticksSinceSave_ = 0;
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::vector<std::uint8_t> stream =
        EncodeScene(CaptureScene(stage_.AllFruitLayers(), stage_.PaletteBase()));
    return WriteFileAtomically(File().string(), stream) == WriteResult::Ok;
}

void TAutosave::KeepUnrestored() {
    std::error_code error;
    if (fs::exists(File(), error)) {
        SetAside(kUnrestoredPrefix);
    }
}

void TAutosave::SetAside(const char* prefix) {
    auto when = std::chrono::system_clock::now();
    std::error_code error;
    fs::path target;
    // Two in the same millisecond take the next free one, so the names
    // still sort in the order they were set aside.
    do {
        target = folder_ / (prefix + TimeStamp(when) + ".vmq");
        when += std::chrono::milliseconds(1);
    } while (fs::exists(target, error));
    fs::rename(File(), target, error);
    if (error) {
        // Not even renamed: out of the way all the same, or it would be met
        // again at every start.
        fs::remove(File(), error);
    }
    DropOldSetAsides(prefix);
}

void TAutosave::DropOldSetAsides(const char* prefix) {
    std::vector<fs::path> setAside;
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".vmq")) {
            setAside.push_back(it->path());
        }
    }
    std::sort(setAside.begin(), setAside.end());
    for (std::size_t i = 0; i + kSetAsideKept < setAside.size(); ++i) {
        fs::remove(setAside[i], error);
    }
}

} // namespace pomarelle
