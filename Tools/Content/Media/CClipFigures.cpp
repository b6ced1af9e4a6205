/*
 * Paints the unit figures and lord portraits that clips need and keeps them for lookup. Prepare
 * has to run first: it walks the clips, loads the palette when the first picture calls for it, and
 * fills one map keyed by the clip's picture settings and another keyed by unit type. Of and Units
 * then only read those maps.
 */
#include "Content/Media/CClipFigures.h"

#include "Content/Art/BattleClipPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/UnitArtList.h"
#include "Content/Art/UnitPainter.h"
#include "Content/Media/ClipList.h"

#include <algorithm>

// "-" is turned into an empty root here, so the other methods need to test only for empty.
CClipFigures::CClipFigures(std::string palette, std::string artRoot)
    : m_palette(std::move(palette)), m_root(artRoot == "-" ? std::string() : std::move(artRoot))
{
}

// Clips that agree in these five settings share one picture. The bars keep neighbouring values
// apart: "a.png" with large "1" and the rest empty gives "a.png|||1|".
std::string CClipFigures::KeyOf(const SClipSpec& clip)
{
  return clip.Text("art") + "|" + clip.Text("recolour") + "|" + clip.Text("race") + "|" + clip.Text("large") +
         "|" + clip.Text("lord");
}

bool CClipFigures::PrepareLord(const SClipSpec& clip, const std::string& listFolder, CMasterPalette& palette,
                               std::string& error)
{
  std::vector<SLordArt> rows;
  if (!ReadLordArtList(listFolder + "/" + clip.Text("lords"), rows, error))
    return false;
  const std::string face = clip.Text("lord");
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const SLordArt& lord) { return lord.face == face; });
  if (row == rows.end())
  {
    error = clip.name + ": no lord portrait \"" + face + "\" in " + clip.Text("lords");
    return false;
  }
  CUnitPainter painter(palette, m_root);
  SRgbaPicture portrait;
  if (!painter.LordPortrait(*row, clip.width, clip.height, portrait, error))
  {
    error = clip.name + ": " + error;
    return false;
  }
  m_figures.emplace(KeyOf(clip), std::move(portrait));
  return true;
}

// Paints every row of the list into the large box, whatever the unit's size. The first unreadable
// picture ends the run, with the list and unit named in the error.
bool CClipFigures::PrepareUnits(const std::string& list, CMasterPalette& palette, std::string& error)
{
  std::vector<SUnitArt> rows;
  if (!ReadUnitArtList(list, rows, error))
    return false;
  CUnitPainter painter(palette, m_root);
  for (const SUnitArt& row : rows)
  {
    // The race digit of "G000UUrkbl": 1 humans .. 4 undead, else neutral.
    static const std::string kRaces = "HDEU";
    // The length test guards the index; an identifier of another length counts as neutral. A digit
    // of '2' picks kRaces[1], 'D'.
    const char digit = row.unitId.size() == 10 ? row.unitId[6] : '0';
    const char race = digit >= '1' && digit <= '4' ? kRaces[static_cast<size_t>(digit - '1')] : 'N';
    SRgbaPicture figure;
    if (!painter.BattleFigure(row, race, kClipLargeFigureWidth, kClipLargeFigureHeight, figure, error))
    {
      error = list + ": unit " + row.unitId + ": " + error;
      return false;
    }
    // Should a unit type be listed twice, emplace keeps the first figure.
    m_units.emplace(row.unitId, std::move(figure));
  }
  return true;
}

bool CClipFigures::Prepare(const std::vector<SClipSpec>& clips, const std::string& listFolder,
                           std::string& error)
{
  CMasterPalette palette;
  bool loaded = false;
  for (const SClipSpec& clip : clips)
  {
    const std::string units = clip.Text("units");
    // The unit list is read for the first chapter clip that names one; once m_units holds figures,
    // later chapter clips skip this step.
    if (clip.kind == "chapter" && !units.empty() && !m_root.empty() && m_units.empty())
    {
      if (!loaded && !palette.Load(m_palette, error))
        return false;
      loaded = true;
      if (!PrepareUnits(listFolder + "/" + units, palette, error))
        return false;
    }
    // Lord portraits have no drawn substitute: without an art root the clip gets no entry and Of
    // answers null.
    const bool lord = clip.kind == "portrait" && !clip.Text("lord").empty() && !m_root.empty();
    if ((!IsFigureClipKind(clip.kind) && !lord) || m_figures.count(KeyOf(clip)) != 0)
      continue;
    if (!loaded && !palette.Load(m_palette, error))
      return false;
    loaded = true;
    if (lord)
    {
      if (!PrepareLord(clip, listFolder, palette, error))
        return false;
      continue;
    }
    CUnitPainter painter(palette, m_root);
    SUnitArt row;
    row.sprite = clip.Text("art");
    row.recolour = clip.Text("recolour");
    const bool large = clip.Number("large") != 0;
    SRgbaPicture figure;
    if (!painter.BattleFigure(row, RaceLetterOf(clip.Text("race")),
                              large ? kClipLargeFigureWidth : kClipFigureWidth,
                              large ? kClipLargeFigureHeight : kClipFigureHeight, figure, error))
    {
      error = clip.name + ": " + error;
      return false;
    }
    m_figures.emplace(KeyOf(clip), std::move(figure));
  }
  return true;
}

// The pointer leads into the map, so it is valid only as long as this object lives.
const SRgbaPicture* CClipFigures::Of(const SClipSpec& clip) const
{
  const auto found = m_figures.find(KeyOf(clip));
  return found != m_figures.end() ? &found->second : nullptr;
}
