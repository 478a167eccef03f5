/*
 * Answers the engine's Clock from the machine's local time, holding no state.
 */
#pragma once

#include <cstdint>

#include "engine/services.h"

namespace stackspell::platform {

class SystemClock final : public Clock {
 public:
  [[nodiscard]] std::uint32_t second_of_year() const override;
};

}  // namespace stackspell::platform
