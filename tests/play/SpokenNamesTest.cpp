/*
 * Checks where the bytes of a spoken name come from: a language's own clip under the program
 * folder's sounds, or else the built-in English resource. Each test fills a scratch folder, points
 * a TSpokenNames at it and compares bytes, and the fake file system's ExistsCalls tells whether a
 * file was looked for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/DataResources.h"
#include "play/SpokenNames.h"
#include "support/FakePorts.h"
#include "support/FakeTexts.h"
#include "support/ScratchFolder.h"

namespace pomarelle::testing {
namespace {

// Copies the span, which has no comparison of its own, into a vector that the tests can compare.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> English(const std::string& name) {
    return Bytes(*FindDataResource(name));
}

// A program folder whose German sound folder holds the clips given, each a
// copy of another English clip (so that it differs from the English one).
struct GermanClips {
    ScratchFolder Folder{"spoken-names"};
    FakeFileSystem Files;

    void Add(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = Folder.Path() / "sounds" / "de" / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // The path is listed in the fake as well, since that is where lookups are counted.
        Files.Existing.push_back(path.string());
    }

    GermanClips() { Files.Program = Folder.Path().string(); }
};

TEST(SpokenNamesTest, ALanguagesClipIsPlayedAndAMissingOrDamagedOneIsSpokenInEnglish) {
    const FakeTexts german("de");
    GermanClips clips;
    clips.Add("SndApple", English("SndPear")); // stands for the German "Apfel"
    // Opens like a wave file but stops after six bytes, short of a full header.
    clips.Add("SndHat", {'R', 'I', 'F', 'F', 0, 0});
    TSpokenNames names(clips.Files);

    EXPECT_EQ(Bytes(*names.Find("SndApple")), English("SndPear"));
    EXPECT_EQ(Bytes(*names.Find("SndLemon")), English("SndLemon")) << "missing";
    EXPECT_EQ(Bytes(*names.Find("SndHat")), English("SndHat")) << "not a wave file";
    EXPECT_FALSE(names.Find("SndNothing")) << "no such sound in any language";
}

TEST(SpokenNamesTest, AClipIsReadOnceAndNotLookedForAgain) {
    const FakeTexts german("de");
    GermanClips clips;
    clips.Add("SndApple", English("SndPear"));
    TSpokenNames names(clips.Files);

    names.Find("SndApple");
    names.Find("SndLemon");
    // Taken after one clip was found and one was missing, so the unchanged count below shows that
    // a miss is remembered too.
    const int lookups = clips.Files.ExistsCalls;
    // Removed after the first play: the clip read then is kept.
    std::filesystem::remove_all(clips.Folder.Path() / "sounds");
    EXPECT_EQ(Bytes(*names.Find("SndApple")), English("SndPear"));
    EXPECT_EQ(Bytes(*names.Find("SndLemon")), English("SndLemon"));
    EXPECT_EQ(clips.Files.ExistsCalls, lookups);
}

TEST(SpokenNamesTest, EnglishLooksForNoFile) {
    GermanClips clips;
    // No FakeTexts sets German here, so this clip lies ready but must not be used.
    clips.Add("SndApple", English("SndPear"));
    TSpokenNames names(clips.Files);
    EXPECT_EQ(Bytes(*names.Find("SndApple")), English("SndApple"));
    EXPECT_EQ(clips.Files.ExistsCalls, 0);
}

} // namespace
} // namespace pomarelle::testing
