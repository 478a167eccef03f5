/*
 * Moves whole files to and from the disk. Written bytes pass from the stream's buffer to the
 * system and then to the disk, after which the directory entry is synced too; a rename gets the
 * same directory sync. Failed stream calls go through fail, so callers have one exception type to
 * catch.
 */
#include "shell/durable_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

namespace stackspell {
namespace {

namespace fs = std::filesystem;

// This is 67,108,864 bytes; a file of exactly that size is still read.
constexpr std::uintmax_t largest_file = 64 << 20;
constexpr int longest_link_chain = 40;

struct StreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

[[noreturn]] void fail(const fs::path& path, int error) {
  throw fs::filesystem_error("cannot use file", path, {error, std::generic_category()});
}

Stream open_stream(const fs::path& path, const char* mode) {
  Stream stream{std::fopen(path.c_str(), mode)};
  if (!stream) fail(path, errno);
  return stream;
}

void flush_directory_of(const fs::path& path) {
  // Some file systems refuse this, and the save is as good as they allow without it.
  if (const Stream stream{std::fopen(path.parent_path().c_str(), "r")}) fsync(fileno(stream.get()));
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path);  // Throws for a pipe, which could block.
  if (size > largest_file) fail(path, EFBIG);

  const Stream stream = open_stream(path, "rb");
  std::string bytes(size, '\0');
  // The file may have shrunk since its size was taken, so the string is cut to what fread
  // delivered.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
  if (std::ferror(stream.get()) != 0) fail(path, errno);
  return bytes;
}

void write_file(const fs::path& path, std::string_view bytes, std::optional<fs::perms> mode) {
  // The name must be free, because the "x" in the mode below makes fopen fail on an existing file.
  // If unlink fails, that open reports it.
  unlink(path.c_str());
  const Stream stream = open_stream(path, "wbx");
  std::error_code unsupported;  // Some file systems have no modes.
  if (mode) fs::permissions(path, *mode, unsupported);

  // The order matters: fsync can only push out what fflush has already handed to the system.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                       std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (!written) fail(path, errno);
  flush_directory_of(path);
}

void move_file(const fs::path& from, const fs::path& to) {
  fs::rename(from, to);
  flush_directory_of(to);
}

fs::path follow_links(const fs::path& path) {
  fs::path target = path;
  for (int links = 0; links < longest_link_chain; ++links) {
    const fs::file_status found = fs::symlink_status(target);
    if (fs::is_regular_file(found) || !fs::exists(found)) return target;
    if (!fs::is_symlink(found)) break;
    // A relative link is resolved from the link's own directory; an absolute one replaces the
    // whole path, as operator/ does.
    target = target.parent_path() / fs::read_symlink(target);
  }
  // A loop of links ends here too, after 40 steps.
  return path;
}

}  // namespace stackspell
