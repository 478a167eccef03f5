#pragma once

#include "engine/kind.h"

namespace stackspell {

class BlindBomber;
class BlockDestroy;
class Bomb;

/// A settled tile. It never moves; it only ends, swept away or blown up.
class SolidLetter final : public Kind {
 public:
  explicit SolidLetter(char letter);

  void on_contacts() override;

 private:
  void meet_clearer(const BlockDestroy& clearer);
  void meet_bomb(Bomb& bomb);
  void meet_blind_bomber(const BlindBomber& bomber);
  void blow_up();
};

}  // namespace stackspell
