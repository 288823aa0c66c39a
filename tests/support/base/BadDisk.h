#pragma once

#include <sys/resource.h>

#include <filesystem>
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
