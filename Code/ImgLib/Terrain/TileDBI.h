#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Strings/quick_string.h"
#include "Engine/Images/CImageProxy.h"
#include "ImgLib/Images/ImgLoadResult.h"

#include <string>
#include <utility>
#include <vector>

class ImageDb;
class ImageStore;

// The terrain tiles of the strategic map: the one image database
// "terrain.dbi", checked at load against the tile variations of the game
// data (every tile group holds exactly its listed number of variants, in
// sequence), with every tile unpacked and kept by name. One instance exists
// once loaded; terrain images point into its entries without counting.
class TileDBI
{
public:
  using Tile = std::pair<quick_string<8>, CImageProxy>;

  // Loads the global tile database from the path; {false, ""} when it is
  // already loaded, {false, message} on a failure (nothing kept).
  static ImgLoadResult Load(const char* path);
  // The loaded database, or null.
  static SmartPtr<TileDBI> Get();
  // Drops the global pointer (at program end).
  static void Release();

  TileDBI(const TileDBI&) = delete;
  TileDBI& operator=(const TileDBI&) = delete;
  ~TileDBI();

  // The tile of exactly that name, or an empty proxy.
  const CImageProxy& Find(const char* name) const;
  int GetTileCount() const { return static_cast<int>(m_tiles.size()); }

private:
  TileDBI() = default;
  std::string CheckNames(const std::vector<std::string>& names) const;
  std::string LoadTiles(const std::vector<std::string>& names);

  SmartPtr<ImageDb> m_db;
  SmartPtr<ImageStore> m_store;
  std::vector<Tile> m_tiles;
};
