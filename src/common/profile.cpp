/*
 * Maps players and the five-best table onto two flat arrays, one of numbers and one of names. Both
 * hold the slots first and the table after them, and the small index functions turn numbers that
 * count from 1 into array positions. place_for only finds a place; enter_score writes there
 * without comparing scores itself.
 */
#include "common/profile.h"

#include <cstddef>

namespace stackspell {
namespace {

// The order of a slot's numbers in the file.
constexpr std::array slot_fields{&Player::PlayerHighScore,
                                 &Player::PlayerMostWords,
                                 &Player::PlayerAllScore,
                                 &Player::PlayerAllWords,
                                 &Player::AverageScoreperWord,
                                 &Player::Game1,
                                 &Player::Game2,
                                 &Player::Game3,
                                 &Player::CertifiedBelt};

// Slots must be 1 to 3, starting at 0, 9 and 18; at() only guards the ends of the whole array, not
// those of a slot.
constexpr std::size_t first_field_index(int slot) {
  return slot_fields.size() * (slot - 1);
}

constexpr std::size_t score_index(int place) {
  return slot_fields.size() * slot_count + (place - 1);
}

constexpr std::size_t name_index(int place) {
  return slot_count + (place - 1);
}

// Place 5 has index 9 * 3 + 4 = 31, the last of 32. A new field or place stops the build here
// until Numbers grows too.
static_assert(score_index(place_count) + 1 == Profile::Numbers{}.size());

}  // namespace

std::string default_name(int slot) {
  return "Player" + std::to_string(slot);
}

Profile::Profile() {
  for (int slot = 1; slot <= slot_count; ++slot) delete_player(slot);
  clear_high_scores();
}

Player Profile::player_in(int slot) const {
  Player player{.PlayerName = slot_name(slot)};
  std::size_t index = first_field_index(slot);
  // Walks the fields in the same order as store, so each number returns to the field it came from.
  for (const auto field : slot_fields) player.*field = PlayerNumInfo.at(index++);
  return player;
}

const std::string& Profile::slot_name(int slot) const {
  return PlayerStringInfo.at(slot - 1);
}

void Profile::store(int slot, const Player& player) {
  PlayerStringInfo.at(slot - 1) = player.PlayerName;
  std::size_t index = first_field_index(slot);
  for (const auto field : slot_fields) PlayerNumInfo.at(index++) = player.*field;
}

void Profile::delete_player(int slot) {
  // The fields left out take their default of 0.
  store(slot, {.PlayerName = default_name(slot)});
}

double Profile::score_at(int place) const {
  return PlayerNumInfo.at(score_index(place));
}

const std::string& Profile::name_at(int place) const {
  return PlayerStringInfo.at(name_index(place));
}

std::optional<int> Profile::place_for(double score) const {
  // Searches from the top: with 50, 40, 40, 20, 10, a score of 40 gets place 4, and 10 gets none.
  for (int place = 1; place <= place_count; ++place) {
    if (score_at(place) < score) return place;
  }
  return std::nullopt;
}

void Profile::enter_score(int place, double score, const std::string& name) {
  // Runs from the bottom up, so that each entry is copied before it is overwritten. For the last
  // place it does nothing.
  for (int lower = place_count; lower > place; --lower) {
    set_place(lower, score_at(lower - 1), name_at(lower - 1));
  }
  set_place(place, score, name);
}

void Profile::clear_high_scores() {
  for (int place = 1; place <= place_count; ++place) set_place(place, 0, guest_name);
}

void Profile::set_place(int place, double score, std::string_view name) {
  PlayerNumInfo.at(score_index(place)) = score;
  PlayerStringInfo.at(name_index(place)) = name;
}

}  // namespace stackspell
