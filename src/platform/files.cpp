/*
 * Reads and replaces whole files through POSIX descriptors, and works out where the player's data
 * and the shipped assets lie. Write fills a temporary file beside its target and renames it into
 * place; RemoveLeftovers recognises such files by their names, so the pattern in both must agree.
 * The chosen data folder is a plain global without a lock, so SetDataFolder must not run at the
 * same time as DataFolder.
 */
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Empty means that none was set, and DataFolder then asks the environment.
fs::path dataFolder;

struct OpenFile {
    int Descriptor;

    ~OpenFile() {
        if (Descriptor >= 0) {
            close(Descriptor);
        }
    }
};

bool WriteAll(int descriptor, std::string_view contents) {
    // write may take fewer bytes than offered, so the rest is offered again; an interrupted call
    // is repeated unchanged.
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written >= 0) {
            contents.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace Files {

std::optional<std::string> Read(const fs::path& path) {
    const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.Descriptor < 0) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 16384> buffer;
    // Zero is the end of the file. A failure is -1, which also enters the loop and drops what was
    // read so far, unless it was a mere interruption.
    while (const ssize_t count = read(file.Descriptor, buffer.data(), buffer.size())) {
        if (count > 0) {
            contents.append(buffer.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return contents;
}

void Write(const fs::path& path, std::string_view contents, Access access) {
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    // In the same folder, because rename cannot cross file systems. mkostemp replaces the six X in
    // place.
    std::string temporary = path.string() + ".XXXXXX";
    const OpenFile file{mkostemp(temporary.data(), O_CLOEXEC)};
    // The order matters: the mode is set before any content is written, and the data is flushed
    // before the rename, so that a crash does not leave the final name on unwritten data. The
    // chain stops at the first failure, with errno still set by it.
    const bool replaced = file.Descriptor >= 0 &&
                          fchmod(file.Descriptor, access == Access::OwnerOnly ? 0600 : 0644) == 0 &&
                          WriteAll(file.Descriptor, contents) && fdatasync(file.Descriptor) == 0 &&
                          rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        // Built before unlink, which may overwrite errno.
        const std::system_error failure(errno, std::generic_category(), "Cannot write " + path.string());
        unlink(temporary.c_str());
        throw failure;
    }
}

namespace {

// As mkostemp makes them. A suffix of letters alone might be a name of our own, such as ".damaged".
bool IsTemporaryName(const std::string& name) {
    constexpr size_t SuffixSize = 6;
    const size_t dot = name.rfind('.');
    // An earlier dot is required as well: "save.json.aB3xY9" passes, "photo.IMG001" does not.
    if (dot == std::string::npos || name.size() - dot - 1 != SuffixSize || name.find('.') == dot) {
        return false;
    }
    const std::string_view suffix = std::string_view(name).substr(dot + 1);
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto isUpperOrDigit = [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
    };
    return std::ranges::all_of(suffix, isAlnum) && std::ranges::any_of(suffix, isUpperOrDigit);
}

} // namespace

void RemoveLeftovers(const fs::path& folder) {
    std::error_code ignored;
    using Listing = fs::recursive_directory_iterator;
    // Removal waits until the walk is over, so that the tree does not change under the iterator.
    std::vector<fs::path> leftovers;
    // increment reports through the error code, where ++ would throw. A folder that is missing
    // gives the end iterator at once.
    for (Listing file(folder, ignored); file != Listing(); file.increment(ignored)) {
        if (file->is_regular_file(ignored) && IsTemporaryName(file->path().filename().string())) {
            leftovers.push_back(file->path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        fs::remove(leftover, ignored);
    }
}

bool IsPlainName(std::string_view name) {
    // The length is explicit because the NUL would otherwise end the view after two characters.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name.find_first_of(Forbidden) == name.npos && name.find("..") == name.npos;
}

fs::path DataFolder() {
    if (!dataFolder.empty()) {
        return dataFolder;
    }
    // The XDG specification has relative paths ignored, hence the test for '/'.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return fs::path(xdg) / "pellmoor";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/pellmoor";
}

void SetDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
}

TemporaryFolder::TemporaryFolder() {
    std::string path = fs::temp_directory_path() / "pellmoor-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    m_path = path;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a folder that cannot be removed stays behind silently.
    fs::remove_all(m_path, ignored);
}

} // namespace Files

fs::path Resources::PathOf(std::string_view resource) {
    // Found through the running executable, so the working directory does not matter. It is
    // computed once, on first use.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root / resource;
}

std::optional<std::string> Resources::Read(std::string_view resource) {
    return Files::Read(PathOf(resource));
}
