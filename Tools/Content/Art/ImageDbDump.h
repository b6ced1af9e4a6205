#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

class ImageDb;

// The pixels of one image of the database in its palette's colours, holes
// fully transparent (0, 0, 0, 0).
bool RenderDbImage(ImageDb& db, const char* name, SRgbaPicture& picture, std::string& error);

// The picture dumper: every image of the database to "<NAME>.png" in the
// folder, and "sheet.png", all images on one sheet with their names under
// them, over a checkerboard that shows the holes.
bool DumpImageDb(const std::string& dbPath, const std::string& folder, std::string& error);
