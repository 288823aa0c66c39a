#pragma once

#include <filesystem>

// Claims a data folder for one running game, so that two never overwrite each other's save. The
// system lifts the claim even when the game is killed.
class DataFolderLock {
public:
    // Creates the folder. Throws, with one line fit for the player, when it cannot be written or is taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _file;
};
