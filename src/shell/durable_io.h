#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read and written with every failure thrown as std::filesystem::filesystem_error.
namespace stackspell {

/// Nothing if there is no such file. What is no regular file, or is absurdly large, is a failure.
[[nodiscard]] std::optional<std::string> read_file(const std::filesystem::path& path);

/// Makes a new file, never writing through a link or into a pipe that stood in its place. When this
/// returns, the bytes are on the disk.
void write_file(const std::filesystem::path& path, std::string_view bytes);

/// Puts the directory's new and renamed entries on the disk, where its file system can.
void flush_directory(const std::filesystem::path& directory);

}  // namespace stackspell
