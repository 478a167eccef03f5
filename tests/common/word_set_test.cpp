/*
 * Fills one set, with a duplicate among the words, and then asks it for near misses of what it
 * holds.
 */
#include "common/word_set.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace stackspell {
namespace {

using namespace std::string_view_literals;

TEST(WordSet, HoldsExactlyWhatWasInsertedInAnyOrder) {
  WordSet words;
  for (const char* word : {"CAT", "ZZZZZZ", "AAA", "CATS", "CAT"}) words.insert(word);
  EXPECT_EQ(words.size(), 4);
  for (const char* word : {"AAA", "CAT", "CATS", "ZZZZZZ"})
    EXPECT_TRUE(words.contains(word)) << word;
  // The sv suffix keeps the NUL in "CAT\0". '@' is the character just before 'A', and the last
  // text is CAT with the top bit of each byte set.
  for (const std::string_view text : {""sv, "CA"sv, "cat"sv, "CAT "sv, "CAT\0"sv, "CAT@"sv,
                                      "AAAA"sv, "TAC"sv, "ZZZZZZZ"sv, "\xC3\xC1\xD4"sv}) {
    EXPECT_FALSE(words.contains(text)) << text;
  }
  EXPECT_THROW(words.insert("cat"), std::invalid_argument);
}

}  // namespace
}  // namespace stackspell
