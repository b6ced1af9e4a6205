#pragma once

#include "Popups/DragDrop/Units/CDDUnitGroup.h"

#include <array>
#include <memory>

class CCurrency;
class CKelDragDropInterf;
class CKelUnit;
class CKelmoraMsgBox;
class CPhaseGame;
class ITask;
class IResetStackExt;

// The unit group of a stack (and, through the garrison group, of a city) on
// the game's screens: every drop on a place becomes a game action (moving
// units, dismissing, healing, reviving, training, hiring, using potions),
// asked where it costs something and sent as a request through the phase.
// Swaps are applied to the client's copy at once; the rest shows after the
// server's refresh.
class CDDStackGroup : public CDDUnitGroup
{
public:
  CDDStackGroup(const CKelmoraID& ownerId, IKelmoraObjectMap* map, IKelDropManager* manager,
                const RECT& origin, int kind, ITask* task, CPhaseGame* phase, CKelDragDropInterf* screen);
  ~CDDStackGroup() override;

  void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) override;
  void OnMouseButton(std::uint16_t message, const POINT& point) override;
  DropState CanDropUnit(IKelDropSource* source, const POINT& point) override;

  // The owner, or the city it stands in, waits for commands of the client.
  bool IsBusy() const;
  int GetLastPosition() const { return m_position; }
  // The training bought for the unit at the position, as if the training
  // had been dropped on it: a question with its price, or why it cannot be.
  void TrainUnit(int position, IKelTrainingExt* training) { OnTrainUnit(position, training); }
  CKelDragDropInterf* GetScreen() const { return m_screen; }

protected:
  // An empty place shows its muted frame (under a drag's frame), so that
  // the stack's six places read as places.
  void DrawEmptyPosition(int position, IDisplay* display) override;
  // The unit's boost, lowering and potion marks and its waiting upgrade.
  void DrawUnitMarks(int position, const RECT& rect, IDisplay* display) override;
  void MakeRefuseCursor(const CKelmoraID& unitId) override;
  void MakeAcceptCursor(const CKelmoraID& unitId) override;
  void OnTrainUnit(int position, IKelTrainingExt* training) override;
  void OnHireUnit(int position, IKelGlobalUnitExt* hire) override;
  void OnMoveUnit(IKelUnitExt* from, int position, IKelmoraObjectMap* map) override;
  void OnHealUnit(int position) override;
  void OnReviveUnit(int position) override;
  void OnDismissUnit(int position) override;
  IKelDropSource* OnGiveItem(int position, IKelItemExt* item) override;

  CPhaseGame* GetPhase() const { return m_phase; }
  ITask* GetTask() const { return m_task; }
  IResetStackExt* GetResetExt() const { return m_resetExt; }
  void SetLastPosition(int position) { m_position = position; }
  // Asks the yes/no question; the answer goes to the member.
  void Ask(const char* text, void (CDDStackGroup::*answer)(CKelmoraMsgBox*, bool));
  // Shows the one-button message and ends the drag.
  void Tell(const char* text);
  // The unit shown at the last hook's position, or null.
  CKelUnit* LastUnit() const;
  // Whether the local player's bank pays the cost in every currency.
  bool PlayerCanPay(const CCurrency& cost) const;
  int PlayerGold() const;

private:
  DropState HealingState(IKelDropSource* source, int position);
  DropState ItemState(IKelItemExt* item, int position);
  DropState HireState(IKelGlobalUnitExt* hire, int position);
  bool PlayerHasHealer() const;
  void AnswerDismiss(CKelmoraMsgBox* box, bool yes);
  void AnswerHeal(CKelmoraMsgBox* box, bool yes);
  void AnswerRevive(CKelmoraMsgBox* box, bool yes);
  void AnswerHire(CKelmoraMsgBox* box, bool yes);
  void AnswerTrain(CKelmoraMsgBox* box, bool yes);
  void AnswerPotion(CKelmoraMsgBox* box, bool yes);
  void MakeCursor(std::unique_ptr<CInterfCursor>& cursor, const CKelmoraID& unitId, bool refusing);
  // Which of the four marks the unit shows, in mark order.
  std::array<bool, 4> UnitMarks(const CKelmoraID& unitId) const;
  ITransImage* MarkImage(int mark);

  ITask* m_task;
  std::unique_ptr<CInterfCursor> m_accept;
  std::unique_ptr<CInterfCursor> m_refuse;
  CPhaseGame* m_phase;
  int m_position = -1;
  CKelDragDropInterf* m_screen;
  IResetStackExt* m_resetExt;
  CKelmoraID m_hireUnitType;
  CKelmoraID m_hireSiteId;
  // The potion asked about: the unit to drink it, who holds it, the item.
  struct SPotion
  {
    CKelmoraID unit;
    CKelmoraID holder;
    CKelmoraID item;
  };
  SPotion m_potion;
  std::array<std::unique_ptr<ITransImage>, 4> m_marks;
};
