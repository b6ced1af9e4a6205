#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "ImgLib/Images/ImgLoadResult.h"

#include <string>
#include <vector>

class CFaceImg;
class CImageRleProxy;
class CLogFile;
class CNamedRecordIndex;
class CSmackAnim;
class ImageDb;
class ImageStore;

// What the battle screen and the unit panels draw of units: faces from the
// unit image database, combat backgrounds and battle pictures from the
// battle database, and the battle clips of "battle.ff". Every missing
// picture or clip is one line of the error sink.
class CKelUnitImgs
{
public:
  // Installs a new set (replacing an earlier one, kept even when a step
  // fails): the two databases from the first folder, the clips from the
  // second. A database that does not open gives its error text; clips that
  // do not open an empty message.
  static ImgLoadResult Load(const char* imageFolder, const char* clipFolder, const char* unitDb,
                            const char* battleDb, const char* clips, CLogFile* errorSink);
  static SmartPtr<CKelUnitImgs> Get();
  // Drops the set (program exit).
  static void Destroy();

  virtual ~CKelUnitImgs();
  CKelUnitImgs(const CKelUnitImgs&) = delete;
  CKelUnitImgs& operator=(const CKelUnitImgs&) = delete;

  // Faces of a unit type, each new and the caller's; facing false draws
  // them mirrored. A unit without a face name gives null; a missing picture
  // a placeholder face (the small faces null).
  CFaceImg* GetUnitFace(const CKelmoraID& unit, bool facing);
  CFaceImg* GetUnitFaceDead(const CKelmoraID& unit, bool facing);
  CFaceImg* GetUnitFaceDimmed(const CKelmoraID& unit, bool facing);
  CFaceImg* GetUnitFaceWounded(const CKelmoraID& unit, int percent, bool facing);
  CFaceImg* GetUnitFaceSmall(const CKelmoraID& unit, bool facing);
  CFaceImg* GetUnitFaceSmallWounded(const CKelmoraID& unit, int percent, bool facing);

  CImageRleProxy* GetBattleImage(const char* name);
  // Kinds 0..17: city, ruin, water, boat, the four races and neutral, two
  // pictures each.
  CImageRleProxy* GetCombatBackground(int kind);

  // Clips, each new and the caller's, or null.
  CSmackAnim* GetUnitClip(const CKelmoraID& unit, bool firstSide, bool preload);
  CSmackAnim* GetSpellClip(const CKelmoraID& unit, bool firstSide, bool preload);
  // The parts of the unit's individual spell clip, in order; parts that do
  // not open are left out.
  void GetIndivClips(const CKelmoraID& unit, bool firstSide, std::vector<CSmackAnim*>& clips, bool preload);
  CSmackAnim* GetCrossClip(bool preload);
  // Size 0 small, 1 large, 2 all; healing picks the healing rings.
  CSmackAnim* GetSelectionClip(int size, bool healing, bool preload);
  CSmackAnim* GetPlayerClip(bool large, bool preload);
  CSmackAnim* GetUpgradeClip(bool preload);
  CSmackAnim* GetSurrenderClip();
  CSmackAnim* GetSkipClip();
  CSmackAnim* GetRetreatClip();
  CSmackAnim* GetParalyzeClip(bool large, bool preload);
  CSmackAnim* GetParalyzedClip(bool large, bool preload);
  CSmackAnim* GetUnparalyzeClip(bool large, bool preload);
  CSmackAnim* GetPetrifyClip(bool large, bool preload);
  CSmackAnim* GetPetrifiedClip(bool large, bool preload);
  CSmackAnim* GetUnpetrifyClip(bool large, bool preload);

  static const char* GetUpgradeSound() { return "UPGRADE"; }
  static const char* GetParalyzeSound() { return "PARALYZE"; }
  static const char* GetUnparalyzeSound() { return "UPARALYZ"; }
  static const char* GetPetrifySound() { return "PETRIFYS"; }
  static const char* GetUnpetrifySound() { return "UPETRIFY"; }

  // The unit table's answers, for the battle screen.
  static std::string GetBaseName(const CKelmoraID& unit, bool move, bool hit);
  static int GetUnitFrame(const CKelmoraID& unit);
  static int GetSpellFrame(const CKelmoraID& unit);
  static std::string GetIndivSpellName(const CKelmoraID& unit);

private:
  CKelUnitImgs() = default;
  CFaceImg* MakeFace(const CKelmoraID& unit, int mode, int percent, bool small, bool facing);
  CSmackAnim* OpenClip(const std::string& name, bool preload);
  void Report(const std::string& line) const;

  SmartPtr<ImageDb> m_unitDb;
  SmartPtr<ImageStore> m_unitImages;
  SmartPtr<ImageDb> m_battleDb;
  SmartPtr<ImageStore> m_battleImages;
  OwnerPtr<CNamedRecordIndex> m_clips;
  CLogFile* m_errors = nullptr;
};
