#pragma once

#include "Network2/NetMsgFields.h"
#include "Popups/Screens/CKelDragDropInterf.h"

#include <array>
#include <memory>
#include <string>

class CDDCarryOverItem;
class CDDCarryOverLeader;
class CKelDropItemList;
class CKelDropLeaderList;
class CKelmoraMsgBox;
class CPhaseEndGame;

// The choice of what goes on to the next scenario of a won campaign: the
// player drags at most one leader and at most three items from the lists
// of its leaders and items into the slots, confirms (Enter or Esc) and
// answers the question; yes asks the end-of-game phase for the next
// scenario with that choice, no lets the player go on choosing.
class CCarryOverInterf : public CKelDragDropInterf
{
public:
  static constexpr int kItemSlots = 3;

  CCarryOverInterf(ITask* openingTask, CPhaseEndGame* phase);
  ~CCarryOverInterf() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // Reads the slots and asks whether to go on with them.
  void OnClose();

  // The question for a choice: with or without a leader, and the number of
  // distinct items chosen (0 to 3).
  static std::string ConfirmText(bool leader, int items);

  CKelDropLeaderList* GetLeaderList() const { return m_leaders.get(); }
  CKelDropItemList* GetItemList() const { return m_items.get(); }
  CDDCarryOverItem* GetItemSlot(int index) const
  {
    return m_itemSlots.at(static_cast<std::size_t>(index)).get();
  }
  CDDCarryOverLeader* GetLeaderSlot() const { return m_leaderSlot.get(); }
  // The items read from the slots at the last confirmation.
  const NetIdSet& GetCarriedItems() const { return m_carried; }

private:
  void OnAnswer(CKelmoraMsgBox* box, bool yes);

  CPhaseEndGame* m_phase;
  std::unique_ptr<CKelDropLeaderList> m_leaders;
  std::unique_ptr<CKelDropItemList> m_items;
  std::array<std::unique_ptr<CDDCarryOverItem>, kItemSlots> m_itemSlots;
  std::unique_ptr<CDDCarryOverLeader> m_leaderSlot;
  NetIdSet m_carried;
};
