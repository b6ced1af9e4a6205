#pragma once

// The identifiers of the interface texts that the menus and the game's
// screens share, or that more than one menu uses.
namespace TextId
{
constexpr const char* kDifficultyEasy = "X010TA0002";     // Easy
constexpr const char* kDifficultyAverage = "X010TA0003";  // Average
constexpr const char* kDifficultyHard = "X010TA0004";     // Hard
constexpr const char* kDifficultyVeryHard = "X006TA0060"; // Very hard
constexpr const char* kDifficultyUnknown = "X010TA0005";  // Unknown
constexpr const char* kPlaceFree = "X006TA0005";          // (free)
constexpr const char* kPlaceWaiting = "X006TA0007";       // (waiting)
constexpr const char* kPlaceComputer = "X006TA0090";      // (computer)
constexpr const char* kPlaceIsYours = "X006TA0010";       // This is your own place.
constexpr const char* kOnlyHostSendsAway = "X006TA0011";  // Only the host may send players away.
constexpr const char* kPlaceIsEmpty = "X006TA0012";       // This place is free.
constexpr const char* kComputerStays = "X006TA0091"; // The computer plays this lord: it cannot be sent away.
constexpr const char* kSendAwayQuestion = "X006TA0013"; // Send %NAME% away from the game?
constexpr const char* kScenarioTitle = "X005TA0664";    // %NAME% and %DESC%
constexpr const char* kNoDescription = "X005TA0485";    // No description.
constexpr const char* kLobbyCame = "X006TA0086";        // %PLAYER% has come into the lobby.
constexpr const char* kLobbyLeft = "X006TA0087";        // %PLAYER% has left the lobby.
constexpr const char* kLabelledValue = "X006TA0088";    // %LABEL%: %VALUE%
constexpr const char* kRaceLabel = "X006TA0054";        // Race
constexpr const char* kTurnLabel = "X006TA0066";        // Turn
constexpr const char* kDifficultyLabel = "X006TA0059";  // Difficulty
constexpr const char* kHiddenPlayers = "X006TA0089";    // Players of a password game: hidden.
constexpr const char* kWrongPassword = "X006TA0122";    // A join from %ADDRESS% was refused: wrong password.
} // namespace TextId
