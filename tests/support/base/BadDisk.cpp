#include "support/base/BadDisk.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace {

// For the calling thread. An ordinary user has no such privilege to lose or to regain.
void SetMayIgnorePermissions(bool may) {
    constexpr uint32_t Privileges = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    syscall(SYS_capget, &header, sets.data());
    sets[0].effective = may ? sets[0].permitted : sets[0].effective & ~Privileges;
    syscall(SYS_capset, &header, sets.data());
}

} // namespace

FullDisk::FullDisk(size_t room) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_previous);
    const rlimit limit{room, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, SIG_DFL);
}

Forbidden::Forbidden(const std::filesystem::path& path, std::filesystem::perms permissions) {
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
    std::error_code ignored;
    for (const auto& [file, previous] : _previous)
        std::filesystem::permissions(file, previous, ignored);
}
