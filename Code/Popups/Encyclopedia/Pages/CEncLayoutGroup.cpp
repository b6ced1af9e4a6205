/*
 * Lays six unit places over numbered picture and name boxes, and paints markers on them. A page
 * calls SavePanel once, then RestorePanel before each FillPanel, because filling moves and narrows
 * the boxes. FillPanel leaves its findings in the caller's GroupFlags, which DrawMarkers later
 * reads together with the boxes' current rectangles. The marker pictures must have been loaded by
 * LoadMarkers before that; a marker without a picture is skipped and counts as 0 wide.
 */
#include "Popups/Encyclopedia/Pages/CEncLayoutGroup.h"

#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Popups/Encyclopedia/Pages/EncFaces.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/UnitTexts.h"
#include "Strategic/Texts/UpgradeBuildings.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// The order must match kBoostMarker to kUpgradeMarker: LoadMarkers puts the picture of name i into
// slot i.
const char* const kEncGroupMarkerNames[] = {"SPBOOST", "SPLOWER", "PTBOOST", "RUPGRAD"};

std::string EncGroupBoxName(const char* pattern, int number)
{
  // The pattern takes one integer, so "IMG_UNIT_%d" with 3 gives "IMG_UNIT_3"; a result longer
  // than 31 characters would be cut off.
  char name[32];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

int EncGroupWidth(const RECT& rect)
{
  return rect.right - rect.left;
}
}

CEncLayoutGroup::~CEncLayoutGroup() = default;

void CEncLayoutGroup::SavePanel(const SPanel& panel)
{
  // Pictures go to slots 0 to 5 and names to slots 6 to 11. With firstNumber 1, place 2 is box
  // number 3 and uses slots 2 and 8.
  for (int place = 0; place < 6; ++place)
  {
    const std::string imageName = EncGroupBoxName(panel.image, place + panel.firstNumber);
    const std::string nameName = EncGroupBoxName(panel.name, place + panel.firstNumber);
    InstallErasers({imageName.c_str(), nameName.c_str()});
    CInterface* image = FindControl(EncGroupBoxName(panel.image, place + panel.firstNumber).c_str());
    CInterface* name = FindControl(EncGroupBoxName(panel.name, place + panel.firstNumber).c_str());
    m_scripted[static_cast<std::size_t>(place)] = image != nullptr ? image->GetRect() : RECT{};
    m_scripted[static_cast<std::size_t>(place + 6)] = name != nullptr ? name->GetRect() : RECT{};
  }
  m_saved = true;
}

void CEncLayoutGroup::RestorePanel(const SPanel& panel)
{
  // Before SavePanel the kept rectangles are all zero, and restoring them would collapse the
  // boxes.
  if (!m_saved)
    return;
  // FillPlace computes from the boxes' current rectangles, so a refill without this step would
  // start from boxes already narrowed or moved for the previous units.
  for (int place = 0; place < 6; ++place)
  {
    if (CInterface* image = FindControl(EncGroupBoxName(panel.image, place + panel.firstNumber).c_str()))
      image->SetRect(m_scripted[static_cast<std::size_t>(place)]);
    if (CInterface* name = FindControl(EncGroupBoxName(panel.name, place + panel.firstNumber).c_str()))
      name->SetRect(m_scripted[static_cast<std::size_t>(place + 6)]);
  }
}

void CEncLayoutGroup::FillPanel(const SPanel& panel, const CKelUnitGroup* group, const CKelmoraID* viewer,
                                GroupFlags& flags)
{
  // Clearing first matters for the places the loop skips: the second place of a big unit keeps all
  // flags false, and DrawMarkers paints nothing there.
  flags = GroupFlags{};
  for (int place = 0; place < 6; ++place)
  {
    FillPlace(panel, place, group, viewer, flags);
    // A big unit at place 0 makes the loop go on at place 2, since FillPlace has already dealt
    // with the boxes of place 1.
    if (flags[static_cast<std::size_t>(place)].big)
      ++place;
  }
}

