#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace stackspell {

/// A set of words of three to six letters A to Z, each packed into one number and kept sorted.
class WordSet {
 public:
  static constexpr std::size_t shortest = 3;
  static constexpr std::size_t longest = 6;

  /// Fastest in ascending order. Throws std::invalid_argument if `word` is not of the set's form.
  void insert(std::string_view word);

  /// Exact, and safe for any bytes.
  [[nodiscard]] bool contains(std::string_view text) const;

  [[nodiscard]] std::size_t size() const { return keys_.size(); }
  [[nodiscard]] std::size_t bytes_held() const { return keys_.capacity() * sizeof(keys_[0]); }

 private:
  std::vector<std::uint32_t> keys_;
};

}  // namespace stackspell
