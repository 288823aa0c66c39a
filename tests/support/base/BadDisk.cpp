/*
 * Makes file operations fail for as long as an object lives: FullDisk by a limit on file size,
 * Forbidden by missing permissions, SmallDisk by a small file system mounted over a folder. Each
 * constructor changes the process or the system and its destructor undoes that, so the objects
 * belong in a scope.
 */
#include "support/base/BadDisk.h"

#include "support/base/TemporaryFolder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

namespace {

// For the calling thread. An ordinary user has no such privilege to lose or to regain.
void SetMayIgnorePermissions(bool may) {
    // Both privileges lie in the first 32-bit word, hence sets[0] alone. Only the effective set
    // shrinks; the permitted set still holds them, which is what lets them come back.
    constexpr uint32_t Privileges = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    syscall(SYS_capget, &header, sets.data());
    sets[0].effective = may ? sets[0].permitted : sets[0].effective & ~Privileges;
    syscall(SYS_capset, &header, sets.data());
}

} // namespace

FullDisk::FullDisk(size_t room) {
    // By default this signal kills a process that writes beyond the limit. Ignored, it leaves the
    // write to fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_previous);
    // Only the soft limit drops, as an ordinary process could not raise the hard one again.
    const rlimit limit{room, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, SIG_DFL);
}

Forbidden::Forbidden(const std::filesystem::path& path, std::filesystem::perms permissions) {
    // Everything is recorded before anything changes, since a folder without read permission can
    // no longer be listed.
    _previous.emplace_back(path, status(path).permissions());
    if (is_directory(path)) {
        for (const auto& file : std::filesystem::directory_iterator(path))
            _previous.emplace_back(file, file.status().permissions());
    }
    for (const auto& [file, previous] : _previous)
        std::filesystem::permissions(file, previous & ~permissions);
    SetMayIgnorePermissions(false);
}

Forbidden::~Forbidden() {
    SetMayIgnorePermissions(true);
    // The folder itself comes first in the list, so its files can be reached again by their turn.
    // Errors are swallowed because a destructor must not throw.
    std::error_code ignored;
    for (const auto& [file, previous] : _previous)
        std::filesystem::permissions(file, previous, ignored);
}

SmallDisk::SmallDisk(std::filesystem::path folder, size_t size) : _folder(std::move(folder)) {
    // The mount hides what the folder holds, so the files wait in a second folder and are copied
    // back on top. The originals reappear at the unmount, without any change made meanwhile.
    const TemporaryFolder before;
    std::filesystem::copy(_folder, before.Path(), std::filesystem::copy_options::recursive);
    const std::string options = "size=" + std::to_string(size);
    _isMounted = mount("tmpfs", _folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (_isMounted)
        std::filesystem::copy(before.Path(), _folder, std::filesystem::copy_options::recursive);
}

SmallDisk::~SmallDisk() {
    // Whatever the game still holds open keeps the file system alive until it lets go.
    if (_isMounted)
        umount2(_folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
    const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::array<char, 4096> block{};
    // When a full block no longer fits, ever smaller ones are tried: 4096, 2048, and so on down to
    // 1 byte. Needs a successful mount, or it would fill the real disk.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(file, block.data(), size) > 0) {
        }
    }
    close(file);
}

void SmallDisk::Empty() const {
    std::filesystem::remove(Filler());
}
