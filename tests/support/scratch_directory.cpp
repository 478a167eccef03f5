/*
 * Creates a directory with a name of its own under the system's temporary path, reads and writes
 * its files as plain bytes, and removes it on destruction.
 */
#include "support/scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace stackspell {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  std::string name = fs::temp_directory_path() / "stackspell-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `name` is the real path only after this call.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = name;
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code `remove_all` reports failures instead of throwing them, which from a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::set<std::string> ScratchDirectory::names() const {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(path_)) found.insert(entry.path().filename());
  return found;
}

std::string ScratchDirectory::read(std::string_view name) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return bytes.str();
}

void ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace stackspell
