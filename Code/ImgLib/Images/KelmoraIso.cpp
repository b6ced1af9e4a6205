/*
 * Turns names into map images using containers and stores handed over once in Load, which
 * publishes a single shared table. The creating methods open a clip through OpenClip or fetch a
 * picture from the image store, then wrap it in a new object for the caller. When nothing is found
 * they answer null after passing the name to ReportMissing. Tiles differ in that they point into
 * storage kept by the table or the tile database, so a tile taken from m_storeTiles must not
 * outlive the table.
 */
#include "ImgLib/Images/KelmoraIso.h"

#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Video/CImageSmack.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Images/CKelIsoAnim.h"
#include "ImgLib/Images/CKelIsoImage.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Platform/Video/Smack.h"

#include <string>

namespace
{
SmartPtr<KelmoraIso> g_table;

CSmackAnim* OpenClip(const CNamedRecordIndex& container, const char* name, uint32_t flags)
{
  const std::string record = std::string(name) + ".smk";
  uint32_t size = 0;
  const OsFile file = container.OpenRecord(record.c_str(), &size);
  if (file == kInvalidOsFile)
  {
    return nullptr;
  }
  CSmackAnim* animation =
      CSmackAnim::Open(file, size, name, true, flags, ImgLibPools::Get(ImgLibPools::kIsoImages));
  if (animation == nullptr)
  {
    // The file is closed here only when no clip was made; after a success this function leaves it
    // open for the clip to read.
    OsCloseFile(file);
  }
  return animation;
}
}

bool KelmoraIso::Load(CLogFile* sink, const SmartPtr<CNamedRecordIndex>& isoAnimations,
                      const SmartPtr<CNamedRecordIndex>& spellAnimations,
                      const SmartPtr<ImageStore>& isoImages, const SmartPtr<TileDBI>& tiles)
{
  // Everything is checked before anything is built, so a refused call leaves an existing table as
  // it was. Loading again needs Release first.
  if (g_table || !isoAnimations || !spellAnimations || !isoImages || !tiles)
  {
    return false;
  }
  SmartPtr<KelmoraIso> table(new KelmoraIso);
  table->m_sink = sink;
  table->m_isoAnimations = isoAnimations;
  table->m_spellAnimations = spellAnimations;
  table->m_images = isoImages;
  table->m_tiles = tiles;
  // Published only once every member is set, so Get never hands out a half-filled table.
  g_table = table;
  return true;
}

SmartPtr<KelmoraIso> KelmoraIso::Get()
{
  return g_table;
}

void KelmoraIso::Release()
{
  // Gives up this reference only; a caller still holding the result of Get keeps the table alive.
  g_table.Reset();
}

// Defined here because the header only forward-declares the types its smart pointers hold.
KelmoraIso::~KelmoraIso() = default;

void KelmoraIso::ReportMissing(const char* name) const
{
  if (m_sink != nullptr && name != nullptr && *name != 0)
  {
    m_sink->WriteLine((std::string("KelmoraIso: Missing tile '") + name + "'").c_str());
  }
}

CKelIsoImageTerrain* KelmoraIso::GetTile(const char* name) const
{
  // Bound by reference because the terrain image keeps the address; a local copy would be gone on
  // return.
  const CImageProxy& tile = m_tiles->Find(name);
  if (!tile.IsEmpty())
  {
    return new CKelIsoImageTerrain(&tile);
  }
  // The tile database holds terrain alone (its names are the terrain's);
  // the tile beyond the map's edge is a picture of the iso image store.
  if (name == nullptr || *name == 0)
  {
    return nullptr;
  }
  auto kept = m_storeTiles.find(name);
  if (kept == m_storeTiles.end())
  {
    CImageProxy other = m_images->GetImage(name);
    if (other.IsEmpty())
    {
      ReportMissing(name);
      return nullptr;
    }
    // A std::map does not move its entries on insertion, so addresses given to earlier terrain
    // images stay valid. Names that were not found are not kept, so each new request looks again
    // and reports again.
    kept = m_storeTiles.emplace(name, other).first;
  }
  return new CKelIsoImageTerrain(&kept->second);
}

C2DImage* KelmoraIso::CreateImage(const char* name, bool loop, unsigned seed, IIsoAnimNotify* listener) const
{
  C2DImage* image = nullptr;
  if (name != nullptr && (name[0] == 'A' || name[0] == 'a'))
  {
    image = CreateClip(name, loop, seed, listener);
  }
  else if (name != nullptr && (name[0] == 'G' || name[0] == 'g'))
  {
    image = CreateStill(name);
  }
  // CreateClip and CreateStill stay silent on failure, so a missing name is reported once, here.
  if (image == nullptr)
  {
    ReportMissing(name);
  }
  return image;
}

C2DImage* KelmoraIso::CreateClip(const char* name, bool loop, unsigned seed, IIsoAnimNotify* listener) const
{
  CSmackAnim* animation = OpenClip(*m_isoAnimations, name, SMACKPRELOADALL);
  if (animation == nullptr)
  {
    return nullptr;
  }
  // A clip without frames starts where it stands instead of dividing by 0.
  const int frames = animation->GetFrameCount();
  // Seed 17 on a clip of 5 frames starts at frame 2. The frame count is cast so that the modulo
  // stays unsigned for large seeds.
  const int start = frames > 0 ? static_cast<int>(seed % static_cast<unsigned>(frames)) : 0;
  // The simple class wraps on every tick, so a clip that must stop needs CKelIsoAnim even without
  // a listener.
  if (loop && listener == nullptr)
  {
    return new CKelIsoAnimSimple(animation, start);
  }
  return new CKelIsoAnim(animation, loop, start, listener);
}

C2DImage* KelmoraIso::CreateStill(const char* name) const
{
  CImgID upper;
  // The store is asked for the upper-case name cut to 8 characters, so "gsyn0408" looks up
  // "GSYN0408". Clip names go to the container as given.
  SetImageNameUpper(upper, name);
  CImageProxy image = m_images->GetImage(upper.c_str());
  return image.IsEmpty() ? nullptr : new CKelIsoImage(image);
}

ITransImage* KelmoraIso::CreateTransImage(const char* name) const
{
  ITransImage* image = nullptr;
  if (name != nullptr && (name[0] == 'A' || name[0] == 'a'))
  {
    if (CSmackAnim* animation = OpenClip(*m_isoAnimations, name, SMACKPRELOADALL))
    {
      image = new CImageSmack(animation);
    }
  }
  else if (name != nullptr && (name[0] == 'G' || name[0] == 'g'))
  {
    CImgID upper;
    SetImageNameUpper(upper, name);
    // A local proxy is enough here, since the new image is built from the proxy and not from its
    // address.
    const CImageProxy still = m_images->GetImage(upper.c_str());
    if (!still.IsEmpty())
    {
      image = new CImageRleProxy(still);
    }
  }
  if (image == nullptr)
  {
    ReportMissing(name);
  }
  return image;
}

CKelIsoAnim* KelmoraIso::CreateAnimation(const char* name, IIsoAnimNotify* listener) const
{
  // Spell clips are opened without the preload flag used for the iso clips. A null name joins the
  // failure path, where ReportMissing writes nothing for it.
  CSmackAnim* animation = name != nullptr ? OpenClip(*m_spellAnimations, name, 0) : nullptr;
  if (animation == nullptr)
  {
    ReportMissing(name);
    return nullptr;
  }
  return new CKelIsoAnim(animation, false, 0, listener);
}
