#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <string>

class CButtonInterf;
class CEraseBgHandler;
class CKelPlayer;
class CListBoxInterf;
class CPhaseGame;
class CRadioButtonInterf;
class TStrategicSpell;

// The base of the screens that show spells page by page (the casting book,
// the known-spells book, the wands and scrolls of a stack): the list of the
// page shown with an icon and two lines an entry, the details of the chosen
// entry, the player's mana, the level pages chosen by the radio group or
// the keys 1 to 5, and the book's sounds. What the pages hold and what the
// cast button does belong to the screen.
class CSpellBook : public CKelPopupInterf
{
public:
  ~CSpellBook() override;

  // The page shown: 0 to 4 for spell levels 1 to 5.
  int GetPage() const { return m_page; }
  // Shows the page: its entries, the first one chosen, or "no spell".
  void SelectLevel(int page);
  // The cast button's work for the list's chosen entry.
  void OnCastButton();
  bool IsCastEnabled() const;
  // The box that refuses a cast, over the book.
  const CQuestionBox& GetRefusal() const { return m_refusal; }

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  virtual void BuildSpellLists() = 0;
  virtual void CastSpell(int page, int index) = 0;
  virtual int GetSpellCount(int page) const = 0;
  virtual CKelmoraID GetEntryId(int page, int index) const = 0;
  virtual std::string GetEntryTitle(int page, int index) const = 0;
  virtual std::string GetEntryText(int page, int index) const = 0;
  virtual void OnEntrySelected(int page, int index) = 0;

protected:
  CSpellBook(const char* dialogName, ITask* openingTask, CPhaseGame* phase);

  CPhaseGame* GetGame() const { return m_game; }
  const CKelPlayer* GetLocalPlayer() const;
  CListBoxInterf* GetList() const;
  CButtonInterf* GetCastButton() const;
  void SetCastEnabled(bool enabled);
  void SetFade(bool fade) { m_fade = fade; }
  // Shows a one-button box over the book; the book stays.
  void Refuse(const char* textId);
  void SetText(const char* name, const std::string& text);
  void SetSpellImage(const CKelmoraID* spell);
  void ShowSpellDetails(const CKelmoraID& spell);
  void ShowBankMana(const CKelPlayer* player);
  // The list's row: the icon (dimmed when the spell cannot be cast now and
  // the book dims), the entry's two lines, the frame of the chosen row.
  virtual void DrawEntry(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  virtual bool SelectEntry(int index, bool select, POINT* point);
  CEraseBgHandler* NewEraser();
  // The two lines of an entry, vertically centred, from x to the row's end.
  void DrawEntryText(IDisplay* display, int left, int rightMargin, int index);

private:
  void OnClose();
  void OnRadio(int index);
  void OnListRightClick(unsigned message, int index, const POINT& point);
  void OnListDoubleClick(int index);
  CRadioButtonInterf* GetRadio() const;

  CPhaseGame* m_game;
  RECT m_listRect{};
  bool m_fade = true;
  bool m_firstLevel = true;
  int m_page = 0;
  CQuestionBox m_refusal;
};
