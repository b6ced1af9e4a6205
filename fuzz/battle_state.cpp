// The battle record as a player's answer brings it back: the record is read
// from the first bytes of any input long enough to hold one, taken only when
// it is well formed, and then written again byte for byte.
#include "Server/Rules/CBattleState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < static_cast<size_t>(CBattleState::kSize))
    return 0;
  CBattleState state;
  if (!state.Read(data))
    return 0;
  uint8_t written[CBattleState::kSize];
  state.Write(written);
  if (std::memcmp(written, data, sizeof written) != 0)
    std::abort();
  for (const BattleUnitEntry& entry : state.GetUnitEntries())
  {
    if (state.FindUnit(entry.unitId) == nullptr)
      std::abort();
  }
  for (const CKelmoraID& id : state.GetUnitsToAct())
  {
    if (state.FindUnit(id) == nullptr || !state.RemoveUnitToAct(id))
      std::abort();
  }
  return 0;
}
