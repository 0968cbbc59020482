/*
 * Plays the Java host for the library: Call records each upcall and Answer dispatches it by
 * method. The resource calls share one current stream, made of resource_ and resourcePosition_, so
 * a select must come before a read yields bytes. Save files go by handle through saves_, and both
 * kinds of read are cut into framed replies that tell how far to advance. Sounds are only records,
 * and a sound's id is its index in sounds_.
 */
#include "tests/support/FakeHost.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

// mkdtemp replaces the X's in place, so `pattern` must be writable and holds the real folder's
// path afterwards. A failure aborts, since no test could go on without a save folder.
std::filesystem::path MakeTemporaryFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "orv-saves-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "test host: cannot make a save folder under %s\n", base.c_str());
        std::abort();
    }
    return pattern;
}

// std::get throws when the argument is not an int, so a call with the wrong shape fails here
// instead of being read as some number.
std::int32_t IntAt(std::span<const HostValue> arguments, std::size_t index) {
    return std::get<std::int32_t>(arguments[index]);
}

// Null when the argument holds no string, which is how a Java null arrives; callers must test for
// it.
const std::string* StringAt(std::span<const HostValue> arguments, std::size_t index) {
    return std::get_if<std::string>(&arguments[index]);
}

// A null array and an empty one are different answers: std::monostate becomes null, an empty
// vector becomes an array of length 0.
HostValue ToArray(const FramedReply& reply) {
    if (reply.null) return std::monostate{};
    return reply.bytes;
}

}  // namespace

// temporaryFolder_ is declared before saves_ and so is initialised first; saves_ reads it here. It
// stays empty when the caller named a save folder.
FakeHost::FakeHost(HostOptions options)
    : temporaryFolder_(options.saveFolder.empty() ? MakeTemporaryFolder() : std::filesystem::path()),
      content_(std::move(options.contentFolder)),
      saves_(options.saveFolder.empty() ? temporaryFolder_ : options.saveFolder),
      blockSize_(options.blockSize) {}

FakeHost::~FakeHost() {
    // Only a folder made by this host is removed; one given by the caller survives, so a later
    // host can open the same saves.
    if (!temporaryFolder_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(temporaryFolder_, error);
    }
}

HostValue FakeHost::Call(HostMethod method, std::span<const HostValue> arguments) {
    // The arguments are copied because the span refers to the caller's storage. Recording comes
    // before answering, so refused calls are on record too.
    if (recording_) upcalls_.push_back(Upcall{method, {arguments.begin(), arguments.end()}});
    return Answer(method, arguments);
}

