/*
 * Shows hints and plays spoken names for layers, driven by the hover timer or called directly.
 * Announcements from a resting pointer and from a given place meet in Announce, which reads the
 * settings each time, so a changed setting counts from the next announcement. Two counts run side
 * by side: ticks_ for the resting pointer, placedHintTicks_ for a hint put at a chosen place.
 */
#include "play/HoverAnnouncer.h"

#include "play/CommandTable.h"

namespace pomarelle {

THoverAnnouncer::THoverAnnouncer(IWindow& window, IHint& hint, ISound& sound,
                                 const IFileSystem& files, const TSettings& settings)
    : window_(window), hint_(hint), sound_(sound), spokenNames_(files), settings_(settings) {}

void THoverAnnouncer::mainTimerTimer(const TLayer* resting) {
    // Runs before the announcement, so a placed hint that expires on this tick cannot take a new
    // one with it.
    if (placedHintTicks_ > 0 && --placedHintTicks_ == 0) {
        HideHint();
    }
    const bool announces = resting != nullptr && (resting->Flags & (lfButton | lfTemplate)) != 0;
    if (announces) {
        // The count is tested before it is raised: after Restart the first tick sees 0 and the
        // third sees 2 and announces.
        if (ticks_ == kAnnounceTick) {
            AnnounceLayer(*resting);
        } else if (ticks_ == kHintEndTick) {
            HideHint();
        }
    }
    ++ticks_;
}

void THoverAnnouncer::AnnounceLayer(const TLayer& layer) {
    Announce(layer, nullptr);
}

void THoverAnnouncer::AnnounceAt(const TLayer& layer, Point hintPlace) {
    Announce(layer, &hintPlace);
    if (hintShown_) {
        // 15 - 2 leaves 13 ticks, as long as a hover's hint stays up.
        placedHintTicks_ = kHintEndTick - kAnnounceTick;
    }
}

void THoverAnnouncer::Announce(const TLayer& layer, const Point* hintPlace) {
    if (settings_.stnShowHints) {
        const std::string text = HintText(layer.Id);
        if (!text.empty() && hintPlace != nullptr) {
            hint_.Show(text, *hintPlace);
            hintShown_ = true;
        } else if (!text.empty()) {
            PopUpHint(text);
        }
    }
    if (settings_.stnPlaySounds) {
        const std::string name = SoundName(layer.Id);
        if (!name.empty()) {
            PlaySoundResource(name);
        }
    }
}

void THoverAnnouncer::PopUpHint(const std::string& text) {
    const Point p = window_.PointerScreenPosition();
    // Below a button's pointing hand, or a little closer below the grab hand.
    const bool overButton = window_.CurrentPointerShape() == PointerShape::PointingHand;
    hint_.Show(text, {p.X - 16, p.Y + (overButton ? 23 : 7)});
    hintShown_ = true;
    // Stops the countdown of an earlier placed hint, which would otherwise hide this one too soon.
    placedHintTicks_ = 0;
}

void THoverAnnouncer::HideHint() {
    if (hintShown_) {
        hint_.Hide();
        hintShown_ = false;
    }
    placedHintTicks_ = 0;
}

void THoverAnnouncer::PlaySoundResource(const std::string& name) {
    if (const auto wave = spokenNames_.Find(name)) {
        sound_.PlayWave(*wave);
    }
}

} // namespace pomarelle
