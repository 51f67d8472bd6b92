// Converts every CSV file of a folder into the sheet format that the game loads.

#include "platform/files.h"
#include "zarn/data/sheets/csv.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// A sheet's version is the time of its last edit, so that an edit outranks a copy downloaded before it.
std::int64_t TimestampOf(const fs::path& file) {
    const auto edited = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    return std::chrono::floor<std::chrono::seconds>(edited).time_since_epoch().count();
}

bool Convert(const fs::path& source, const fs::path& target) {
    try {
        const auto csv = Files::Read(source);
        if (!csv) {
            throw std::runtime_error("the file cannot be read");
        }
        Files::Write(target, Zarn::GoogleDataFormat::Write(Zarn::ParseCsv(*csv), TimestampOf(source)).Text);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", source.string(), error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !fs::is_directory(argv[1])) {
        fmt::print(stderr, "usage: pellmoor-sheets CSV_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    bool converted = true;
    for (const fs::path& file : fs::directory_iterator(argv[1])) {
        if (file.extension() == ".csv") {
            converted &= Convert(file, argv[2] / file.stem());
        }
    }
    return converted ? 0 : 1;
}
