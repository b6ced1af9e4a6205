// A text table file as it comes: read in each language, and every text it
// holds looked up again by its identifier.
#include "Support/FuzzFiles.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Texts/CTextTable.h"
#include "Data/Texts/Language.h"
#include "Data/Texts/ReadTextTable.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  zvfuzz::WriteScratchFile("TFuzz.dbf", data, size);
  for (int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_GERMAN, LANGUAGE_FRENCH})
  {
    TextTableReadResult read =
        ReadTextTable("TFuzz.dbf", zvfuzz::ScratchDir().c_str(), environment.Get(), language);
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
  return 0;
}
