/*
 * Turns a clip's floating-point keys into the bytes of an .a3d file. WriteA3d first checks names,
 * timing, counts and key frames, so that the later casts to narrow integers lose nothing. It then
 * writes the header, the tracks, the tags and, for quaternion clips, a closing block of rotations.
 * Key values are range-checked only as they are converted, so a refusal can come midway; for that
 * reason everything goes into a local buffer that reaches `out` only once it is complete.
 */
#include "content/formats/A3dWriter.h"

#include <algorithm>
#include <cmath>

#include "content/formats/ClipChecks.h"
#include "content/formats/FieldWriter.h"
#include "content/formats/FixedConversion.h"

namespace {

constexpr char kTag[] = "a3d";
constexpr std::uint8_t kKindBone = 1;
constexpr std::int16_t kVersion = 1;
constexpr int kMaxFrame = 65535;
constexpr std::size_t kMaxCount = 65535;
// A full turn is 65536 units, so 90 degrees becomes 16384 and -180 becomes -32768. 180 would be
// 32768, one more than 16 bits with a sign can hold, which is why the upper end of the range is
// excluded.
constexpr double kTurnUnitsPerDegree = 65536.0 / 360.0;
// A scale of 1.0 is stored as 255, and the largest that fits is 32767 / 255, about 128.5.
constexpr double kScaleUnits = 255.0;
constexpr double kQuaternionUnits = 32768.0;

bool WriteTurns(FieldWriter& w, const std::array<double, 3>& degrees, int track, std::string& error) {
    for (double d : degrees) {
        const auto turn = ToScaledInteger(d, kTurnUnitsPerDegree, INT16_MIN, INT16_MAX);
        if (!turn) return Refuse(error, "track %d: angle %g is outside [-180, 180)", track, d);
        w.I16(static_cast<std::int16_t>(*turn));
    }
    return true;
}

// Components are written as they pass, so a refusal can leave part of the key in the writer's
// buffer. The caller has to drop that buffer, as WriteA3d does.
bool WriteFixed3(FieldWriter& w, const std::array<double, 3>& v, int track, std::string& error) {
    for (double c : v) {
        const auto f = ToFixed(c);
        if (!f) return Refuse(error, "track %d: translation %g lies beyond the 16.16 range", track, c);
        w.I32(*f);
    }
    return true;
}

bool WriteScale(FieldWriter& w, const std::array<double, 3>& v, int track, std::string& error) {
    for (double c : v) {
        const auto stored = ToScaledInteger(c, kScaleUnits, INT16_MIN, INT16_MAX);
        if (!stored)
            return Refuse(error, "track %d: scale %g is beyond what 255ths in 16 bits hold", track, c);
        w.I16(static_cast<std::int16_t>(*stored));
    }
    return true;
}

bool WriteQuaternion(FieldWriter& w, const std::array<double, 4>& q, int track, std::string& error) {
    for (double c : q) {
        // Written as a negated comparison so that NaN is refused too. The small slack lets through
        // a component that rounding has pushed just over 1.
        if (!(std::fabs(c) <= 1.0 + 1e-9))
            return Refuse(error, "track %d: quaternion component %g is beyond 1", track, c);
        // 1.0 itself lies one step beyond 1.15: it is stored as the nearest value, 32767/32768.
        const double stored =
            std::clamp(std::round(c * kQuaternionUnits), double{INT16_MIN}, double{INT16_MAX});
        w.I16(static_cast<std::int16_t>(stored));
    }
    return true;
}

// Has to pass before WriteTrack runs on the same track: the bone id, the list sizes and the frames
// are cast to 16 bits there without another look.
bool CheckTrack(const A3dTrack& track, int index, std::string& error) {
    if (track.boneId < 0 || track.boneId > UINT16_MAX)
        return Refuse(error, "track %d: bone id %d is outside 0..65535", index, track.boneId);
    // Looks at one track only; a mix spread over several tracks is caught in WriteA3d.
    if (!track.eulerKeys.empty() && !track.quaternionKeys.empty())
        return Refuse(error, "track %d has both Euler and quaternion rotations", index);
    for (std::size_t count : {track.eulerKeys.size(), track.quaternionKeys.size(),
                              track.translationKeys.size(), track.scaleKeys.size()}) {
        if (count > kMaxCount) return Refuse(error, "track %d has more than 65535 keys in a list", index);
    }
    std::array<char, 32> what{};
    // "track " and the longest int take 17 characters, so 32 leave room to spare.
    std::snprintf(what.data(), what.size(), "track %d", index);
    return clip_checks::Frames(track.eulerKeys, 0, kMaxFrame, what.data(), error) &&
           clip_checks::Frames(track.quaternionKeys, 0, kMaxFrame, what.data(), error) &&
           clip_checks::Frames(track.translationKeys, 0, kMaxFrame, what.data(), error) &&
           clip_checks::Frames(track.scaleKeys, 0, kMaxFrame, what.data(), error);
}

// Writes the bone id and then three lists, each as a count followed by its keys. An empty list
// still writes its count of 0, which keeps the layout the same for every track. Quaternion keys
// are not written here: such a track has an Euler count of 0, and its rotations follow in the
// block at the end of the file.
bool WriteTrack(FieldWriter& w, const A3dTrack& track, int index, std::string& error) {
    w.U16(static_cast<std::uint16_t>(track.boneId));
    w.U16(static_cast<std::uint16_t>(track.eulerKeys.size()));
    for (const A3dEulerKey& key : track.eulerKeys) {
        w.U16(static_cast<std::uint16_t>(key.frame));
        if (!WriteTurns(w, key.degrees, index, error)) return false;
    }
    w.U16(static_cast<std::uint16_t>(track.translationKeys.size()));
    for (const A3dVectorKey& key : track.translationKeys) {
        w.U16(static_cast<std::uint16_t>(key.frame));
        if (!WriteFixed3(w, key.value, index, error)) return false;
    }
    w.U16(static_cast<std::uint16_t>(track.scaleKeys.size()));
    for (const A3dVectorKey& key : track.scaleKeys) {
        w.U16(static_cast<std::uint16_t>(key.frame));
        if (!WriteScale(w, key.value, index, error)) return false;
    }
    return true;
}

}  // namespace

