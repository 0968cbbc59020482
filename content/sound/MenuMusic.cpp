// "menu_bg.mp3": the front end's music, a bright sports-broadcast theme of our own in D major at
// 120 beats a minute, sixteen bars that loop: drums, a pulsing bass, a pad, brass stabs on the
// changes and a bell-like lead with the tune. Every note's tail wraps round the loop, and the reverb
// runs over the loop twice with the second pass kept, so the end leads on to the start seamlessly.

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/sound/Audio.h"
#include "content/sound/Dsp.h"
#include "content/sound/Instruments.h"
#include "content/sound/Levels.h"
#include "content/sound/MenuMusicScore.h"
#include "content/sound/Mp3File.h"
#include "game/shell/assets/SoundFiles.h"

namespace {

constexpr int kRate = 44100;
constexpr int kKbps = 160;
constexpr double kBeat = 60.0 / menu_music::kTempo;
constexpr double kBar = kBeat * menu_music::kBeatsPerBar;

double At(int bar, double beat) { return bar * kBar + beat * kBeat; }

void Drums(LoopTrack& drums) {
    unsigned seed = 1;
    for (int bar = 0; bar < menu_music::kBars; ++bar) {
        for (const double beat : {0.0, 2.0, 2.75}) {
            Kick(drums, At(bar, beat), 0.9);
        }
        // A busier kick into every fourth bar's turn.
        if (bar % 4 == 3) {
            Kick(drums, At(bar, 3.5), 0.6);
        }
        for (const double beat : {1.0, 3.0}) {
            Snare(drums, At(bar, beat), 0.45, seed++);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool open = eighth == 7 && bar % 2 == 1;
            HiHat(drums, At(bar, eighth * 0.5), eighth % 2 == 1 ? 0.16 : 0.09, open, seed++);
        }
        if (bar % 8 == 0) {
            Crash(drums, At(bar, 0), 0.12, seed++);
        }
    }
}

void Harmony(LoopTrack& pad, LoopTrack& bass, LoopTrack& brass) {
    for (int bar = 0; bar < menu_music::kBars; ++bar) {
        const menu_music::Chord& chord = menu_music::kChords[static_cast<std::size_t>(bar)];
        for (const int note : chord.notes) {
            Pad(pad, At(bar, 0), kBar - 0.05, note, 0.16);
        }
        // Eighth-note bass, the root with an octave jump on the off-beats of the second half.
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int note = chord.root + (eighth == 5 || eighth == 7 ? 12 : 0);
            Bass(bass, At(bar, eighth * 0.5), kBeat * 0.42, note, 0.42);
        }
        // Stabs on every other bar's downbeat and on the pushed "and" of beat 4 before the next.
        if (bar % 2 == 0) {
            for (std::size_t v = 0; v < chord.notes.size(); ++v) {
                Brass(brass, At(bar, 0), kBeat * 0.45, chord.notes[v] + 12, 0.16, 0.25 + 0.25 * v);
            }
        } else {
            const menu_music::Chord& next =
                menu_music::kChords[static_cast<std::size_t>((bar + 1) % menu_music::kBars)];
            for (std::size_t v = 0; v < next.notes.size(); ++v) {
                Brass(brass, At(bar, 3.5), kBeat * 0.4, next.notes[v] + 12, 0.13, 0.25 + 0.25 * v);
            }
        }
    }
}

void Tune(LoopTrack& lead) {
    for (const menu_music::Note& note : menu_music::kMelody) {
        Bell(lead, At(note.bar, note.beat), note.beats * kBeat * 0.92, note.pitch, 0.2);
    }
}

Audio Mix() {
    const auto frames = static_cast<std::size_t>(std::lround(menu_music::kBars * kBar * kRate));
    LoopTrack drums(kRate, frames);
    LoopTrack pad(kRate, frames);
    LoopTrack bass(kRate, frames);
    LoopTrack brass(kRate, frames);
    LoopTrack lead(kRate, frames);
    Drums(drums);
    Harmony(pad, bass, brass);
    Tune(lead);

    // The bass and pad duck a little under each kick, as a mix engineer would.
    std::vector<double> duck(frames, 1.0);
    for (int bar = 0; bar < menu_music::kBars; ++bar) {
        for (const double beat : {0.0, 2.0, 2.75}) {
            const auto first = static_cast<std::size_t>(std::lround(At(bar, beat) * kRate));
            for (std::size_t i = 0; i < static_cast<std::size_t>(0.18 * kRate); ++i) {
                const double t = static_cast<double>(i) / kRate;
                duck[(first + i) % frames] =
                    std::min(duck[(first + i) % frames], 1 - 0.35 * std::exp(-t / 0.06));
            }
        }
    }

    Audio audio = Silence(kRate, 2, static_cast<double>(frames) / kRate);
    StadiumReverb reverb(kRate, 0.55, 0.45);
    constexpr double kReverbSend = 0.9;
    // Two passes over the loop: the first only fills the reverb, so the kept pass starts with the
    // tail of its own end.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            const double dryLeft =
                drums.Left(i) + (bass.Left(i) + pad.Left(i)) * duck[i] + brass.Left(i) + lead.Left(i);
            const double dryRight =
                drums.Right(i) + (bass.Right(i) + pad.Right(i)) * duck[i] + brass.Right(i) + lead.Right(i);
            const double sendLeft = drums.Left(i) * 0.4 + pad.Left(i) + brass.Left(i) + lead.Left(i) * 1.2;
            const double sendRight =
                drums.Right(i) * 0.4 + pad.Right(i) + brass.Right(i) + lead.Right(i) * 1.2;
            double wetLeft = 0;
            double wetRight = 0;
            reverb.Process(sendLeft * kReverbSend, sendRight * kReverbSend, wetLeft, wetRight);
            if (pass == 1) {
                audio.samples[2 * i] = (dryLeft + wetLeft);
                audio.samples[2 * i + 1] = (dryRight + wetRight);
            }
        }
    }
    return audio;
}

bool AddMenuMusic(ContentSet& content, std::string& error) {
    Audio music = Mix();
    SetLevel(music, sound_levels::kMusic, sound_files::kMenuMusic.loops);
    std::vector<std::uint8_t> mp3;
    if (!EncodeMp3(music, kKbps, mp3, error)) {
        error = std::string(sound_files::kMenuMusic.name) + ": " + error;
        return false;
    }
    content.AddLooseFile(sound_files::kMenuMusic.name, std::move(mp3));
    return true;
}

const ContentRegistration kMenuMusic{"sound/menu music", &AddMenuMusic};

}  // namespace
