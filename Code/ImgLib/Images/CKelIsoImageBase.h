#pragma once

#include "Engine/Map/CIsoImage.h"

#include <cstddef>

// The base of the map's image objects: each takes its memory from the image
// library's pool of iso objects (the heap before the pools exist) and gives
// it back there; the block keeps its pool alive until then.
class CKelIsoImageBase : public CIsoImage
{
public:
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;
};
