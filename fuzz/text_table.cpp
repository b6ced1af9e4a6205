// A text table file as it comes: read in each language, and every text it
// holds looked up again by its identifier. Each input is read through a
// database connection of its own, which closes the file when it goes.
#include "Support/FuzzFiles.h"
#include "Support/FuzzGameData.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Texts/Language.h"
#include "Data/Texts/ReadTextTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void ReadInEachLanguage(IDBenvironment* environment)
{
  for (int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_GERMAN, LANGUAGE_FRENCH})
  {
    TextTableReadResult read =
        ReadTextTable("TFuzz.dbf", zvfuzz::ScratchDir().c_str(), environment, language);
    if (!read.table)
      continue;
    for (const auto& entry : *read.table)
    {
      if (read.table->GetText(entry.first) == nullptr)
      {
        std::fprintf(stderr, "a text of the table is not found by its identifier\n");
        std::abort();
      }
    }
  }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  zvfuzz::WriteScratchFile("TFuzz.dbf", data, size);
  {
    OwnerPtr<IDBenvironment> environment(OpenDbEnvironment("fuzz"));
    ReadInEachLanguage(environment.Get());
  }
  zvfuzz::ExpectNoDbEnvironment();
  return 0;
}
