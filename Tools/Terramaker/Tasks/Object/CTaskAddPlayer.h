#pragma once

#include "Data/Enums/Enumerations.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

#include <memory>
#include <optional>

class CInterface;

namespace terramaker
{
// Adds a player: the add-player dialog chooses the race, then a click places
// the new player's capital, which ends the tool. A scenario with a player
// for every race is told so instead.
class CTaskAddPlayer : public CTaskObj
{
public:
  explicit CTaskAddPlayer(CObjectInterf& view);
  ~CTaskAddPlayer() override;

  SIZE GetObjectSize() const override { return SIZE{5, 5}; }
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;

  // The race chosen in the dialog; the capital's picture becomes the cursor.
  void SetRace(const LRaceCategory& race);
  // The dialog goes; without stay the object panel's own tool comes back.
  void CloseDialog(bool stay);

  CInterface* GetDialog() const { return m_dialog.get(); }
  const CQuestionBox& GetLimitBox() const { return m_limit; }

private:
  std::optional<LRaceCategory> m_race;
  std::unique_ptr<CInterface> m_dialog;
  CQuestionBox m_limit;
};
}