void CEncLayoutGroup::FillPlace(const SPanel& panel, int place, const CKelUnitGroup* group,
                                const CKelmoraID* viewer, GroupFlags& flags)
{
  const std::string imageName = EncGroupBoxName(panel.image, place + panel.firstNumber);
  const std::string nameName = EncGroupBoxName(panel.name, place + panel.firstNumber);
  auto* picture = dynamic_cast<CPictureInterf*>(FindControl(imageName.c_str()));
  // A place with neither box is left alone and its flags stay false; one with just a name box
  // still gets its name and flags.
  if (picture == nullptr && FindControl(nameName.c_str()) == nullptr)
    return;
  const CKelmoraID* unitId = group != nullptr ? group->GetUnitIdAt(place) : nullptr;
  const CKelUnit* unit = unitId != nullptr ? FindCreatedUnit(GetObjectMap(), *unitId) : nullptr;
  if (unit == nullptr)
  {
    if (panel.clearNames)
      SetText(nameName.c_str(), "");
    if (picture != nullptr)
    {
      SetImage(imageName.c_str(), EncEmptyFrame());
      // The offset shifts the frame inside the box without changing the box: a frame 50 wide in a
      // box 60 wide starts at 5. An occupied place sets the offset back to 0.
      if (ITransImage* frame = picture->GetImage())
        picture->SetImageOffset(POINT{(EncGroupWidth(picture->GetRect()) - frame->GetWidth()) / 2, 0});
    }
    return;
  }
  SPlaceFlags& placeFlags = flags[static_cast<std::size_t>(place)];
  GetUnitEffectFlags(*unitId, &placeFlags.boost, &placeFlags.lower, &placeFlags.potion, GetObjectMap());
  placeFlags.upgrade = viewer != nullptr && IsUnitWaitingForBuilding(*unitId, *viewer, GetObjectMap());
  // A big unit at place 5 has no next place, so it is laid out like a small one and no box beyond
  // the panel is sought.
  placeFlags.big = !unit->IsSmall() && place + 1 < 6;
  CTextBoxInterf* nameBox = SetText(nameName.c_str(), UnitShownName(*unit));
  if (picture == nullptr)
    return;
  const RECT box = picture->GetRect();
  // A big unit takes its place and the next: it is centred across both.
  const std::string nextImage = EncGroupBoxName(panel.image, place + 1 + panel.firstNumber);
  const std::string nextName = EncGroupBoxName(panel.name, place + 1 + panel.firstNumber);
  CInterface* secondImage = placeFlags.big ? FindControl(nextImage.c_str()) : nullptr;
  CInterface* secondName = placeFlags.big ? FindControl(nextName.c_str()) : nullptr;
  // Without a second box the span is the unit's own box. Taking the outer edges works whichever
  // box is on the left: 0 to 50 and 60 to 110 give 0 to 110 either way.
  const RECT next = secondImage != nullptr ? secondImage->GetRect() : box;
  const int left = std::min(box.left, next.left);
  const int right = std::max(box.right, next.right);
  SetImage(imageName.c_str(), EncUnitFace(*unit, panel.mirrored, right - left, box.bottom - box.top));
  picture->SetImageOffset(POINT{0, 0});
  ITransImage* face = picture->GetImage();
  const int faceWidth = face != nullptr ? face->GetWidth() : EncGroupWidth(box);
  if (!placeFlags.big)
  {
    // The box shrinks to the face and keeps its middle: a face 40 wide in a box from 100 to 160
    // gives 110 to 150. A wider face leaves the box unchanged. Markers follow, as they are placed
    // from this rectangle.
    if (faceWidth < EncGroupWidth(box))
    {
      const int faceLeft = box.left + (EncGroupWidth(box) - faceWidth) / 2;
      picture->SetRect(RECT{faceLeft, box.top, faceLeft + faceWidth, box.bottom});
    }
    return;
  }
  // Shrunk boxes can be put back by RestorePanel, deleted ones cannot, so dropSecond suits a panel
  // whose places need not be split again.
  if (panel.dropSecond)
  {
    DeleteControl(nextImage.c_str());
    DeleteControl(nextName.c_str());
  }
  else
  {
    for (CInterface* second : {secondImage, secondName})
      if (second != nullptr)
      {
        const RECT r = second->GetRect();
        second->SetRect(RECT{r.left, r.top, r.left + 5, r.bottom});
      }
  }
  // The face is centred on the whole span: 100 wide in 0 to 110 gives 5 to 105. The name box keeps
  // its own width and is only moved to the same middle.
  const int faceLeft = left + (right - left - faceWidth) / 2;
  picture->SetRect(RECT{faceLeft, box.top, faceLeft + faceWidth, box.bottom});
  if (nameBox != nullptr)
  {
    const RECT n = nameBox->GetRect();
    const int nameLeft = left + (right - left - EncGroupWidth(n)) / 2;
    nameBox->SetRect(RECT{nameLeft, n.top, nameLeft + EncGroupWidth(n), n.bottom});
  }
}

void CEncLayoutGroup::LoadMarkers()
{
  // Filled slots are skipped, so calling this again is cheap, and a picture that failed to load is
  // tried again. Each slot owns its picture.
  for (std::size_t i = 0; i < m_markers.size(); ++i)
    if (!m_markers[i])
      m_markers[i].reset(EncBattleImage(kEncGroupMarkerNames[i]));
}

void CEncLayoutGroup::DrawMarker(IDisplay* display, int marker, const POINT& at)
{
  if (ITransImage* image = m_markers[static_cast<std::size_t>(marker)].get())
    image->Draw(display, at, nullptr);
}

int CEncLayoutGroup::GetMarkerWidth(int marker)
{
  ITransImage* image = m_markers[static_cast<std::size_t>(marker)].get();
  return image != nullptr ? image->GetWidth() : 0;
}

void CEncLayoutGroup::DrawMarkers(IDisplay* display, const SPanel& panel, const GroupFlags& flags,
                                  int upgradeFromRight)
{
  for (int place = 0; place < 6; ++place)
  {
    CInterface* box = FindControl(EncGroupBoxName(panel.image, place + panel.firstNumber).c_str());
    if (box == nullptr)
      continue;
    const SPlaceFlags& f = flags[static_cast<std::size_t>(place)];
    const RECT r = box->GetRect();
    // Boost, lower and potion share this one point and are painted over each other in that order.
    const POINT at{r.left + 4, r.top + 4};
    if (f.boost)
      DrawMarker(display, kBoostMarker, at);
    if (f.lower)
      DrawMarker(display, kLowerMarker, at);
    if (f.potion)
      DrawMarker(display, kPotionMarker, at);
    if (!f.upgrade)
      continue;
    int left = at.x;
    // With a box ending at 160, upgradeFromRight 20 puts the marker at 140. Below 0, a big unit
    // with a marker 16 wide also gets 160 - 16 - 4 = 140, while a small one keeps the left corner.
    if (upgradeFromRight >= 0)
      left = r.right - upgradeFromRight;
    else if (f.big)
      left = r.right - GetMarkerWidth(kUpgradeMarker) - 4;
    DrawMarker(display, kUpgradeMarker, POINT{left, at.y});
  }
}
