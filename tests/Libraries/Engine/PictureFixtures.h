#pragma once

#include "Content/Art/SpanEncoder.h"
#include "Content/Containers/ResourceContainerWriter.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Pictures, palettes and image databases for the engine's tests, made by the
// content tools.
namespace enginetest
{
// 256 distinct colours: entry i is (i, 3i mod 256, 255 - i), screen order.
std::vector<uint8_t> TestPalette();

// An 8 x 8 square without holes.
SIndexedPicture OpaqueSquare();
// A 12 x 10 sprite with holes: a diagonal pattern and a hole in the middle.
SIndexedPicture HoleySprite();
// Two rows 1024 pixels wide, every pixel drawn: each row's run is cut in two.
SIndexedPicture WideRow();

// Writes the picture as a PNG (holes transparent) in the palette's colours.
void WritePicturePng(const std::filesystem::path& path, const SIndexedPicture& picture,
                     const std::vector<uint8_t>& palette);
// Writes the palette as a palette file.
void WriteTestPalette(const std::filesystem::path& path, const std::vector<uint8_t>& palette);

// The three pictures packed by the packer program as "SQUARE", "SPRITE" and
// "WIDEROW" into folder/pictures.dbi; answers the path.
std::string PackThreePictures(const std::filesystem::path& folder);

// The records of an image database of the named pictures.
std::vector<SContainerRecord>
ImageDbRecords(const std::vector<std::pair<std::string, SIndexedPicture>>& pictures);
// An image record of the given id: the header (stored name, unpacked size,
// width, height) and the span bytes packed behind it.
SContainerRecord RawImageRecord(uint32_t id, const std::string& storedName, const std::vector<uint8_t>& spans,
                                int width, int height, uint32_t unpackedSize);
// Writes the records as a container; answers the path.
std::string WriteContainer(const std::filesystem::path& path, const std::vector<SContainerRecord>& records);
// The record of the id in the list.
SContainerRecord& RecordOf(std::vector<SContainerRecord>& records, uint32_t id);

// Draws the picture as the blitters should: opaque pixels at (x, y) inside
// the clip, into a buffer of the pitch.
void ReferenceDraw(const SIndexedPicture& picture, std::vector<uint8_t>& pixels, int pitch, int x, int y,
                   int left, int top, int right, int bottom, const uint8_t* table = nullptr);
}
