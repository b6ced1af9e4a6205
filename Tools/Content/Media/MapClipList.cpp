/*
 * Works out which clips the strategic map needs and with what arguments, without painting any.
 * ListMapClips takes the stack walks from a table, adds fixed walks, boats, events and crystals
 * for the iso container, and lets AddSpells fill the spells container from two more tables. Names
 * chosen for the contact sheets are collected alongside in lists.sheet, which MapClipBuilder looks
 * up by name.
 */
#include "Content/Media/MapClipList.h"

#include "Content/Tables/DbfRows.h"

#include <cstdlib>
#include <map>
#include <set>

namespace
{
constexpr int kMapClipTime = 100;
constexpr int kMapFacings = 8;
// Each letter is used as one race: it goes into the names of that race's walks and boats, and into
// the boats' "race" argument.
const char* const kMapClipRaces = "UHDEN";
// The sheets show each walk and boat facing down to the right, without its
// shadow.
constexpr int kMapSheetFacing = 3;

// The arguments are left for the caller to add, and the sound stays empty.
SClipSpec MapClip(const std::string& name, int side, int height, int frames, const std::string& kind)
{
  SClipSpec clip;
  clip.name = name;
  clip.width = side;
  clip.height = height;
  clip.frames = frames;
  clip.frameTime = kMapClipTime;
  clip.kind = kind;
  return clip;
}

// The walk and its shadow in every facing of the still "GUN<rest><facing>".
void AddWalks(const std::string& rest, SMapClipLists& lists)
{
  for (int facing = 0; facing < kMapFacings; ++facing)
  {
    const std::string suffix = rest + std::to_string(facing);
    for (const char* kind : {"walk", "walkshadow"})
    {
      // "walk" has four letters, so its character 4 is the terminating zero, while "walkshadow"
      // has an "s" there. For the rest "U888" and facing 3 this gives AUNU8883 and ASHU8883, both
      // painted from the still GUNU8883.
      SClipSpec clip = MapClip(std::string(kind[4] == 0 ? "AUN" : "ASH") + suffix, kMapFigureWidth,
                               kMapFigureHeight, kMapWalkFrames, kind);
      clip.args["still"] = "GUN" + suffix;
      clip.args["facing"] = std::to_string(facing);
      if (facing == kMapSheetFacing && kind[4] == 0)
        lists.sheet.push_back(clip.name);
      lists.iso.push_back(clip);
    }
  }
}

void AddBoats(char race, SMapClipLists& lists)
{
  for (int facing = 0; facing < kMapFacings; ++facing)
    for (const char* kind : {"boat", "boatshadow"})
    {
      // Boats have no "still" argument; their painter gets the race instead. Race U and facing 3
      // give AUNU9993 and its shadow ASHU9993.
      const std::string suffix = std::string(1, race) + "999" + std::to_string(facing);
      SClipSpec clip = MapClip(std::string(kind[4] == 0 ? "AUN" : "ASH") + suffix, kMapFigureWidth,
                               kMapFigureHeight, kMapWalkFrames, kind);
      clip.args["race"] = std::string(1, race);
      clip.args["facing"] = std::to_string(facing);
      if (facing == kMapSheetFacing && kind[4] == 0)
        lists.sheet.push_back(clip.name);
      lists.iso.push_back(clip);
    }
}

// The colour of a spell: an attack's by the source of its damage, any other
// spell's by the mana it costs.
std::string SpellSource(const DbfRow& row)
{
  static const char* const damage[] = {"earth", "earth", "mind",  "life", "death",
                                       "fire",  "frost", "storm", "earth"};
  const int source = std::atoi(DbfField(row, "DAMAGE_SRC").c_str());
  // The range check keeps the index within the nine entries; entry 0 only fills the place of a
  // source that never gets this far. An attack with a source outside 1 to 8 falls through to its
  // mana cost.
  if (DbfField(row, "CATEGORY") == "1" && source > 0 && source <= 8)
    return damage[source];
  const std::string cost = DbfField(row, "CASTING_C");
  const struct
  {
    const char* mana;
    const char* source;
  } manas[] = {{"W", "life"}, {"Y", "frost"}, {"R", "fire"}, {"E", "death"}};
  for (const auto& mana : manas)
  {
    // Reads up to four characters after the letter as the amount. For "W0000Y0050" the W gives 0
    // and is passed over, then the Y gives 50, so the result is "frost". With several costs the
    // order of the table above decides, not the size of the amounts.
    const std::size_t at = cost.find(mana.mana);
    if (at != std::string::npos && std::atoi(cost.substr(at + 1, 4).c_str()) > 0)
      return mana.source;
  }
  return "mind";
}

bool AddSpells(const std::string& root, SMapClipLists& lists, std::string& error)
{
  std::vector<DbfRow> images, spells;
  if (!ReadDbfRows(root + "/Imgdata/ispell.dbf", images, error) ||
      !ReadDbfRows(root + "/Globals/GSpells.dbf", spells, error))
    return false;
  // The pointers refer into the spells vector, which must not change while the map is in use. If
  // an id occurs twice, the later row counts.
  std::map<std::string, const DbfRow*> byId;
  for (const DbfRow& spell : spells)
    byId[DbfField(spell, "SPELL_ID")] = &spell;
  std::set<std::string> named;
  for (const DbfRow& image : images)
  {
    const auto spell = byId.find(DbfField(image, "SPELL_ID"));
    // An image without a matching spell is still listed, as category 1 with the source "mind".
    const std::string category = spell != byId.end() ? DbfField(*spell->second, "CATEGORY") : "1";
    const std::string source = spell != byId.end() ? SpellSource(*spell->second) : "mind";
    const struct
    {
      const char* field;
      const char* kind;
      int frames;
    } parts[] = {{"ANIM", "spellcast", kSpellCastFrames}, {"EFFECT", "spelleffect", kSpellEffectFrames}};
    for (const auto& part : parts)
    {
      const std::string name = DbfField(image, part.field);
      // One set covers both fields and all rows, so a name used again keeps the kind and colour of
      // its first use and is written once.
      if (name.empty() || !named.insert(name).second)
        continue;
      SClipSpec clip = MapClip(name, kSpellClipSide, kSpellClipSide, part.frames, part.kind);
      clip.args["category"] = category;
      clip.args["source"] = source;
      lists.spells.push_back(clip);
      lists.sheet.push_back(name);
    }
  }
  return true;
}
}

