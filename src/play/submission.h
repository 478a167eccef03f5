#pragma once

namespace stackspell {

class World;

/// Scores every column that spells a word, upward or downward, and sends a clearer down each.
void submit(World& world);

}  // namespace stackspell
