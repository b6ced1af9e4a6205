/*
 * Serves small interface pictures and mouse cursors by name, race, ability or cursor number from
 * one shared set. Load is Open followed by Install; Install puts the set into g_symbols, gives it
 * a picture store and registers the function that makes cursors. The lookups turn their argument
 * into a picture name and end in GetImage, which makes a new picture or writes a line to the error
 * sink. Install has to succeed before Get returns a set to call them on.
 */
#include "ImgLib/Sets/KelSymbols.h"

#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CGlobalServices.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Sets/SetFiles.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Utils/SymbolCursor.h"
#include "Scenario/Cities/CKelVillage.h"

#include <cstdio>
#include <string>

namespace
{
SmartPtr<KelSymbols> g_symbols;

// One cursor: its picture name, at most 11 characters and the closing zero, and the hot spot
// within that picture.
struct SCursor
{
  char name[12];
  int32_t x, y;
};

// The row number is the cursor number callers pass, so rows must not be reordered. Cursor 0 is
// also the one Install loads as the default.
constexpr SCursor kCursors[KelSymbols::kCursorCount] = {
    {"GCUN0098", 1, 0},   {"GCUN0298", 10, 17}, {"GCUN0258", 17, 12}, {"GCUN0008", 23, 24},
    {"GCUN0068", 21, 12}, {"GCUN0018", 25, 25}, {"GCUN0028", 26, 14}, {"GCUN0038", 1, 1},
    {"GCUN0088", 32, 30}, {"GCUN0048", 21, 20}, {"GCUN0288", 21, 20}, {"GCUN0058", 20, 19},
    {"GCUN0078", 20, 20}, {"GCUN0108", 1, 1},   {"GCUN0138", 20, 10}, {"GCUN0148", 20, 10},
    {"GCUN0118", 20, 28}, {"GCUN0268", 20, 28}, {"GCUN0128", 14, 15}, {"GCUN0158", 25, 20},
    {"GCUN0168", 25, 20}, {"GCUN0188", 11, 10}, {"GCUN0178", 11, 10}, {"GCUN0208", 13, 12},
    {"GCUN0198", 13, 12}, {"GCUN0228", 14, 12}, {"GCUN0218", 14, 12}, {"GCUN0248", 17, 15},
    {"GCUN0238", 17, 15}, {"GCUN0308", 20, 7},  {"GCUN0318", 20, 7},  {"GCUN0328", 20, 7},
    {"GCUN0338", 20, 7},  {"GCUN0348", 20, 7},  {"GCUN0358", 26, 22}, {"GCUN0368", 26, 22},
};

constexpr int kCursorLayer = 5;
constexpr int kMissingCursorSide = 32;
constexpr int kMissingIndex = 255;

// Looks the set up at each call instead of holding one, so after a reload it uses the new set, and
// with no set it gives null.
CInterfCursor* MakeSymbolCursor(std::int32_t index)
{
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  return symbols ? symbols->CreateCursor(index) : nullptr;
}

bool IsCursor(int index)
{
  // Guards the reads of kCursors: a negative number or one from 36 up never reaches the table.
  return index >= 0 && index < KelSymbols::kCursorCount;
}

// The race's letter in picture names; 0 for another race.
char RaceLetter(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_HUMAN)
    return 'H';
  if (race == LRaceCategory::L_UNDEAD)
    return 'U';
  if (race == LRaceCategory::L_HERETIC)
    return 'E';
  if (race == LRaceCategory::L_DWARF)
    return 'D';
  return 0;
}

const char* LordFaceName(const LRaceCategory& race, int index)
{
  // Rows follow the order human, undead, heretic, dwarf, which the row choice below relies on.
  // Columns are portrait numbers and do not follow the number in the name: undead portrait 0 is
  // "FU000S03".
  static const char* const kFaces[4][4] = {{"FH000S01", "FH000S02", "FH000S03", "FH000S04"},
                                           {"FU000S03", "FU000S02", "FU000S01", "FU000S04"},
                                           {"FE000S02", "FE000S03", "FE000S01", "FE000S04"},
                                           {"FD000S02", "FD000S03", "FD000S01", "FD000S04"}};
  const char letter = RaceLetter(race);
  const int row = letter == 'H' ? 0 : letter == 'U' ? 1 : letter == 'E' ? 2 : letter == 'D' ? 3 : -1;
  return row >= 0 && index >= 0 && index < 4 ? kFaces[row][index] : nullptr;
}

