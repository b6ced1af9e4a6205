#pragma once

// What a mercenary camp tells the player when its screen first shows: the
// text to show (null for none) and whether its button closes the screen.
struct SCampFirstVisit
{
  const char* textId;
  bool closes;
};

// One free place facing big units is told; an empty camp closes the
// screen; a full stack is told and may still dismiss units.
SCampFirstVisit CampFirstVisit(int freePlaces, bool offersBig, bool offersSmall, bool campEmpty);
