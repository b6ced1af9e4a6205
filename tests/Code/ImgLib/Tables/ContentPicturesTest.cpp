// Every still picture of the map that the content's image tables and the
// map display name lies in the built "iso.dbi": none is missing.
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Images/ImageDb.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/RaceFortImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "SampleGlobals.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// Names are first gathered into one set, so a picture shared by several tables is looked up once,
// and then each is sought in the image file. The sample globals must come first, because the
// landmark and unit loops walk them.
TEST(ContentPictures, EveryMapPictureTheTablesNameIsDrawn)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  const SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  // Loading the tables also numbers the layers, so numbers from an earlier test are cleared here
  // and those of this test at the end.
  LIsoLayer::Reset();
  ASSERT_TRUE(ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get()).ok);
  const SmartPtr<ImgData> tables = ImgData::Get();
  ImageDb iso((zvtest::RootDir() / "Imgs1" / "iso.dbi").string().c_str());
  ASSERT_TRUE(iso.IsOk());

  // These names are spelled out here and not asked from a table.
  std::set<std::string> names = {"GRFN0008", "GSYN0208", "GSYN0218", "GSYN0228", "GSYN0408", "GSYN0508",
                                 "GSYN0608", "GTBN0008", "GTBN0018", "GCRN0008", "GRON0008"};
  // The getters write into this one buffer; the set keeps a string copy, so the next call may
  // overwrite it.
  CImgID name;
  for (const LRaceCategory* race : {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                    &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD})
  {
    names.insert(tables->GetCapitals().GetImage(name, *race));
    names.insert(tables->GetRaceForts().GetOwnerImage(name, *race));
    names.insert(tables->GetRaceForts().GetCapitalStackImage(name, *race));
    names.insert(tables->GetRaceForts().GetVillageStackImage(name, *race));
    for (int facing = 0; facing < 8; ++facing)
      names.insert(tables->GetStacks().GetRaceStackImage(name, race, CKelmoraID(), facing, false));
  }
  for (int size = 1; size <= 5; ++size)
    names.insert(tables->GetTowns().GetImage(name, size));
  for (int i = 0; i < tables->GetSites().GetCount(); ++i)
    names.insert(tables->GetSites().GetEntry(i)->second.c_str());
  for (int i = 0; i < tables->GetRuins().GetCount(); ++i)
  {
    names.insert(tables->GetRuins().GetEntry(i)->first.c_str());
    names.insert(tables->GetRuins().GetEntry(i)->second.c_str());
  }
  for (int i = 0; i < tables->GetBags().GetCount(); ++i)
    names.insert(tables->GetBags().GetName(i));
  for (const auto& entry : *CGlobalData::Get()->GetLandmarks())
    names.insert(tables->GetLandmarks().GetImage(name, entry.first));
  for (const auto& entry : *CGlobalData::Get()->GetUnitTypes())
  {
    // A unit without a stack row answers "", which would go into the set as a picture that can't
    // be found, so units that aren't leaders are skipped.
    if (CastToStackLeader(dynamic_cast<IUsUnit*>(entry.second)) == nullptr)
      continue;
    for (int facing = 0; facing < 8; ++facing)
    {
      names.insert(tables->GetStacks().GetStoppedImage(name, entry.first, facing));
      // The shadow twin of each figure.
      std::string shadow = name.c_str();
      // Two letters after the first are swapped: GUNH1013 gives GSHH1013.
      shadow.replace(1, 2, "SH");
      names.insert(shadow);
    }
  }
  uint8_t header[16];
  for (const std::string& picture : names)
    EXPECT_TRUE(iso.ReadHeader(header, picture.c_str())) << picture;
  // Guards against loops that run over empty tables, where the few remaining names would pass
  // unnoticed.
  EXPECT_GT(names.size(), 400u);
  // A load does nothing while tables are present, so they are dropped for the next test.
  ImgData::Destroy();
  LIsoLayer::Reset();
}
}
