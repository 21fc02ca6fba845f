#pragma once

#include <cstdint>
#include <filesystem>

#include "play/Stage.h"

namespace pomarelle {

// Keeps a child's work through a crash, a killed process or a power cut:
// shortly after each change the whole scene (all ten fruits) is written to a
// state folder as a scene document, and a marker beside it says that a run
// is under way. A clean close removes the marker and keeps the document, so
// the next start knows whether the last run was cut short. Nothing here ever
// shows a message: failures are left for the next change to mend.
class TAutosave {
public:
    // The folder is made when the first file is written into it.
    TAutosave(TStage& stage, std::filesystem::path folder);

    // Whether the marker of an earlier run is still there: that run did not
    // end by a clean close.
    bool LastRunUnfinished() const;
    // Puts the autosaved fruits on the stage as Open would, histories empty;
    // true when it did. A document that cannot be read is set aside (renamed
    // with a time stamp, the newest few kept) and the stage stays as it is.
    bool Restore();

    // The last run was cut short but this one opens a document instead:
    // its autosave, which the first change would overwrite, is moved aside
    // (kUnrestoredPrefix + time stamp, the newest few kept) so that work is
    // still on the disk for a parent to open.
    void KeepUnrestored();

    // Writes the marker of this run.
    void BeginRun();
    // The scene changed: the next tick that may save will.
    void Changed();
    // A timer tick. Saves a waiting change when a second has passed since the
    // last save, unless holdBack (a sticker is in hand, mid-change).
    void Tick(bool holdBack);
    // Whether a change waits for a tick.
    bool Waiting() const { return waiting_; }
    // A clean close: a waiting change is written, then the marker removed.
    void EndRun();

    std::filesystem::path File() const { return folder_ / kFileName; }
    std::filesystem::path Marker() const { return folder_ / kMarkerName; }
    const std::filesystem::path& Folder() const { return folder_; }

    static constexpr const char* kFileName = "autosave.vmq";
    static constexpr const char* kMarkerName = "autosave.running";
    // A set-aside document is named kSetAsidePrefix + time stamp + ".vmq".
    static constexpr const char* kSetAsidePrefix = "autosave-damaged-";
    static constexpr const char* kUnrestoredPrefix = "autosave-unrestored-";
    static constexpr int kSetAsideKept = 3;
    // At most one save in this many ticks of the 200 ms timer.
    static constexpr std::int32_t kTicksBetweenSaves = 5;

private:
    bool Save();
    void SetAside(const char* prefix = kSetAsidePrefix);
    void DropOldSetAsides(const char* prefix);

    TStage& stage_;
    std::filesystem::path folder_;
    bool waiting_ = false;
    // Ticks since the last save; a change right after start saves at once.
    std::int32_t ticksSinceSave_ = kTicksBetweenSaves;
};

} // namespace pomarelle
