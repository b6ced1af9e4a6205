#pragma once

#include "Base/CKelmoraID.h"
#include "Platform/Os/Rect.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <memory>

class CBuildStructBranch;
class CDialogInterf;
class CEraseBgHandler;
class CKelPlayer;
class CKelmoraMsgBox;
class CPhaseGame;
class IUsUnit;
class TBuildingType;

// The capital's building screen: one branch panel chosen by five radio
// buttons, the selected building's name, cost, description, state and the
// unit it brings, and the Build button, which asks and sends the order.
// The branch chosen last is kept for the next opening in the same run.
class CBuildStructInterf : public CKelPopupInterf
{
public:
  CBuildStructInterf(ITask* openingTask, CPhaseGame* phase);
  ~CBuildStructInterf() override;

  void ShowBranch(int index);
  void ShowSelectedBuilding();
  void OrderBuilding();
  void OnObjectChanged(IKelScenarioObject* object) override;
  // "TXT_GOLD": the player's gold.
  static void ShowPlayerGold(CDialogInterf* dialog, const CKelPlayer* player);

  CBuildStructBranch* GetBranch() const { return m_branch; }
  const CKelmoraID& GetSelectedBuildingId() const { return m_selected; }
  CKelmoraMsgBox* GetMessageBox() const { return m_box.get(); }
  // The radio index shown at the next opening.
  static int GetLastBranch();

private:
  const CKelPlayer* FindLocalPlayer() const;
  void ShowUnit(const TBuildingType* building);
  void ShowPortrait(IUsUnit* unit);
  void ShowBox(const char* text, std::int32_t kind);
  void OnBoxAnswer(CKelmoraMsgBox* box, bool yes);
  void OnBuildDoubleClick();
  // The portrait's right button opens the shown unit type's page.
  void OnFaceRightClick(std::uint32_t message, const char* name);
  void OnClose();
  CEraseBgHandler* NewEraser();

  CPhaseGame* m_game;
  CKelmoraID m_selected;
  // The unit type of the portrait; invalid when none shows.
  CKelmoraID m_shownUnit;
  CBuildStructBranch* m_branch = nullptr;
  std::int32_t m_branchIndex = -1;
  RECT m_panelRect{};
  std::unique_ptr<CKelmoraMsgBox> m_box;
  bool m_question = false;
};
