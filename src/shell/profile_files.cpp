/*
 * Loads and saves the profile as two text files that must match. load notes in each File's
 * condition what went wrong, and save goes by it to set bad files aside before it replaces them.
 * Either one also tries to finish a save that stopped between its two renames. stored_ changes in
 * the middle of a save, as soon as the numbers are in place.
 */
#include "shell/profile_files.h"

#include <system_error>

#include "shell/durable_io.h"
#include "shell/profile_text.h"

namespace stackspell {
namespace {

namespace fs = std::filesystem;

/// Throws if that cannot be found out.
bool is_present(const fs::path& path) {
  // Looks at the entry itself, so a link that leads nowhere still counts as present.
  return fs::exists(fs::symlink_status(path));
}

}  // namespace

fs::path ProfileFiles::File::target() const {
  return follow_links(path);
}

std::optional<fs::perms> ProfileFiles::File::mode() const {
  if (condition == Condition::unreadable) return std::nullopt;
  const fs::file_status found = fs::status(path);
  return fs::is_regular_file(found) ? std::optional{found.permissions()} : std::nullopt;
}

void ProfileFiles::File::keep_if_damaged() {
  // An unreadable file cannot be copied, so it is renamed out of the way. If nothing stands there,
  // nothing needs keeping and the condition becomes sound.
  const bool must_move = condition == Condition::unreadable && is_present(target());
  if (must_move) {
    move_file(target(), kept());
  } else if (condition == Condition::damaged) {
    // Copied, not moved: its good lines must still be there if the save gets no further.
    if (const auto bytes = read_file(path)) write_file(kept(), *bytes, mode());
  }
  condition = must_move ? Condition::moved_aside : Condition::sound;
}

void ProfileFiles::File::put_back_if_moved() {
  // Never replaces a file that has since appeared at the target.
  if (condition != Condition::moved_aside || is_present(target())) return;
  std::error_code stuck;
  fs::rename(kept(), target(), stuck);
  // Unreadable again, so the next save moves it aside once more.
  if (!stuck) condition = Condition::unreadable;
}

ProfileFiles::ProfileFiles(const fs::path& directory, std::ostream& log)
    : numbers_{directory / "pni.txt"}, names_{directory / "psi.txt"}, log_(log) {}

Profile ProfileFiles::load() {
  stored_ = {};
  read_values(numbers_, numbers_.path, stored_.PlayerNumInfo);
  try {
    read_values(names_, find_names(), stored_.PlayerStringInfo);
  } catch (const fs::filesystem_error& error) {
    note_unreadable(names_, error);  // There is no telling which names go with the numbers.
  }
  return stored_;
}

template <class Values>
void ProfileFiles::read_values(File& file, const fs::path& source, Values& values) {
  try {
    const std::optional<std::string> text = read_file(source);
    // An absent file is no damage: there is no text, and the fresh values stay.
    if (text && !from_text(*text, values)) {
      file.condition = Condition::damaged;
      log_ << "stackspell: " << source.string() << " is damaged; the lost lines start afresh\n";
    }
  } catch (const fs::filesystem_error& error) {
    note_unreadable(file, error);
  }
}

void ProfileFiles::note_unreadable(File& file, const fs::filesystem_error& error) {
  file.condition = Condition::unreadable;
  log_ << "stackspell: " << error.path1().string() << " cannot be read: " << error.code().message()
       << '\n';
}

fs::path ProfileFiles::find_names() {
  std::error_code stuck;
  if (is_between_renames()) fs::rename(names_.draft(), names_.target(), stuck);
  // If the rename fails, the draft still holds the names that go with the numbers, so they are
  // read from there.
  return stuck ? names_.draft() : names_.path;
}

bool ProfileFiles::is_between_renames() const {
  // "psi.txt.new" alone gives true. With "pni.txt.new" beside it the result is false, and the old
  // pair still holds.
  return fs::is_regular_file(fs::symlink_status(names_.draft())) && !is_present(numbers_.draft());
}

std::optional<std::string> ProfileFiles::save(const Profile& profile) {
  try {
    // Must come first, because write_drafts removes the names draft, which here belongs to the
    // numbers already in place.
    if (is_between_renames()) move_file(names_.draft(), names_.target());
    write_and_replace(profile);
    return std::nullopt;
  } catch (const fs::filesystem_error& error) {
    // The error of a failed rename carries two paths; the second, its destination, is the one to
    // name.
    const fs::path& culprit = error.path2().empty() ? error.path1() : error.path2();
    const std::string failure = "The records could not be saved (" + culprit.filename().string() +
                                ": " + error.code().message() + ").";
    log_ << "stackspell: " << failure << '\n';
    return failure;
  }
}

void ProfileFiles::write_and_replace(const Profile& profile) {
  try {
    write_drafts(profile);
    // Both drafts are complete by now, so a failure while writing them has not touched the old
    // files.
    numbers_.keep_if_damaged();
    names_.keep_if_damaged();
    move_file(numbers_.draft(), numbers_.target());
  } catch (const fs::filesystem_error&) {
    abandon_save();
    throw;
  }
  // From here on the save is not undone. If the second rename fails, save reports it, and the
  // names draft stays for a later load or save to finish.
  stored_ = profile;
  move_file(names_.draft(), names_.target());
}

// Here and below, the names draft goes before the numbers draft is touched: alone, it would pass
// for a save that is to be finished.
void ProfileFiles::write_drafts(const Profile& profile) const {
  fs::remove(names_.draft());
  write_file(numbers_.draft(), to_text(profile.PlayerNumInfo), numbers_.mode());
  write_file(names_.draft(), to_text(profile.PlayerStringInfo), names_.mode());
}

void ProfileFiles::abandon_save() {
  std::error_code stuck;
  fs::remove(names_.draft(), stuck);
  // If the names draft cannot be removed, the numbers draft stays beside it, which keeps
  // is_between_renames false.
  if (!stuck) fs::remove(numbers_.draft(), stuck);
  numbers_.put_back_if_moved();
  names_.put_back_if_moved();
}

}  // namespace stackspell
