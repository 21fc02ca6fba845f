/*
 * Converts a scene document into named summaries and prints them as text or JSON. SummarizeScene
 * matches stored layer records with fruit names and palette entries and copies the strings, so the
 * writers need neither the document nor the palette. Both writers keep the order of fruits and
 * stickers they are given.
 */
#include "cli/SceneSummary.h"

#include <ostream>

#include "cli/JsonText.h"
#include "cli/PlayNames.h"

namespace pomarelle::cli {

std::vector<TFruitSummary> SummarizeScene(const TSceneDocument& document,
                                          const TPaletteCatalog& palette) {
    std::vector<TFruitSummary> fruits;
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        // Fruits are stored from index 0 but their ids start at 1, so index 0 becomes id 1,
        // "Lemon".
        TFruitSummary fruit{std::int32_t(f + 1), std::string(FruitName(std::int32_t(f + 1))), {}};
        for (const TLayerRecord& r : document.Fruits[f]) {
            // A position outside the palette yields an empty entry, so the sticker is still
            // listed, with its stored number and empty names.
            const TPaletteCatalog::Entry& entry = palette.At(r.Image);
            fruit.Stickers.push_back({entry.Part, r.Image, entry.Picture, r.Left, r.Top, r.Mode});
        }
        fruits.push_back(std::move(fruit));
    }
    return fruits;
}

void WriteSummaryText(const std::vector<TFruitSummary>& fruits, std::ostream& out) {
    for (const TFruitSummary& fruit : fruits) {
        out << fruit.Id << ' ' << fruit.Name << ": ";
        if (fruit.Stickers.empty()) {
            out << "no stickers\n";
            continue;
        }
        out << fruit.Stickers.size() << (fruit.Stickers.size() == 1 ? " sticker\n" : " stickers\n");
        int n = 0;
        for (const TStickerSummary& s : fruit.Stickers) {
            // Numbering starts at 1 for each fruit. A part without a name shows as "?" here, while
            // the JSON keeps the empty string.
            out << "  " << ++n << ". " << (s.Part.empty() ? "?" : s.Part) << ", palette "
                << s.Palette << " (" << s.Picture << "), at " << s.X << ',' << s.Y << ", mode "
                << s.Mode << '\n';
        }
    }
}

void WriteSummaryJson(const std::vector<TFruitSummary>& fruits, std::ostream& out) {
    out << "{\"fruits\":[";
    for (std::size_t f = 0; f < fruits.size(); ++f) {
        const TFruitSummary& fruit = fruits[f];
        // The comma goes before each item except the first, so none trails after the last.
        out << (f ? "," : "") << "\n  {\"id\":" << fruit.Id
            << ",\"name\":" << JsonString(fruit.Name) << ",\"stickers\":[";
        for (std::size_t i = 0; i < fruit.Stickers.size(); ++i) {
            const TStickerSummary& s = fruit.Stickers[i];
            out << (i ? "," : "") << "\n    {\"part\":" << JsonString(s.Part)
                << ",\"palette\":" << s.Palette << ",\"picture\":" << JsonString(s.Picture)
                << ",\"x\":" << s.X << ",\"y\":" << s.Y << ",\"mode\":" << s.Mode << '}';
        }
        // A fruit without stickers closes on its own line as "stickers":[]}, the others on a new
        // line.
        out << (fruit.Stickers.empty() ? "]}" : "\n  ]}");
    }
    out << "\n]}\n";
}

} // namespace pomarelle::cli
