#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"

#include <memory>
#include <string>
#include <vector>

namespace terramaker
{
// The players a property dialog offers: element 0 stands for no player,
// elements 1..n are the scenario's players in the order of the player list.
class PlayerChoiceList
{
public:
  // Clears the list, adds the element for no player, then every player.
  void Build(const IKelmoraObjectMap* map);
  // One text per element: the race's name of each player, noPlayer for
  // element 0 (the caller's interface text).
  void GetTexts(const IKelmoraObjectMap* map, const char* noPlayer, std::vector<std::string>* out) const;
  // The index of the first player element equal to the identifier; 0 for
  // null or none.
  int IndexOf(const CKelmoraID* id) const;
  // The element at the index; null outside the list and for element 0.
  const CKelmoraID* GetAt(int index) const;
  int GetCount() const { return static_cast<int>(m_ids.size()); }

private:
  std::vector<std::unique_ptr<CKelmoraID>> m_ids;
};
}
