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
// sequence), each tile unpacked when it is first asked for and then kept by
// name (the menus shown at start draw none). One instance exists once
// loaded; terrain images point into its entries without counting.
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

  // The tile of exactly that name, or an empty proxy (also for a tile whose
  // record does not unpack: the map reports it missing where it is drawn).
  const CImageProxy& Find(const char* name) const;
  int GetTileCount() const { return static_cast<int>(m_tiles.size()); }

private:
  TileDBI() = default;
  std::string CheckNames(const std::vector<std::string>& names) const;
  void ListTiles(const std::vector<std::string>& names);

  SmartPtr<ImageDb> m_db;
  SmartPtr<ImageStore> m_store;
  // Every tile by name; a tile's picture is filled on its first look-up,
  // the vector never grows after the load.
  mutable std::vector<Tile> m_tiles;
  // Per tile, whether its picture was asked for already.
  mutable std::vector<bool> m_asked;
};
