#pragma once

#include "Popups/Spells/Book/CSpellBook.h"
#include "Popups/Spells/Rules/WandEntries.h"

#include <vector>

// The wands and scrolls a stack carries, for its leader to use: one page of
// spell items by spell level, the chosen item's spell and, for a wand, its
// own price. Using one hands it to the map, where the player picks the
// target, or tells why the leader cannot use it now.
class CWandScrollInterf : public CSpellBook
{
public:
  CWandScrollInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& stackId);

  const std::vector<WandEntry>& GetEntries() const { return m_entries; }
  int GetChosenEntry() const { return m_chosen; }

  void BuildSpellLists() override;
  void CastSpell(int page, int index) override;
  int GetSpellCount(int page) const override;
  CKelmoraID GetEntryId(int page, int index) const override;
  std::string GetEntryTitle(int page, int index) const override;
  std::string GetEntryText(int page, int index) const override;
  void OnEntrySelected(int page, int index) override;

protected:
  void DrawEntry(IDisplay* display, const RECT* rect, InterfaceState state, int index,
                 bool selected) override;
  bool SelectEntry(int index, bool select, POINT* point) override;

private:
  const WandEntry* GetEntry(int index) const;
  void ShowWandDetails(const WandEntry& entry);
  void OnSpellRightClick(std::uint32_t message, const char* name);

  CKelmoraID m_stackId;
  std::vector<WandEntry> m_entries;
  int m_chosen = -1;
};
