/*
 * Replaces files in one step and reads whole files into memory. A write goes to a hidden temporary
 * file beside the target, is flushed to disk and is then renamed over it, so a reader opening the
 * path finds either the old content or the new. WriteFileOrReport wraps this and turns a failure
 * into an error message. Reading takes the size from the opened file and loops until that many
 * bytes have arrived.
 */
#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/Texts.h"

namespace pomarelle {

namespace {

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode for the finished file. mkstemp creates files only their owner can read and write, so
// without this a replacement would lose the permissions of the file it replaces.
mode_t NewFileMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        return st.st_mode & 07777;
    }
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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
    // A copy would close the same descriptor a second time.
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write may take only part of the bytes, which the loop continues from. Zero counts as
        // failure, since retrying it could loop forever.
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

} // namespace

WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    struct stat st {};
    if (path.empty() || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
        return WriteResult::CantCreate;
    }
    const std::string folder = FolderOf(path);
    std::string base =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    std::vector<char> temp(folder.begin(), folder.end());
    // Staying in the target's folder keeps both names on one file system, which rename needs. For
    // "x.json" the name is ".x.json.XXXXXX"; mkstemp fills in the last six characters in place,
    // hence the writable, terminated buffer.
    const std::string suffix = "/." + base + ".XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    temp.push_back('\0');

    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return WriteResult::CantCreate;
    }
    ::fchmod(fd, NewFileMode(path));
    bool ok = WriteAll(fd, bytes);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // The close stands first so that the descriptor is released even after an earlier failure; its
    // own error counts too.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.data());
        return WriteResult::CantWrite;
    }
    if (::rename(temp.data(), path.c_str()) != 0) {
        ::unlink(temp.data());
        return WriteResult::CantCreate;
    }
    return WriteResult::Ok;
}

void WriteFileOrReport(const std::string& path, std::span<const std::uint8_t> bytes,
                       IMessages& messages) {
    switch (WriteFileAtomically(path, bytes)) {
    case WriteResult::Ok:
        break;
    case WriteResult::CantCreate:
        messages.ShowMessage(Tr("Messages", "Can't create the file"), Tr("Messages", "Error"),
                             MessageIcon::Error);
        break;
    case WriteResult::CantWrite:
        messages.ShowMessage(Tr("Messages", "Can't write to file"), Tr("Messages", "Error"),
                             MessageIcon::Error);
        break;
    }
}

ReadOutcome ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    // Not blocking: a pipe of that name is refused at once, not waited on.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    // The checks use the open descriptor, so they describe the very file that is read. An empty
    // file is refused like a missing one.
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
        // Zero means the file became shorter after its size was taken, and bytes is then left only
        // partly filled. Anything appended after that point is not read.
        if (n <= 0) {
            return ReadOutcome::CantRead;
        }
        done += std::size_t(n);
    }
    return ReadOutcome::Ok;
}

} // namespace pomarelle