bool WriteA3d(const A3dClip& clip, std::vector<std::uint8_t>& out, std::string& error) {
    if (!clip_checks::Name(clip.name, "clip name", error)) return false;
    if (!clip_checks::Timing(clip.fps, clip.frameCount, error)) return false;
    // The track count is stored in 16 bits, and the cast of the index to int below relies on this
    // limit as well.
    if (clip.tracks.size() > kMaxCount)
        return Refuse(error, "%zu tracks; at most 65535 fit", clip.tracks.size());
    // Gathered over the whole clip, because each track can be fine alone: one with Euler keys and
    // another with quaternion keys both pass CheckTrack, yet the clip is refused.
    bool anyEuler = false;
    bool anyQuaternion = false;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (!CheckTrack(clip.tracks[i], static_cast<int>(i), error)) return false;
        anyEuler = anyEuler || !clip.tracks[i].eulerKeys.empty();
        anyQuaternion = anyQuaternion || !clip.tracks[i].quaternionKeys.empty();
    }
    // The quaternion block covers the tracks from the first on and drops their Euler keys.
    if (anyEuler && anyQuaternion)
        return Refuse(error, "clip \"%s\" mixes Euler and quaternion rotations", clip.name.c_str());
    for (const A3dTag& tag : clip.tags) {
        if (!clip_checks::Name(tag.name, "tag name", error)) return false;
    }

    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str(kTag);
    w.U8(kKindBone);
    w.I16(kVersion);
    w.Str(clip.name);
    w.U8(static_cast<std::uint8_t>(clip.fps));
    w.U16(static_cast<std::uint16_t>(clip.frameCount));
    w.U16(static_cast<std::uint16_t>(clip.tracks.size()));
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (!WriteTrack(w, clip.tracks[i], static_cast<int>(i), error)) return false;
    }
    // The tag count and tag frames take 32 bits, unlike the 16-bit track counts and key frames.
    w.U32(static_cast<std::uint32_t>(clip.tags.size()));
    for (const A3dTag& tag : clip.tags) {
        w.U32(tag.frame);
        w.Str(tag.name);
    }
    // Present only if some track has quaternion keys, but then it lists every track in the same
    // order as above, those without such keys with a count of 0. Two tracks with one key each take
    // 2 + 2 * (4 + 10) = 30 bytes.
    if (anyQuaternion) {
        w.U16(static_cast<std::uint16_t>(clip.tracks.size()));
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            const A3dTrack& track = clip.tracks[i];
            w.U16(static_cast<std::uint16_t>(track.boneId));
            w.U16(static_cast<std::uint16_t>(track.quaternionKeys.size()));
            for (const A3dQuaternionKey& key : track.quaternionKeys) {
                w.U16(static_cast<std::uint16_t>(key.frame));
                if (!WriteQuaternion(w, key.rotation, static_cast<int>(i), error)) return false;
            }
        }
    }
    // Appends, so whatever the caller already had in `out` stays in front.
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
