/*
 * Stands in for the clock and the dialogs that the game takes as services, so that a test sets the
 * time and queues its answers beforehand, and reads back what was said.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services.h"

namespace stackspell {

struct FakeClock final : Clock {
  std::uint32_t second = 0;

  [[nodiscard]] std::uint32_t second_of_year() const override { return second; }
};

/// Answers every dialog at once, and remembers what it said.
struct FakeDialogs final : Dialogs {
  std::vector<std::string> shown;
  std::deque<std::string> answers;  ///< Once they run out, prompts get their default.
  std::function<void(const Output&, std::optional<std::string> default_answer)> on_dialog;

  void show_message(const Output& so_far, std::string_view message) override {
    shown.emplace_back(message);
    if (on_dialog) on_dialog(so_far, std::nullopt);
  }

  std::string prompt(const Output& so_far, std::string_view question,
                     std::string_view default_answer) override {
    shown.emplace_back(question);
    // The hook runs before the queue is looked at, so it can still push the answer that this very
    // prompt returns. It can also look at `so_far`, the output at the moment of asking.
    if (on_dialog) on_dialog(so_far, std::string(default_answer));
    if (answers.empty()) return std::string(default_answer);
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

}  // namespace stackspell
