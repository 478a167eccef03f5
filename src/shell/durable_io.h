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
/// returns, the file is on the disk.
void write_file(const std::filesystem::path& path, std::string_view bytes,
                std::optional<std::filesystem::perms> mode);

/// Replaces `to` in one step. When this returns, the change is on the disk.
void move_file(const std::filesystem::path& from, const std::filesystem::path& to);

/// The regular file that `path` leads to, which need not exist yet. If it leads to anything else,
/// such as a device, `path` itself.
[[nodiscard]] std::filesystem::path follow_links(const std::filesystem::path& path);

}  // namespace stackspell
