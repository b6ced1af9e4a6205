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

bool CClipFigures::Prepare(const std::vector<SClipSpec>& clips, std::string& error)
{
  CMasterPalette palette;
  bool loaded = false;
  for (const SClipSpec& clip : clips)
  {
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
