#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/HeadlessDesk.h"
#include "play/MainForm.h"

namespace pomarelle::cli {

// The play window's own logic on a headless desk: the same start-up, the same
// Open command, fruit buttons and exports as the program runs, so that what
// the companion writes is what the program would have written.
class THeadlessPlay {
public:
    // Starts the play window as on a screen of that size.
    THeadlessPlay(std::int32_t screenWidth, std::int32_t screenHeight);
    ~THeadlessPlay();
    THeadlessPlay(const THeadlessPlay&) = delete;
    THeadlessPlay& operator=(const THeadlessPlay&) = delete;

    TMainForm& Form() { return *form_; }

    // Runs the Open command on that file. A document that does not inflate
    // throws ZlibError, as it does in the program.
    void OpenScene(const std::string& fileName);
    // Shows a fruit (id 1 to 10) as a click on its button does.
    void ShowFruit(std::int32_t id);

    // The message boxes shown so far; any of them means an operation failed.
    const std::vector<std::string>& Messages() const { return desk_.Messages.Lines(); }

private:
    HeadlessDesk desk_; // the form holds references into it, so it goes first
    std::unique_ptr<TMainForm> form_;
};

} // namespace pomarelle::cli
