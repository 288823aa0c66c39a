/*
 * Reads, replaces and extends files through C streams that close themselves when they go out of
 * scope. Replacing writes a draft beside the target and renames it over the target once the draft
 * is synced and closed; appending works in place and cuts the file back to its former size on
 * failure. Both write through WriteAndSync, and failed C calls end in Fail, which turns errno into
 * an exception.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    // Saved first, because building the message allocates and may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), action + path.string());
}

void WriteAndSync(std::FILE& file, ByteView contents, const std::filesystem::path& path) {
    // For zero bytes fwrite returns 0, which would look like a failure, so empty contents skip it.
    // Otherwise the contents count as one item, and 1 means that all of it was taken.
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, &file) == 1;
    if (!written || std::fflush(&file) != 0 || fsync(fileno(&file)) != 0)
        Fail("Cannot write ", path);
}

void WriteToDisk(const std::filesystem::path& path, ByteView contents, FileAccess access) {
    // The permissions are set at creation, so that a secret is not readable even for a moment.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a file that already exists, since `mode` would not change the permissions of
    // that one. ReplaceFile therefore removes an old draft first.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    if (!file)
        Fail("Cannot create ", path);
    WriteAndSync(*file, contents, path);
}

} // namespace

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    // ENOTDIR means that a parent in the path is itself no folder, so the file cannot exist
    // either.
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    if (!file)
        Fail("Cannot open ", path);

    Bytes contents;
    std::array<uint8_t, 16 * 1024> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        contents.insert(contents.end(), block.begin(), block.begin() + count);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get()))
        Fail("Cannot read ", path);
    return contents;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    const std::optional<Bytes> contents = ReadFile(path);
    if (!contents)
        return std::nullopt;
    return std::string(AsText(*contents));
}

void ReplaceFile(const std::filesystem::path& path, ByteView contents, FileAccess access) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // The draft shares the target's folder because a rename cannot cross file systems.
    const std::filesystem::path draft = path.string() + ".tmp";
    std::filesystem::remove(draft); // A crash may have left one.
    try {
        WriteToDisk(draft, contents, access);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text, FileAccess access) {
    ReplaceFile(path, AsBytes(text), access);
}

void AppendToFile(const std::filesystem::path& path, ByteView addition) {
    const File file(std::fopen(path.c_str(), "abe"));
    if (!file)
        Fail("Cannot open ", path);
    // A buffer would write what it holds at closing, after the file has been cut back.
    std::setbuf(file.get(), nullptr);
    // Asked after opening, which creates a missing file, so there is a size to return to.
    const uintmax_t oldSize = std::filesystem::file_size(path);
    try {
        WriteAndSync(*file, addition, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::resize_file(path, oldSize, ignored);
        throw;
    }
}
