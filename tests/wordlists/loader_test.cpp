/*
 * Checks the word lists as a started game holds them. One test walks the six slices in order and
 * compares them with the set of words in the game's state; the other samples words that must or
 * must not be there.
 */
#include "wordlists/loader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/headless_game.h"

namespace stackspell {
namespace {

TEST(WordLists, StartUpLoadsSixSlicesThatFormOneAscendingList) {
  HeadlessGame game;
  EXPECT_FALSE(game.state().SplashScreen);
  EXPECT_EQ(game.world().count<WordLoader>(), 0);

  // Carried over from slice to slice, so the order is checked across their borders as well. Strict
  // order also rules out duplicates, which lets `count` be compared with the size of the set.
  std::string previous;
  std::size_t count = 0;
  for (const auto& [slice, initials] : {std::pair{DictAC, "ABC"},
                                        {DictDG, "DEFG"},
                                        {DictHM, "HIJKLM"},
                                        {DictNR, "NOPQR"},
                                        {DictST, "ST"},
                                        {DictUZ, "UVWXYZ"}}) {
    std::istringstream lines{std::string(words_of(slice))};
    std::string initials_met;
    for (std::string word; std::getline(lines, word); previous = word, ++count) {
      ASSERT_LT(previous, word);
      ASSERT_TRUE(game.state().words.contains(word)) << word;  // So it is of a word's form, too.
      // Adds a letter only when it changes: CAFE, CAT, DOG would give CD.
      if (!initials_met.ends_with(word[0])) initials_met += word[0];
    }
    EXPECT_EQ(initials_met, initials);
  }
  EXPECT_EQ(game.state().words.size(), count);
}

TEST(WordLists, HoldEnglishInAllItsSpellingsButNoNamesContractionsOrAbbreviations) {
  HeadlessGame game;
  for (const char* word : {"CAT", "CAFE", "COLOR", "COLOUR", "JINXED", "QUIZ", "OXEN", "ZYGOTE",
                           "APP", "MATHS", "MAXED", "PSI", "OOLONG", "VLOG", "HMM", "NTH"}) {
    EXPECT_TRUE(game.state().words.contains(word)) << word;
  }
  for (const char* text : {"LONDON", "NASA", "ISNT", "QXZ", "AT", "LETTERS", "CSC", "HHD", "MPH"}) {
    EXPECT_FALSE(game.state().words.contains(text)) << text;
  }
}

}  // namespace
}  // namespace stackspell
