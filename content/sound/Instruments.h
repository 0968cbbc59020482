#pragma once
// The menu music's band: drums, bass, pad, brass stabs and a bell lead, each note rendered into a
// looping stereo track. A note that runs past the loop's end carries on at its start, so the loop
// joins without a seam.

#include <cstddef>
#include <vector>

/// A stereo track of a fixed length that wraps: writing past the end continues at the start.
class LoopTrack {
public:
    LoopTrack(int sampleRate, std::size_t frames);
    void Add(std::size_t frame, double left, double right);
    /// Adds a mono sample placed by `pan` (0 left .. 1 right).
    void AddPanned(std::size_t frame, double sample, double pan);
    [[nodiscard]] std::size_t Frames() const { return frames_; }
    [[nodiscard]] int Rate() const { return rate_; }
    [[nodiscard]] double Left(std::size_t frame) const { return samples_[2 * (frame % frames_)]; }
    [[nodiscard]] double Right(std::size_t frame) const { return samples_[2 * (frame % frames_) + 1]; }

private:
    int rate_;
    std::size_t frames_;
    std::vector<double> samples_;
};

/// The frequency of MIDI note `note` (69 is A 440 Hz).
double NoteHz(int note);

// Each instrument adds one note starting at `start` (seconds into the loop).
void Kick(LoopTrack& track, double start, double level);
void Snare(LoopTrack& track, double start, double level, unsigned seed);
void HiHat(LoopTrack& track, double start, double level, bool open, unsigned seed);
void Crash(LoopTrack& track, double start, double level, unsigned seed);
void Bass(LoopTrack& track, double start, double length, int note, double level);
void Pad(LoopTrack& track, double start, double length, int note, double level);
void Brass(LoopTrack& track, double start, double length, int note, double level, double pan);
void Bell(LoopTrack& track, double start, double length, int note, double level);
