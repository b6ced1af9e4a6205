/*
 * Hands out unit faces, battle pictures and animation clips from two image databases and one clip
 * index, all kept in a single shared set. Load opens the sources and publishes the set; the
 * getters then turn a unit id into a name through the image tables, or use a fixed name, and look
 * it up. Faces all pass through MakeFace and clips through OpenClip, so missing ones are reported
 * to the error log in one place each. Pictures and clips come back as raw pointers that may be
 * null, so test them before use.
 */
#include "ImgLib/Sets/CKelUnitImgs.h"

#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CGlobalServices.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/SetFiles.h"
#include "ImgLib/Tables/IdTableCheck.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/UnitImg.h"

#include <cstdio>

namespace
{
SmartPtr<CKelUnitImgs> g_units;
constexpr uint32_t kPreloadAll = 0x200;
// The position is the kind that GetCombatBackground takes: 0 is CITY, 6 is BOAT and 7 is BOAT2.
// Reordering the names would change the background of every kind that moves.
constexpr const char* kBackgrounds[] = {"CITY",   "CITY2",   "RUIN",  "RUIN2",  "WATER",   "WATER2",
                                        "BOAT",   "BOAT2",   "HUMAN", "HUMAN2", "HERETIC", "HERETIC2",
                                        "UNDEAD", "UNDEAD2", "DWARF", "DWARF2", "NEUTRAL", "NEUTRAL2"};

std::string FaceName(const CKelmoraID& unit)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetUnits().GetFaceName(unit) : "";
}

const char* Pick(bool first, const char* a, const char* b)
{
  return first ? a : b;
}
}

ImgLoadResult CKelUnitImgs::Load(const char* imageFolder, const char* clipFolder, const char* unitDb,
                                 const char* battleDb, const char* clips, CLogFile* errorSink)
{
  SmartPtr<CKelUnitImgs> set(new CKelUnitImgs);
  // Destroy is registered only when no set exists yet; a later Load just replaces the set.
  const bool first = !g_units;
  // The set is published before its sources are opened, so after a failed Load it is still
  // reachable through Get with some members unset. That is why the getters test the stores and the
  // clip index before using them.
  g_units = set;
  if (first)
    CGlobalServices::Started("CKelUnitImgs", &CKelUnitImgs::Destroy);
  set->m_errors = errorSink;
  const SmartPtr<CMemPool> pool = ImgLibPools::Get(ImgLibPools::kBattle);
  set->m_unitDb.Reset(new ImageDb(SetFiles::Join(imageFolder, unitDb).c_str()));
  if (!set->m_unitDb->IsOk())
    return {false, set->m_unitDb->GetError().c_str()};
  // The unit pictures, the battle pictures and the clips all draw on the same battle pool.
  set->m_unitImages.Reset(new ImageStore(set->m_unitDb, pool));
  set->m_battleDb.Reset(new ImageDb(SetFiles::Join(imageFolder, battleDb).c_str()));
  if (!set->m_battleDb->IsOk())
    return {false, set->m_battleDb->GetError().c_str()};
  set->m_battleImages.Reset(new ImageStore(set->m_battleDb, pool));
  set->m_clips.Reset(new CNamedRecordIndex(SetFiles::Join(clipFolder, clips).c_str()));
  // A clip index that does not open fails the load with an empty error text, unlike the databases,
  // which pass on their own.
  return {set->m_clips->IsOpen(), ""};
}

SmartPtr<CKelUnitImgs> CKelUnitImgs::Get()
{
  return g_units;
}

void CKelUnitImgs::Destroy()
{
  // This drops only the set's own global reference; a caller still holding a pointer from Get
  // keeps its set until it lets go.
  g_units.Reset();
}

CKelUnitImgs::~CKelUnitImgs() = default;

void CKelUnitImgs::Report(const std::string& line) const
{
  if (m_errors != nullptr)
    m_errors->WriteLine(line.c_str());
}

// The one path behind the six face getters. The percent matters only in the wounded mode, so the
// others pass 100.
CFaceImg* CKelUnitImgs::MakeFace(const CKelmoraID& unit, int mode, int percent, bool small, bool facing)
{
  std::string name = FaceName(unit);
  // The small picture's name differs in its sixth character alone: ABCDEFGH becomes ABCDESGH. The
  // length test keeps the write inside the name, and shorter names stay as they are.
  if (small && name.size() > 5)
    name[5] = 'S';
  // Built after the name is changed, so the report shows the name that was really looked for.
  const std::string missing = "KelmoraUnitImgs: Missing image '" + name + "', unit '" + IdText(unit) + "'";
  if (name.empty())
  {
    Report(missing);
    return nullptr;
  }
  const CImageProxy image = m_unitImages ? m_unitImages->GetImage(name.c_str()) : CImageProxy();
  if (image.IsEmpty())
  {
    Report(missing);
    // A missing small face gives null, while a missing full-size one still gives a face, which
    // draws its placeholder box.
    if (small)
      return nullptr;
  }
  // Facing units use the picture as stored; the others get it mirrored.
  CFaceImg* face = new CFaceImg(image, mode, !facing);
  face->SetPercent(percent);
  return face;
}

