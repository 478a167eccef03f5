#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stackspell {

/// Waits until `holds`, for long enough that only a real failure throws.
void await(std::string_view what, const std::function<bool()>& holds);

/// A child process, which is ended with this object or with its parent.
class Process {
 public:
  /// Both of its output streams go to the file `output`.
  Process(std::vector<std::string> command, const std::filesystem::path& output);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  [[nodiscard]] pid_t id() const { return id_; }
  void ask_to_end() const;
  /// Its exit status, or -1 if a signal killed it.
  int await_exit();

 private:
  [[nodiscard]] bool has_ended();

  pid_t id_;
  std::optional<int> status_;
};

}  // namespace stackspell
