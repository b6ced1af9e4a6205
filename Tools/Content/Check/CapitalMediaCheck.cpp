/*
 * Looks up the clip of each animated capital layer and, when the layer sounds, its sound. A layer
 * table that cannot be read or an archive that does not open gives one finding and ends the check,
 * since there is nothing to look the names up in.
 */
#include "Content/Check/CapitalMediaCheck.h"

#include "Base/Files/CWdbIndex.h"
#include "Content/Art/CapitalPainter.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Platform/Os/FileHandles.h"

#include <set>

void CheckCapitalLayerMedia(const std::string& root, std::vector<std::string>& findings)
{
  std::vector<SCapitalLayer> layers;
  std::string error;
  if (!ReadCapitalLayers(root + "/Imgs1/capital.dat", layers, error))
  {
    findings.push_back(error);
    return;
  }
  const CNamedRecordIndex clips((root + "/Imgs2/capital.ff").c_str());
  const CWdbIndex sounds((root + "/Sounds2/capital.wdb").c_str());
  if (!clips.IsOpen() || !sounds.IsOpen())
  {
    findings.push_back(!clips.IsOpen() ? "Imgs2/capital.ff does not open"
                                       : "Sounds2/capital.wdb does not open");
    return;
  }
  // A clip two layers share is looked for once, its sound once when either
  // layer sounds.
  std::set<std::string> clipsSeen, soundsSeen;
  for (const SCapitalLayer& layer : layers)
  {
    if (!layer.animated)
      continue;
    if (clipsSeen.insert(layer.image).second)
    {
      const std::string record = layer.image + ".SMK";
      uint32_t size = 0;
      // OpenRecord hands over a file handle, which is closed at once: only the record's being
      // there matters.
      const OsFile file = clips.OpenRecord(record.c_str(), &size);
      if (file == kInvalidOsFile)
        findings.push_back("capital.ff lacks " + record + ", named by capital.dat");
      else
        OsCloseFile(file);
    }
    // soundsSeen takes the name only when the layer sounds, so a silent layer met first does not
    // hide a later one that sounds with the same image.
    if (layer.sound && soundsSeen.insert(layer.image).second && !sounds.HasName(layer.image.c_str()))
      findings.push_back("capital.wdb lacks " + layer.image + ", named by capital.dat");
  }
}