HostValue FakeHost::Answer(HostMethod method, std::span<const HostValue> arguments) {
    switch (method) {
        case HostMethod::kGetDefaultResourceLoaderMaxBufferSize:
            return blockSize_;
        case HostMethod::kGetDefaultResourceSize:
            return static_cast<std::int32_t>(resource_ != nullptr ? resource_->size() : 0);
        case HostMethod::kSelectResourceLoader: {
            const std::string* name = StringAt(arguments, 0);
            const std::vector<std::uint8_t>* found = name != nullptr ? content_.Find(*name) : nullptr;
            if (found == nullptr) return false;
            resource_ = found;
            resourcePosition_ = 0;
            return true;
        }
        case HostMethod::kResetResource:
            resourcePosition_ = 0;
            return resource_ != nullptr;
        // A skip past the end still moves to the end and answers false: with 10 bytes and the
        // position at 8, skipping 5 moves 2 and leaves the position at 10.
        case HostMethod::kSkipResourceBytes: {
            const std::int32_t count = IntAt(arguments, 0);
            if (resource_ == nullptr || count < 0) return false;
            const std::size_t left = resource_->size() - resourcePosition_;
            const auto skipped = std::min(left, static_cast<std::size_t>(count));
            resourcePosition_ += skipped;
            return skipped == static_cast<std::size_t>(count);
        }
        case HostMethod::kReadResource:
        case HostMethod::kReadDefaultResource:
            return ReadResource(IntAt(arguments, 0));
        case HostMethod::kFopen: {
            const std::string* name = StringAt(arguments, 0);
            return name != nullptr ? saves_.Open(*name, IntAt(arguments, 1)) : -1;
        }
        case HostMethod::kFclose:
            saves_.Close(IntAt(arguments, 0));
            return std::monostate{};
        case HostMethod::kFseek:
            return saves_.Seek(IntAt(arguments, 0), IntAt(arguments, 1), IntAt(arguments, 2));
        case HostMethod::kFread:
            return ReadFile(IntAt(arguments, 0), IntAt(arguments, 1));
        case HostMethod::kFwrite:
            return Write(IntAt(arguments, 0), arguments[1], IntAt(arguments, 2));
        case HostMethod::kLoadSound:
            return LoadSound(arguments[0], std::get<bool>(arguments[1]));
        case HostMethod::kPlaySound:
        case HostMethod::kPauseSound:
        case HostMethod::kStopSound:
        case HostMethod::kReleaseSound:
            CommandSound(method, IntAt(arguments, 0));
            return std::monostate{};
        case HostMethod::kPauseAllSounds:
        case HostMethod::kResumeAllSounds:
        case HostMethod::kStopAllSounds:
            for (SoundRecord& sound : sounds_)
                CommandAll(method, sound);
            return std::monostate{};
        case HostMethod::kNotifyCompletion:
            completed_ = true;
            return std::monostate{};
        case HostMethod::kReadFile: {
            const std::string* name = StringAt(arguments, 0);
            const std::vector<std::uint8_t>* bytes = name != nullptr ? content_.Find(*name) : nullptr;
            if (bytes == nullptr) return std::monostate{};
            return *bytes;
        }
        case HostMethod::kEnableIAD:
        case HostMethod::kDisableIAD:
        case HostMethod::kEnableADScreen:
        case HostMethod::kShowIngameAD:
        case HostMethod::kHideIngameAD:
        case HostMethod::kOpenLinkInBrowser:
            return std::monostate{};
    }
    // The switch has no default, so a compiler can warn when a new HostMethod lacks a case; this
    // return covers values outside the enumeration.
    return std::monostate{};
}

// With no stream selected the reply is built from an empty span. The position moves by `consumed`,
// not by the size of the answer, because the framing in force may make the two differ.
HostValue FakeHost::ReadResource(std::int32_t wanted) {
    std::span<const std::uint8_t> available;
    if (resource_ != nullptr)
        available = std::span<const std::uint8_t>(*resource_).subspan(resourcePosition_);
    const FramedReply reply = MakeFramedReply(available, wanted, blockSize_, resourceFraming_);
    resourcePosition_ += reply.consumed;
    return ToArray(reply);
}

HostValue FakeHost::ReadFile(std::int32_t handle, std::int32_t wanted) {
    const FramedReply reply = MakeFramedReply(saves_.Readable(handle), wanted, blockSize_, fileFraming_);
    saves_.Advance(handle, reply.consumed);
    return ToArray(reply);
}

HostValue FakeHost::Write(std::int32_t handle, const HostValue& array, std::int32_t length) {
    const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&array);
    // The sign is tested before the cast; otherwise -1 would turn into a huge unsigned length.
    if (bytes == nullptr || length < 0 || static_cast<std::size_t>(length) > bytes->size()) return -1;
    return saves_.Write(handle,
                        std::span<const std::uint8_t>(*bytes).first(static_cast<std::size_t>(length)));
}

