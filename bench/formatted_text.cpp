// bench-links: ImgLib
// Layout and drawing of a 2 KB text with markup (colours, fonts, groups,
// tabs) into a 400 x 300 rectangle of a 640 x 480 surface with the game's
// six fonts from the build's installation tree, beside the plain work: the
// same words without markup laid out and drawn by one font's word wrap.
#include "BenchCompare.h"

#include "Base/Files/FileHelpers.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Text/CFont.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"

#include <string>
#include <vector>

namespace
{
const RECT kRect{100, 90, 500, 390};

// About 2 KB: a title, a table with tabs, coloured words and a paragraph in
// three fonts.
std::string MarkedText()
{
  std::string text = "\\fVLARGE;\\hC;\\c250;220;140;Chronicle of the Marches\n\\fNORMAL;\\hL;";
  for (int i = 0; i < 6; ++i)
    text += "Warden " + std::to_string(i) + "\\tHuman\\t\\c120;200;120;" + std::to_string(3 + i) +
            "\\c220;220;200;\\hR;hold\n\\hL;";
  while (text.size() < 2048)
    text += "\\fSMALL;The \\c255;120;080;river \\c220;220;200;roads climb \\fMEDBOLD;into the hills "
            "\\fNORMAL;where towers still stand. ";
  return text;
}

// The same words without markup.
std::string PlainText(const std::string& marked)
{
  std::string plain;
  for (std::size_t i = 0; i < marked.size(); ++i)
  {
    if (marked[i] != '\\')
    {
      plain += marked[i];
      continue;
    }
    const char code = i + 1 < marked.size() ? marked[i + 1] : 0;
    if (code == 't' || code == 'n')
    {
      plain += ' ';
      ++i;
      continue;
    }
    const std::size_t end = marked.find(';', i);
    const std::size_t skip = code == 'c' ? marked.find(';', marked.find(';', end + 1) + 1) : end;
    i = skip == std::string::npos ? marked.size() : skip;
  }
  return plain;
}

void BM_FormattedText(benchmark::State& state)
{
  std::vector<uint8_t> surface(640 * 480);
  const std::string marked = MarkedText();
  for (auto _ : state)
  {
    POINT end{};
    CFormattedText::Get()->Draw(end, surface.data(), 640, kRect, marked.c_str(), false);
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(BM_FormattedText);
} // namespace

int main(int argc, char** argv)
{
  char folder[260] = {};
  GetProgramDir(folder, sizeof folder);
  const std::string fonts = std::string(folder) + "../root/Interf";
  if (!CKelFonts::Load(fonts.c_str()))
  {
    std::printf("the fonts are not in %s: build the content first\n", fonts.c_str());
    return 1;
  }
  SmartPtr<CKelFonts> set = CKelFonts::Get();
  CFormattedText::Init(set->GetSmall(), set->GetMedium(), set->GetNormal(), set->GetLarge(), set->GetVLarge(),
                       set->GetMedBold());
  uint8_t palette[1024];
  GetSystemPalette(palette);
  SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  renderer->SetPalette(CPalette(palette));

  std::vector<uint8_t> surface(640 * 480);
  const std::string marked = MarkedText();
  const std::string plain = PlainText(marked);
  const double ours = bench::BestMicros(
      [&]
      {
        POINT end{};
        renderer->Draw(end, surface.data(), 640, kRect, marked.c_str(), false);
        benchmark::DoNotOptimize(end);
      },
      50);
  const CFont* normal = set->GetNormal().GetFont();
  const double theirs = bench::BestMicros(
      [&]
      {
        POINT end{};
        normal->DrawText(end, surface.data(), 640, kRect, 0, false, 255, plain.c_str());
        benchmark::DoNotOptimize(end);
      },
      50);
  std::printf("text of %zu bytes with markup, %zu without\n", marked.size(), plain.size());
  bench::PrintRatio("layout and drawing of a 2 KB text with markup in 400x300", "one font's word wrap", ours,
                    theirs);
  const int result = bench::RunBenchmarks(argc, argv);
  renderer.Reset();
  set.Reset();
  CFormattedText::Release();
  CKelFonts::Release();
  return result;
}
