#pragma once

#include <span>
#include <string>
#include <vector>

struct Note {
    float Beat = 0;
    float Beats = 0;
    float Frequency = 0;
    float Loudness = 1;
};

struct Score {
    std::vector<Note> Notes;
    float Beats = 0;
};

// Reads lines such as "D4:1 F#4:0.5 A4! | Bb2+F3:2 -:1". A word is a note, a chord joined by "+",
// "x" for a drum or "-" for a rest; "!" accents it; after ":" come its beats, else it lasts as long as
// the word before. Throws std::invalid_argument for any other word, and for a "|" or an end of line
// that does not fall between two bars.
Score ReadNotes(std::span<const std::string> lines, float beatsPerBar);
