/*
 * Holds picture data between the thread that reads it and the steps that install it. ReadAhead
 * fills the members; each Take function hands its piece over, or reads it on the spot when there
 * is none. There is no lock here, so ReadAhead must have finished before a piece is taken.
 */
#include "App/Startup/CStartupPictures.h"

#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Settings/SettingsPaths.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Tables/ImgData.h"
#include "Platform/Dbase/CDbfResolvePass.h"

#include <utility>

namespace
{
constexpr const char* kSymbolsFile = "kelmora.dbi";
}

CStartupPictures::CStartupPictures(std::string imgs1, std::string imgs2, std::string tables)
    : m_imgs1(std::move(imgs1)), m_imgs2(std::move(imgs2)), m_tablesFolder(std::move(tables))
{
}

CStartupPictures::~CStartupPictures() = default;

void CStartupPictures::ReadAhead(IDBenvironment* environment)
{
  m_symbols = KelSymbols::Open(m_imgs1.c_str(), kSymbolsFile);
  m_iso = ReadIso();
  if (ImgData::Get())
    return;
  CDbfResolvePass pass; // the tables' folders, followed once
  m_tablesResult = ImgData::Read(m_tablesFolder.c_str(), environment, m_tables);
  // Set even when the read failed, so that TakeTables returns the kept failure instead of reading
  // again.
  m_tablesRead = true;
}

SmartPtr<ImageDb> CStartupPictures::TakeSymbols()
{
  SmartPtr<ImageDb> symbols = std::move(m_symbols);
  return symbols ? symbols : KelSymbols::Open(m_imgs1.c_str(), kSymbolsFile);
}

CStartupPictures::SIso CStartupPictures::TakeIso()
{
  SIso iso = std::move(m_iso);
  // A moved-from path has no defined content, so the member is put back to its empty state.
  m_iso = SIso();
  // A database that failed to open is still a non-null object: it is handed over as it is, for the
  // step to report, and not read again.
  return iso.pictures ? std::move(iso) : ReadIso();
}

ImgLoadResult CStartupPictures::TakeTables(SmartPtr<ImgData>& tables)
{
  if (!m_tablesRead)
  {
    SmartPtr<IDBenvironment> environment(OpenDbEnvironment("Kelmora"));
    return ImgData::Read(m_tablesFolder.c_str(), environment.Get(), tables);
  }
  // The kept result serves one call; a further call reads the tables anew with an environment of
  // its own.
  m_tablesRead = false;
  tables = std::move(m_tables);
  return std::move(m_tablesResult);
}

CStartupPictures::SIso CStartupPictures::ReadIso() const
{
  SIso iso;
  iso.path = ComposePath(m_imgs1, "iso.dbi");
  iso.pictures.Reset(new ImageDb(iso.path.c_str()));
  // On failure the clip indexes stay null, so IsOk must be checked before they are used.
  if (!iso.pictures->IsOk())
    return iso;
  iso.clips.Reset(new CNamedRecordIndex(ComposePath(m_imgs2, "iso.ff").c_str()));
  iso.spells.Reset(new CNamedRecordIndex(ComposePath(m_imgs2, "spells.ff").c_str()));
  return iso;
}
