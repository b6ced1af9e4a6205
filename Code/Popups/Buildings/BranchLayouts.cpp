#include "Popups/Buildings/BranchLayouts.h"

#include "Data/Enums/Enumerations.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace
{
struct BranchLayoutsEntry
{
  const char* dialog;
  BranchLayout layout;
};

const std::array<BranchLayoutsEntry, 20> kBranchLayoutsTable = {{
    {"DLG_H_FIGHTER", {{{3, 0, 1, 0}, {4, 0, 2, 0}, {0, 0, 10, 11}, {0, 0, 0, 0}}}},
    {"DLG_H_MAGE", {{{6, 0, 0, 0}, {7, 0, 0, 0}, {0, 14, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_H_ARCHER", {{{5, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_H_OTHER", {{{15, 0, 0, 0}, {16, 0, 0, 0}, {17, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_H_SPECIAL", {{{9, 0, 12, 0}, {8, 0, 13, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_M_FIGHTER", {{{25, 0, 0, 0}, {26, 0, 29, 0}, {27, 28, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_M_MAGE", {{{23, 0, 0, 0}, {24, 0, 0, 0}, {0, 0, 30, 0}, {0, 0, 31, 0}}}},
    {"DLG_M_ARCHER", {{{18, 0, 0, 0}, {19, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_M_OTHER", {{{32, 0, 0, 0}, {33, 0, 0, 0}, {34, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_M_SPECIAL", {{{20, 0, 0, 0}, {21, 22, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_E_FIGHTER", {{{35, 0, 0, 0}, {36, 0, 0, 0}, {0, 48, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_E_MAGE", {{{46, 0, 42, 0}, {47, 0, 43, 0}, {0, 0, 44, 45}, {0, 0, 0, 0}}}},
    {"DLG_E_ARCHER", {{{37, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_E_OTHER", {{{49, 0, 0, 0}, {50, 0, 0, 0}, {51, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_E_SPECIAL", {{{38, 0, 0, 0}, {39, 0, 0, 0}, {40, 41, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_U_FIGHTER", {{{58, 0, 61, 0}, {59, 0, 62, 0}, {60, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_U_MAGE", {{{53, 0, 0, 0}, {54, 0, 57, 0}, {55, 56, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_U_ARCHER", {{{52, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_U_OTHER", {{{66, 0, 0, 0}, {67, 0, 0, 0}, {68, 0, 0, 0}, {0, 0, 0, 0}}}},
    {"DLG_U_SPECIAL", {{{64, 0, 0, 0}, {65, 0, 0, 0}, {0, 63, 0, 0}, {0, 0, 0, 0}}}},
}};

const std::array<const char*, 5> kBranchLayoutsKinds = {"FIGHTER", "MAGE", "ARCHER", "OTHER", "SPECIAL"};
} // namespace

const char* GetBranchKindName(int kind)
{
  if (kind < 0 || kind >= static_cast<int>(kBranchLayoutsKinds.size()))
    return nullptr;
  return kBranchLayoutsKinds[static_cast<std::size_t>(kind)];
}

char GetBranchRaceLetter(const LRaceCategory& race)
{
  if (race == LRaceCategory::L_HUMAN)
    return 'H';
  if (race == LRaceCategory::L_DWARF)
    return 'M';
  if (race == LRaceCategory::L_HERETIC)
    return 'E';
  if (race == LRaceCategory::L_UNDEAD)
    return 'U';
  return 0;
}

std::string GetBranchDialogName(char raceLetter, int kind)
{
  const char* name = GetBranchKindName(kind);
  if (name == nullptr || raceLetter == 0 || std::strchr("HMEU", raceLetter) == nullptr)
    return {};
  return std::string("DLG_") + raceLetter + "_" + name;
}

const BranchLayout* FindBranchLayout(const std::string& dialogName)
{
  for (const BranchLayoutsEntry& entry : kBranchLayoutsTable)
    if (dialogName == entry.dialog)
      return &entry.layout;
  return nullptr;
}

CKelmoraID BuildingNumberToId(int number)
{
  if (number < 1 || number > 99)
    return CKelmoraID::Invalid();
  char text[16];
  std::snprintf(text, sizeof text, "G000BB00%02d", number);
  return CKelmoraID(text);
}

int BuildingIdToNumber(const CKelmoraID& id)
{
  if (!id.IsValid())
    return 0;
  char text[16] = {};
  id.ToString(text);
  const std::size_t length = std::strlen(text);
  if (length < 2)
    return 0;
  const char tens = text[length - 2];
  const char ones = text[length - 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
    return 0;
  return (tens - '0') * 10 + (ones - '0');
}
