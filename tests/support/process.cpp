/*
 * Runs a command as a child process and waits for conditions by asking again and again.
 * `has_ended` collects the child's status once and keeps it, and both `await_exit` and the
 * destructor build on that. The destructor asks politely first, and kills the child after ten
 * seconds.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace stackspell {
namespace {

using namespace std::chrono_literals;

bool comes_true(const std::function<bool()>& holds, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the time is, so one that already holds returns without sleeping.
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace

void await(std::string_view what, const std::function<bool()>& holds) {
  if (!comes_true(holds, 90s)) throw std::runtime_error("waited in vain for " + std::string(what));
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& output)
    : id_(fork()) {
  if (id_ < 0) throw std::system_error(errno, std::generic_category());
  // The parent leaves here; the rest runs in the child.
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The descriptor closes itself on `execvp`, while the two copies made by `dup2` stay open.
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached if `execvp` fails. Unlike `exit`, this does not flush buffers copied from the parent
  // or run its exit handlers.
  _exit(127);
}

Process::~Process() {
  if (has_ended()) return;
  ask_to_end();
  if (comes_true([this] { return has_ended(); }, 10s)) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

void Process::ask_to_end() const {
  kill(id_, SIGTERM);
}

int Process::await_exit() {
  await("a process to end", [this] { return has_ended(); });
  return status_.value();
}

bool Process::has_ended() {
  // A child can be collected once, so it is not asked for again when `status_` is set. While it
  // runs, `waitpid` returns 0 here.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return status_.has_value();
}

}  // namespace stackspell
