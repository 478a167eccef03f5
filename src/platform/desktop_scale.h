#pragma once

namespace stackspell::platform {

/// By how much a window must be enlarged to match the rest of a dense desktop; at least 1.
[[nodiscard]] double desktop_scale();

}  // namespace stackspell::platform
