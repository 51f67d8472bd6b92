#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Contents are bytes held in strings.
namespace Files {

enum class Access { Everyone, OwnerOnly };

// Absent when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// Replaces the file by write and rename, so that it is never seen half written. Makes the folder if needed, and
// throws on failure.
void Write(const std::filesystem::path& path, std::string_view contents, Access access = Access::Everyone);

// Deletes what writes that were cut short left behind in the folder and below it: files named after another file with
// a suffix of six letters and digits, as Write makes them.
void RemoveLeftovers(const std::filesystem::path& folder);

// Whether `name` can stand for one file inside a folder: it is not empty and holds no separator, ".." or NUL.
bool IsPlainName(std::string_view name);

// Where the player's files are kept: "pellmoor" in the XDG data folder, unless another one was set.
std::filesystem::path DataFolder();
void SetDataFolder(std::filesystem::path folder);

// A new, empty folder that is removed again with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace Files

// The files that ship with the game, by their path inside "assets" beside the executable.
namespace Resources {

std::filesystem::path PathOf(std::string_view resource);
std::optional<std::string> Read(std::string_view resource);

} // namespace Resources
