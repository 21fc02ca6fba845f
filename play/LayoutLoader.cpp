#include "play/LayoutLoader.h"

#include "engine/DataResources.h"
#include "engine/Drawing.h"
#include "engine/Zlib.h"
#include "play/CommandTable.h"
#include "play/PlayGeometry.h"

namespace pomarelle {

namespace {

std::int32_t Number(const std::string& field) {
    std::int32_t value = 0;
    if (!ParseLayoutInteger(field, value)) {
        throw LayoutError("'" + field + "' is not a valid integer value");
    }
    return value;
}

void HandleRecord(LayoutKind kind, const LayoutFields& f, LayoutTargets& t) {
    switch (kind) {
    case lkPalette: {
        // Each template loads its own copy, so the palette's pictures take
        // consecutive indices in table order.
        const std::int32_t picture = t.Palette->Pictures().LoadImage(f[2]);
        if (t.PaletteBase == -1) {
            t.PaletteBase = picture;
        }
        t.Palette->AddLayerWithId(Number(f[0]), Number(f[1]), picture, dmKeyed, lfTemplate,
                                  Number(f[3]));
        break;
    }
    case lkButtons: {
        const std::int32_t id = Number(f[5]);
        const ButtonLook look = ButtonLookFor(id);
        TLayer* layer = t.Buttons->AddButton(Number(f[0]), Number(f[1]), f[2], f[3], f[4], id,
                                             look.Flags, look.Mode);
        if (id == cmUndo) {
            t.UndoButton = layer;
        } else if (id == cmRedo) {
            t.RedoButton = layer;
        }
        break;
    }
    case lkBackdrop: {
        const std::int32_t slot = Number(f[2]);
        const std::int32_t mode = slot == t.BackdropPicture ? dmCopy : dmKeyed;
        t.Backdrop->AddLayer(Number(f[0]), Number(f[1]), slot, mode, lfStatic);
        break;
    }
    }
}

} // namespace

ButtonLook ButtonLookFor(std::int32_t id) {
    ButtonLook look{lfButton, dmKeyed};
    // Command buttons react over their whole box; the round fruit buttons are
    // pixel-tested. Every command button but Close is drawn opaque.
    if (id > kLastFruitId) {
        look.Flags |= lfBoxHit;
    }
    if (id > cmClose) {
        look.Mode = dmCopy;
    }
    // Undo and redo start disabled until there is something to step to.
    if (id == cmUndo || id == cmRedo) {
        look.Flags |= lfDisabled;
    }
    return look;
}

std::string LayoutText(std::string_view resourceName) {
    const auto resource = FindDataResource(resourceName);
    if (!resource || resource->empty()) {
        return {};
    }
    const std::vector<std::uint8_t> bytes = InflateWhole(*resource, SIZE_MAX, ZlibCheck::BuiltIn);
    std::string text(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = char(std::uint8_t(bytes[i] - kLayoutScrambleOffset));
    }
    return text;
}

namespace {

// Calls handle with the fields of every record of a table's inflated, still
// scrambled bytes.
template <typename Handle> void ForEachRecord(std::span<const std::uint8_t> bytes, Handle handle) {
    std::string record;
    LayoutFields fields;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = std::uint8_t(bytes[i] - kLayoutScrambleOffset);
        if (c == 13) {
            if (SplitFields(record, fields) >= 1) {
                handle(fields);
            }
            record.clear();
            ++i; // the byte after a carriage return is skipped unread
            continue;
        }
        record.push_back(char(c));
    }
    // Text after the last carriage return is not a record.
}

} // namespace

void ReadLayoutRecords(std::span<const std::uint8_t> bytes, LayoutKind kind,
                       LayoutTargets& targets) {
    ForEachRecord(bytes, [&](const LayoutFields& f) { HandleRecord(kind, f, targets); });
}

bool LoadLayout(std::string_view resourceName, LayoutKind kind, LayoutTargets& targets) {
    const auto resource = FindDataResource(resourceName);
    if (!resource || resource->empty()) {
        return false;
    }
    ReadLayoutRecords(InflateWhole(*resource, SIZE_MAX, ZlibCheck::BuiltIn), kind, targets);
    return true;
}

} // namespace pomarelle