HostValue FakeHost::LoadSound(const HostValue& name, bool loop) {
    const auto* text = std::get_if<std::string>(&name);
    // A sound must be asked for by its bare name, unlike a resource: "res/hit.ogg" reduces to
    // "hit.ogg", differs from what was given and gets -1.
    if (text == nullptr || ContentFolder::BareName(*text) != *text || content_.Find(*text) == nullptr)
        return -1;
    sounds_.push_back(SoundRecord{*text, loop, SoundState::kLoaded, false, 0});
    // Records are never removed, even on release, so an id keeps meaning the same sound.
    return static_cast<std::int32_t>(sounds_.size() - 1);
}

void FakeHost::CommandSound(HostMethod method, std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= sounds_.size()) return;
    SoundRecord& sound = sounds_[static_cast<std::size_t>(id)];
    if (sound.state == SoundState::kReleased) return;
    // A direct command overrides the pause made by kPauseAllSounds, so a later kResumeAllSounds
    // leaves this sound alone.
    sound.pausedByAll = false;
    switch (method) {
        case HostMethod::kPlaySound:
            // Play on a paused sound resumes and does not count: play, pause, play gives one
            // start, while play, stop, play gives two.
            if (sound.state != SoundState::kPlaying && sound.state != SoundState::kPaused) ++sound.starts;
            sound.state = SoundState::kPlaying;
            break;
        case HostMethod::kPauseSound:
            if (sound.state == SoundState::kPlaying) sound.state = SoundState::kPaused;
            break;
        case HostMethod::kStopSound:
            sound.state = SoundState::kStopped;
            break;
        // Answer sends four methods here, so the one left for this branch is kReleaseSound.
        default:
            sound.state = SoundState::kReleased;
            break;
    }
}

void FakeHost::CommandAll(HostMethod method, SoundRecord& sound) {
    // Only sounds that are playing get the pausedByAll mark; one paused on its own before stays
    // paused through kResumeAllSounds.
    if (method == HostMethod::kPauseAllSounds && sound.state == SoundState::kPlaying) {
        sound.state = SoundState::kPaused;
        sound.pausedByAll = true;
    } else if (method == HostMethod::kResumeAllSounds && sound.pausedByAll) {
        sound.state = SoundState::kPlaying;
        sound.pausedByAll = false;
    } else if (method == HostMethod::kStopAllSounds &&
               (sound.state == SoundState::kPlaying || sound.state == SoundState::kPaused)) {
        sound.state = SoundState::kStopped;
        sound.pausedByAll = false;
    }
}

std::vector<Upcall> FakeHost::UpcallsOf(HostMethod method) const {
    std::vector<Upcall> found;
    for (const Upcall& upcall : upcalls_) {
        if (upcall.method == method) found.push_back(upcall);
    }
    return found;
}

// Counts recorded calls only: those made while recording was off, or before ClearUpcalls, do not
// show.
int FakeHost::CountOf(HostMethod method) const {
    return static_cast<int>(std::count_if(upcalls_.begin(), upcalls_.end(), [method](const Upcall& upcall) {
        return upcall.method == method;
    }));
}

void FakeHost::SetFraming(ReplyStream stream, Framing framing) {
    (stream == ReplyStream::kResource ? resourceFraming_ : fileFraming_) = framing;
}

bool FakeHost::WriteSave(std::string_view name, std::string_view contents) {
    if (!SaveFolder::ValidName(name)) return false;
    std::ofstream out(saves_.folder() / std::string(name), std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return static_cast<bool>(out);
}

// An empty file and a missing one both give "", so a caller that must tell them apart has to pass
// `exists`.
std::string FakeHost::ReadSave(std::string_view name, bool* exists) const {
    std::optional<std::vector<std::uint8_t>> bytes;
    if (SaveFolder::ValidName(name)) bytes = ReadWholeFile(saves_.folder() / std::string(name));
    if (exists != nullptr) *exists = bytes.has_value();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The pointer leads into a vector that LoadSound appends to, so use it before another sound is
// loaded.
const SoundRecord* FakeHost::Sound(std::int32_t id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sounds_.size()) return nullptr;
    return &sounds_[static_cast<std::size_t>(id)];
}
