#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The texts of the game data and of the sample scenarios that the programs
// put into controls, by kind, in the three languages (English, French,
// German) and the game's text set:
//   <Table>.<FIELD>  the text of the identifier that field holds in every
//                    row of the game data table (GUnits.NAME_TXT: the unit
//                    names), read from the text table TGlobal;
//   <Table>?<FILTER>.<FIELD>  the same, of the rows whose FILTER field is
//                    set (GItem?SPELL_ID.NAME_TXT: the wands and scrolls);
//   <Table>.*        the ENGLISH, FRENCH and GERMAN columns of every row of
//                    a names table (TLeader.*: the leaders' names);
//   scen.<FIELD>     that text field of every object of every scenario
//                    description (scen.TITLE: the ruins' titles), or of
//                    the objects of one class (scen.CKelUnit.NAME_TXT: the
//                    named leaders), or that line of the header of every
//                    scenario (scen.name: the scenarios' names);
//   typed.<name>     what a player may type (Data/Texts/TypedText.h): for
//                    every letter its filter lets through, as many of it
//                    as the edit box takes, then of the widest letters
//                    that still go in (typed.leader);
// A message the programs assemble is a pattern with placeholders, each
// filled by a kind of texts ("%NAME%=GSpells.NAME_TXT"), by the text of an
// identifier ("%RACE%=X005TA0480") or by a word as it stands ("%QTY%=99");
// a fill "<fill>:<count>" pads each of its texts with blanks to that many
// characters, as a line the programs format with "%-20s" does
// ("%NAME%=typed.game:20"); a placeholder named twice takes the texts of
// both, and a placeholder may
// be one of a text another placeholder takes ("%DESC%=X005TA0518" whose
// text holds %NAME%, and "%NAME%=scen.CKelVillage.NAME_TXT").
class ShownTexts
{
public:
  using Languages = std::array<std::string, 3>;

  // Reads the text table of the game data folder and every ".scen"
  // description of the scenario folder; false with a reason.
  bool Load(const std::string& globals, const std::string& scenarios, std::string& error);
  // The texts of a kind; false with a reason when the kind is unknown or
  // its table cannot be read.
  bool Texts(const std::string& kind, std::vector<Languages>& texts, std::string& error) const;
  // How wide a text is on one line of the dialogs' normal font, which the
  // widths of typed texts are given in; without it they are only as long
  // as their boxes take.
  void SetWidth(std::function<int(const std::string&)> width) { m_width = std::move(width); }
  // Adds a text table (the interface's) to the texts Text finds.
  void AddTexts(const std::map<std::string, std::vector<std::string>>& texts);
  // The text of an identifier of the game data's text table or of an added
  // one; false when it has none.
  bool Text(const std::string& id, Languages& text) const;
  // The messages the pattern makes: each placeholder takes in turn every
  // text of its fill while the others take their longest text in that
  // language. False with a reason when a fill is not <placeholder>=<fill>,
  // its placeholder is neither in the pattern nor in a text of another
  // fill, or its kind is unknown.
  bool Assembled(const Languages& pattern, const std::vector<std::string>& fills,
                 std::vector<Languages>& texts, std::string& error) const;

private:
  bool FillTexts(const std::string& fill, std::vector<Languages>& texts, std::string& error) const;

  std::function<int(const std::string&)> m_width;
  std::string m_globals;
  std::map<std::string, std::vector<std::string>> m_textTable;
  // Field name, and class and field name -> every value of it in the
  // descriptions, as written.
  std::map<std::string, std::vector<std::string>> m_scenarioFields;
};
