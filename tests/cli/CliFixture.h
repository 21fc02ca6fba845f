#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/Commands.h"
#include "play/CommandTable.h"
#include "play/PlayFixture.h"
#include "scene/SceneFile.h"

namespace pomarelle::testing {

// What one run of the companion gave.
struct CliRun {
    int Status;
    std::string Out;
    std::string Err;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Width and height from a BMP file's header; 0 x 0 when it is no BMP.
inline Point BmpSize(const std::vector<std::uint8_t>& file) {
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') {
        return {};
    }
    auto le32 = [&](std::size_t at) {
        return std::int32_t(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                            std::uint32_t(file[at + 3]) << 24);
    };
    return {le32(18), le32(22)};
}

// A play window on fake ports (to make documents the way a child does) and a
// folder of its own for the files of one test.
class CliFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        // The process id keeps runs of other build folders at the same time apart.
        dir = std::filesystem::temp_directory_path() /
              ("pomarelle-cli-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string File(const std::string& name) const { return (dir / name).string(); }

    // Eye then mouth on the Apple, a hat on the Peach, saved at scale 1.
    std::string MakeScene() {
        DragTemplateTo(ptEye, 300, 200);
        DragTemplateTo(ptMouth, 320, 330);
        form->SwitchFruit(Button(5));
        DragTemplateTo(ptHat, 280, 150);
        const std::string file = File("scene.vmq");
        SaveScene(form->AllFruitLayers(), file, form->PaletteBase(), desk->Messages);
        EXPECT_TRUE(desk->Messages.Messages.empty());
        return file;
    }

    static CliRun Run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = cli::RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }

    std::filesystem::path dir;
};

} // namespace pomarelle::testing
