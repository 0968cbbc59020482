#pragma once
// The game's sounds, by the bare file names the host plays them under (they lie beside the
// archives, not in them), and whether the game loads them looping.

namespace sound_files {

struct SoundFile {
    const char* name = "";
    bool loops = false;
};

inline constexpr SoundFile kCrowd{"normal_crowd.wav", true};
inline constexpr SoundFile kBatOnBall{"bat_to_ball.wav", false};
inline constexpr SoundFile kCrowdCheer{"cheer_for_6.wav", false};
inline constexpr SoundFile kBowled{"bowled.wav", false};
inline constexpr SoundFile kMenuMusic{"menu_bg.mp3", true};
inline constexpr SoundFile kClick{"click_4.wav", false};

// Commentary, one clip per line; the game plays each kind's clips in turn.
inline constexpr SoundFile kFourClips[3] = {
    {"itsreallyfantastic.wav"}, {"theresnostoppinthatone.wav"}, {"thats4forsure.wav"}};
inline constexpr SoundFile kSixClips[4] = {
    {"gotintopositionearly.wav"}, {"goingoingone.wav"}, {"cracking.wav"}, {"youlittlebeauty.wav"}};
inline constexpr SoundFile kRunOutClips[2] = {{"clearlyoutsidegroundwaytogo.wav"},
                                              {"aclassiccaseofcalling.wav"}};
inline constexpr SoundFile kBowledClips[2] = {{"nofootmovement.wav"}, {"bowledhimterrificdelivery.wav"}};
inline constexpr SoundFile kCaughtClips[2] = {{"caughtnicelytaken.wav"}, {"notverytimedbybatsman.wav"}};
inline constexpr SoundFile kLegBeforeClip{"andhesgivenhim.wav"};

}  // namespace sound_files
