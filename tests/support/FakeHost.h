#pragma once
// The host object's methods as the desktop host answers them, for tests: resources from the content
// folder, files in a save folder, sounds kept as records, and the browser, advertisement and completion
// calls only recorded. Every call is recorded with its arguments.
//
// Resources: "selectResourceLoader" makes a content file (by bare name) the current stream, rewound,
// and answers false for a null or unknown name, leaving the current stream as it was; "readResource" answers
// framed blocks of at most the block size (see FramedReply.h) and a count of 0 at the end;
// "getDefaultResourceSize" is the current stream's size. "readFile" answers a content file's plain bytes, or
// null. Files: see SaveFolder.h. "fread" answers framed blocks like "readResource"; "fwrite" answers -1 for a
// null array, a negative length or one longer than the array. Sounds: "LoadSound" answers a new id (0, 1, 2,
// ...) for a sound in the content folder and -1 otherwise; the other sound calls change the record of their
// id as a player would: "PlaySound" starts or resumes, "ResumeAllSounds" resumes only what "PauseAllSounds"
// paused, and a released id is dead.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ContentFolder.h"
#include "tests/support/FramedReply.h"
#include "tests/support/HostCatalogue.h"
#include "tests/support/SaveFolder.h"

struct HostOptions {
    static constexpr std::int32_t kDefaultBlockSize = 32768;

    /// Where the packaged files are; by default the build's content (ORV_CONTENT_DIR).
    std::filesystem::path contentFolder = ContentFolder::FromEnvironment();
    /// Where saves go; empty means a new temporary folder, removed with the host.
    std::filesystem::path saveFolder;
    /// "getDefaultResourceLoaderMaxBufferSize", and the largest block of a framed reply.
    std::int32_t blockSize = kDefaultBlockSize;
};

enum class SoundState : std::uint8_t { kLoaded, kPlaying, kPaused, kStopped, kReleased };

struct SoundRecord {
    std::string name;
    bool loop = false;
    SoundState state = SoundState::kLoaded;
    bool pausedByAll = false;  ///< paused by "PauseAllSounds", so "ResumeAllSounds" resumes it
    int starts = 0;            ///< times "PlaySound" started it from the beginning
};

/// Which replies a framing fault applies to.
enum class ReplyStream : std::uint8_t { kResource, kFile };

class FakeHost final : public HostMethods {
public:
    explicit FakeHost(HostOptions options = {});
    ~FakeHost() override;

    HostValue Call(HostMethod method, std::span<const HostValue> arguments) override;

    // The record of calls.
    [[nodiscard]] const std::vector<Upcall>& Upcalls() const { return upcalls_; }
    [[nodiscard]] std::vector<Upcall> UpcallsOf(HostMethod method) const;
    [[nodiscard]] int CountOf(HostMethod method) const;
    void ClearUpcalls() { upcalls_.clear(); }
    /// Long runs can stop recording; the calls are still answered.
    void SetRecording(bool recording) { recording_ = recording; }

    // Misbehaviour on demand.
    void SetFraming(ReplyStream stream, Framing framing);
    void SetBlockSize(std::int32_t blockSize) { blockSize_ = blockSize; }

    // What the host holds.
    [[nodiscard]] SaveFolder& saves() { return saves_; }
    [[nodiscard]] ContentFolder& content() { return content_; }
    /// Writes a save file directly, as if left by an earlier run.
    bool WriteSave(std::string_view name, std::string_view contents);
    /// A save file's contents, or "" with `exists` false when there is none.
    [[nodiscard]] std::string ReadSave(std::string_view name, bool* exists = nullptr) const;
    [[nodiscard]] const std::vector<SoundRecord>& Sounds() const { return sounds_; }
    /// The record of a sound id, or null for an id the host never gave out.
    [[nodiscard]] const SoundRecord* Sound(std::int32_t id) const;
    /// Whether the library has called "notifyCompletion".
    [[nodiscard]] bool Completed() const { return completed_; }

private:
    HostValue Answer(HostMethod method, std::span<const HostValue> arguments);
    HostValue ReadResource(std::int32_t wanted);
    HostValue ReadFile(std::int32_t handle, std::int32_t wanted);
    HostValue Write(std::int32_t handle, const HostValue& array, std::int32_t length);
    HostValue LoadSound(const HostValue& name, bool loop);
    void CommandSound(HostMethod method, std::int32_t id);
    static void CommandAll(HostMethod method, SoundRecord& sound);

    std::filesystem::path temporaryFolder_;  ///< the save folder when the host made it; removed with it
    ContentFolder content_;
    SaveFolder saves_;
    std::int32_t blockSize_ = HostOptions::kDefaultBlockSize;
    Framing resourceFraming_ = Framing::kHonest;
    Framing fileFraming_ = Framing::kHonest;

    const std::vector<std::uint8_t>* resource_ = nullptr;  ///< the current stream; owned by content_
    std::size_t resourcePosition_ = 0;

    std::vector<SoundRecord> sounds_;
    std::vector<Upcall> upcalls_;
    bool recording_ = true;
    bool completed_ = false;
};
