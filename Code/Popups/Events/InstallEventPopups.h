#pragma once

// Gives the map its popups of the turn: the start of the local player's turn
// (the turn information command) opens the begin-turn task, a noble's
// result its popup. Called by InstallScreens.
void InstallEventPopups();
