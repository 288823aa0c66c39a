/*
 * Creates a uniquely named folder under the system's temporary path, writes files into it and
 * deletes it at the end.
 */
#include "support/base/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so afterwards this string holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "boughkeep-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::path path = _path / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
