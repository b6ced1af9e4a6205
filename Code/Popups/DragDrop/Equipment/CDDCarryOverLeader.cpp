/*
 * Fits the carry-over slot to leaders. When the kept leader changes, OnKeptChanged writes the
 * unit's description into m_info and the optional text box, and an emptied slot clears both.
 */
#include "Popups/DragDrop/Equipment/CDDCarryOverLeader.h"

#include "Base/Strings/ky_string.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/UnitTexts.h"

CDDCarryOverLeader::CDDCarryOverLeader(IKelDropManager* manager, const RECT& rect, IKelmoraObjectMap* map,
                                       std::uint8_t number, CTextBoxInterf* nameBox)
    : CDDCarryOverSlot(manager, rect, map, number), m_nameBox(nameBox)
{
  ShowInfo({});
}

IKelDropSourceExt* CDDCarryOverLeader::GetExtension(std::int32_t type)
{
  if (IsDropExtension<ICarryOverKeepUnitExt>(type) || IsDropExtension<ICarryOverUnitExt>(type))
    return static_cast<ICarryOverKeepUnitExt*>(this);
  return nullptr;
}

DropState CDDCarryOverLeader::GetDropState(IKelDropSource* source, const POINT&)
{
  // There is no exception for the slot itself: it still holds its leader during the drag, so
  // GetItem is not null and the leader is refused on its own slot.
  const bool carriesLeader = QueryDropExtension<ICarryOverUnitExt>(source) != nullptr;
  return carriesLeader && GetItem() == nullptr ? DropState::Taken : DropState::Refused;
}

const CKelmoraID* CDDCarryOverLeader::CarriedId(IKelDropSource* source)
{
  ICarryOverUnitExt* leader = QueryDropExtension<ICarryOverUnitExt>(source);
  return leader != nullptr ? leader->GetUnitId() : nullptr;
}

void CDDCarryOverLeader::OnKeptChanged()
{
  ky_string text;
  if (const CKelmoraID* leader = GetItem())
    UnitDescriptionText(*leader, GetObjectMap(), true, false, text);
  ShowInfo(text.c_str());
}

void CDDCarryOverLeader::ShowInfo(std::string text)
{
  // The text is kept even without a box, so GetInfoText does not depend on one.
  m_info = std::move(text);
  if (m_nameBox != nullptr)
    m_nameBox->SetText(m_info.c_str());
}

ITransImage* CDDCarryOverLeader::MakePicture(const CKelmoraID& leaderId)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  const CKelmoraID* typeId = GetUnitTypeId(&leaderId, GetObjectMap());
  // The slot owns the face it gets. A missing image set or unit type gives null, and the slot then
  // has no picture.
  return images && typeId != nullptr ? images->GetUnitFace(*typeId, false) : nullptr;
}
