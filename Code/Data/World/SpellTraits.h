#pragma once

class LSpellCategory;

// How a computer player picks the cell it casts a spell of a category on.
enum class SpellAiCell
{
  kNone,        // it does not cast the category
  kTarget,      // the enemy stack it aims at
  kOwnStack,    // its own stack beside the target
  kAroundTarget // a free cell of the ring around the target
};

// What a spell category does, in one place: the server's rules, the map's
// casting task, the computer players, the screens and the content tools
// read it rather than name the categories one by one.
struct SpellTraits
{
  const LSpellCategory* category; // null for a category the game does not know
  int number;                     // its number in "LSpell.dbf"
  const char* word;               // the content tools' word for it ("curse")
  // Aimed at the stack on the cell (the casting task marks those cells);
  // the others go to the cell itself.
  bool aimsAtStacks;
  // Aimed at another player's stack that is no ally; the others at one's own.
  bool hostile;
  // Cast on a cell the player does not see; the others on a seen one.
  bool wantsFog;
  // Leaves its modifier on the leader for turns (the effects list keeps it).
  bool lasting;
  // Makes a stack of its unit on the cell; such spells are never traded.
  bool summons;
  SpellAiCell aiCell;
};

// The traits of the category; those of no category (aimed at nothing, cast
// by no computer player) for one the game does not know.
const SpellTraits& GetSpellTraits(const LSpellCategory& category);
// The traits of a category by its number in "LSpell.dbf" (the content
// tools, which read the tables' numbers); null for an unknown number.
const SpellTraits* FindSpellTraits(int number);
