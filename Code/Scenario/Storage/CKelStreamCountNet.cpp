/*
 * Moves a counter's bare value through the network environment and checks what arrives before the
 * caller sees it. With no type or identifier in the data, both sides must stream their counters in
 * the same order.
 */
#include "Scenario/Storage/CKelStreamCountNet.h"

#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"

namespace
{
constexpr const char* kFieldName = "StreamCount";

// Counters that hold a map side rather than a number of elements that follow.
bool CountsElements(int type)
{
  return type != StreamCountTypes::MAP && type != StreamCountTypes::MAPEL_SIZE &&
         type != StreamCountTypes::FOG;
}
}

bool CKelStreamCountNet::StreamCount(int* type, const CKelmoraID* id, int* value)
{
  if (type == nullptr || id == nullptr || value == nullptr || m_env->HasError())
  {
    return false;
  }
  int32_t moved = *value;
  if (!m_env->MoveInt(&moved))
  {
    RecordStreamError(m_env, "Error reading int '%s'", kFieldName);
    return false;
  }
  // With 10 bytes left, a count of 11 elements is refused, while a map side of 48 passes because
  // no elements need follow it. The caller's value stays unchanged on failure.
  if (m_env->IsReading() && (moved < 0 || (CountsElements(*type) && moved > m_env->BytesLeft())))
  {
    RecordStreamError(m_env, "Invalid count '%d', field '%s'", moved, kFieldName);
    return false;
  }
  *value = moved;
  return true;
}
