/*
 * Lists the spell items of one stack, shows the chosen one's spell and price, and starts its use.
 * BuildSpellLists fills m_entries, and the other methods reach a row through GetEntry, which turns
 * a bad index into null. The page arguments of the CSpellBook overrides are ignored, as there is a
 * single list. Selecting a row records it in m_chosen, which a right click on the spell picture
 * reads later. CastSpell runs the rule check first, then either refuses or replaces the popup's
 * task.
 */
#include "Popups/Spells/Book/CWandScrollInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Items/IItem.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Spells/Rules/SpellPages.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/WandScrollChecks.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Tasks/CTaskCastWandScroll.h"
#include "Strategic/Texts/GameTextIds.h"

namespace
{
constexpr int kWandScrollIconMargin = 3;

// Null when the icon set, the item or its type is not found, or when the item has no image. The
// caller gets one image; the others are deleted here.
ITransImage* WandScrollIcon(const IKelmoraObjectMap* map, const CKelmoraID& itemId)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  const CKelItem* item = FindObjectAs<CKelItem>(map, &itemId);
  if (!icons || item == nullptr || item->GetItemType() == nullptr)
    return nullptr;
  KelmoraIconImgs::ImageList list;
  icons->GetItemIcon(list, *item->GetItemType());
  ITransImage* first = list.empty() ? nullptr : list.front();
  // Starts at 1 because image 0 is returned: of three images, 1 and 2 are deleted.
  for (std::size_t index = 1; index < list.size(); ++index)
    delete list[index];
  return first;
}
}

CWandScrollInterf::CWandScrollInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& stackId)
    : CSpellBook("DLG_WAND_SCROLL", openingTask, phase), m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  SetControlText(dialog, "TXT_LABEL1", "", NewEraser());
  SetText("TXT_AVAILABLE", InterfText(CKelmoraID(TextId::kSpellsByLevel)));
  if (auto* picture = FindControlAs<CPictureInterf>(dialog, "IMG_SPELL"))
    picture->SetRClickHandler(
        new CPictureRClickHandlerTempl<CWandScrollInterf>(this, &CWandScrollInterf::OnSpellRightClick),
        "IMG_SPELL");
  // Must run before the empty test below and before SelectLevel, since rows are read from
  // m_entries.
  BuildSpellLists();
  // SelectEntry does nothing without an entry, so the fields it would fill are blanked by hand.
  if (m_entries.empty())
  {
    for (const char* name : {"TXT_SPELL_INFO_2", "TXT_SPELL_STATS", "TXT_COST", "TXT_LABEL1"})
      SetText(name, "");
    SetSpellImage(nullptr);
  }
  SelectLevel(0);
}

// Null for -1, the starting value of m_chosen, and past the end: with 3 entries, 0 to 2 are valid.
// The pointer goes into m_entries, so it is good only until the list is built again.
const WandEntry* CWandScrollInterf::GetEntry(int index) const
{
  return index >= 0 && index < static_cast<int>(m_entries.size())
             ? &m_entries[static_cast<std::size_t>(index)]
             : nullptr;
}

void CWandScrollInterf::BuildSpellLists()
{
  m_entries = GetGame() != nullptr ? BuildWandEntries(GetGame()->GetObjectMap(), m_stackId)
                                   : std::vector<WandEntry>();
  SetCastEnabled(!m_entries.empty());
}

int CWandScrollInterf::GetSpellCount(int) const
{
  return static_cast<int>(m_entries.size());
}

// The id of the item, not of its spell, because two items can carry the same spell.
CKelmoraID CWandScrollInterf::GetEntryId(int, int index) const
{
  const WandEntry* entry = GetEntry(index);
  return entry != nullptr ? entry->item : CKelmoraID();
}

// Names the item here, while ShowWandDetails fills the same template with the spell's name.
std::string CWandScrollInterf::GetEntryTitle(int, int index) const
{
  const WandEntry* entry = GetEntry(index);
  const IItem* type = entry != nullptr ? GetMapItemType(GetGame()->GetObjectMap(), entry->item) : nullptr;
  ky_string title(InterfText(CKelmoraID(TextId::kSpellBookTitle)));
  ReplacePlaceholder(title, "%NAME%", type != nullptr && type->GetName() != nullptr ? type->GetName() : "");
  return title.c_str();
}

