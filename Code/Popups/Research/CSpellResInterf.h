#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Platform/Os/Rect.h"
#include "Popups/Research/ResearchRules.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>

class CCurrency;
class CEraseBgHandler;
class CKelPlayer;
class CListBoxInterf;
class CPhaseGame;
class IDisplay;

// The capital's research book: five pages by spell level with the spells
// the player may research and those already known, their details and
// prices, and the button that orders the research of the selected spell.
class CSpellResInterf : public CKelPopupInterf
{
public:
  CSpellResInterf(ITask* openingTask, CPhaseGame* phase);
  ~CSpellResInterf() override;

  // The page the book opens on next time; -1 before any book was closed.
  static int GetRememberedPage();
  static void SetRememberedPage(int page);

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  const ResearchPages& GetPages() const { return m_pages; }
  int GetCurrentPage() const { return m_page; }
  CQuestionBox& GetQuestion() { return m_question; }

  void SelectResearchLevel(int page);
  void OrderResearch();

private:
  void BuildResearchLists();
  void ShowBankMana(const CKelPlayer* player);
  bool SelectResearchEntry(int index, bool select, POINT* point);
  void ShowDetails(const CKelmoraID* spell);
  void DrawResearchEntry(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  void OnListRightClick(unsigned message, int index, const POINT& point);
  void OnListDoubleClick(int index);
  void OnSpellRightClick(std::uint32_t message, const char* name);
  void OnClose();
  void UpdateResearchButton();
  void SendResearch();

  const CKelPlayer* FindLocalPlayer() const;
  const CKelmoraID* GetSpellAt(int index) const;
  const CKelmoraID* GetSelectedSpell() const;
  bool IsKnown(const CKelmoraID& spell) const;
  bool IsLevelAllowed(int level) const;
  CListBoxInterf* GetList() const;
  CEraseBgHandler* NewEraser();

  CPhaseGame* m_game;
  ResearchPages m_pages;
  int m_levelLimit = 0;
  int m_page = 0;
  ResearchPageShow m_show = ResearchPageShow::kList;
  RECT m_listRect{0, 0, 0, 0};
  bool m_firstLevel = true;
  CQuestionBox m_question;
};
