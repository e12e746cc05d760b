/*
 * Stores named files below one root folder. The methods that take a name resolve it through
 * PathOf, which refuses names that are absolute or contain a ".." step, and they report failure
 * through their return value instead of throwing. Write goes through a temporary file and a
 * rename, so a failed write leaves the previous content in place. Data and SetData manage one
 * shared instance.
 */
#include "engine/services/Files.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace engine {
namespace {
std::unique_ptr<Files> g_data;

// write may accept only part of the bytes or be interrupted by a signal, so the loop continues
// from where it stopped.
bool WriteAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

Files::Files(std::filesystem::path root) : m_root(std::move(root)) {
    std::error_code ec;
    std::filesystem::create_directories(m_root, ec);
    // The object is still built after a failure; later reads and writes then report their own
    // errors.
    if (ec) Log::Error("files: cannot create data folder: {}", ec.message());
}

Files& Files::Data() {
    if (!g_data) g_data = std::make_unique<Files>(std::filesystem::temp_directory_path() / "velmire-data");
    return *g_data;
}

// Destroys the previous instance, so a reference obtained from Data() earlier must not be used
// afterwards.
void Files::SetData(std::filesystem::path root) { g_data = std::make_unique<Files>(std::move(root)); }

std::optional<std::filesystem::path> Files::PathOf(std::string_view name) const {
    const std::filesystem::path relative{std::string(name)};
    // An absolute name must be refused because joining it with operator/ would discard m_root.
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    // Compares whole path steps: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& piece : relative)
        if (piece == "..") return std::nullopt;
    return m_root / relative;
}

std::optional<std::string> Files::Read(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path->c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    // fread returns 0 both at the end and on an error; this check keeps a partial read from
    // passing as the whole file. An empty file gives an empty string, not nullopt.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool Files::Write(std::string_view name, std::string_view bytes) const {
    const auto path = PathOf(name);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    // The temporary file sits beside the target, so both are in the same folder and rename can
    // replace the target in one step.
    const std::string temp = path->string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("files: cannot open a temporary file: {}", std::strerror(errno));
        return false;
    }
    // The bytes are flushed before the rename, so the name does not switch to content that is
    // still unwritten.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        Log::Error("files: write failed; the old file is kept");
        return false;
    }
    // With this flag set, the call stops with the temporary file complete and the target
    // untouched.
    if (s_failBeforeRename) return false;
    if (std::rename(temp.c_str(), path->c_str()) != 0) {
        ::unlink(temp.c_str());
        Log::Error("files: rename failed: {}", std::strerror(errno));
        return false;
    }
    return true;
}

bool Files::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

bool Files::Remove(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code ec;
    // Also false when there was nothing to remove.
    return path && std::filesystem::remove(*path, ec);
}

bool Files::Rename(std::string_view from, std::string_view to) const {
    const auto a = PathOf(from);
    const auto b = PathOf(to);
    if (!a || !b) return false;
    std::error_code ec;
    // An existing target file is replaced; missing parent folders of the target are not created.
    std::filesystem::rename(*a, *b, ec);
    return !ec;
}

std::vector<std::string> Files::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto path = folder.empty() ? std::optional(m_root) : PathOf(folder);
    std::error_code ec;
    if (!path || !std::filesystem::is_directory(*path, ec)) return names;
    // Lists regular files directly in the folder, without descending. Directory order is
    // unspecified, hence the sort below.
    for (std::filesystem::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
