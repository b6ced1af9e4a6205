#pragma once

#include <string>
#include <vector>

// The reviewable list of the units' pictures (Content/Pictures/Units.csv),
// one row per unit type of the game data:
//   UNIT_ID   the unit type;
//   FACE      its face, 8 characters with "L" in the sixth place; the small
//             twin has "S" there;
//   FIGURE    for a unit that can lead a stack, the first 7 characters of
//             its map figure: "GUN", the race letter and a 3-digit number;
//             facing 0..7 completes the name, and "GSH" instead of "GUN"
//             names the shadow twin;
//   SPRITE    the imported figure (a path below the art root) from which the
//             map figure and the battle frames come;
//   PORTRAIT  the imported portrait of the face (empty: the figure itself);
//   RECOLOUR  none, fire, ash, pale or amber, on top of the race colour;
//   MARK      the rank drawn on the face (FaceMarks.h): empty, circlet,
//             crest, crown or gilded;
//   FITS      "yes" once the pictures were seen to show what the unit's name
//             and description say, "no" while they contradict it;
//   LOOK      what is drawn on the portrait (FaceLooks.h): empty, or
//             words such as "mirror tankard"; "head=" and a portrait's path
//             set that portrait's head on this one's body, making another
//             person of it;
//   SEX       the sex the face shows: "m", "f", or "-" for a creature or
//             a figure that shows none.
// A unit's face is drawn from its portrait, or from its figure where it has
// none, with its mark; two units of one race never show the same picture
// drawn the same way (a leader rising through the ranks of his line shows
// each rank's mark on his picture where the art has no other of him). The
// battle figure is the imported figure in its recolour: a soldier or guardian
// shows one no other unit of its race shows, while the ranks of a leader's
// line, who never meet in one battle, may all show him.
struct SUnitArt
{
  std::string unitId;
  std::string face;
  std::string figure;
  std::string sprite;
  std::string portrait;
  std::string recolour;
  int line = 0;
  std::string fits = "yes";
  std::string mark;
  std::string look = {};
  std::string sex = "-";
};

// The lord portraits (Content/Pictures/Lords.csv): FACE (large name, "L" in
// the sixth place; the small twin has "S"), PORTRAIT, RECOLOUR and, where
// the file has the column, LOOK as in the unit list (another head on the
// portrait, a tint, a rider...).
struct SLordArt
{
  std::string face;
  std::string portrait;
  std::string recolour;
  std::string look = {};
};

// One unit type of the game data: its id, race id and whether it can lead a
// stack (its category is a leader, noble, summon, illusion or neutral leader).
// `hero` marks the leaders of the lords' lines, `previous` the unit type a
// unit rises from; `male` is the data's sex of the unit, `nameText` the text
// of its name and `names` that name in English, French and German where the
// texts were read.
struct SGameUnit
{
  std::string unitId;
  std::string raceId;
  bool leader = false;
  bool large = false;
  bool hero = false;
  std::string previous;
  bool male = true;
  std::string nameText = {};
  std::vector<std::string> names = {};
};

bool ReadUnitArtList(const std::string& path, std::vector<SUnitArt>& rows, std::string& error);
bool ReadLordArtList(const std::string& path, std::vector<SLordArt>& rows, std::string& error);
// The unit types of the game data's unit table source (GUnits.csv).
bool ReadGameUnits(const std::string& path, std::vector<SGameUnit>& units, std::string& error);
// The units' names in their three languages from a text table (TXT_ID,
// ENGLISH, FRENCH, GERMAN: TGlobal/10-units.csv beside GUnits.csv).
bool ReadUnitNames(const std::string& path, std::vector<SGameUnit>& units, std::string& error);

// The race letter of a race id of the game data: H, D, E, U; N for none.
char RaceLetterOf(const std::string& raceId);

// The list against the game data: every unit type has exactly one row, no
// row names an unknown unit, names are well formed and unique, and the
// stack leaders (and only they) have a figure whose race letter is their
// race's, every mark is known, every unit has a face of its own
// (UnitFaceRules.h: drawn from a portrait, not its blown-up figure, showing
// the unit's sex; no two units, of any race, show one portrait with one head
// and one mark, whatever mirror, tint, recolour or props tell them apart, the
// ranks of one leader's line included), no two units of one race that can meet in one battle (any two
// but two stack leaders) show the same figure in the same recolour, and no
// row is marked as not fitting. The first fault is reported.
bool CheckUnitArtList(const std::vector<SUnitArt>& rows, const std::vector<SGameUnit>& units,
                      std::string& error);

// The small twin of a face name: the sixth character becomes "S".
std::string SmallFaceName(const std::string& face);
