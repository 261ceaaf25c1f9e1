#pragma once

#include <string>
#include <vector>

namespace tessory::sound {

// One ringing component of an instrument: a sine or, given a `q`, a band of noise.
struct Partial {
  double ratio = 1;  // of the note's frequency
  double gain = 1;
  double decay = 1;  // seconds to fall by 60 dB
  double q = 0;
};

struct Instrument {
  std::vector<Partial> partials;
  double attack = 0.002;
  double release = 0;  // seconds to die away once the note ends; 0 lets it ring
  double bloom = 0;    // extra attack for each step up the harmonic series, as in brass
  double bend = 0;     // semitones off pitch at the strike, settling at once
  double vibrato = 0;  // depth in semitones
};

// Pitches are MIDI numbers; times are seconds.
struct Note {
  double start = 0;
  double length = 0;
  double pitch = 0;
  double endPitch = 0;
  double gain = 1;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  double end = 0;  // closing rests included
  double pan = 0;
};

struct Recipe {
  std::string fileName;
  std::vector<Track> tracks;
  double room = 0.12;  // share of reverberation
  double tail = 0.5;   // seconds for the room to fall by 60 dB
  double level = 0;    // dB from the common loudness
  bool loop = false;   // a stereo piece whose end runs into its start
};

}  // namespace tessory::sound