bool ListMapClips(const std::string& root, SMapClipLists& lists, std::string& error)
{
  lists = SMapClipLists();
  std::vector<DbfRow> stacks;
  if (!ReadDbfRows(root + "/Imgdata/istack.dbf", stacks, error))
    return false;
  // Variants of a stack share a walk: "AUNU0011" and "AUNU0012" both give "U001", and only the
  // first adds its clips. Names that are not 8 characters long are passed over.
  std::set<std::string> walks;
  for (const DbfRow& stack : stacks)
  {
    // "AUN<race><number><variant>": the walk is the name without its variant.
    const std::string moving = DbfField(stack, "MOVING");
    if (moving.size() == 8 && walks.insert(moving.substr(3, 4)).second)
      AddWalks(moving.substr(3, 4), lists);
  }
  for (const char* race = kMapClipRaces; *race != 0; ++race)
  {
    // These walks come from the race letters alone and need no row in the stack table.
    AddWalks(std::string(1, *race) + "888", lists);
    AddBoats(*race, lists);
  }
  // Single clips with fixed names and no arguments; their kind alone tells the painter what to
  // draw.
  const struct
  {
    const char* name;
    int side, height, frames;
    const char* kind;
  } events[] = {{"AUNN7778", kMapFigureWidth, kMapFigureHeight, kMapDeathFrames, "death"},
                {"AUNN7788", kMapFigureWidth, kMapFigureHeight, kMapDeathFrames, "summondeath"},
                {"ABATTLE", kMapClashSide, kMapClashSide, kMapClashFrames, "battle"},
                {"ANOBLE", kMapClashSide, kMapClashSide, kMapClashFrames, "noble"}};
  for (const auto& event : events)
  {
    lists.iso.push_back(MapClip(event.name, event.side, event.height, event.frames, event.kind));
    lists.sheet.push_back(event.name);
  }
  // The crystals of the four manas; the gold one is a still of iso.dbi.
  const struct
  {
    const char* name;
    const char* colour;
  } crystals[] = {{"ACRE0008", "red"}, {"ACRU0008", "orange"}, {"ACRH0008", "yellow"}, {"ACRD0008", "white"}};
  for (const auto& crystal : crystals)
  {
    SClipSpec clip = MapClip(crystal.name, kMapCrystalWidth, kMapCrystalHeight, kMapCrystalFrames, "crystal");
    clip.args["colour"] = crystal.colour;
    lists.iso.push_back(clip);
    lists.sheet.push_back(crystal.name);
  }
  // A failure here leaves the iso clips in the lists, so the lists are complete only when the
  // result is true.
  return AddSpells(root, lists, error);
}