CFaceImg* CKelUnitImgs::GetUnitFace(const CKelmoraID& unit, bool facing)
{
  return MakeFace(unit, CFaceImg::kPlain, 100, false, facing);
}

CFaceImg* CKelUnitImgs::GetUnitFaceDead(const CKelmoraID& unit, bool facing)
{
  return MakeFace(unit, CFaceImg::kDead, 100, false, facing);
}

CFaceImg* CKelUnitImgs::GetUnitFaceDimmed(const CKelmoraID& unit, bool facing)
{
  return MakeFace(unit, CFaceImg::kDimmed, 100, false, facing);
}

CFaceImg* CKelUnitImgs::GetUnitFaceWounded(const CKelmoraID& unit, int percent, bool facing)
{
  return MakeFace(unit, CFaceImg::kWounded, percent, false, facing);
}

CFaceImg* CKelUnitImgs::GetUnitFaceSmall(const CKelmoraID& unit, bool facing)
{
  return MakeFace(unit, CFaceImg::kPlain, 100, true, facing);
}

CFaceImg* CKelUnitImgs::GetUnitFaceSmallWounded(const CKelmoraID& unit, int percent, bool facing)
{
  return MakeFace(unit, CFaceImg::kWounded, percent, true, facing);
}

CImageRleProxy* CKelUnitImgs::GetBattleImage(const char* name)
{
  // A null name is treated like a picture that is not found: it is reported and null comes back.
  const CImageProxy image =
      m_battleImages && name != nullptr ? m_battleImages->GetImage(name) : CImageProxy();
  if (!image.IsEmpty())
    return new CImageRleProxy(image);
  Report(std::string("KelmoraUnitImgs: Missing image '") + (name != nullptr ? name : "") + "', unit '" +
         IdText(CKelmoraID()) + "'");
  return nullptr;
}

CImageRleProxy* CKelUnitImgs::GetCombatBackground(int kind)
{
  const char* name = kind >= 0 && kind < static_cast<int>(std::size(kBackgrounds)) ? kBackgrounds[kind] : "";
  const CImageProxy image = m_battleImages ? m_battleImages->GetImage(name) : CImageProxy();
  if (!image.IsEmpty())
    return new CImageRleProxy(image);
  Report(std::string("Missing combat background image: ") + name);
  return nullptr;
}

CSmackAnim* CKelUnitImgs::OpenClip(const std::string& name, bool preload)
{
  uint32_t size = 0;
  const OsFile file = m_clips ? m_clips->OpenRecord(name.c_str(), &size) : kInvalidOsFile;
  CSmackAnim* clip = nullptr;
  // The file is closed here only when Open yields no clip. Once there is a clip the handle must
  // not be closed here as well.
  if (file != kInvalidOsFile)
  {
    clip = CSmackAnim::Open(file, size, name.c_str(), true, preload ? kPreloadAll : 0,
                            ImgLibPools::Get(ImgLibPools::kBattle));
    if (clip == nullptr)
      OsCloseFile(file);
  }
  // One report serves both failures, a record that is not found and one that does not open as a
  // clip.
  if (clip == nullptr)
    Report("KelmoraUnitImgs: Missing '" + name + "'");
  return clip;
}

CSmackAnim* CKelUnitImgs::GetUnitClip(const CKelmoraID& unit, bool firstSide, bool preload)
{
  std::string name;
  if (const SmartPtr<ImgData> tables = ImgData::Get())
    tables->GetUnits().GetUnitClipName(unit, firstSide, name);
  return OpenClip(name, preload);
}

CSmackAnim* CKelUnitImgs::GetSpellClip(const CKelmoraID& unit, bool firstSide, bool preload)
{
  std::string name;
  if (const SmartPtr<ImgData> tables = ImgData::Get())
    tables->GetUnits().GetSpellClipName(unit, firstSide, name);
  return OpenClip(name, preload);
}