std::string CWandScrollInterf::GetEntryText(int, int index) const
{
  const WandEntry* entry = GetEntry(index);
  const IItem* type = entry != nullptr ? GetMapItemType(GetGame()->GetObjectMap(), entry->item) : nullptr;
  return type != nullptr && type->GetDescription() != nullptr ? type->GetDescription() : "";
}

void CWandScrollInterf::OnEntrySelected(int, int index)
{
  const WandEntry* entry = GetEntry(index);
  if (entry == nullptr)
    return;
  m_chosen = index;
  SetSpellImage(&entry->spell);
}

// Puts the item's name in the title first; with select set, ShowWandDetails then overwrites it
// with the spell's name, so the order matters. A bad index changes nothing and still returns true.
bool CWandScrollInterf::SelectEntry(int index, bool select, POINT*)
{
  const WandEntry* entry = GetEntry(index);
  if (entry == nullptr)
    return true;
  SetText("TXT_SPELL_INFO_2", GetEntryTitle(0, index));
  OnEntrySelected(0, index);
  if (select)
    ShowWandDetails(*entry);
  return true;
}

// Without spell data the picture, title and stats are blanked, but price and label come from the
// item and are filled all the same.
void CWandScrollInterf::ShowWandDetails(const WandEntry& entry)
{
  const TStrategicSpell* spell = GetGlobalSpell(entry.spell);
  SetSpellImage(spell != nullptr ? &entry.spell : nullptr);
  ky_string title(InterfText(CKelmoraID(TextId::kSpellBookTitle)));
  ReplacePlaceholder(title, "%NAME%",
                     spell != nullptr && spell->GetName() != nullptr ? spell->GetName() : "");
  SetText("TXT_SPELL_INFO_2", spell != nullptr ? title.c_str() : "");
  SetText("TXT_SPELL_STATS", spell != nullptr ? DescribeSpellText(*spell) : std::string());
  const bool wand = IsWandItem(GetGame()->GetObjectMap(), entry.item);
  SetText("TXT_COST", WandCostText(GetGame()->GetObjectMap(), entry.item));
  SetText("TXT_LABEL1", InterfText(CKelmoraID(WandLabelId(wand))));
}

void CWandScrollInterf::DrawEntry(IDisplay* display, const RECT* rect, InterfaceState, int index,
                                  bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Done before the entry is looked up, so a row without one is still wiped. The offset is the
  // row's corner negated: a row at 10, 40 gives -10, -40.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  const WandEntry* entry = GetEntry(index);
  if (entry == nullptr)
    return;
  const int width =
      DrawLineIcon(display, WandScrollIcon(GetGame()->GetObjectMap(), entry->item), kWandScrollIconMargin);
  if (width == 0)
    return;
  DrawEntryText(display, width, 1, index);
  if (selected)
    DrawHighlightFrame(display);
}

// Does nothing for a bad index or without a game phase. The check comes before the task is made,
// so a refused item leaves the popup open.
void CWandScrollInterf::CastSpell(int, int index)
{
  const WandEntry* entry = GetEntry(index);
  if (entry == nullptr || GetGame() == nullptr)
    return;
  const IKelmoraObjectMap* map = GetGame()->GetObjectMap();
  const int code = CheckCanUseWandScroll(entry->item, m_stackId, map);
  if (code != 0)
  {
    // The stack is needed only to word the refusal; a stack that is not found counts as one whose
    // leader is dead.
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &m_stackId);
    Refuse(WandRefusalId(code, IsWandItem(map, entry->item), stack != nullptr && stack->IsLeaderAlive(map)));
    return;
  }
  ITask* opening = GetOpeningTask();
  CTaskManager* manager = opening != nullptr ? opening->GetTaskManager() : nullptr;
  if (manager != nullptr)
    ReplacePopupTask(opening,
                     new CTaskCastWandScroll(manager, *GetGame(), m_stackId, m_stackId, entry->item));
}

void CWandScrollInterf::OnSpellRightClick(std::uint32_t message, const char*)
{
  const WandEntry* entry = GetEntry(m_chosen);
  if (message == WM_RBUTTONDOWN && entry != nullptr)
    GetGame()->ShowEncyclopedia(entry->spell, 1);
}
