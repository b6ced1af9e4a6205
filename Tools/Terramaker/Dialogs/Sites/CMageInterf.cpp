/*
 * Supplies the spell-specific parts of the shared site dialog. The base class decides when to
 * list, add, delete and draw; these overrides read the tower afresh through MageOf on each call
 * and change it only through the add and delete visitors. Spell names, levels and descriptions
 * come from the global spell table, while the tower itself gives only spell ids.
 */
#include "Terramaker/Dialogs/Sites/CMageInterf.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Texts/InterfText.h"
#include "Platform/Os/MessageBeep.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Visitors/Sites/CVisitorMageDelSpell.h"
#include "Terramaker/Dialogs/Items/ItemRows.h"
#include "Terramaker/Visitors/Sites/CVisitorMageAddSpell.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace terramaker
{
namespace
{
// Null when the site is gone or is not a mage tower; the callers then act as if there were no
// spells.
const CKelSiteMage* MageOf(const CSiteOfferInterf& dialog)
{
  return dynamic_cast<const CKelSiteMage*>(dialog.FindSite());
}

const TStrategicSpell* MageSpell(const CKelmoraID& id)
{
  return FindRecord<TStrategicSpell>(LoadedTable(&CGlobalData::GetSpells), id);
}

// Never null, so the result can go straight to strcasecmp and std::string.
const char* MageSpellName(const CKelmoraID& id)
{
  const TStrategicSpell* spell = MageSpell(id);
  return spell && spell->GetName() ? spell->GetName() : "";
}
}

CMageInterf::CMageInterf(IDialogHost* host, const CKelmoraID& siteId)
    : CSiteOfferInterf("DLG_MAGE_TOWER", host, siteId, 1, "MLBOX_CHOICE", "MLBOX_GLOBAL", "RAD_LEVEL")
{
}

int CMageInterf::ChoiceCount() const
{
  const CKelSiteMage* mage = MageOf(*this);
  return mage ? static_cast<int>(mage->GetSpells().size()) : 0;
}

std::vector<CKelmoraID> CMageInterf::ListGlobal(int button) const
{
  std::vector<CKelmoraID> spells;
  if (const TGlobalTable* table = LoadedTable(&CGlobalData::GetSpells))
    for (const TGlobalTable::Entry& entry : *table)
      if (const auto* spell = dynamic_cast<const TStrategicSpell*>(entry.second);
          spell && spell->GetLevel() == button + 1)
        spells.push_back(entry.first);
  // Sorts by name without regard to case; spells with equal names keep their table order.
  std::stable_sort(spells.begin(), spells.end(),
                   [](const CKelmoraID& a, const CKelmoraID& b)
                   { return strcasecmp(MageSpellName(a), MageSpellName(b)) < 0; });
  return spells;
}

int CMageInterf::Add(const CKelmoraID& entry)
{
  // A refused spell returns -2, which makes AddSelected stop before it refreshes the list or marks
  // the scenario as modified.
  if (!ApplyMageAddSpell(GetSiteId(), entry, GetObjectMap(), 1))
  {
    MessageBeep(0);
    return -2;
  }
  return -1;
}

CKelmoraID CMageInterf::ChoiceEntry(int row) const
{
  const CKelSiteMage* mage = MageOf(*this);
  // The row comes straight from a mouse event, so both ends are checked; outside the list the
  // result is a default id, which ShowPage ignores.
  return mage && row >= 0 && row < static_cast<int>(mage->GetSpells().size())
             ? mage->GetSpells()[static_cast<std::size_t>(row)]
             : CKelmoraID();
}

void CMageInterf::Delete(int row)
{
  const CKelSiteMage* mage = MageOf(*this);
  // Only the upper end is checked here, because DeleteSelected has already turned away negative
  // rows.
  if (mage && row < static_cast<int>(mage->GetSpells().size()))
    ApplyMageDelSpell(GetSiteId(), mage->GetSpells()[static_cast<std::size_t>(row)], GetObjectMap(), 1);
}

void CMageInterf::DrawChoice(IDisplay* display, int row, bool selected)
{
  const CKelSiteMage* mage = MageOf(*this);
  if (mage && row < static_cast<int>(mage->GetSpells().size()))
  {
    const CKelmoraID& spell = mage->GetSpells()[static_cast<std::size_t>(row)];
    DrawSpellRow(display, spell, MageSpellName(spell), selected);
  }
}

void CMageInterf::DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected)
{
  DrawSpellRow(display, entry, MageSpellName(entry), selected);
}

std::string CMageInterf::Describe(const CKelmoraID& entry) const
{
  const TStrategicSpell* spell = MageSpell(entry);
  if (spell == nullptr)
    return "";
  std::string name = MageSpellName(entry);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold for letters outside ASCII.
  for (char& c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A level 2 spell named "Bless" gives "BLESS", its description on the next line, a blank line,
  // then the X005TA0017 text followed by "2".
  return name + "\n" + (spell->GetDescription() ? spell->GetDescription() : "") + "\n\n" +
         std::string(InterfText(CKelmoraID("X005TA0017"))) + " " + std::to_string(spell->GetLevel());
}
}