// "ABIL0005" is absent here because it stands for no single ability; FillLeaderAbilityIcons adds
// it from the leader's movement.
const char* AbilityIconName(const LLeaderAbility& ability)
{
  if (ability == LLeaderAbility::L_WAND_SCROLL_USE)
    return "ABIL0001";
  if (ability == LLeaderAbility::L_WEAPON_ARMOR_USE)
    return "ABIL0002";
  if (ability == LLeaderAbility::L_BANNER_USE)
    return "ABIL0003";
  if (ability == LLeaderAbility::L_ROD)
    return "ABIL0004";
  if (ability == LLeaderAbility::L_JEWELRY_USE)
    return "ABIL0006";
  return "";
}
}

ImgLoadResult KelSymbols::Load(const char* folder, const char* fileName, CLogFile* errorSink)
{
  return Install(Open(folder, fileName), errorSink);
}

SmartPtr<ImageDb> KelSymbols::Open(const char* folder, const char* fileName)
{
  // An open failure is not reported here; it stays in the returned database until Install asks
  // IsOk.
  return SmartPtr<ImageDb>(new ImageDb(SetFiles::Join(folder, fileName).c_str()));
}

ImgLoadResult KelSymbols::Install(const SmartPtr<ImageDb>& db, CLogFile* errorSink)
{
  // Checked before g_symbols is touched, so a failed open leaves the earlier set installed. The
  // pointer itself must not be null.
  if (!db->IsOk())
    return {false, db->GetError().c_str()};
  SmartPtr<KelSymbols> set(new KelSymbols);
  // Destroy is registered only when no set was held, so replacing a set does not register it
  // again.
  const bool first = !g_symbols;
  g_symbols = set;
  if (first)
    CGlobalServices::Started("KelSymbols", &KelSymbols::Destroy);
  set->m_db = db;
  set->m_images.Reset(new ImageStore(db, ImgLibPools::Get(ImgLibPools::kInterface)));
  set->m_errors = errorSink;
  // Has to follow the store and the error sink, since GetCursorImage ends in GetImage, which uses
  // both.
  set->m_defaultCursor.Reset(set->GetCursorImage(0));
  SetSymbolCursorMaker(&MakeSymbolCursor);
  return {true, ""};
}

SmartPtr<KelSymbols> KelSymbols::Get()
{
  return g_symbols;
}

void KelSymbols::Destroy()
{
  g_symbols.Reset();
}

KelSymbols::~KelSymbols() = default;

// A null name skips the store and is reported like a missing picture, with an empty name in the
// line. The returned object is a new wrapper around the store's image.
CImageRleProxy* KelSymbols::GetImage(const char* name)
{
  const CImageProxy image = name != nullptr ? m_images->GetImage(name) : CImageProxy();
  if (!image.IsEmpty())
    return new CImageRleProxy(image);
  if (m_errors != nullptr)
    m_errors->WriteLine(
        (std::string("KelSymbols: Missing image '") + (name != nullptr ? name : "") + "'").c_str());
  return nullptr;
}

OwnerPtr<ITransImage> KelSymbols::GetImageByName(const char* name)
{
  return OwnerPtr<ITransImage>(GetImage(name));
}

CImageRleProxy* KelSymbols::GetLordFace(const LRaceCategory& race, int index)
{
  const char* name = LordFaceName(race, index);
  return name != nullptr ? GetImage(name) : nullptr;
}

