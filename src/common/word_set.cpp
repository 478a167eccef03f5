/*
 * Keeps words as sorted 32-bit keys, so that a lookup is a binary search over plain integers. Both
 * insert and contains rely on key_of to turn away text of another form: the first then throws, the
 * second answers no.
 */
#include "common/word_set.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/letters.h"

namespace stackspell {
namespace {

// Enough for 1 to 26; six letters take 30 bits of the key's 32.
constexpr std::size_t bits_per_letter = 5;

/// Letters count from 1 and short words are padded with zeros, so keys sort as their words do.
std::optional<std::uint32_t> key_of(std::string_view text) {
  if (text.size() < WordSet::shortest || text.size() > WordSet::longest) return std::nullopt;

  std::uint32_t key = 0;
  for (const char letter : text) {
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    key = key << bits_per_letter | (letter_index(letter) + 1);
  }
  // CAT moves up by 15 bits, three empty letters, and so sorts before CATS.
  return key << bits_per_letter * (WordSet::longest - text.size());
}

}  // namespace

void WordSet::insert(std::string_view word) {
  const std::optional<std::uint32_t> key = key_of(word);
  if (!key) throw std::invalid_argument("not of a word's form: " + std::string(word));

  // Past this test some key is at least the new one, so lower_bound cannot return the end and may
  // be dereferenced. An equal key is a duplicate and is dropped.
  if (keys_.empty() || keys_.back() < *key) {
    keys_.push_back(*key);
  } else if (const auto place = std::ranges::lower_bound(keys_, *key); *place != *key) {
    keys_.insert(place, *key);
  }
}

bool WordSet::contains(std::string_view text) const {
  const std::optional<std::uint32_t> key = key_of(text);
  return key && std::ranges::binary_search(keys_, *key);
}

}  // namespace stackspell
