#pragma once

// The identifiers of the interface texts that more than one of the game's
// screens, tasks or texts use (and the editor, where it shows the same).
namespace TextId
{
constexpr const char* kSpellBookTitle = "X005TA0654";     // %NAME%
constexpr const char* kSpellsByLevel = "X005TA0206";      // Spells by level
constexpr const char* kCastingCost = "X005TA0207";        // Casting cost:
constexpr const char* kYellowAmount = "X005TA0428";       // %YELLOWAMOUNT% yellow
constexpr const char* kOrangeAmount = "X005TA0427";       // %ORANGEAMOUNT% orange
constexpr const char* kRedAmount = "X005TA0426";          // %REDAMOUNT% red
constexpr const char* kWhiteAmount = "X005TA0425";        // %WHITEAMOUNT% white
constexpr const char* kGoldAmount = "X005TA0055";         // %QTY% gold
constexpr const char* kLastsTurns = "X005TA0137";         // Lasts %DURATION% turns.
constexpr const char* kSpellSource = "X005TA0136";        // \nSource: %SOURCE%.
constexpr const char* kDescriptionLine = "X005TA0472";    // \n%DESC%
constexpr const char* kBattleHitChange = "X008TA0004";    // %DAMAGE%
constexpr const char* kVictory = "X008TA0013";            // Victory!
constexpr const char* kDefeat = "X008TA0014";             // Defeat!
constexpr const char* kLevelLine = "X005TA0438";          // \nLevel %LEVEL%
constexpr const char* kUnitNameLine = "X005TA0435";       // %NAME%
constexpr const char* kExperienceOfNext = "X005TA0649";   // %XP1%/%XP2%
constexpr const char* kHighestLevel = "X005TA0648";       // highest
constexpr const char* kAbilities = "X005TA0185";          // Abilities
constexpr const char* kAttackDamages = "X005TA0503";      // Attack
constexpr const char* kAttackHeals = "X005TA0504";        // Heals
constexpr const char* kAttackStrengthens = "X005TA0534";  // Strengthens
constexpr const char* kAttackBoost = "X005TA0535";        // +%BOOST% % damage
constexpr const char* kReachAdjacent = "X005TA0201";      // one beside it
constexpr const char* kReachDistant = "X005TA0200";       // one at a distance
constexpr const char* kItemCount = "X005TA0323";          // x%NUM%
constexpr const char* kItemValueCount = "X005TA0500";     // %NAME% (%VALUE%) x%NUM%
constexpr const char* kPrice = "X005TA0490";              // Price: %PRICE% gold
constexpr const char* kLeaderName = "X005TA0106";         // Leader: %NAME%
constexpr const char* kDismissQuestion = "X002TA0033";    // Dismiss %UNITNAME% from the stack?
constexpr const char* kUnitUsesNoWands = "X005TA0591";    // This unit cannot use wands.
constexpr const char* kUnitUsesNoScrolls = "X005TA0592";  // This unit cannot use scrolls.
constexpr const char* kDeadLeaderNoWand = "X005TA0644";   // A dead leader cannot use a wand.
constexpr const char* kDeadLeaderNoScroll = "X005TA0645"; // A dead leader cannot read a scroll.
constexpr const char* kLordCastOnce = "X005TA0579";       // Your lord has already cast a spell this turn.
constexpr const char* kLordCastTwice = "X005TA0580";      // Your lord has already cast two spells this turn.
constexpr const char* kCannotPayWand = "X005TA0214";      // You cannot pay for the wand.
constexpr const char* kNoWayThere = "X005TA0636";         // There is no way there.
constexpr const char* kChooseItemToSteal = "X005TA0539";  // Choose the item to steal
constexpr const char* kTrainingStopped = "X005TA0662";    // Training stopped
constexpr const char* kPlayerLine = "X005TA0302";         // %PLAYER%
constexpr const char* kIncome = "X005TA0051";             // Income:
constexpr const char* kTurnNumber = "X005TA0047";         // Turn %NUMBER%
constexpr const char* kSaveFailed = "X005TA0360";         // The game could not be saved.
constexpr const char* kCastTargetResists = "X005TA0670";  // The leader of that stack resists this spell.
constexpr const char* kCastDoesNothing = "X005TA0671";    // This spell would do nothing to that stack.
constexpr const char* kCastOnAlly = "X005TA0672";         // That stack belongs to an ally.
constexpr const char* kCastOnOwnInvisible = "X005TA0673"; // That stack is your own and invisible.
constexpr const char* kRodTooClose = "X005TA0356";        // Nothing can be dropped here.
constexpr const char* kRodOnAlliedLand = "X005TA0647";    // This cell cannot be entered.
constexpr const char* kItemRefused = "X005TA0697";        // This leader cannot use this item now.
constexpr const char* kBuildingAvailable = "X005TA0307";  // Can be built
constexpr const char* kBuildingBuilt = "X005TA0308";      // Built
constexpr const char* kBuildingNeedsAnother = "X005TA0310"; // Needs another building first
constexpr const char* kBuildingExcluded = "X005TA0312";     // Shut out by your choice
} // namespace TextId
