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

constexpr std::uintmax_t largest_file = 64 << 20;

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

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path);  // Throws for a pipe, which could block.
  if (size > largest_file) fail(path, EFBIG);

  const Stream stream = open_stream(path, "rb");
  std::string bytes(size, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
  if (std::ferror(stream.get()) != 0) fail(path, errno);
  return bytes;
}

void write_file(const fs::path& path, std::string_view bytes) {
  unlink(path.c_str());
  const Stream stream = open_stream(path, "wbx");
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                       std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (!written) fail(path, errno);
}

void flush_directory(const fs::path& directory) {
  // Some file systems refuse this, and the save is as good as they allow without it.
  if (const Stream stream{std::fopen(directory.c_str(), "r")}) fsync(fileno(stream.get()));
}

}  // namespace stackspell
