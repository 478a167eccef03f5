/*
 * Keeps a column's two spellings, count and score in step as a letter is added.
 */
#include "common/columns.h"

#include "common/letters.h"

namespace stackspell {

void ColumnRecord::add_on_top(char letter) {
  Up.push_back(letter);
  Back.insert(Back.begin(), letter);
  Count += 1;
  Score += letter_value(letter);
}

}  // namespace stackspell
