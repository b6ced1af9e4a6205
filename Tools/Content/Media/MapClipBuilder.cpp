/*
 * Builds the strategic map's clips in two containers, iso and spells. BuildMapClips reads the
 * palette, the clip lists and the image database once and shares them through SMapClipRun;
 * BuildMapContainer then makes each clip's movie, the record list and a contact sheet. The first
 * error ends the run, and movies already written stay on disk.
 */
#include "Content/Media/MapClipBuilder.h"

#include "Content/Art/ImageDbDump.h"
#include "Content/Art/MapClipPainter.h"
#include "Content/Art/SpellClipPainter.h"
#include "Content/Media/ClipBuilder.h"
#include "Content/Media/MapClipList.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Palette/CPalette.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{
// Holds references only, so it must not outlive the locals of BuildMapClips that it points to.
struct SMapClipRun
{
  const SClipPalette& colours;
  const CPalette& palette;
  ImageDb& stills;
  const std::vector<std::string>& sheet;
};

bool PaintMapClip(const SClipSpec& clip, int frame, ImageDb& stills, SRgbaPicture& still,
                  SRgbaPicture& picture, std::string& error)
{
  if (IsSpellClipKind(clip.kind))
    return PaintSpellClipFrame(clip, frame, picture, error);
  const std::string name = clip.Text("still");
  // The still is rendered on the clip's first frame and kept by the caller for the others: a width
  // of 0 means not rendered yet. Clips without a "still" argument pass an empty picture on.
  if (!name.empty() && still.width == 0 && !RenderDbImage(stills, name.c_str(), still, error))
  {
    error = clip.name + ": iso.dbi: " + error;
    return false;
  }
  return PaintMapClipFrame(clip, frame, still, picture, error);
}

bool BuildMapClip(const SClipSpec& clip, const std::string& folder, SMapClipRun& run,
                  std::vector<SClipSheetRow>& rows, std::string& error)
{
  const bool onSheet = std::find(run.sheet.begin(), run.sheet.end(), clip.name) != run.sheet.end();
  SClipSheetRow row{clip.name, {}};
  std::vector<std::vector<uint8_t>> frames;
  // Declared anew for each clip, so that no clip sees the still of the one before.
  SRgbaPicture still;
  for (int frame = 0; frame < clip.frames; ++frame)
  {
    SRgbaPicture picture;
    if (!PaintMapClip(clip, frame, run.stills, still, picture, error))
      return false;
    // Map clips are all transparent, so holes and the top-left pixel get the key index.
    frames.push_back(ClipFrameIndices(picture, run.palette, true));
    if (onSheet)
      AddSheetFrame(row, picture, frame, clip.frames);
  }
  if (onSheet)
    rows.push_back(std::move(row));
  // The painters' errors returned above do not all carry the clip's name; this one gets it here.
  if (!WriteClipMovie(folder + "/" + clip.name + ".smk", frames, clip.width, clip.height, clip.frameTime,
                      run.colours, error))
  {
    error = clip.name + ": " + error;
    return false;
  }
  return true;
}

bool BuildMapContainer(const std::vector<SClipSpec>& clips, const std::string& work, const std::string& name,
                       const std::string& sheets, SMapClipRun& run, std::string& error)
{
  const std::string folder = work + "/" + name;
  std::filesystem::create_directories(folder);
  std::vector<SClipSheetRow> rows;
  std::string records;
  for (const SClipSpec& clip : clips)
  {
    if (!BuildMapClip(clip, folder, run, rows, error))
      return false;
    // The path starts with the container's name because it is relative to the work folder, where
    // the list lies.
    records += clip.name + ".SMK " + name + "/" + clip.name + ".smk store\n";
  }
  std::ofstream out(work + "/" + name + ".list", std::ios::trunc);
  out << records;
  if (!out)
  {
    error = "cannot write " + work + "/" + name + ".list";
    return false;
  }
  return WriteClipSheet(sheets + "/" + name + ".png", rows, error);
}
}

bool BuildMapClips(const SMapClipBuild& build, std::string& error)
{
  SClipPalette colours;
  SMapClipLists lists;
  if (!ReadClipPalette(build.palette, colours, error) || !ListMapClips(build.root, lists, error))
    return false;
  ImageDb stills((build.root + "/Imgs1/iso.dbi").c_str());
  // Checked before any painting, so a missing database stops the run before it writes anything.
  if (!stills.IsOk())
  {
    error = build.root + "/Imgs1/iso.dbi: " + stills.GetError().c_str();
    return false;
  }
  const CPalette palette(colours.screen);
  SMapClipRun run{colours, palette, stills, lists.sheet};
  // The spells are built only if the iso container succeeded.
  return BuildMapContainer(lists.iso, build.work, "iso", build.sheets, run, error) &&
         BuildMapContainer(lists.spells, build.work, "spells", build.sheets, run, error);
}
