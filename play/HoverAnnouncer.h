#pragma once

#include <cstdint>
#include <string>

#include "platform/Hint.h"
#include "platform/Sound.h"
#include "platform/Window.h"
#include "play/SpokenNames.h"
#include "scene/ListOfLayers.h"
#include "side/Settings.h"

namespace pomarelle {

// The hint and the spoken name of what the pointer rests on. The hover
// timer's ticks count how long the pointer has rested on one layer; a button
// or a palette template is announced once the count reaches kAnnounceTick,
// and its hint goes again at kHintEndTick. The settings decide whether hints
// show and names are spoken.
class THoverAnnouncer {
public:
    static constexpr std::int32_t kAnnounceTick = 2;
    static constexpr std::int32_t kHintEndTick = 15;
    // Where the count stands after a click on a button: past both, so that
    // the click is followed by neither hint nor sound.
    static constexpr std::int32_t kQuietTicks = 50;

    THoverAnnouncer(IWindow& window, IHint& hint, ISound& sound, const IFileSystem& files,
                    const TSettings& settings);

    // The pointer came to rest on a new layer: counting starts again.
    void Restart() { ticks_ = 0; }
    // A button was clicked: nothing is announced until the pointer moves on.
    void Quiet() { ticks_ = kQuietTicks; }

    // One tick of the hover timer with the pointer still on `resting`, or
    // on nothing.
    void mainTimerTimer(const TLayer* resting);
    void AnnounceLayer(const TLayer& layer);
    // Announces a layer at once, its hint at a screen place of the caller's
    // choosing: for a finger, which never rests, and for the keyboard's
    // focus, where there is no pointer. The hint goes again after as many
    // ticks as a hover's would stay.
    void AnnounceAt(const TLayer& layer, Point hintPlace);
    void PopUpHint(const std::string& text);
    void HideHint();
    void PlaySoundResource(const std::string& name);

    std::int32_t Ticks() const { return ticks_; }

private:
    IWindow& window_;
    IHint& hint_;
    ISound& sound_;
    TSpokenNames spokenNames_;
    const TSettings& settings_;
    void Announce(const TLayer& layer, const Point* hintPlace);

    std::int32_t ticks_ = 0;
    bool hintShown_ = false;
    // Ticks left for a hint shown by AnnounceAt; 0 when none is counting.
    std::int32_t placedHintTicks_ = 0;
};

} // namespace pomarelle
