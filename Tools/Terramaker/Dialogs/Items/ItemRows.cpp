/*
 * Sorts the item types into groups by category and paints the rows of item and spell lists. A list
 * is filled by testing each entry of the game's item table against a group, and a row is built up
 * in layers on its own display: icon, then text, then the selection frame. The drawing functions
 * lock the display only while they touch its pixels. Missing data gives an empty result or a row
 * without its text.
 */
#include "Terramaker/Dialogs/Items/ItemRows.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/PixelLines.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Popups/Encyclopedia/Pages/EncIcons.h"
#include "Strategic/Texts/GameTextIds.h"

#include <cctype>

namespace terramaker
{
namespace
{
constexpr std::uint8_t kItemRowFrameColour = 255;
}

bool IsInItemGroup(const LItemCategory& category, int group)
{
  switch (group)
  {
  case 0:
    return category == LItemCategory::L_ARMOR || category == LItemCategory::L_JEWEL ||
           category == LItemCategory::L_WEAPON;
  case 1:
    return category == LItemCategory::L_BANNER;
  case 2:
    return category == LItemCategory::L_POTION_BOOST || category == LItemCategory::L_POTION_HEAL ||
           category == LItemCategory::L_POTION_REVIVE || category == LItemCategory::L_POTION_PERMANENT;
  case 3:
    return category == LItemCategory::L_SCROLL || category == LItemCategory::L_WAND;
  case 4:
    return category == LItemCategory::L_VALUABLE;
  // A group outside 0 to 4 matches no category, so its list comes out empty.
  default:
    return false;
  }
}

std::vector<CKelmoraID> ListItemTypesOfGroup(int group)
{
  std::vector<CKelmoraID> types;
  const CGlobalData* data = CGlobalData::Get();
  const TItemTypeList* items = data ? data->GetItemTypes() : nullptr;
  if (items == nullptr)
    return types;
  for (auto it = items->Begin(); it != items->End(); ++it)
  {
    const IItem* item = FindItemType(it->first);
    // A type that cannot be found or has no category is left out of every group.
    if (item && item->GetCategory() && IsInItemGroup(*item->GetCategory(), group))
      types.push_back(it->first);
  }
  return types;
}

std::string ItemTypeDescription(const CKelmoraID& typeId)
{
  const IItem* item = FindItemType(typeId);
  if (item == nullptr)
    return "";
  std::string name = item->GetName() ? item->GetName() : "";
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // letters above 127 would give where char is signed.
  for (char& c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name + "\n\n" + (item->GetDescription() ? item->GetDescription() : "");
}

void DrawRowFrame(IDisplay* display)
{
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  const IDisplay::SSize* size = display->GetSize();
  // The frame keeps one pixel off the edges: a row of 100 by 40 gets the rectangle (1, 1) to (98,
  // 38).
  DrawFrameRect(lock.GetPixels(), *size, RECT{1, 1, size->width - 2, size->height - 2}, kItemRowFrameColour);
}

void DrawItemRow(IDisplay* display, const CKelmoraID& typeId, int count, bool selected)
{
  if (display == nullptr)
    return;
  DrawLineIcon(display, EncItemIcon(typeId));
  SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  // A count of 0 or a missing renderer or font drops only the text; icon and frame are still
  // drawn.
  if (count > 0 && renderer && fonts)
  {
    ky_string text(InterfText(CKelmoraID(TextId::kItemCount)));
    ReplacePlaceholderInt(text, "%NUM%", count);
    const std::string shown = std::string(text.c_str()) + "  ";
    // The lock lives only inside this block, so it is gone before DrawRowFrame locks the same
    // display again.
    CDisplayLock lock;
    if (lock.Lock(display))
    {
      const IDisplay::SSize* size = display->GetSize();
      SIZE measured{0, 0};
      fonts->GetSmall().MeasureString(measured, shown.c_str(), static_cast<int>(shown.size()));
      // The band is as high as the measured text and sits on the bottom edge: in a row 40 high,
      // text 12 high is drawn from 28 to 40.
      const RECT band{0, size->height - static_cast<int>(measured.cy), size->width, size->height};
      POINT end{0, 0};
      renderer->Draw(end, lock.GetPixels(), display->GetPitch(), band, InInterfaceInk(shown.c_str()).c_str(),
                     false);
    }
  }
  // The frame comes last so that neither the icon nor the count can paint over it.
  if (selected)
    DrawRowFrame(display);
}

void DrawSpellRow(IDisplay* display, const CKelmoraID& spellId, const std::string& text, bool selected)
{
  if (display == nullptr)
    return;
  DrawLineIcon(display, EncSpellIcon(spellId));
  DrawLineTextBesideIcon(display, text);
  if (selected)
    DrawRowFrame(display);
}
}
