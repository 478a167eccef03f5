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
/// again the numbers first. It takes effect with that first rename. So a names draft that stands
/// alone is a save to be finished, and any other draft is a save that never took effect.
class ProfileFiles {
 public:
  /// Trouble with the files is told to `log`, one line each time.
  ProfileFiles(const std::filesystem::path& directory, std::ostream& log);

  /// Never fails: whatever the files do not give keeps its fresh value.
  [[nodiscard]] Profile load();

  /// Returns nothing when both files are saved; else what to tell the player.
  [[nodiscard]] std::optional<std::string> save(const Profile& profile);

  /// What was last loaded or saved.
  [[nodiscard]] const Profile& stored() const { return stored_; }

 private:
  /// A file that is not sound must be kept as "<name>.damaged" before a save replaces it.
  enum class Condition : std::uint8_t { sound, damaged, unreadable, moved_aside };

  struct File {
    std::filesystem::path path;
    Condition condition = Condition::sound;

    /// What a save replaces: `path`, or the file that it is a link to.
    [[nodiscard]] std::filesystem::path target() const;
    [[nodiscard]] std::filesystem::path draft() const { return target().concat(".new"); }
    [[nodiscard]] std::filesystem::path kept() const { return target().concat(".damaged"); }
    /// For its draft and its copy to take. Nothing if it is absent or could not be read.
    [[nodiscard]] std::optional<std::filesystem::perms> mode() const;

    void keep_if_damaged();
    void put_back_if_moved();
  };

  template <class Values>
  void read_values(File& file, const std::filesystem::path& source, Values& values);
  void note_unreadable(File& file, const std::filesystem::filesystem_error& error);
  /// Finishes a save that has taken effect, if it can, and returns where the names then are.
  [[nodiscard]] std::filesystem::path find_names();

  [[nodiscard]] bool is_between_renames() const;
  void write_and_replace(const Profile& profile);
  void write_drafts(const Profile& profile) const;
  void abandon_save();

  File numbers_;
  File names_;
  Profile stored_;
  std::ostream& log_;
};

}  // namespace stackspell
