#pragma once

#include "Popups/Spells/Book/CSpellBook.h"
#include "Popups/Spells/Rules/SpellPages.h"

// The book of the spells the player knows, five pages by level, from which
// a spell is cast: the cast button hands the chosen spell to the map, where
// the player picks its target, or tells why it cannot be cast. The page it
// is closed on opens it next time, for the rest of the program's run.
class CSpellCastInterf : public CSpellBook
{
public:
  CSpellCastInterf(ITask* openingTask, CPhaseGame* phase);
  ~CSpellCastInterf() override;

  // The casting book, the known-spells book and the trading book keep a
  // page each.
  enum class Book
  {
    kCasting,
    kKnown,
    kTrading
  };

  const SpellPages& GetPages() const { return m_pages; }
  // The page the next book of the kind opens on; -1 before any was closed.
  static int GetRememberedPage(Book book);
  static void ForgetPages();

  void BuildSpellLists() override;
  void CastSpell(int page, int index) override;
  int GetSpellCount(int page) const override;
  CKelmoraID GetEntryId(int page, int index) const override;
  std::string GetEntryTitle(int page, int index) const override;
  std::string GetEntryText(int page, int index) const override;
  void OnEntrySelected(int page, int index) override;

protected:
  CSpellCastInterf(ITask* openingTask, CPhaseGame* phase, Book book);
  const SpellPageEntry* GetEntry(int page, int index) const;

private:
  void OnSpellRightClick(std::uint32_t message, const char* name);

  SpellPages m_pages;
  Book m_book;
};
