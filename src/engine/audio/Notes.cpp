/*
 * Reads tunes written as text into notes with a start, a length, a frequency and a loudness. Lines
 * are split into bars at "|" and bars into words at blanks; a word such as "C4+E4!:2" is an
 * accented chord of two beats, and "-" is a rest.
 */
#include "engine/audio/Notes.h"

#include "base/Parse.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float PlainLoudness = 0.7f;

float FrequencyOf(std::string_view name) {
    // A drum's layers give their pitch in hertz.
    if (name == "x")
        return 1;

    constexpr std::string_view Octave = "C D EF G A B";
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (isAltered ? 3 : 2) || Octave.find(name[0]) == Octave.npos || name.back() < '0' ||
        name.back() > '8')
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));

    const int alteration = !isAltered ? 0 : name[1] == '#' ? 1 : -1;
    // The place of a letter in Octave is its semitone above C, with blanks for the altered notes.
    // C5 gives 12 + 0 - 9 = 3 semitones above A4, about 523 hertz.
    const int semitones =
        12 * (name.back() - '4') + int(Octave.find(name[0])) - int(Octave.find('A')) + alteration;
    return 440 * std::exp2(float(semitones) / 12);
}

float BeatsOf(std::string_view text) {
    float beats = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // Written so that a value that is not a number fails too.
    if (error != std::errc() || end != text.data() + text.size() || !(beats > 0))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number of beats", text));
    return beats;
}

void AddWord(Score& score, std::string_view word, float& beats) {
    // A length holds for the words after it as well, across bars and lines, until another is
    // given.
    if (const size_t colon = word.find(':'); colon != word.npos) {
        beats = BeatsOf(word.substr(colon + 1));
        word = word.substr(0, colon);
    }
    const bool isAccented = word.ends_with('!');
    word.remove_suffix(isAccented);

    if (word != "-")
        for (const std::string_view name : Split(word, '+'))
            score.Notes.push_back({score.Beats, beats, FrequencyOf(name), isAccented ? 1 : PlainLoudness});
    score.Beats += beats;
}

} // namespace

Score ReadNotes(std::span<const std::string> lines, float beatsPerBar) {
    Score score;
    float beats = 1;
    for (const std::string& line : lines) {
        for (const std::string_view bar : Split(line, '|')) {
            for (const std::string_view word : Split(bar, ' '))
                if (!word.empty())
                    AddWord(score, word, beats);
            // The running total must lie at a multiple of the bar's beats. The tolerance takes up
            // the rounding of lengths such as thirds.
            if (std::abs(std::remainder(score.Beats, beatsPerBar)) > 1e-3f)
                throw std::invalid_argument(fmt::format("\"{}\" does not fill its bar", bar));
        }
    }
    return score;
}
