#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "common/layout.h"
#include "common/names.h"

namespace stackspell {

/// What one column spells. Words, points and the end of the game go by this, never by the tiles.
struct ColumnRecord {
  std::string Up;    ///< The letters from the floor up.
  std::string Back;  ///< The same letters from the top down.
  int Count = 0;
  int Score = 0;  ///< The sum of the letters' values.

  void clear() { *this = {}; }
  void add_on_top(char letter);
};

[[nodiscard]] constexpr bool is_column(double x) {
  return std::ranges::find(column_xs, x) != column_xs.end();
}

struct FloorImages {
  Image normal;
  Image hot;
};

[[nodiscard]] constexpr FloorImages floor_images(int x) {
  if (x == column_xs.front()) return {spr_Floor1, spr_Floor1Hot};
  if (x == column_xs.back()) return {spr_Floor3, spr_Floor3Hot};
  return {spr_Floor2, spr_Floor2Hot};
}

/// The seven records, indexed by their column's x.
class ColumnRecords {
 public:
  [[nodiscard]] ColumnRecord& operator[](int x) { return records_.at(x / cell - 1); }
  [[nodiscard]] const ColumnRecord& operator[](int x) const { return records_.at(x / cell - 1); }

  [[nodiscard]] auto begin() const { return records_.begin(); }
  [[nodiscard]] auto end() const { return records_.end(); }

 private:
  std::array<ColumnRecord, column_xs.size()> records_;
};

}  // namespace stackspell
