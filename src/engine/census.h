#pragma once

#include <list>
#include <map>

#include "engine/instance.h"
#include "engine/kind.h"

namespace stackspell {

/// The live instances of each kind that the game has asked about, so that a question about bombs
/// costs as much as there are bombs, however full the room is.
class Census {
 public:
  /// Ordered oldest first.
  using Roster = std::map<Instance::Serial, Instance*>;

  Census();

  void add(Instance& instance);
  void remove(const Instance& instance);
  void clear();

  /// The instances of kind `K` and of its children. The roster stays valid and up to date.
  template <class K>
  [[nodiscard]] const Roster& of() {
    return roster(&is_a<K>);
  }

 private:
  using KindTest = bool (*)(const Kind*);

  struct Entry {
    KindTest admits;
    Roster roster;
  };

  template <class K>
  static bool is_a(const Kind* kind) {
    return dynamic_cast<const K*>(kind) != nullptr;
  }

  const Roster& roster(KindTest admits);

  std::list<Entry> entries_;  // The first admits everyone.
};

}  // namespace stackspell
