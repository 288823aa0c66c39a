#pragma once

#include <filesystem>
#include <string_view>

// A new, empty folder that is removed, with all that is in it, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Creates the folders on the way, and returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _path;
};
