#pragma once
// Reads a resource as text: lines, words and decimal integers.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Engine;

/// A reader over the bytes of one resource, or over a buffer of the caller's. Words end at a blank,
/// a tab, an LF, a comma, a full stop or a CR (whose following byte, the LF of a CR LF pair, is
/// skipped); lines end at a CR. Reading at or past the end gives the byte 255 and does not advance, so
/// a number missing from the end reads as 0. Buffers handed in are filled and zero-terminated without
/// ever writing past their size.
class CStreamParser {
public:
    /// The engine (borrowed) reaches the resource manager; null reads no resource.
    explicit CStreamParser(Engine* engine);
    CStreamParser(const CStreamParser&) = delete;
    CStreamParser& operator=(const CStreamParser&) = delete;
    ~CStreamParser();

    /// Frees owned data, then copies the named resource into a buffer of the parser's own. False
    /// without an engine or when no archive has the resource. The position is not reset.
    bool LoadStreamData(const char* resourceName);
    /// The same by resource id in the current archive.
    bool LoadStreamData(std::uint16_t resourceId);
    /// Reads the caller's bytes in place; they must outlive the reading. 1, or 0 without an engine or
    /// with no data.
    int LoadStreamData(std::span<const std::uint8_t> external);
    /// Back to the first byte; clears the end of line.
    void SeekStart();

    /// The next byte, or 255 at or past the end (without advancing).
    std::uint8_t readByte();
    /// Reads one word into `buffer`, zero-terminated; a word longer than the buffer leaves its rest
    /// for the next read. Returns its length. Two separators in a row give an empty word.
    std::uint32_t readWord(std::span<std::uint8_t> buffer);
    /// The same, but only `delimiter` or a CR ends the word.
    std::uint32_t readWord(std::span<std::uint8_t> buffer, std::int16_t delimiter);
    /// The next word as a number (`toInt`).
    std::int32_t readInt();
    /// Reads up to the next CR (skipping the byte after it), zero-terminated; stops early when the
    /// buffer is full or the data ends. Returns the line's length.
    std::uint32_t readLine(std::span<std::uint8_t> buffer);
    /// Reads words until one ends at a CR or the data is exhausted.
    void SkipLine();
    /// Four bytes, least significant first.
    std::int32_t ReadBinaryInt();
    std::uint32_t ReadBinaryUInt();

    /// Decimal text as a number. Characters are taken from the last to the first, each worth the next
    /// power of ten; a digit adds its value, ':' adds 10, anything else adds nothing but still takes
    /// its power. A leading '-' makes the result negative. Sums beyond the 32-bit range are cut to
    /// its largest value.
    [[nodiscard]] static std::int32_t toInt(std::span<const std::uint8_t> text);
    /// `base` to the power `exponent`; 1 for exponents below 1. Cut to the 32-bit range.
    [[nodiscard]] static std::int32_t pow(std::int32_t base, std::int32_t exponent);

    /// Position is at or past the end.
    [[nodiscard]] bool IsEOF() const { return position_ >= data_.size(); }
    /// The number of CR-terminated lines in the whole data; the position does not move.
    [[nodiscard]] std::uint32_t GetLineCount() const;
    /// The data being read, or null.
    [[nodiscard]] const std::uint8_t* GetDataPointer() const {
        return data_.empty() ? nullptr : data_.data();
    }
    [[nodiscard]] std::uint32_t size() const { return static_cast<std::uint32_t>(data_.size()); }
    [[nodiscard]] std::uint32_t position() const { return position_; }
    /// The last read ended at a CR.
    [[nodiscard]] bool endOfLine() const { return endOfLine_; }
    /// The word `readInt` read last.
    [[nodiscard]] std::span<const std::uint8_t> lastWord() const {
        return std::span<const std::uint8_t>(word_).first(wordLength_);
    }

    /// Drops the data (freeing it unless it is the caller's).
    void Free();

private:
    /// Whether `byte` ends a word in `readWord`.
    [[nodiscard]] static bool IsSeparator(std::uint8_t byte);
    /// After a CR: skips the following byte and marks the end of a line.
    void EndLineAtCr();

    static constexpr std::uint32_t kWordBuffer = 100;
    static constexpr std::uint32_t kScratchBuffer = 30;

    Engine* engine_ = nullptr;
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> data_;
    std::uint32_t position_ = 0;
    bool endOfLine_ = false;
    std::uint32_t wordLength_ = 0;
    std::array<std::uint8_t, kWordBuffer> word_{};
};
