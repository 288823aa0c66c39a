#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

// While it lives, the system refuses this process any write beyond so many bytes into a file.
class FullDisk {
public:
    explicit FullDisk(size_t room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _previous{};
};

// While it lives, a file, or a folder and its files, lack these permissions, even for the superuser.
class Forbidden {
public:
    Forbidden(const std::filesystem::path& path, std::filesystem::perms permissions);
    ~Forbidden();
    Forbidden(const Forbidden&) = delete;
    Forbidden& operator=(const Forbidden&) = delete;

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> _previous;
};

// While it lives, a file system in memory, of so many bytes, stands in place of a folder and holds copies of
// its files. Only the superuser may mount one, so a test that needs it skips when IsMounted() is false.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, size_t size);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return _isMounted; }
    // Takes up all the room that is left, or gives it back.
    void Fill() const;
    void Empty() const;

private:
    std::filesystem::path Filler() const { return _folder / "filler"; }

    std::filesystem::path _folder;
    bool _isMounted = false;
};
