#include "shell/profile_files.h"

#include <system_error>

#include "shell/durable_io.h"
#include "shell/profile_text.h"

namespace stackspell {

namespace fs = std::filesystem;

fs::path ProfileFiles::File::with_suffix(const char* suffix) const {
  return fs::path(path).concat(suffix);
}

void ProfileFiles::File::keep_if_damaged() {
  const bool must_move = condition == Condition::unreadable && fs::exists(fs::symlink_status(path));
  if (must_move) {
    fs::rename(path, kept());
  } else if (condition == Condition::damaged) {
    // Copied, not moved: its good lines must still be there if the save gets no further.
    if (const std::optional<std::string> bytes = read_file(path)) write_file(kept(), *bytes);
  }
  condition = must_move ? Condition::moved_aside : Condition::sound;
}

void ProfileFiles::File::put_back_if_moved() {
  std::error_code stuck;
  if (condition != Condition::moved_aside || fs::exists(path, stuck)) return;
  fs::rename(kept(), path, stuck);
  if (!stuck) condition = Condition::unreadable;
}

void ProfileFiles::File::restore(const std::optional<std::string>& bytes) const {
  if (bytes) {
    const fs::path old = with_suffix(".old");
    write_file(old, *bytes);
    fs::rename(old, path);
  } else {
    fs::remove(path);
  }
}

ProfileFiles::ProfileFiles(const fs::path& directory, std::ostream& log)
    : directory_(directory),
      numbers_{directory / "pni.txt"},
      names_{directory / "psi.txt"},
      log_(log) {}

Profile ProfileFiles::load() {
  std::error_code stuck;
  if (is_between_renames()) fs::rename(names_.draft(), names_.path, stuck);

  Profile profile;
  read_values(numbers_, numbers_.path, profile.PlayerNumInfo);
  read_values(names_, stuck ? names_.draft() : names_.path, profile.PlayerStringInfo);
  return profile;
}

template <class Values>
void ProfileFiles::read_values(File& file, const fs::path& source, Values& values) {
  try {
    const std::optional<std::string> text = read_file(source);
    if (text && !from_text(*text, values)) {
      file.condition = Condition::damaged;
      log_ << "stackspell: " << source.string() << " is damaged; the lost lines start afresh\n";
    }
  } catch (const fs::filesystem_error& error) {
    file.condition = Condition::unreadable;
    log_ << "stackspell: " << source.string() << " cannot be read: " << error.code().message()
         << '\n';
  }
}

bool ProfileFiles::is_between_renames() const {
  std::error_code unknown;
  return fs::is_regular_file(names_.draft(), unknown) && !fs::exists(numbers_.draft(), unknown);
}

std::optional<std::string> ProfileFiles::save(const Profile& profile) {
  try {
    if (is_between_renames()) fs::rename(names_.draft(), names_.path);
    write_and_replace(profile);
    return std::nullopt;
  } catch (const fs::filesystem_error& error) {
    const fs::path& culprit = error.path2().empty() ? error.path1() : error.path2();
    const std::string failure = "The records could not be saved (" + culprit.filename().string() +
                                ": " + error.code().message() + ").";
    log_ << "stackspell: " << failure << '\n';
    return failure;
  }
}

void ProfileFiles::write_and_replace(const Profile& profile) {
  std::optional<std::string> old_numbers;
  try {
    write_drafts(profile);
    numbers_.keep_if_damaged();
    names_.keep_if_damaged();
    old_numbers = read_file(numbers_.path);
    flush_directory(directory_);
    fs::rename(numbers_.draft(), numbers_.path);
  } catch (const fs::filesystem_error&) {
    abandon_save();
    throw;
  }

  try {
    flush_directory(directory_);
    fs::rename(names_.draft(), names_.path);
    flush_directory(directory_);
  } catch (const fs::filesystem_error&) {
    // The old names stay, so the old numbers must come back. Should that fail too, the names draft
    // is left to match the new numbers, for the next load or save to finish.
    numbers_.restore(old_numbers);
    abandon_save();
    throw;
  }
}

void ProfileFiles::write_drafts(const Profile& profile) const {
  discard_drafts();
  write_file(numbers_.draft(), to_text(profile.PlayerNumInfo));
  flush_directory(directory_);
  write_file(names_.draft(), to_text(profile.PlayerStringInfo));
}

void ProfileFiles::discard_drafts() const {
  // The names first, and the numbers only then: alone, a names draft would pass for a save that
  // is to be finished.
  std::error_code ignored;
  fs::remove(names_.draft(), ignored);
  if (!fs::is_regular_file(names_.draft(), ignored)) fs::remove(numbers_.draft(), ignored);
}

void ProfileFiles::abandon_save() {
  discard_drafts();
  numbers_.put_back_if_moved();
  names_.put_back_if_moved();
}

}  // namespace stackspell
