#include "Content/Media/CClipFigures.h"

#include "Content/Art/BattleClipPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/UnitArtList.h"
#include "Content/Art/UnitPainter.h"
#include "Content/Media/ClipList.h"

CClipFigures::CClipFigures(std::string palette, std::string artRoot)
    : m_palette(std::move(palette)), m_root(artRoot == "-" ? std::string() : std::move(artRoot))
{
}

std::string CClipFigures::KeyOf(const SClipSpec& clip)
{
  return clip.Text("art") + "|" + clip.Text("recolour") + "|" + clip.Text("race") + "|" + clip.Text("large");
}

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
    const char digit = row.unitId.size() == 10 ? row.unitId[6] : '0';
    const char race = digit >= '1' && digit <= '4' ? kRaces[static_cast<size_t>(digit - '1')] : 'N';
    SRgbaPicture figure;
    if (!painter.BattleFigure(row, race, kClipLargeFigureWidth, kClipLargeFigureHeight, figure, error))
    {
      error = list + ": unit " + row.unitId + ": " + error;
      return false;
    }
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
    if (clip.kind == "chapter" && !units.empty() && !m_root.empty() && m_units.empty())
    {
      if (!loaded && !palette.Load(m_palette, error))
        return false;
      loaded = true;
      if (!PrepareUnits(listFolder + "/" + units, palette, error))
        return false;
    }
    if (!IsFigureClipKind(clip.kind) || m_figures.count(KeyOf(clip)) != 0)
      continue;
    if (!loaded && !palette.Load(m_palette, error))
      return false;
    loaded = true;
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

const SRgbaPicture* CClipFigures::Of(const SClipSpec& clip) const
{
  const auto found = m_figures.find(KeyOf(clip));
  return found != m_figures.end() ? &found->second : nullptr;
}
