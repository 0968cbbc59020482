/*
 * Runs a sound through LAME in a fixed order: settings, encoding in chunks, flush, then the tag
 * copied over the first frame. The tag describes the whole stream, so it can only be fetched after
 * the flush and while the encoder is still open. A failure once encoding has begun leaves part of
 * a file in `out`.
 */
#include "content/sound/Mp3File.h"

#include <lame.h>

#include <algorithm>
#include <cstddef>

namespace {

/// Closes the encoder however the encoding ends.
struct Encoder {
    // Null when LAME cannot start, so EncodeMp3 and the destructor both test it. Copying is
    // deleted because two copies would close the same handle twice.
    lame_t lame = lame_init();
    Encoder() = default;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        if (lame != nullptr) {
            lame_close(lame);
        }
    }
};

}  // namespace

bool EncodeMp3(const Audio& audio, int kbps, std::vector<std::uint8_t>& out, std::string& error) {
    constexpr int kRate = 44100;
    if (audio.channels != 2 || audio.sampleRate != kRate) {
        error = "MP3 music must be stereo at 44.1 kHz";
        return false;
    }
    Encoder encoder;
    lame_t lame = encoder.lame;
    if (lame == nullptr) {
        error = "LAME could not start";
        return false;
    }
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);
    // With no automatic ID3 tag, the placeholder frame is the first thing in `out`, which is where
    // the finished tag is copied.
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        error = "LAME refused its settings";
        return false;
    }

    const std::size_t frames = audio.Frames();
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    // Left and right alternate in `samples`: frame 3 is at 6 and 7.
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] = static_cast<float>(audio.samples[2 * i]);
        right[i] = static_cast<float>(audio.samples[2 * i + 1]);
    }
    // LAME's own guide to the worst case of its output.
    constexpr std::size_t kChunk = 8192;
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    out.clear();
    for (std::size_t at = 0; at < frames; at += kChunk) {
        // The last chunk takes what is left: 20000 frames go in as 8192, 8192 and 3616.
        const auto count = static_cast<int>(std::min(kChunk, frames - at));
        const int written = lame_encode_buffer_ieee_float(lame, left.data() + at, right.data() + at, count,
                                                          buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            error = "LAME failed to encode";
            return false;
        }
        // `written` may be 0, as LAME holds samples back until it can fill a frame; the flush
        // brings out the rest.
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) {
        error = "LAME failed to finish";
        return false;
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);
    // The first frame was written as a placeholder for the tag; it now gets the tag itself.
    const std::size_t tagSize = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
    if (tagSize == 0 || tagSize > out.size()) {
        error = "LAME gave no tag frame";
        return false;
    }
    std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return true;
}
