/*
 * Keeps one roster for each kind test, filled at the first question by filtering the roster of
 * everyone, and kept current by add and remove from then on.
 */
#include "engine/census.h"

#include <utility>

namespace stackspell {

Census::Census() : entries_{Entry{.admits = &is_a<Kind>}} {}

void Census::add(Instance& instance) {
  for (Entry& entry : entries_) {
    if (entry.admits(&instance.kind())) entry.roster.emplace(instance.serial(), &instance);
  }
}

void Census::remove(const Instance& instance) {
  // Goes by serial alone, so it works whatever the instance's present kind; a roster without it is
  // unchanged.
  for (Entry& entry : entries_) entry.roster.erase(instance.serial());
}

void Census::clear() {
  // The entries stay, so references to their rosters remain valid.
  for (Entry& entry : entries_) entry.roster.clear();
}

const Census::Roster& Census::roster(KindTest admits) {
  for (const Entry& entry : entries_) {
    if (entry.admits == admits) return entry.roster;
  }
  Roster members = entries_.front().roster;
  std::erase_if(members, [&](const auto& member) { return !admits(&member.second->kind()); });
  entries_.push_back({admits, std::move(members)});
  return entries_.back().roster;
}

}  // namespace stackspell
