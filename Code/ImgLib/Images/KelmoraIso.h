#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Images/CImageProxy.h"

#include <map>
#include <string>

class C2DImage;
class CKelIsoAnim;
class CKelIsoImageTerrain;
class CLogFile;
class CNamedRecordIndex;
class IIsoAnimNotify;
class ITransImage;
class ImageStore;
class TileDBI;

// The map's image table: turns an image name into a map image. Names
// beginning "A" are clips of the iso animation container, names beginning
// "G" still images of the iso image store; tiles come from the tile
// database and spell clips from the spell container. A name that finds
// nothing answers null and, when a sink is set, writes
// "KelmoraIso: Missing tile '<name>'" to it. One table exists once loaded.
class KelmoraIso
{
public:
  // False, nothing changed, when the table exists or a container, the store
  // or the tile database is missing.
  static bool Load(CLogFile* sink, const SmartPtr<CNamedRecordIndex>& isoAnimations,
                   const SmartPtr<CNamedRecordIndex>& spellAnimations, const SmartPtr<ImageStore>& isoImages,
                   const SmartPtr<TileDBI>& tiles);
  static SmartPtr<KelmoraIso> Get();
  // Drops the global pointer (at program end).
  static void Release();

  KelmoraIso(const KelmoraIso&) = delete;
  KelmoraIso& operator=(const KelmoraIso&) = delete;
  ~KelmoraIso();

  // A new terrain image of the named tile (the caller owns it), or null:
  // a tile of the tile database, else a picture of the iso image store
  // ("BTILE000", the tile beyond the map's edge, which no terrain name
  // could carry).
  CKelIsoImageTerrain* GetTile(const char* name) const;
  // A new still image or clip (the caller owns it), or null. A clip starts
  // at seed modulo its frame count; looping without a listener gives a
  // plain looping clip, anything else one that reports to the listener.
  C2DImage* CreateImage(const char* name, bool loop, unsigned seed, IIsoAnimNotify* listener) const;
  // A new transparent image of the name (the caller owns it): a clip of the
  // iso animation container for "A...", shown at its first frame, a still
  // image of the store for "G..."; null, reported as missing, otherwise.
  ITransImage* CreateTransImage(const char* name) const;
  // A new spell clip that plays once from its first frame, or null.
  CKelIsoAnim* CreateAnimation(const char* name, IIsoAnimNotify* listener) const;

  ImageStore* GetImageStore() const { return m_images.Get(); }

private:
  KelmoraIso() = default;
  void ReportMissing(const char* name) const;
  C2DImage* CreateClip(const char* name, bool loop, unsigned seed, IIsoAnimNotify* listener) const;
  C2DImage* CreateStill(const char* name) const;

  CLogFile* m_sink = nullptr;
  SmartPtr<CNamedRecordIndex> m_isoAnimations;
  SmartPtr<CNamedRecordIndex> m_spellAnimations;
  SmartPtr<ImageStore> m_images;
  SmartPtr<TileDBI> m_tiles;
  // The tiles taken from the image store, kept so that terrain images may
  // point into them as into the tile database; they go before the store.
  mutable std::map<std::string, CImageProxy> m_storeTiles;
};
