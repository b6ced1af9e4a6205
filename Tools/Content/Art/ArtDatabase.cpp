/*
 * Builds the image records in memory and writes the container only when that succeeds; a build
 * error gets the path put before it.
 */
#include "Content/Art/ArtDatabase.h"

#include "Content/Containers/ResourceContainerWriter.h"

bool WriteArtDatabase(const std::string& path, const std::vector<SNamedPicture>& pictures,
                      const uint8_t screenPalette[1024], std::string& error)
{
  std::vector<SContainerRecord> records;
  if (!MakeImageDbRecords(pictures, screenPalette, records, error))
  {
    error = path + ": " + error;
    return false;
  }
  return WriteResourceContainer(path, records, error);
}
