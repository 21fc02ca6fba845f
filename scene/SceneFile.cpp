#include "scene/SceneFile.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Zlib.h"
#include "platform/Texts.h"

namespace pomarelle {

namespace {

void ShowError(IMessages& messages, const std::string& text) {
    messages.ShowMessage(text, Tr("Messages", "Error"), MessageIcon::Error);
}

// Closes a descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

enum class ReadOutcome { Ok, CantOpen, CantRead };

ReadOutcome ReadWholeFile(const std::string& fileName, std::vector<std::uint8_t>& bytes) {
    const FileHandle file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (file.Get() < 0 || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size <= 0) {
        return ReadOutcome::CantOpen;
    }
    bytes.assign(std::size_t(st.st_size), 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return ReadOutcome::CantRead;
        }
        done += std::size_t(n);
    }
    return ReadOutcome::Ok;
}

} // namespace

void SaveScene(const TFruitLists& fruits, const std::string& fileName, std::int32_t paletteBase,
               IMessages& messages) {
    const std::vector<std::uint8_t> stream = EncodeScene(CaptureScene(fruits, paletteBase));
    switch (WriteFileAtomically(fileName, stream)) {
    case WriteResult::Ok:
        break;
    case WriteResult::CantCreate:
        ShowError(messages, Tr("Messages", "Can't create the file"));
        break;
    case WriteResult::CantWrite:
        ShowError(messages, Tr("Messages", "Can't write to file"));
        break;
    }
}

void LoadScene(const TFruitLists& fruits, const std::string& fileName, std::int32_t paletteBase,
               std::int32_t paletteCount, IMessages& messages) {
    std::vector<std::uint8_t> bytes;
    switch (ReadWholeFile(fileName, bytes)) {
    case ReadOutcome::Ok:
        break;
    case ReadOutcome::CantOpen:
        ShowError(messages, Tr("Messages", "Can't open the file"));
        return;
    case ReadOutcome::CantRead:
        ShowError(messages, Tr("Messages", "Can't read the file"));
        return;
    }
    const TSceneDecodeResult decoded = DecodeScene(bytes, paletteCount);
    if (decoded.Fault == SceneFault::StreamDamaged) {
        // Left to the general error report, with zlib's own words.
        throw ZlibError(decoded.ZlibText);
    }
    if (!decoded.Ok()) {
        ShowError(messages, Tr("Messages", "Can't read the file"));
        return;
    }
    RebuildFruits(decoded.Document, fruits, paletteBase);
}

} // namespace pomarelle
