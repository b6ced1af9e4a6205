#pragma once

#include "Popups/DragDrop/Units/CDDStackGroup.h"

#include <memory>

class CEnrollUnitInterf;

// A city's garrison on the city's screen: a stack group whose empty places
// hire soldiers. A click on a free place opens the hire screen with the
// soldiers the screen lists; the soldier chosen is checked against the
// player's buildings, the garrison's places and room and the gold, and
// hired after a question. Guardians of the garrison are never dismissed.
class CDDReinfGroup : public CDDStackGroup
{
public:
  CDDReinfGroup(const CKelmoraID& fortificationId, IKelmoraObjectMap* map, IKelDropManager* manager,
                const RECT& origin, int kind, ITask* task, CPhaseGame* phase, CKelDragDropInterf* screen,
                int cityLevel);
  ~CDDReinfGroup() override;

  DropState CanDropUnit(IKelDropSource* source, const POINT& point) override;
  void OnEnrollAnswer(bool accepted, CEnrollUnitInterf* screen);

protected:
  void DrawEmptyPosition(int position, IDisplay* display) override;
  void OnEnrollUnit(int position) override;
  void OnDismissUnit(int position) override;

private:
  bool IsGuardianAt(int position) const;
  // The place the unit type goes to from the chosen one, or -1 after a
  // refusal told to the player.
  int PlaceFor(const CKelmoraID& unitType, int position);
  void AnswerEnroll(CKelmoraMsgBox* box, bool yes);

  int m_cityLevel;
  int m_enrollPosition = -1;
  CKelmoraID m_unitType;
  std::unique_ptr<ITransImage> m_marker;
};
