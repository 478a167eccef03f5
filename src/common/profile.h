#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace stackspell {

inline constexpr int slot_count = 3;   ///< Slots are numbered from 1.
inline constexpr int place_count = 5;  ///< Places in the five-best table, numbered from 1.
inline constexpr std::string_view guest_name = "Guest";

/// One player's name and records; the guest player unless told otherwise.
struct Player {
  std::string PlayerName{guest_name};
  double PlayerHighScore = 0;
  double PlayerMostWords = 0;
  double PlayerAllScore = 0;
  double PlayerAllWords = 0;
  double AverageScoreperWord = 0;
  double Game1 = 0;  ///< The belt ranks of the last three time-mode games, oldest first.
  double Game2 = 0;
  double Game3 = 0;
  double CertifiedBelt = 0;

  friend bool operator==(const Player&, const Player&) = default;
};

[[nodiscard]] std::string default_name(int slot);

/// All that outlives a run, laid out as in the two files: the slots, then the five-best table.
struct Profile {
  using Numbers = std::array<double, 32>;
  using Names = std::array<std::string, slot_count + place_count>;

  Numbers PlayerNumInfo{};
  Names PlayerStringInfo;

  /// The profile of a first start.
  Profile();

  [[nodiscard]] Player player_in(int slot) const;
  [[nodiscard]] const std::string& slot_name(int slot) const;
  void store(int slot, const Player& player);
  void delete_player(int slot);

  [[nodiscard]] double score_at(int place) const;
  [[nodiscard]] const std::string& name_at(int place) const;
  /// The first place whose score `score` beats. A tie does not.
  [[nodiscard]] std::optional<int> place_for(double score) const;
  /// Moves the entries from `place` on down by one, dropping the last.
  void enter_score(int place, double score, const std::string& name);
  void clear_high_scores();

  friend bool operator==(const Profile&, const Profile&) = default;

 private:
  void set_place(int place, double score, std::string_view name);
};

}  // namespace stackspell
