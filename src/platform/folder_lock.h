#pragma once

#include <filesystem>

namespace stackspell::platform {

/// An advisory lock on a folder itself, so it leaves no file and cannot outlive the process.
class FolderLock {
 public:
  /// Never waits.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// False too where the folder cannot be locked at all.
  [[nodiscard]] bool is_held_by_another() const { return is_held_by_another_; }

 private:
  int descriptor_;
  bool is_held_by_another_;
};

}  // namespace stackspell::platform
