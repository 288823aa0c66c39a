/*
 * Holds an exclusive flock on a file in the data folder for as long as the object lives.
 */
#include "startup/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool isWritable = !error && access(folder.c_str(), W_OK) == 0;
    _file = isWritable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
    if (_file < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "Cannot write to the data folder " + folder.string());
    }

    // LOCK_NB makes a taken lock fail at once instead of waiting for the other game to end.
    if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws.
        close(_file);
        throw std::runtime_error("Another game is already running on the data folder " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    close(_file);
}
