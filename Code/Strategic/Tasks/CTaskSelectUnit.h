#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Session/CNotifyClient.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Scenario/Map/MapGeometry.h"
#include "Strategic/Tasks/CTaskStrat.h"
#include "Strategic/Tasks/MapTargets.h"

#include <memory>

class CKelStack;
class CMovePathDisplay;

// The strategic map's task while one of the player's stacks is selected:
// the stack is marked, the cursor tells what a click on each cell would
// do, a first click on a target plans and shows the walk, a second click on
// the same target sends the move; a click on the stack opens its screen.
// It follows the stack while the server's move commands play; the screen
// hands it the refreshed objects (it outlives neither the screen nor the
// client, whereas a registration of its own could outlive the client).
class CTaskSelectUnit : public CTaskStrat, public CNotifyClient
{
public:
  CTaskSelectUnit(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection, const CKelmoraID& stack);
  ~CTaskSelectUnit() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;
  bool CanSelect(const MapPosition& cell) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  // A left click on the cell; avoid: the Ctrl key is held.
  bool ClickCell(const MapPosition& cell, bool avoid);
  const CKelmoraID& GetStackId() const { return m_stack; }
  const CMovePathDisplay& GetMovePath() const { return *m_path; }
  bool HasOpenBox() const { return m_box.IsOpen(); }
  // The cursor a cell would show (the answer: it is a target).
  TargetCursor ChooseTargetCursor(const MapPosition& cell) const;

private:
  const CKelStack* GetStack() const;
  MapTargetView MakeTargetView() const;
  bool IsClickOnStack(const MapPosition& cell) const;
  bool OpenStackScreen();
  bool TryTarget(const MapPosition& cell, bool avoid);
  bool TryFortification(const CKelmoraID& fortification, const MapPosition& cell, bool avoid);
  bool TryStack(const CKelmoraID& target, const MapPosition& cell, bool avoid);
  bool TryRod(const CKelmoraID& rod, const MapPosition& cell, bool avoid);
  bool PlanPath(const MapPosition& cell, bool avoid);
  bool PathToStack(const MapPosition& cell, bool avoid, const CKelmoraID& target);
  bool PathToFortification(const CKelmoraID& fortification, const MapPosition& cell, bool avoid);
  // Shows the box about an allied target when asked; answers whether the
  // target is allied.
  bool IsAlliedTarget(const CKelmoraID& target, bool ask);
  void MoveAlongPath(const MapPosition& cell);
  void MarkStackAt(const MapPosition& cell);
  void UnmarkStackAt(const MapPosition& cell);
  void PlaySelectionSound();
  void StartIdleTimer();
  void StopIdleTimer();
  void OnIdleTimer();
  void OnRodAnswer(bool yes);

  CKelmoraID m_stack;
  std::unique_ptr<CMovePathDisplay> m_path;
  CQuestionBox m_box{true};
  bool m_rodConfirmed = false;
  int m_idleTimer = 0;
};
