#pragma once

#include "Base/Containers/SmartPtr.h"
#include "ImgLib/Images/ImgLoadResult.h"

#include <string>

class CNamedRecordIndex;
class IDBenvironment;
class ImageDb;
class ImgData;

// The map's picture files and the picture tables that a start installs after
// the game data: the symbol set's and the iso pictures' databases, the clip
// containers' indexes and the picture tables. The data's worker reads them
// ahead (ReadAhead); each step that installs one takes it from here, and a
// piece not read ahead is read at the step. A failure is only kept: the step
// reports it at its own place with its own text.
class CStartupPictures
{
public:
  // The iso pictures read as one piece: the database and the clip indexes.
  struct SIso
  {
    std::string path; // of the database, for the error text
    SmartPtr<ImageDb> pictures;
    SmartPtr<CNamedRecordIndex> clips;
    SmartPtr<CNamedRecordIndex> spells;
  };

  // The settings' "imgs1", "imgs2" and "imgdata" folders.
  CStartupPictures(std::string imgs1, std::string imgs2, std::string tables);
  CStartupPictures(const CStartupPictures&) = delete;
  CStartupPictures& operator=(const CStartupPictures&) = delete;
  ~CStartupPictures();

  // Reads every piece with the game data loaded (the picture tables look
  // their objects up in it). The tables are not read while the program has
  // its tables installed: reading them numbers the map's layers again.
  void ReadAhead(IDBenvironment* environment);

  SmartPtr<ImageDb> TakeSymbols();
  SIso TakeIso();
  // The tables as ImgData::Read gives them.
  ImgLoadResult TakeTables(SmartPtr<ImgData>& tables);

private:
  SIso ReadIso() const;

  const std::string m_imgs1;
  const std::string m_imgs2;
  const std::string m_tablesFolder;
  SmartPtr<ImageDb> m_symbols;
  SIso m_iso;
  bool m_tablesRead = false;
  ImgLoadResult m_tablesResult;
  SmartPtr<ImgData> m_tables;
};
