/*
 * Defines the program-wide layer objects and numbers them from a database table. Load passes each
 * row to ReadLayer and then checks that no layer in kLayers is still at 0. The layer numbers and
 * the set in UsedNumbers outlive a call, even one that failed halfway, so Reset must run before
 * the table is loaded again. Problems are raised through the ThrowDb functions, and ReadLayer
 * relies on these not returning.
 */
#include "ImgLib/Images/LIsoLayer.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>

// The texts must be upper case, because ReadLayer upper-cases a row's ID before an exact
// comparison. A new layer also needs an entry in kLayers, or neither Find nor the check for
// missing layers will see it.
CIsoLayer LIsoLayer::FOG("FOG"), LIsoLayer::FOG_BORDER("FOG_BORDER"), LIsoLayer::TREES("TREES"),
    LIsoLayer::MOUNTAINS("MOUNTAINS"), LIsoLayer::ROADS("ROADS"), LIsoLayer::CAPITALS("CAPITALS"),
    LIsoLayer::VILLAGES("VILLAGES"), LIsoLayer::FLAGS("FLAGS"), LIsoLayer::SHIELDS("SHIELDS"),
    LIsoLayer::STACKS("STACKS"), LIsoLayer::STACKS_SHADOW("STACKS_SHADOW"), LIsoLayer::LANDMARKS("LANDMARKS"),
    LIsoLayer::LMARK_GROUND("LMARK_GROUND"), LIsoLayer::SITES("SITES"), LIsoLayer::BAGS("BAGS"),
    LIsoLayer::TOMBS("TOMBS"), LIsoLayer::RUINS("RUINS"), LIsoLayer::RODS("RODS"),
    LIsoLayer::CRYSTALS("CRYSTALS"), LIsoLayer::SYM_OBJECTIVE("SYM_OBJECTIVE"),
    LIsoLayer::SYM_INVISIBLE("SYM_INVISIBLE"), LIsoLayer::SYM_SHADOW("SYM_SHADOW"),
    LIsoLayer::STACK_DEATH("STACK_DEATH"), LIsoLayer::SPELL_EFFECT("SPELL_EFFECT"),
    LIsoLayer::SYM_STACK_BATTLE("SYM_STACK_BATTLE"), LIsoLayer::SMOOTH_SCROLLING("SMOOTH_SCROLLING"),
    LIsoLayer::SPELLS_TOP("SPELLS_TOP"), LIsoLayer::SPELLS_GROUND("SPELLS_GROUND"),
    LIsoLayer::SYM_STACK_SEL("SYM_STACK_SEL"), LIsoLayer::SYM_MOVE_PATH("SYM_MOVE_PATH"),
    LIsoLayer::SYM_STACK_HIGHLITE("SYM_STACK_HIGHLITE"), LIsoLayer::GRID("GRID");

namespace
{
constexpr const char* kTableName = "IIsoLay.dbf";

// In ascending byte order of the names, the order of the missing lines.
CIsoLayer* const kLayers[LIsoLayer::kCount] = {
    &LIsoLayer::BAGS,
    &LIsoLayer::CAPITALS,
    &LIsoLayer::CRYSTALS,
    &LIsoLayer::FLAGS,
    &LIsoLayer::FOG,
    &LIsoLayer::FOG_BORDER,
    &LIsoLayer::GRID,
    &LIsoLayer::LANDMARKS,
    &LIsoLayer::LMARK_GROUND,
    &LIsoLayer::MOUNTAINS,
    &LIsoLayer::ROADS,
    &LIsoLayer::RODS,
    &LIsoLayer::RUINS,
    &LIsoLayer::SHIELDS,
    &LIsoLayer::SITES,
    &LIsoLayer::SMOOTH_SCROLLING,
    &LIsoLayer::SPELLS_GROUND,
    &LIsoLayer::SPELLS_TOP,
    &LIsoLayer::SPELL_EFFECT,
    &LIsoLayer::STACKS,
    &LIsoLayer::STACKS_SHADOW,
    &LIsoLayer::STACK_DEATH,
    &LIsoLayer::SYM_INVISIBLE,
    &LIsoLayer::SYM_MOVE_PATH,
    &LIsoLayer::SYM_OBJECTIVE,
    &LIsoLayer::SYM_SHADOW,
    &LIsoLayer::SYM_STACK_BATTLE,
    &LIsoLayer::SYM_STACK_HIGHLITE,
    &LIsoLayer::SYM_STACK_SEL,
    &LIsoLayer::TOMBS,
    &LIsoLayer::TREES,
    &LIsoLayer::VILLAGES,
};

std::set<int32_t>& UsedNumbers()
{
  // Holds the numbers as the table gives them, before they are doubled.
  static std::set<int32_t> used;
  return used;
}

std::string Upper(const char* text)
{
  std::string out(text);
  for (char& c : out)
  {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

void ReadLayer(CDBTable& row)
{
  char id[256] = {};
  ReadStringField(id, row, "ID");
  // The ID is matched in any case, while the error messages below show it as it was read.
  CIsoLayer* layer = LIsoLayer::Find(Upper(id).c_str());
  if (layer == nullptr)
  {
    ThrowDbFormatted("LIsoLayer: Error unknown layer '%s', Table '%s'", id, kTableName);
  }
  // A number of 0 marks a layer no row has set yet, so anything else means a second row for it.
  if (layer->GetNumber() != 0)
  {
    ThrowDbFormatted("LIsoLayer: Error duplicate layer '%s', Table '%s'", id, kTableName);
  }
  int32_t number = 0;
  ReadIntField(number, row, "NUM");
  // Zero has to be refused too, since a layer left at 0 would count as missing.
  if (number <= 0)
  {
    ThrowDbFormatted("LIsoLayer: Error invalid layer '%d', Table '%s'", number, kTableName);
  }
  // The insertion fails when the number is already in the set, so no two layers can share a depth.
  if (!UsedNumbers().insert(number).second)
  {
    ThrowDbFormatted("LIsoLayer: Error duplicate layer '%d', Table '%s'", number, kTableName);
  }
  // Doubling makes every layer number even: 7 becomes 14 and 8 becomes 16, which leaves one odd
  // value free between neighbours.
  layer->SetNumber(number * 2);
}
}

void LIsoLayer::Load(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    ReadLayer(rows);
    rows.Next();
  }
  // The missing layers are gathered first, so that one exception names them all, one per line.
  std::string missing;
  for (CIsoLayer* layer : kLayers)
  {
    if (layer->GetNumber() == 0)
    {
      missing += std::string("LIsoLayer: Missing '") + layer->GetName() + "'\n";
    }
  }
  if (!missing.empty())
  {
    ThrowDbException(missing.c_str());
  }
}

CIsoLayer* LIsoLayer::Find(const char* name)
{
  for (CIsoLayer* layer : kLayers)
  {
    // The comparison is exact, so callers must pass the name in upper case; a null name matches
    // nothing.
    if (name != nullptr && std::strcmp(layer->GetName(), name) == 0)
    {
      return layer;
    }
  }
  return nullptr;
}

CIsoLayer* LIsoLayer::At(int index)
{
  // The index follows the order of kLayers and not the layer numbers: 0 is BAGS whatever the table
  // says.
  return index >= 0 && index < kCount ? kLayers[index] : nullptr;
}

void LIsoLayer::Reset()
{
  for (CIsoLayer* layer : kLayers)
  {
    layer->SetNumber(0);
  }
  // Both states must be cleared together. With the set left filled, loading the same table again
  // would stop at its first row with a duplicate number.
  UsedNumbers().clear();
}
