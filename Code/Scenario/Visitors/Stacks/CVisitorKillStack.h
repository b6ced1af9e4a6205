#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <string>

class CKelStack;

// Takes a destroyed stack out of the game: the effects on its units end, a
// tomb records the loss where its leader fell on open ground, its items drop
// into a new bag on its cell (or stay in the city it stood in), and the stack
// is erased. Everything is tested in the stack list's check; the change
// happens at once in the operation of the spell effects, the last of its
// seven containers.
class CVisitorKillStack : public CScenarioVisitor
{
public:
  // The killer (a player, or none) and the bag's picture are copied.
  CVisitorKillStack(const CKelmoraID& stackId, const CKelmoraID* killerId, const CTurnNumber& turn,
                    const char* bagImage, IKelmoraObjectMap* objectMap);
  ~CVisitorKillStack() override;

  bool VisitSpellEffects(int mode, CKelSpellEffects* effects) override;
  bool VisitTombList(int mode, CKelTombList* tombs) override;
  bool VisitBagList(int mode, CKelBagList* bags) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;

private:
  const char* GetBagImage() const { return m_hasBagImage ? m_bagImage.c_str() : nullptr; }
  bool Check(const CKelStack& stack) const;
  // Whether the loss leaves a tomb: a leader that is neither summoned nor a
  // noble, fallen outside a city on ground other than water and forest.
  bool LeavesTomb(const CKelStack& stack) const;
  bool CanLeaveTomb(const CKelStack& stack) const;
  bool CanDropItems(const CKelStack& stack) const;
  bool IsGathered() const;
  bool Kill(CKelSpellEffects* effects);
  bool EndEffects(CKelSpellEffects* effects, const CKelStack& stack);
  bool LeaveTomb(const CKelStack& stack);
  bool DropItems(const CKelStack& stack);

  CKelmoraID m_stackId;
  OwnerPtr<CKelmoraID> m_killer;
  CTurnNumber m_turn;
  bool m_hasBagImage;
  std::string m_bagImage;
  CKelmoraPlan* m_plan = nullptr;
  CKelmoraMap* m_map = nullptr;
  CKelStackList* m_stacks = nullptr;
  CKelTombList* m_tombs = nullptr;
  CFortificationList* m_forts = nullptr;
  CKelBagList* m_bags = nullptr;
};

bool ApplyKillStack(const CKelmoraID& stackId, const CKelmoraID* killerId, const CTurnNumber& turn,
                    const char* bagImage, IKelmoraObjectMap* objectMap, int mode);
