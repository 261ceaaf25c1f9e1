/*
 * Turns written notes into timed ones. ParseScore splits the text into words, cuts accent and
 * length off each, and keeps a running count of steps that gives every start time; AddChord then
 * splits the rest into pitches. The count and the swell run on through repeats.
 */
#include "score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tessory::sound {
namespace {

constexpr int kStepsPerBar = 8;

double ParsePitch(const std::string& name) {
  // A letter's position is its semitone above C, with blanks for the black keys. C5 is 12 * 6 + 0
  // = 72, and Bb3 is 12 * 4 + 11 - 1 = 58.
  constexpr std::string_view kScale = "C D EF G A B";
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  const bool shaped = (altered || name.size() == 2) && name.back() >= '0' && name.back() <= '9';
  const auto degree = shaped ? kScale.find(name.front()) : kScale.npos;
  if (degree == kScale.npos) throw std::runtime_error("\"" + name + "\" is not a note");
  const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
  return 12 * (name.back() - '0' + 1) + static_cast<int>(degree) + accidental;
}

// Cuts `mark` and the number after it off the end of `word`; 1 when there is none.
double TakeSuffix(std::string& word, char mark) {
  const auto position = word.find(mark);
  if (position == word.npos) return 1;
  double value = 0;
  const char* end = word.data() + word.size();
  const bool whole = std::from_chars(word.data() + position + 1, end, value).ptr == end;
  if (!whole || !std::isfinite(value) || value <= 0) {
    throw std::runtime_error("\"" + word + "\" needs a positive number after " + mark);
  }
  word.resize(position);
  return value;
}

void AddChord(const std::string& chord, Note note, double strum, std::vector<Note>& notes) {
  std::istringstream names(chord);
  // `note` is a copy whose start moves on with each name, so a strum of 0.02 delays the third note
  // by 0.04 s.
  for (std::string name; std::getline(names, name, '+'); note.start += strum) {
    const auto glide = name.find('>');
    note.pitch = ParsePitch(name.substr(0, glide));
    note.endPitch = glide == name.npos ? note.pitch : ParsePitch(name.substr(glide + 1));
    notes.push_back(note);
  }
}

void CheckBarLine(double steps) {
  // Steps are counted from the start of the track, so a bar line must fall on a multiple of 8.
  if (std::fmod(steps, kStepsPerBar) == 0) return;
  const int bar = static_cast<int>(std::lround(steps / kStepsPerBar));
  throw std::runtime_error("bar " + std::to_string(bar) + " is not " +
                           std::to_string(kStepsPerBar) + " steps long");
}

}  // namespace

Score ParseScore(const std::string& text, const Phrasing& phrasing) {
  Score score;
  double steps = 0;
  double gain = phrasing.gain;
  for (int round = 0; round < phrasing.repeat; ++round) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      if (word == "|") {
        CheckBarLine(steps);
        continue;
      }
      // The accent is cut first because a number must reach to the end of the word: "C5:2*0.5"
      // works, "C5*0.5:2" is an error.
      const double accent = TakeSuffix(word, '*');
      const double length = TakeSuffix(word, ':');
      if (word != "-") {
        // Only the start is late, never the count. With a step of 0.1 and a swing of 0.2, step 3
        // sounds at 0.32 s and step 4 still at 0.4 s.
        const double late = std::fmod(steps, 2) == 1 ? phrasing.swing : 0;
        const Note note{.start = phrasing.at + (steps + late) * phrasing.step,
                        .length = length * phrasing.step,
                        .gain = gain * accent};
        AddChord(word, note, phrasing.strum, score.notes);
        // Rests do not swell, and an accent stays with its own word.
        gain *= phrasing.swell;
      }
      steps += length;
    }
  }
  if (score.notes.empty()) throw std::runtime_error("a track has no notes");
  score.end = phrasing.at + steps * phrasing.step;
  return score;
}

}  // namespace tessory::sound