CImageRleProxy* KelSymbols::GetLordFaceLarge(const LRaceCategory& race, int index)
{
  const char* name = LordFaceName(race, index);
  if (name == nullptr)
    return nullptr;
  std::string large = name;
  // Position 5 holds the size letter: "FH000S01" becomes "FH000L01".
  large[5] = 'L';
  return GetImage(large.c_str());
}

CImageRleProxy* KelSymbols::GetLeaderAbilityIcon(const LLeaderAbility& ability)
{
  return GetImage(AbilityIconName(ability));
}

void KelSymbols::FillLeaderAbilityIcons(const IUsStackLeader& leader, std::vector<ITransImage*>& icons)
{
  // The vector owns its pictures, and they are deleted even when no set is installed, so the
  // caller then gets an empty vector. Pointers copied out of it earlier are dangling afterwards.
  for (ITransImage* icon : icons)
    delete icon;
  icons.clear();
  const SmartPtr<KelSymbols> symbols = Get();
  if (!symbols)
    return;
  for (const LLeaderAbility* ability :
       {&LLeaderAbility::L_WAND_SCROLL_USE, &LLeaderAbility::L_WEAPON_ARMOR_USE,
        &LLeaderAbility::L_BANNER_USE, &LLeaderAbility::L_JEWELRY_USE, &LLeaderAbility::L_ROD})
  {
    // A missing picture still adds an entry, a null one, so users of the vector must allow for
    // null. The order of the list above is the order of the icons.
    if (leader.HasLeaderAbility(ability))
      icons.push_back(symbols->GetLeaderAbilityIcon(*ability));
  }
  // All three grounds are required; a leader with only plain and forest gets no such icon.
  if (leader.HasMoveAbility(&LGroundCategory::L_PLAIN) && leader.HasMoveAbility(&LGroundCategory::L_FOREST) &&
      leader.HasMoveAbility(&LGroundCategory::L_WATER))
    icons.push_back(symbols->GetImage("ABIL0005"));
}

CImageRleProxy* KelSymbols::GetCursorImage(int index)
{
  return IsCursor(index) ? GetImage(kCursors[index].name) : nullptr;
}

CInterfCursor* KelSymbols::CreateCursor(int index)
{
  if (!IsCursor(index))
    return nullptr;
  // The picture is fetched first so that a missing one is still reported to the sink before the
  // plain square takes its place. The hot spot comes from the table either way.
  ITransImage* image = GetCursorImage(index);
  if (image == nullptr)
    image = new CImageFill(kMissingCursorSide, kMissingCursorSide, kMissingIndex);
  auto* cursor = new CInterfCursor;
  cursor->SetImage(kCursorLayer, image, GetCursorHotSpot(index), nullptr);
  return cursor;
}

const char* KelSymbols::GetCursorName(int index)
{
  return IsCursor(index) ? kCursors[index].name : "";
}

POINT KelSymbols::GetCursorHotSpot(int index)
{
  POINT spot{0, 0};
  if (IsCursor(index))
    spot = POINT{kCursors[index].x, kCursors[index].y};
  return spot;
}

CImageRleProxy* KelSymbols::GetTownImage(const LRaceCategory& race, int level)
{
  const char letter = RaceLetter(race);
  if (letter == 0 || level < 1 || level > 5)
    return nullptr;
  char name[16];
  // Level 3 of the human race gives "TWH0003". The level check above keeps the number to one
  // digit, so the name fits the buffer.
  std::snprintf(name, sizeof name, "TW%c%04d", letter, level);
  return GetImage(name);
}

CImageRleProxy* KelSymbols::GetRaceLogo(const LRaceCategory& race)
{
  const char letter = RaceLetter(race);
  // The race letter is appended directly, so the undead logo is "LOGOU".
  const std::string name = letter != 0 ? std::string("LOGO") + letter : "";
  return GetImage(name.c_str());
}

CImageRleProxy* KelSymbols::GetVillageImage(const CKelVillage& village)
{
  const char* name = village.GetLibImage();
  // A village without a picture name returns here without calling GetImage, so it leaves no line
  // in the error sink.
  return name != nullptr && name[0] != 0 ? GetImage(name) : nullptr;
}
