/*
 * Reads whole files into strings and writes them so that a reader finds the old bytes or the new,
 * never a mixture. Both readers share `ReadUpTo` and differ only in the size they allow. Both
 * writers go through `WriteBeside`, which fills and syncs a temporary file, then lets the caller's
 * `place` give it the final name: `Write` by a rename that replaces, `WriteNew` by a link that
 * refuses an existing name.
 */
#include "platform/base/Files.h"

#include "platform/base/RecordFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

// Owns one file descriptor and closes it on every way out, exceptions included. It cannot be
// copied, since two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only part: of 10 bytes it may accept 4, and the next turn offers the
        // other 6. A signal is no failure, so EINTR tries again. On false, errno still tells the
        // caller why.
        if (const ssize_t written = write(file.number, bytes.data(), bytes.size()); written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Makes a rename outlast a power cut, on the file systems that can.
void SyncFolder(const fs::path& path) {
    if (const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder.IsOpen())
        fsync(folder.number);
}

std::optional<std::string> ReadUpTo(const fs::path& path, size_t limit) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        // ENOTDIR means that a part of the path is itself a file, so nothing can exist below it.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Fail("read", path, errno);
    }

    std::string bytes;
    if (struct stat status; fstat(file.number, &status) == 0 && S_ISREG(status.st_mode)) {
        if (static_cast<uintmax_t>(status.st_size) > limit)
            Fail("read", path, EFBIG);
        bytes.reserve(status.st_size);
    }
    char chunk[1 << 16];
    while (const ssize_t count = read(file.number, chunk, sizeof chunk)) {
        // Checked before appending, so `bytes` never exceeds the limit: with a limit of 10 and 8
        // bytes held, 2 more pass and 3 more throw.
        if (count > 0 && bytes.size() + count > limit)
            Fail("read", path, EFBIG);  // it grew while it was read, or it is no plain file
        if (count > 0)
            bytes.append(chunk, count);
        else if (errno != EINTR)
            Fail("read", path, errno);
    }
    return bytes;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    return ReadUpTo(path, SIZE_MAX);
}

std::optional<std::string> ReadRecord(const fs::path& path) {
    return ReadUpTo(path, recordLimit);
}

namespace {

/// Writes the bytes to a temporary file beside `path` and hands it to `place`, which puts it there and says whether it
/// did. The temporary file is gone afterwards.
template <class Place>
bool WriteBeside(const fs::path& path, std::string_view bytes, fs::perms mode, Place place) {
    // A bare name such as "a.json" has an empty parent path; made absolute, it yields the current
    // folder.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    // Only its owner can open the temporary file, so a secret is never readable on its way.
    std::string temporary = path.string() + ".XXXXXX";
    // It stands in the target's folder because neither `rename` nor `link` can cross file systems.
    // `mkostemp` replaces the Xs in place, so `temporary` then holds the real name.
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen())
        Fail("write", path, errno);
    // The sync must come before `place`, or a power cut could leave the final name on bytes that
    // never reached the disk.
    const bool complete =
        WriteAll(file, bytes) && fchmod(file.number, static_cast<mode_t>(mode)) == 0 && fsync(file.number) == 0;
    const std::optional<bool> placed = complete ? place(temporary) : std::nullopt;
    // Saved because `unlink` may overwrite errno. It fails as a matter of course after a rename,
    // when the temporary name is gone; after a link it removes the second name.
    const int error = errno;
    unlink(temporary.c_str());
    if (!placed)
        Fail("write", path, error);
    if (*placed)
        SyncFolder(folder);
    return *placed;
}

}  // namespace

void Write(const fs::path& path, std::string_view bytes, fs::perms mode) {
    WriteBeside(path, bytes, mode, [&path](const std::string& temporary) -> std::optional<bool> {
        return rename(temporary.c_str(), path.c_str()) == 0 ? std::optional(true) : std::nullopt;
    });
}

bool WriteNew(const fs::path& path, std::string_view bytes, fs::perms mode) {
    return WriteBeside(path, bytes, mode, [&path](const std::string& temporary) -> std::optional<bool> {
        if (link(temporary.c_str(), path.c_str()) == 0)
            return true;
        return errno == EEXIST ? std::optional(false) : std::nullopt;
    });
}

}  // namespace Platform::Files
