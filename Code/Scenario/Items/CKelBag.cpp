/*
 * Keeps a bag's cell and picture, guards changes to them, and saves or loads them together with
 * the bag's inventory. The position doubles as the state: (-1, -1) means unplaced, which Place
 * requires, while Move, SetImage, DestroyItems and writing need a placed bag. Stream handles the
 * bag's own record first and goes on to the inventory only when that has succeeded.
 */
#include "Scenario/Items/CKelBag.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamRecord.h"

#include <cstdio>
#include <cstring>

namespace
{
// Copies at most the picture's length and terminates it.
void CopyImage(char* out, const char* image)
{
  // strnlen stops at kImageLength, so a longer text is cut: ten characters give length 8, and the
  // terminator lands in out[8], the last byte of m_image.
  const std::size_t length = strnlen(image, CKelBag::kImageLength);
  std::memcpy(out, image, length);
  out[length] = '\0';
}
}

CKelBag::CKelBag(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelBag::~CKelBag() = default;

const MapSize* CKelBag::GetSize() const
{
  // Static, because the caller gets a pointer that must stay valid after the call.
  static const MapSize footprint{1, 1};
  return &footprint;
}

bool CKelBag::IsImage(const char* image)
{
  return image != nullptr && image[0] != '\0' && std::strlen(image) <= static_cast<std::size_t>(kImageLength);
}

bool CKelBag::Place(const IKelmoraObjectMap* objectMap, const MapPosition& position, const char* image)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  if (IsPlaced() || map == nullptr || !map->IsInside(position) || !IsImage(image))
  {
    return false;
  }
  m_position = position;
  CopyImage(m_image, image);
  return true;
}

bool CKelBag::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // Only writing needs a placed bag; one being read may still be at (-1, -1) and takes its cell
  // from the record.
  if (env->IsWriting() && !IsPlaced())
  {
    char text[11];
    RecordStreamError(env, "KelBag: Bag '%s' is not placed", m_id.ToString(text));
    return false;
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamFields(stream); }) &&
         m_inventory.Stream(env, m_id);
}

bool CKelBag::StreamFields(IKelmoraStream* stream)
{
  // The identifier read does not change the bag's own.
  CKelmoraID id = m_id;
  // The same calls serve both directions, so the buffer starts with the current picture. After a
  // read, CopyImage cuts the text to 8 characters.
  char image[IKelmoraStream::kStringSize] = {};
  std::memcpy(image, m_image, sizeof m_image);
  if (!stream->StreamId("BAG_ID", &id) || !StreamPosition(stream, "POS_X", "POS_Y", &m_position) ||
      !stream->StreamString("IMAGE", image))
  {
    return false;
  }
  CopyImage(m_image, image);
  return true;
}

bool CKelBag::DestroyItems(IKelmoraObjectMap* objectMap)
{
  return IsPlaced() && m_inventory.DestroyAllItems(m_id, objectMap);
}

bool CKelBag::Move(const IKelmoraObjectMap* objectMap, const MapPosition& position)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  if (!IsPlaced() || map == nullptr || !map->IsInside(position))
  {
    return false;
  }
  m_position = position;
  return true;
}

bool CKelBag::SetImage(const char* image)
{
  if (!IsPlaced())
  {
    return false;
  }
  // snprintf cuts at 9 bytes including the terminator. Unlike Place, this accepts an empty name.
  std::snprintf(m_image, sizeof m_image, "%s", image != nullptr ? image : "");
  return true;
}
