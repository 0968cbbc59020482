/*
 * Checks a fake host by sending it method calls with variant arguments and comparing the replies,
 * the recorded calls and the files it leaves on disk. The fixture gives a test one folder of
 * content and one of saves, and hosts built on the same fixture share both, so one host can be
 * checked through another. Byte replies are decoded by a separate unframing helper, so an error in
 * the host's own framing can't hide itself. State builds up within a test: the read position, open
 * handles and sound states carry from one call to the next, so the order of statements matters.
 */
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A folder of its own for one test, removed afterwards.
class TemporaryFolder {
public:
    // mkdtemp overwrites the six X characters in place and returns that same buffer, so the
    // pattern has to be a mutable string. The member path takes its own copy before the string
    // goes away.
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "orv-host-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path); }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // a host can read it at once. Binary mode keeps the bytes as given.
    void Put(const std::string& name, const Bytes& bytes) const {
        std::ofstream(path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path path;
};

// Byte i has the value i, so data read back shows the offset it came from. Values wrap after 255,
// which the 100-byte sequences used here don't reach.
Bytes Sequence(std::size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The reader's side of the framing, independent of the host's: header, then data.
struct Frame {
    // Set when the reply holds no byte array at all, which is different from an array with a count
    // of zero.
    bool null = false;
    std::int32_t count = 0;
    Bytes data;
};
// Reads the count from four big-endian bytes, so 0, 0, 0, 16 gives 16. Everything after the header
// is kept whatever the count says, so a test can see the two disagree. An array shorter than four
// bytes leaves count at 0 and data empty, without being marked null.
Frame Unframe(const HostValue& value) {
    Frame frame;
    const auto* bytes = std::get_if<Bytes>(&value);
    if (bytes == nullptr) {
        frame.null = true;
        return frame;
    }
    if (bytes->size() >= 4) {
        frame.count = static_cast<std::int32_t>((std::uint32_t{(*bytes)[0]} << 24) |
                                                (std::uint32_t{(*bytes)[1]} << 16) |
                                                (std::uint32_t{(*bytes)[2]} << 8) | (*bytes)[3]);
        frame.data.assign(bytes->begin() + 4, bytes->end());
    }
    return frame;
}

class FakeHostTest : public ::testing::Test {
protected:
    // Only the content folder is filled. The saves folder starts empty, and later tests count its
    // entries.
    FakeHostTest() {
        content.Put("cricket.dat", Sequence(100));
        content.Put("menu_bg.mp3", Text("sound"));
    }
    // Hosts made by one test point at the same two folders but keep their own handles, selection
    // and read position.
    FakeHost MakeHost(std::int32_t blockSize = 16) {
        HostOptions options;
        options.contentFolder = content.path;
        options.saveFolder = saves.path;
        options.blockSize = blockSize;
        return FakeHost(options);
    }
    // The type of an argument picks the alternative it takes in HostValue, so names are passed as
    // std::string and numbers as 32-bit integers. The extra empty value at the end keeps the array
    // from having zero length when there are no arguments; the span leaves it out.
    template <typename... Arguments>
    static HostValue Call(FakeHost& host, HostMethod method, Arguments... arguments) {
        const HostValue values[] = {HostValue(arguments)..., HostValue()};
        return host.Call(method, std::span<const HostValue>(values, sizeof...(Arguments)));
    }
    // std::get throws if the reply is not an integer, so a reply of the wrong type fails the test
    // rather than passing as a handle.
    static std::int32_t Open(FakeHost& host, const char* name, std::int32_t mode) {
        return std::get<std::int32_t>(Call(host, HostMethod::kFopen, std::string(name), mode));
    }
    // Asks for more than a block at a time and stops at the first count below 1. With blocks of
    // 16, 100 bytes arrive as six full frames and one of 4, and an eighth, empty one ends the
    // loop. The guard bounds the loop if a host keeps answering with data. The handle matters only
    // for kFread.
    static Bytes ReadAll(FakeHost& host, HostMethod method, std::int32_t handle = -1) {
        Bytes all;
        for (int guard = 0; guard < 1000; ++guard) {
            const Frame frame = method == HostMethod::kFread ? Unframe(Call(host, method, handle, 1000))
                                                             : Unframe(Call(host, method, 1000));
            if (frame.count < 1) break;
            all.insert(all.end(), frame.data.begin(), frame.data.end());
        }
        return all;
    }
    static std::int32_t Write(FakeHost& host, std::int32_t handle, std::string_view text) {
        return std::get<std::int32_t>(
            Call(host, HostMethod::kFwrite, handle, Text(text), static_cast<std::int32_t>(text.size())));
    }

    // Hosts are locals of the test bodies, so they are destroyed before these folders are removed.
    TemporaryFolder content;
    TemporaryFolder saves;
};

TEST_F(FakeHostTest, ServesContentByBareNameInFramedBlocks) {
    FakeHost host = MakeHost(16);
    EXPECT_EQ(Call(host, HostMethod::kGetDefaultResourceLoaderMaxBufferSize), HostValue(16));
    // A folder prefix with either slash is dropped, so the three names select the same archive.
    for (const char* name : {"res/cricket.dat", "res\\cricket.dat", "cricket.dat"}) {
        EXPECT_EQ(Call(host, HostMethod::kSelectResourceLoader, std::string(name)), HostValue(true)) << name;
    }
    EXPECT_EQ(Call(host, HostMethod::kGetDefaultResourceSize), HostValue(100));

    // A request for 40 is cut to the block size of 16.
    const Frame first = Unframe(Call(host, HostMethod::kReadResource, 40));
    EXPECT_EQ(first.count, 16);
    EXPECT_EQ(first.data, Bytes(Sequence(16)));
    // Reading goes on from offset 16. The skip of 80 then moves from 19 to 99, which leaves a
    // single byte with the value 99.
    const Frame small = Unframe(Call(host, HostMethod::kReadResource, 3));
    EXPECT_EQ(small.data, (Bytes{16, 17, 18}));
    EXPECT_EQ(Call(host, HostMethod::kSkipResourceBytes, 80), HostValue(true));
    EXPECT_EQ(Unframe(Call(host, HostMethod::kReadResource, 10)).data, (Bytes{99}));
    EXPECT_EQ(Unframe(Call(host, HostMethod::kReadResource, 10)).count, 0);
    // At the end a read gives a count of zero, while a skip reports false.
    EXPECT_EQ(Call(host, HostMethod::kSkipResourceBytes, 1), HostValue(false));

    EXPECT_EQ(Call(host, HostMethod::kResetResource), HostValue(true));
    EXPECT_EQ(ReadAll(host, HostMethod::kReadResource), Sequence(100));

    Call(host, HostMethod::kResetResource);
    // A null, an unknown file, a bare folder and a parent reference are all refused.
    for (const HostValue& name : {HostValue(), HostValue(std::string("missing.dat")),
                                  HostValue(std::string("res/")), HostValue(std::string(".."))}) {
        EXPECT_EQ(host.Call(HostMethod::kSelectResourceLoader, std::span(&name, 1)), HostValue(false));
    }
    // A failed selection leaves the archive that was current.
    EXPECT_EQ(Unframe(Call(host, HostMethod::kReadResource, 2)).data, (Bytes{0, 1}));
    // With nothing selected yet there is nothing to reset, and a read yields no data.
    FakeHost fresh = MakeHost();
    EXPECT_EQ(Call(fresh, HostMethod::kResetResource), HostValue(false));
    EXPECT_EQ(Unframe(Call(fresh, HostMethod::kReadResource, 10)).count, 0);
}

TEST_F(FakeHostTest, BreaksTheFramingOnDemand) {
    const Bytes data = Sequence(100);
    // Expected results for one framing: arrayBytes includes the 4-byte header, and consumed is how
    // far the read position should move on.
    struct Case {
        Framing framing;
        bool null;
        std::size_t arrayBytes;
        std::int32_t count;
        std::size_t consumed;
    };
    // Asked for 10 of 100 bytes with blocks of 16.
    const Case cases[] = {
        {Framing::kHonest, false, 14, 10, 10},       {Framing::kZeroCount, false, 4, 0, 0},
        {Framing::kOverCounted, false, 30, 26, 26},  {Framing::kShortArray, false, 9, 10, 5},
        {Framing::kTruncatedHeader, false, 2, 0, 0}, {Framing::kNullArray, true, 0, 0, 0},
    };
    // An honest reply is 4 + 10 = 14 bytes. The over-counted one adds a whole block, 10 + 16 = 26,
    // and does carry 26 bytes. The short array still claims 10 but holds 5, so 5 are consumed.
    for (const Case& test : cases) {
        const FramedReply reply = MakeFramedReply(data, 10, 16, test.framing);
        EXPECT_EQ(reply.null, test.null) << FramingName(test.framing);
        EXPECT_EQ(reply.bytes.size(), test.arrayBytes) << FramingName(test.framing);
        EXPECT_EQ(Unframe(reply.bytes).count, test.count) << FramingName(test.framing);
        EXPECT_EQ(reply.consumed, test.consumed) << FramingName(test.framing);
    }
    // Near the end an over-counted reply is padded past the data.
    const FramedReply padded = MakeFramedReply(std::span(data).last(4), 10, 16, Framing::kOverCounted);
    // Four real bytes remain, so the other 22 of the 26 are fill.
    EXPECT_EQ(Unframe(padded.bytes).count, 26);
    EXPECT_EQ(Bytes(padded.bytes.begin() + 4, padded.bytes.begin() + 8), (Bytes{96, 97, 98, 99}));
    EXPECT_EQ(padded.bytes.back(), kOverCountFill);

    FakeHost host = MakeHost();
    // Framing is set per stream: breaking file replies leaves resource reads honest, and the null
    // file reply at the end comes back even though handle 0 was not opened.
    host.SetFraming(ReplyStream::kFile, Framing::kNullArray);
    Call(host, HostMethod::kSelectResourceLoader, std::string("cricket.dat"));
    EXPECT_EQ(Unframe(Call(host, HostMethod::kReadResource, 4)).data, (Bytes{0, 1, 2, 3}));
    host.SetFraming(ReplyStream::kResource, Framing::kZeroCount);
    EXPECT_EQ(Unframe(Call(host, HostMethod::kReadResource, 4)).count, 0);
    EXPECT_TRUE(Unframe(Call(host, HostMethod::kFread, 0, 4)).null);
}

TEST_F(FakeHostTest, FilesOpenByModeAndRefuseNamesWithAPath) {
    FakeHost host = MakeHost();
    EXPECT_EQ(Open(host, "sound.txt", 1), -1);
    // Mode 2 creates files, as the later open shows, so a refusal here is due to the name and not
    // to a missing file.
    for (const char* name :
         {"", ".", "..", "res/sound.txt", "res\\text\\sound.txt", "../sound.txt", "a\nb"}) {
        EXPECT_EQ(Open(host, name, 2), -1) << name;
    }
    EXPECT_EQ(Open(host, "sound.txt", 3), -1);
    // None of the refused opens may leave a file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path), fs::directory_iterator()), 0);

    const std::int32_t writer = Open(host, "sound.txt", 2);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(Write(host, writer, "soundon 1\r\n@"), 12);
    // A handle opened with mode 2 reads as empty, and one opened with mode 1 refuses writes with
    // -1.
    EXPECT_EQ(Unframe(Call(host, HostMethod::kFread, writer, 4)).count, 0);
    Call(host, HostMethod::kFclose, writer);
    EXPECT_EQ(host.ReadSave("sound.txt"), "soundon 1\r\n@");

    const std::int32_t reader = Open(host, "sound.txt", 1);
    // The writer is closed by now, yet its number is not handed out again straight away.
    EXPECT_NE(reader, writer);
    EXPECT_EQ(Write(host, reader, "x"), -1);
    EXPECT_EQ(ReadAll(host, HostMethod::kFread, reader), Text("soundon 1\r\n@"));
    struct Seek {
        std::int32_t offset, whence, position;
    };
    // Each seek then reads one byte, or fails and leaves the position.
    const std::string_view text = "soundon 1\r\n@";
    // Whence 0 counts from the start, 1 from the current position and 2 from the end. Reading the
    // byte at 8 leaves the position at 9, so -2 lands on 7; -1 from the end of 12 bytes lands on
    // 11. Going 20 back would fall before the start, and whence 3 is not accepted.
    for (const Seek& seek :
         {Seek{8, 0, 8}, Seek{-2, 1, 7}, Seek{-1, 2, 11}, Seek{-20, 1, -1}, Seek{0, 3, -1}}) {
        const HostValue result = Call(host, HostMethod::kFseek, reader, seek.offset, seek.whence);
        EXPECT_EQ(result, HostValue(seek.position < 0 ? -1 : 0)) << seek.offset << " from " << seek.whence;
        if (seek.position >= 0) {
            EXPECT_EQ(Unframe(Call(host, HostMethod::kFread, reader, 1)).data,
                      Bytes{static_cast<std::uint8_t>(text[static_cast<std::size_t>(seek.position)])});
        }
    }
    // Seeking past the end succeeds, and the read that follows finds nothing.
    EXPECT_EQ(Call(host, HostMethod::kFseek, reader, 100, 0), HostValue(0));
    EXPECT_EQ(Unframe(Call(host, HostMethod::kFread, reader, 5)).count, 0);
    Call(host, HostMethod::kFclose, reader);
    // Closing a handle twice is harmless and leaves the count of open handles at zero.
    Call(host, HostMethod::kFclose, reader);
    EXPECT_EQ(host.saves().OpenHandles(), 0);

    // Mode 4 both writes and reads through one shared position, so the seek back to 1 is needed
    // before "bc" can be read.
    const std::int32_t both = Open(host, "scratch.txt", 4);
    EXPECT_EQ(Write(host, both, "abc"), 3);
    Call(host, HostMethod::kFseek, both, 1, 0);
    EXPECT_EQ(ReadAll(host, HostMethod::kFread, both), Text("bc"));
    // A length beyond the array, a null array even with length 0, and an unknown handle each give
    // -1.
    EXPECT_EQ(std::get<std::int32_t>(Call(host, HostMethod::kFwrite, both, Text("ab"), 3)), -1);
    EXPECT_EQ(std::get<std::int32_t>(Call(host, HostMethod::kFwrite, both, std::monostate{}, 0)), -1);
    EXPECT_EQ(std::get<std::int32_t>(Call(host, HostMethod::kFwrite, 99, Text("ab"), 2)), -1);
}

TEST_F(FakeHostTest, WritesReplaceTheFileOnlyWhenClosed) {
    FakeHost host = MakeHost();
    ASSERT_TRUE(host.WriteSave("seriesrec.txt", "old"));
    const std::int32_t handle = Open(host, "seriesrec.txt", 2);
    Write(host, handle, "new");
    EXPECT_EQ(host.ReadSave("seriesrec.txt"), "old");
    // A reader opened while the write is pending gets the old contents as well.
    const std::int32_t reader = Open(host, "seriesrec.txt", 1);
    EXPECT_EQ(ReadAll(host, HostMethod::kFread, reader), Text("old"));
    Call(host, HostMethod::kFclose, handle);
    EXPECT_EQ(host.ReadSave("seriesrec.txt"), "new");
    // Only the file itself remains: no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(saves.path), fs::directory_iterator()), 1);

    // A write handle never closed changes nothing, not even by creating the file.
    {
        // This host shares the saves folder and is destroyed with both handles still open, so its
        // pending text has to be dropped rather than saved.
        FakeHost other = MakeHost();
        Write(other, Open(other, "seriesrec.txt", 2), "lost");
        Open(other, "userstats.txt", 2);
    }
    EXPECT_EQ(host.ReadSave("seriesrec.txt"), "new");
    EXPECT_FALSE(fs::exists(saves.path / "userstats.txt"));
}

TEST_F(FakeHostTest, TheNewestWriteHandleMakesTheFile) {
    FakeHost host = MakeHost();
    ASSERT_TRUE(host.WriteSave("tickselection.txt", "noball 1\r\n"));
    // The game creates with one handle, writes with a second and closes the first only at shutdown.
    const std::int32_t create = Open(host, "tickselection.txt", 2);
    const std::int32_t write = Open(host, "tickselection.txt", 2);
    Write(host, write, "noball 0\r\n@");
    Call(host, HostMethod::kFclose, write);
    // The first handle closes last and has written nothing; it must not empty the file the second
    // one saved.
    Call(host, HostMethod::kFclose, create);
    EXPECT_EQ(host.ReadSave("tickselection.txt"), "noball 0\r\n@");

    // An older handle that wrote is superseded too, whichever closes first.
    const std::int32_t older = Open(host, "tickselection.txt", 2);
    Write(host, older, "older");
    const std::int32_t newer = Open(host, "tickselection.txt", 4);
    Write(host, newer, "newer");
    Call(host, HostMethod::kFclose, older);
    EXPECT_EQ(host.ReadSave("tickselection.txt"), "noball 0\r\n@");
    Call(host, HostMethod::kFclose, newer);
    EXPECT_EQ(host.ReadSave("tickselection.txt"), "newer");

    // Opening to write and closing without writing empties the file, as a truncating open does.
    Call(host, HostMethod::kFclose, Open(host, "tickselection.txt", 2));
    // The flag shows that the file is present with no bytes in it, which the empty text alone
    // doesn't say.
    bool exists = false;
    EXPECT_EQ(host.ReadSave("tickselection.txt", &exists), "");
    EXPECT_TRUE(exists);
}

TEST_F(FakeHostTest, SoundsGetIdsAndFollowTheirCommands) {
    FakeHost host = MakeHost();
    EXPECT_EQ(Call(host, HostMethod::kLoadSound, std::string("menu_bg.mp3"), true), HostValue(0));
    // Loading the same file again gives a second id with its own state and loop flag.
    EXPECT_EQ(Call(host, HostMethod::kLoadSound, std::string("menu_bg.mp3"), false), HostValue(1));
    // Failed loads return -1 and use up no id, so id 2 stays unknown below. Unlike resource names,
    // sound names keep their folder prefix and are refused with one.
    for (const char* name : {"missing.wav", "res/menu_bg.mp3", ""}) {
        EXPECT_EQ(Call(host, HostMethod::kLoadSound, std::string(name), false), HostValue(-1)) << name;
    }
    ASSERT_NE(host.Sound(0), nullptr);
    EXPECT_TRUE(host.Sound(0)->loop);
    EXPECT_EQ(host.Sound(2), nullptr);

    using enum SoundState;
    // One command and the states both sounds should have after it; the steps run in order on the
    // same host.
    struct Step {
        HostMethod method;
        std::int32_t id;  // -1 for the calls on all sounds
        SoundState music, effect;
    };
    const Step steps[] = {
        {HostMethod::kPlaySound, 0, kPlaying, kLoaded},
        {HostMethod::kPlaySound, 1, kPlaying, kPlaying},
        {HostMethod::kPauseSound, 1, kPlaying, kPaused},
        {HostMethod::kPauseAllSounds, -1, kPaused, kPaused},
        {HostMethod::kResumeAllSounds, -1, kPlaying, kPaused},  // only what the pause-all paused
        {HostMethod::kPlaySound, 1, kPlaying, kPlaying},        // resumes where it was
        {HostMethod::kPlaySound, 0, kPlaying, kPlaying},        // a playing sound is left alone
        {HostMethod::kStopAllSounds, -1, kStopped, kStopped},
        {HostMethod::kPlaySound, 0, kPlaying, kStopped},  // starts again from the beginning
        {HostMethod::kReleaseSound, 0, kReleased, kStopped},
        {HostMethod::kPlaySound, 0, kReleased, kStopped},  // a released id is dead
        {HostMethod::kPlaySound, -1, kReleased, kStopped},
    };
    for (const Step& step : steps) {
        // The catalogue's parameter list decides whether an id is passed, so the calls on all
        // sounds go out without one.
        if (HostMethodInfo(step.method).parameters.empty()) {
            Call(host, step.method);
        } else {
            Call(host, step.method, step.id);
        }
        EXPECT_EQ(host.Sound(0)->state, step.music) << HostMethodInfo(step.method).name << " " << step.id;
        EXPECT_EQ(host.Sound(1)->state, step.effect) << HostMethodInfo(step.method).name << " " << step.id;
    }
    // Sound 0 starts once at first and once after the stop. Resuming a paused sound or playing one
    // that already plays adds nothing, so sound 1 stays at 1.
    EXPECT_EQ(host.Sound(0)->starts, 2);
    EXPECT_EQ(host.Sound(1)->starts, 1);
}

TEST_F(FakeHostTest, RecordsEveryCallWithItsArguments) {
    FakeHost host = MakeHost();
    Call(host, HostMethod::kOpenLinkInBrowser, std::string("https://example.org/\"fan\""));
    Call(host, HostMethod::kEnableADScreen);
    EXPECT_FALSE(host.Completed());
    Call(host, HostMethod::kNotifyCompletion);
    EXPECT_TRUE(host.Completed());
    EXPECT_EQ(Unframe(Call(host, HostMethod::kReadFile, std::string("res/menu_bg.mp3"))).null, false);
    // A missing file gives a null reply, not an empty frame.
    EXPECT_EQ(Call(host, HostMethod::kReadFile, std::string("missing")), HostValue());

    // The five include the read that failed, since recording doesn't depend on the result.
    ASSERT_EQ(host.Upcalls().size(), 5u);
    EXPECT_EQ(host.Upcalls()[0].ToString(), "openLinkInBrowser(\"https://example.org/\\\"fan\\\"\")");
    EXPECT_EQ(host.Upcalls()[1].ToString(), "enableADScreen()");
    EXPECT_EQ(host.CountOf(HostMethod::kReadFile), 2);
    EXPECT_EQ(host.UpcallsOf(HostMethod::kReadFile)[0].StringArgument(0), "res/menu_bg.mp3");

    // Turning recording off keeps what was already recorded; clearing is a separate step.
    host.SetRecording(false);
    Call(host, HostMethod::kStopAllSounds);
    EXPECT_EQ(host.Upcalls().size(), 5u);
    host.ClearUpcalls();
    EXPECT_TRUE(host.Upcalls().empty());
}

TEST(FakeHostFolders, ATemporarySaveFolderGoesWithTheHost) {
    fs::path folder;
    {
        HostOptions options;
        options.contentFolder.clear();
        FakeHost host(options);
        // The path is copied out so it can be checked after the host is gone. No save folder was
        // set, so the host made its own and removes it; one supplied by the caller stays, as the
        // earlier tests rely on.
        folder = host.saves().folder();
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(host.WriteSave("a.txt", "x"));
    }
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
