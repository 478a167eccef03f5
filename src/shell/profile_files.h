#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "common/profile.h"

namespace stackspell {

/// "pni.txt" and "psi.txt" in one directory, saved as a pair.
///
/// A save writes a draft beside each file, the numbers first, and then renames both into place,
/// again the numbers first. So a names draft that stands alone is a save cut off between its two
/// renames, to be finished, and any other draft is a save that never began to take effect.
class ProfileFiles {
 public:
  /// Trouble with the files is told to `log`, one line each time.
  ProfileFiles(const std::filesystem::path& directory, std::ostream& log);

  /// Never fails: whatever the files do not give keeps its fresh value.
  [[nodiscard]] Profile load();

  /// Returns nothing when both files are saved; else, with both as they were, what to tell the
  /// player.
  [[nodiscard]] std::optional<std::string> save(const Profile& profile);

 private:
  /// A file that is not sound must be kept as "<name>.damaged" before a save replaces it.
  enum class Condition : std::uint8_t { sound, damaged, unreadable, moved_aside };

  struct File {
    std::filesystem::path path;
    Condition condition = Condition::sound;

    [[nodiscard]] std::filesystem::path with_suffix(const char* suffix) const;
    [[nodiscard]] std::filesystem::path draft() const { return with_suffix(".new"); }
    [[nodiscard]] std::filesystem::path kept() const { return with_suffix(".damaged"); }

    void keep_if_damaged();
    void put_back_if_moved();
    /// To these bytes, or to being absent.
    void restore(const std::optional<std::string>& bytes) const;
  };

  template <class Values>
  void read_values(File& file, const std::filesystem::path& source, Values& values);

  [[nodiscard]] bool is_between_renames() const;
  void write_and_replace(const Profile& profile);
  void write_drafts(const Profile& profile) const;
  void discard_drafts() const;
  void abandon_save();

  std::filesystem::path directory_;
  File numbers_;
  File names_;
  std::ostream& log_;
};

}  // namespace stackspell
