// The computer players' block of a saved game, as a loaded game hands it to
// each computer player: any block is taken or left without harm, what is
// taken keeps at most 32 blocking stacks, and saved again it is found again.
#include "Server/Logic/CKelServerLogic.h"
#include "ai/Player/CAi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::vector<unsigned char> block(CKelServerLogic::kSavedAiDataSize, 0);
  for (size_t i = 0; i < size && i < block.size(); ++i)
    block[i] = data[i];
  for (const char* player : {"S201PL0001", "S201PL0002"})
  {
    CAi ai(nullptr, nullptr, CKelmoraID(player), block.data());
    if (ai.GetContext().blocking.GetEntries().size() > 32)
      std::abort();
    std::vector<unsigned char> again(CKelServerLogic::kSavedAiDataSize, 0);
    if (!ai.SaveAiBlock(again.data()) || !ai.LoadData(again.data()))
      std::abort();
  }
  return 0;
}
