#pragma once

#include "Popups/DragDrop/Equipment/CDDCarryOverSlot.h"
#include "Popups/DragDrop/Extensions/ICarryOverKeepUnitExt.h"

#include <string>

class CTextBoxInterf;

// The slot of the carry-over screen that keeps one of the player's leaders,
// its face in the slot and its description in a text box beside it. It
// takes a leader only while empty, so its own leader dropped back on it
// ends the drag as cancelled.
class CDDCarryOverLeader : public CDDCarryOverSlot, public ICarryOverKeepUnitExt
{
public:
  // The text box (not owned; may be null) is emptied.
  CDDCarryOverLeader(IKelDropManager* manager, const RECT& rect, IKelmoraObjectMap* map, std::uint8_t number,
                     CTextBoxInterf* nameBox);

  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  DropState GetDropState(IKelDropSource* source, const POINT& point) override;

  // ICarryOverKeepUnitExt
  const CKelmoraID* GetUnitId() override { return GetItem(); }
  int GetKeepValue() override { return GetSlotNumber(); }

  // The text shown about the kept leader; empty when none.
  const std::string& GetInfoText() const { return m_info; }

protected:
  const CKelmoraID* CarriedId(IKelDropSource* source) override;
  void OnKeptChanged() override;
  ITransImage* MakePicture(const CKelmoraID& leaderId) override;

private:
  void ShowInfo(std::string text);

  CTextBoxInterf* m_nameBox;
  std::string m_info;
};
