/*
 * Opens the terrain tile images once as a shared object and fetches each picture on first demand.
 * Load sorts the image names, has CheckNames compare them with the tile variations of the global
 * data, and lets ListTiles build the searchable list. The object reaches g_tiles only after all of
 * this succeeded, so Get gives either a complete library or null. The global data must be loaded
 * before Load is called.
 */
#include "ImgLib/Terrain/TileDBI.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Containers/ky_vector.h"
#include "Data/Enums/CTileVariation.h"
#include "Data/Enums/TileNames.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/ImgLibPools.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace
{
// Set by a successful Load and emptied by Release; while it is set, a further Load is refused.
SmartPtr<TileDBI> g_tiles;

std::string Format(const char* format, const std::string& name)
{
  char text[128] = {};
  // The format must hold exactly one %s. Text beyond 127 characters is cut.
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

// The key's name with variant 00, as the messages show it.
std::string KeyName(const TileDescription& key)
{
  char name[kTileNameLength + 1] = {};
  MakeTileName(name, key.tile, 0, key.terrain, key.ground);
  return name;
}

TileDescription KeyOf(const std::string& name)
{
  return {TerrainFromTileName(name.c_str()), GroundFromTileName(name.c_str()),
          GetTileNumberFromName(name.c_str())};
}

// The group's first name whose variant differs from its place, or empty.
std::string FirstOutOfSequence(const std::vector<std::string>& group)
{
  for (size_t i = 0; i < group.size(); ++i)
  {
    // Variants must run from 0 without gap or repeat: for 0, 1, 3 the name with 3 is returned,
    // because its place is 2.
    if (GetTileVariantFromName(group[i].c_str()) != static_cast<int32_t>(i))
    {
      return group[i];
    }
  }
  return {};
}
}

ImgLoadResult TileDBI::Load(const char* path)
{
  if (g_tiles)
  {
    // A second call leaves the loaded library untouched and reports failure with an empty text.
    return {false, ""};
  }
  SmartPtr<TileDBI> tiles(new TileDBI);
  tiles->m_db.Reset(new ImageDb(path != nullptr ? path : ""));
  if (!tiles->m_db->IsOk())
  {
    return {false, tiles->m_db->GetError().c_str()};
  }
  ky_vector<ky_string> listed;
  tiles->m_db->GetNames(listed);
  std::vector<std::string> names;
  names.reserve(listed.size());
  for (const ky_string& name : listed)
  {
    names.emplace_back(name.c_str());
  }
  // Later steps depend on this order: CheckNames expects the variants of a tile in ascending
  // order, ListTiles finds repeats only among neighbours, and Find searches by halves.
  std::sort(names.begin(), names.end());
  const std::string error = tiles->CheckNames(names);
  if (!error.empty())
  {
    // Nothing has been published yet, so Load may be called again after a failure.
    return {false, error};
  }
  tiles->ListTiles(names);
  g_tiles = tiles;
  return {true, ""};
}

SmartPtr<TileDBI> TileDBI::Get()
{
  return g_tiles;
}

void TileDBI::Release()
{
  g_tiles.Reset();
}

TileDBI::~TileDBI()
{
  // The proxies go before the store they point into.
  m_tiles.clear();
  m_store.Reset();
}

std::string TileDBI::CheckNames(const std::vector<std::string>& names) const
{
  const CGlobalData* global = CGlobalData::Get();
  if (global == nullptr || global->GetTileVariations() == nullptr)
  {
    return "TileDBI: Global not loaded";
  }
  // Groups by key in the order of their first name; names stay sorted
  // inside each group.
  std::vector<std::pair<TileDescription, std::vector<std::string>>> groups;
  std::map<uint32_t, size_t> groupOf;
  for (const std::string& name : names)
  {
    const TileDescription key = KeyOf(name);
    if (!key.terrain.IsBound() || !key.ground.IsBound())
    {
      return Format("TileDBI: %s Invalide image", KeyName(key));
    }
    // The current group count is the index a new group will get, so the push below must follow
    // before another name is handled. For a known key the stored index stays.
    const auto [place, added] = groupOf.emplace(GetTileKey(key), groups.size());
    if (added)
    {
      groups.push_back({key, {}});
    }
    groups[place->second].second.push_back(name);
  }
  const CTileVariation* variations = global->GetTileVariations();
  for (const auto& [key, group] : groups)
  {
    // Together with the sequence test this demands exactly the variants 0 to count - 1: a count of
    // 3 accepts 0, 1, 2 and refuses both 0, 1 and 0, 1, 3.
    if (static_cast<int32_t>(group.size()) != variations->GetCount(key.tile, key.terrain, key.ground))
    {
      return Format("TileDBI: %s Invalid image quantity", KeyName(key));
    }
    const std::string stray = FirstOutOfSequence(group);
    if (!stray.empty())
    {
      return Format("Error: Tile %s is out of sequence", stray);
    }
  }
  return {};
}

void TileDBI::ListTiles(const std::vector<std::string>& names)
{
  // The pools have to exist before the store asks for the terrain pool on the next line.
  ImgLibPools::Create();
  m_store.Reset(new ImageStore(m_db, ImgLibPools::Get(ImgLibPools::kTerrain)));
  m_tiles.reserve(names.size());
  for (const std::string& name : names)
  {
    // Names are sorted; a name cut to 8 characters may repeat the last.
    const quick_string<8> key(name.c_str());
    if (m_tiles.empty() || !(m_tiles.back().first == key))
    {
      m_tiles.push_back(Tile{key, CImageProxy()});
    }
  }
  // One flag for each tile under the same index as m_tiles, so it is sized only after repeats have
  // been dropped.
  m_asked.assign(m_tiles.size(), false);
}

const CImageProxy& TileDBI::Find(const char* name) const
{
  // Static, because the function returns a reference that must outlive the call.
  static const CImageProxy kNone;
  if (name == nullptr)
  {
    return kNone;
  }
  const quick_string<8> key(name);
  const auto place =
      std::lower_bound(m_tiles.begin(), m_tiles.end(), key,
                       [](const Tile& tile, const quick_string<8>& k) { return tile.first < k; });
  // An exact comparison: a longer name cut to 8 characters is no tile.
  if (place == m_tiles.end() || std::strcmp(place->first.c_str(), name) != 0)
  {
    return kNone;
  }
  const auto index = static_cast<std::size_t>(place - m_tiles.begin());
  if (!m_asked[index])
  {
    // Marked before the fetch, so the store is asked once for a tile even if it yields no picture.
    // The proxy is kept in m_tiles, and the returned reference points there.
    m_asked[index] = true;
    place->second = m_store->GetImage(place->first.c_str());
  }
  return place->second;
}
