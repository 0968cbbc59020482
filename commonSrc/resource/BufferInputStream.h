#pragma once
// An input stream over a block of memory, part of the engine's interface for loaders that prefer a
// stream to the field readers.

#include <cstdint>

/// A memory block handed by value. Borrowed: the stream never frees it.
struct QZBuffer {
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;  ///< Bytes.
};

/// A byte source that can be read, and possibly repositioned.
class QZInputStream {
public:
    QZInputStream() = default;
    QZInputStream(const QZInputStream&) = delete;
    QZInputStream& operator=(const QZInputStream&) = delete;
    virtual ~QZInputStream() = default;

    virtual bool isSeekable() = 0;
    /// Copies up to `count` bytes to `dest`; returns how many (0 at the end or for count <= 0).
    virtual int read(char* dest, int count) = 0;
    /// Moves the position: origin 0 from the start, 1 from the current position, 2 from the last
    /// byte. 0 on success; 1, with the position unchanged, for another origin or a target outside the
    /// data.
    virtual int seek(int offset, int origin) = 0;
    /// Bytes left after the position.
    virtual int available() = 0;
    virtual int tell() = 0;
};

/// A stream over a `QZBuffer`, starting at position 0.
class QZBufferInputStream final : public QZInputStream {
public:
    enum SeekOrigin : int { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };

    explicit QZBufferInputStream(QZBuffer buffer) : data_(buffer.data), size_(buffer.size) {}

    bool isSeekable() override { return true; }
    int read(char* dest, int count) override;
    int seek(int offset, int origin) override;
    int available() override;
    int tell() override;

private:
    const std::uint8_t* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t position_ = 0;
};
