#pragma once

#include "Base/CKelmoraID.h"
#include "Platform/Os/Rect.h"
#include "Strategic/Views/CMainView.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CDialogInterf;
class CKelmoraMsgBox;
class CPictureInterf;
class CScrollBarInterf;
class CScrollTextInterf;
class CTextBoxInterf;

// The full-screen view where this player deals with the others: one
// portrait per player, the relation with each (a gauge, war and peace lamps,
// the arrow of its last change), a text on the selected player, and the
// buttons to trade, give gold and make or break an alliance. The selected
// player's cities blink on the minimap.
class CDiplomacyInterf : public CMainView
{
public:
  static constexpr std::size_t kSlots = 4;

  explicit CDiplomacyInterf(CPhaseGame& phase);
  ~CDiplomacyInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  void OnActivate(bool active, bool byApplication) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  void SelectPlayer(std::size_t slot);
  // The trade screens' choice: their task gives way to the price popup.
  void OpenPriceScreen(const std::string& question, const CKelmoraID& thing, const CKelmoraID& holder);

  void OnTradeItem();
  void OnTradeSpell();
  void OnGiveResources();
  void OnProposeAlliance();
  void OnBreakAlliance();
  void OnBack();

  const std::vector<CKelmoraID>& GetPlayers() const { return m_players; }
  const CKelmoraID& GetSelected() const { return m_selected; }
  std::size_t GetSelectedSlot() const { return m_selectedSlot; }
  CDialogInterf* GetInfoDialog() const { return m_info; }
  const RECT& GetPortraitRect(std::size_t slot) const { return m_raceSlots.at(slot); }

private:
  struct RelationSlot
  {
    CPictureInterf* war = nullptr;
    CPictureInterf* peace = nullptr;
    CPictureInterf* arrow = nullptr;
    CScrollBarInterf* gauge = nullptr;
  };

  void BuildInfoDialog();
  void BuildPortraits();
  void CollectRelationControls();
  void BindButtons();
  void ShowSelectedPlayer();
  void BuildInfoText();
  void UpdateButtons();
  void UpdateRelations();
  void ShowRelation(std::size_t slot, int relation, int trend);
  void SetMarks(bool shown);
  void CollectMarks();
  void OnBlinkTimer();
  bool AtPeaceWithSelected() const;
  void ShowRefusal(const char* textId, const char* reasonId);
  void OnProposeAllianceAnswer(CKelmoraMsgBox* box, bool yes);
  void OnBreakAllianceAnswer(CKelmoraMsgBox* box, bool yes);
  void EraseInfoBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  void SetTask(ITask* task);

  CDialogInterf* m_info = nullptr;
  CKelmoraID m_local;
  CKelmoraID m_selected;
  std::vector<CKelmoraID> m_players;
  std::array<RECT, kSlots> m_raceSlots{};
  std::array<CTextBoxInterf*, kSlots> m_names{};
  std::array<RelationSlot, kSlots> m_relationSlots{};
  std::array<int, kSlots> m_relations{};
  std::vector<CKelmoraID> m_marks;
  CScrollTextInterf* m_infoText = nullptr;
  std::size_t m_selectedSlot = 0;
  int m_timer = 0;
  bool m_blink = false;
};