// Clips are appended and the list is not cleared first, so whatever the caller had in it stays. A
// part that cannot be opened is reported and left out, so fewer clips than the name promises may
// be added.
void CKelUnitImgs::GetIndivClips(const CKelmoraID& unit, bool firstSide, std::vector<CSmackAnim*>& clips,
                                 bool preload)
{
  std::string name;
  if (const SmartPtr<ImgData> tables = ImgData::Get())
    tables->GetUnits().GetIndivClipName(unit, firstSide, name);
  // The digit before ".SMK" counts the parts.
  if (name.size() < 5)
    return;
  // For ABCD3.SMK, 9 characters long, the digit is at index 4 and gives 3 parts, so ABCD1.SMK,
  // ABCD2.SMK and ABCD3.SMK are opened in turn. A 0 or a character that is no digit there opens
  // none.
  const size_t digit = name.size() - 5;
  const int parts = name[digit] >= '0' && name[digit] <= '9' ? name[digit] - '0' : 0;
  for (int part = 1; part <= parts; ++part)
  {
    std::string partName = name;
    partName[digit] = static_cast<char>('0' + part);
    if (CSmackAnim* clip = OpenClip(partName, preload))
      clips.push_back(clip);
  }
}

CSmackAnim* CKelUnitImgs::GetCrossClip(bool preload)
{
  return OpenClip("CROIX.SMK", preload);
}

CSmackAnim* CKelUnitImgs::GetSelectionClip(int size, bool healing, bool preload)
{
  // The row is chosen by healing and the column by size, so size 1 with healing gives
  // HEALARGE.SMK. A size outside 0 to 2 must not reach the array and is caught by the test below.
  static const char* const kRings[2][3] = {{"SELSMALL.SMK", "SELLARGE.SMK", "SELALL.SMK"},
                                           {"HEASMALL.SMK", "HEALARGE.SMK", "HEAALL.SMK"}};
  return OpenClip(size >= 0 && size < 3 ? kRings[healing ? 1 : 0][size] : "", preload);
}

CSmackAnim* CKelUnitImgs::GetPlayerClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "PLYLARGE.SMK", "PLYSMALL.SMK"), preload);
}

CSmackAnim* CKelUnitImgs::GetUpgradeClip(bool preload)
{
  return OpenClip("UPGRADE.SMK", preload);
}

// This clip and the skip and retreat clips are always preloaded, so they take no choice from the
// caller.
CSmackAnim* CKelUnitImgs::GetSurrenderClip()
{
  return OpenClip("FSURREND.SMK", true);
}

CSmackAnim* CKelUnitImgs::GetSkipClip()
{
  return OpenClip("FSKIP.SMK", true);
}

CSmackAnim* CKelUnitImgs::GetRetreatClip()
{
  return OpenClip("FRETREAT.SMK", true);
}

// The paralyze and petrify getters, like the player's clip, differ only in the pair of names they
// pass to Pick: the large clip comes first, the small one second. Swapping a pair would put the
// wrong size on a unit without any report.
CSmackAnim* CKelUnitImgs::GetParalyzeClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "PARALYZL.SMK", "PARALYZE.SMK"), preload);
}

CSmackAnim* CKelUnitImgs::GetParalyzedClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "PARASTLL.SMK", "PARASTIL.SMK"), preload);
}

CSmackAnim* CKelUnitImgs::GetUnparalyzeClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "UPARALYL.SMK", "UPARALYZ.SMK"), preload);
}

CSmackAnim* CKelUnitImgs::GetPetrifyClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "PETRIFYL.SMK", "PETRIFYS.SMK"), preload);
}

CSmackAnim* CKelUnitImgs::GetPetrifiedClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "PETRSTLL.SMK", "PETRSTIL.SMK"), preload);
}

CSmackAnim* CKelUnitImgs::GetUnpetrifyClip(bool large, bool preload)
{
  return OpenClip(Pick(large, "UPETRIFL.SMK", "UPETRIFY.SMK"), preload);
}

// Without the image tables the name comes back empty and nothing is reported, unlike a missing
// picture or clip.
std::string CKelUnitImgs::GetBaseName(const CKelmoraID& unit, bool move, bool hit)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetUnits().GetBaseName(unit, move, hit) : "";
}

// A result of -1 stands for tables that are not loaded, so check for it before using the number as
// a frame; GetSpellFrame does the same.
int CKelUnitImgs::GetUnitFrame(const CKelmoraID& unit)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetUnits().GetUnitFrame(unit) : -1;
}

int CKelUnitImgs::GetSpellFrame(const CKelmoraID& unit)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetUnits().GetSpellFrame(unit) : -1;
}

std::string CKelUnitImgs::GetIndivSpellName(const CKelmoraID& unit)
{
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetUnits().GetIndivSpellName(unit) : "";
}
