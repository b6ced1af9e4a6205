// A save or export file as it comes, read by everything that reads one: the
// scenario catalogue lists it from its header and description block; the
// server restores the random generator from the block and its computer
// players look for their memory in it; the scenario is loaded under the
// identifier its header names and under another scenario's, with the sample
// game data loaded; the load menus check its saving player. The input
// leaves out the zeros that end the header's description block
// (Support/SaveFileInput.h).
#include "Support/FuzzFiles.h"
#include "Support/FuzzGameData.h"
#include "Support/SaveFileInput.h"

#include "Base/CKelmoraID.h"
#include "Data/Texts/Language.h"
#include "Menus/Start/CSavedGame.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/AiSaveArea.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Scenario/Storage/SaveFileHeader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace
{
// The identifier of the seed files (fuzz/Seeds), for a header that names none.
const CKelmoraID kSeedScenario("S001SC0000");

std::string Folder()
{
  return zvfuzz::ScratchDir() + "/Saves";
}

// The same scenario under the next category index.
CKelmoraID OtherScenario(const CKelmoraID& id)
{
  return CKelmoraID::FromParts(id.GetCategory(), (id.GetCategoryIndex() + 1) % 256, id.GetType(),
                               id.GetTypeIndex());
}

void ListInCatalogue()
{
  CScenarioCatalog catalogue(nullptr, Folder().c_str(), nullptr, nullptr);
  for (int i = 0; i < catalogue.GetCount(); ++i)
  {
    const CScenarioCatalogEntry* entry = catalogue.GetEntry(i);
    volatile std::size_t sum =
        entry->name.Length() + entry->description.Length() + entry->creator.Length() + entry->races.size();
    (void)sum;
  }
}

// What the server and its computer players take from the block.
void ReadBlock(const CSaveDescriptionBlock& block)
{
  block.RestoreRandomState();
  const unsigned char* area = block.AiArea();
  for (int place = 0; place < AiSaveArea::kPlaces; ++place)
  {
    char text[AiSaveArea::kPlaceSize + 1] = {};
    for (std::size_t i = 0; i < AiSaveArea::kPlaceSize; ++i)
      text[i] = static_cast<char>(area[AiSaveArea::kPlacesOffset + place * AiSaveArea::kPlaceSize + i]);
    const CKelmoraID player(text);
    FindAiSavePlace(area, player);
  }
}

void Load(const std::string& path, const CKelmoraID& fileId, const CKelmoraID& target)
{
  CKelmoraScenarioMap map(target);
  CKelStreamEnvFile env(path.c_str(), &fileId, &target);
  map.Stream(&env);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  std::filesystem::create_directories(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string file = zvfuzz::SaveFileOfInput(data, size);
  const std::string path =
      zvfuzz::WriteScratchFile("Saves/fuzz.sg", reinterpret_cast<const uint8_t*>(file.data()), file.size());
  ListInCatalogue();
  CKelmoraID fileId = kSeedScenario;
  CSaveDescriptionBlock block;
  if (ReadSaveFileHeader(path.c_str(), &fileId, block.Data()))
    ReadBlock(block);
  // What the load menus check of the saving player before they start it.
  CSavedGame saved;
  if (saved.Read(path.c_str()))
  {
    volatile std::size_t sum = saved.GetPlayerName().size() + saved.GetScenarioName().size();
    (void)sum;
  }
  else
    fileId = kSeedScenario;
  Load(path, fileId, fileId);
  Load(path, fileId, OtherScenario(fileId));
  return 0;
}
