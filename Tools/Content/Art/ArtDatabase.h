#pragma once

#include "Content/Art/ImageDbBuilder.h"

#include <string>
#include <vector>

// Writes an image database of the pictures with the master palette.
bool WriteArtDatabase(const std::string& path, const std::vector<SNamedPicture>& pictures,
                      const uint8_t screenPalette[1024], std::string& error);
