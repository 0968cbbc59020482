/*
 * Turns a text resource into an id-to-text lookup. A load by name resolves the id and passes it to
 * the load by id, which fetches the bytes and hands them to ParseStringFile; that skips the
 * opening comment, reads line pairs into temporary lists and appends them once the whole file has
 * proved sound. Texts are copied out of the resource, so FreeStringFile can drop its bytes while
 * GetString goes on answering.
 */
#include "commonSrc/extras/StringManager.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

constexpr std::uint8_t kLineFeed = 10;
constexpr std::string_view kCommentEnd = "*/";
// The close of the opening comment is looked for from the second byte on.
constexpr std::size_t kCommentSearchStart = 1;

/// The next line without its line feed, which is consumed; nothing when no line feed ends it within
/// `kMaxLineLength` bytes.
std::optional<std::string_view> TakeLine(ByteReader& in) {
    const std::span<const std::uint8_t> rest = in.Rest();
    // One byte more than the longest line leaves room for its line feed: 1023 bytes of text and a
    // feed at index 1023 still pass.
    const std::size_t limit = std::min(rest.size(), StringManager::kMaxLineLength + 1);
    const auto end = std::find(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(limit), kLineFeed);
    if (end == rest.begin() + static_cast<std::ptrdiff_t>(limit)) {
        return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(end - rest.begin());
    const std::span<const std::uint8_t> line = in.Take(length + 1);
    // The view points into the reader's bytes, so it must be copied to outlast them, and it has no
    // terminator.
    return std::string_view(reinterpret_cast<const char*>(line.data()), length);
}

/// The offset just past the comment, or nothing when the file has no "*/".
std::optional<std::size_t> DataStart(std::span<const std::uint8_t> bytes) {
    if (bytes.size() <= kCommentSearchStart) {
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t close = text.find(kCommentEnd, kCommentSearchStart);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t lineEnd = text.find(static_cast<char>(kLineFeed), close + 1);
    return lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1;
}

}  // namespace

StringManager::StringManager(Engine* engine) : engine_(engine) {}

StringManager::~StringManager() { texts_.clear(); }

int StringManager::LoadStringFile(const char* resourceName) {
    if (resourceName == nullptr || engine_ == nullptr || engine_->resourceManager == nullptr) {
        return 0;
    }
    const int id = engine_->resourceManager->GetResId(resourceName);
    if (id < 0) {
        return 0;
    }
    // Remembered before the load, so FreeStringFile can release the resource even if parsing
    // fails. A direct load by id does not change it.
    loadedResourceId_ = id;
    return LoadStringFile(id);
}

int StringManager::LoadStringFile(int resourceId) {
    if (engine_ == nullptr || engine_->resourceManager == nullptr) {
        return 0;
    }
    std::uint32_t size = 0;
    const std::uint8_t* data = engine_->resourceManager->LoadResData(resourceId, &size);
    if (data == nullptr) {
        return 0;
    }
    resourceSize_ = size;
    return ParseStringFile(std::span<const std::uint8_t>(data, size));
}

int StringManager::ParseStringFile(std::span<const std::uint8_t> bytes) {
    const std::optional<std::size_t> start = DataStart(bytes);
    if (!start) {
        return 0;
    }
    ByteReader in(bytes);
    in.Seek(*start);

    // Read everything before adding anything, so that a damaged table adds nothing.
    std::vector<std::int32_t> newIds;
    std::vector<std::string> newTexts;
    while (in.Remaining() > 0) {
        const std::optional<std::string_view> idLine = TakeLine(in);
        if (!idLine) {
            return 0;
        }
        const std::optional<std::string_view> textLine = TakeLine(in);
        // Counts the stored and the pending entries together: with 498 stored, a file may add two,
        // and a third fails the whole load.
        if (!textLine || static_cast<std::size_t>(entryCount_) + newIds.size() >= kMaxEntries) {
            return 0;
        }
        // The copy supplies the terminator that myAtoi stops at. A carriage return left at the end
        // of the id line ends the digits, so it does no harm.
        newIds.push_back(static_cast<std::int32_t>(myAtoi(std::string(*idLine).c_str())));
        newTexts.emplace_back(*textLine);
    }

    for (std::size_t i = 0; i < newIds.size(); ++i) {
        // The id and the text of an entry share one index in ids_ and texts_, which GetString
        // relies on, so both must grow together.
        ids_[static_cast<std::size_t>(entryCount_)] = newIds[i];
        ++entryCount_;
        texts_.push_back(std::move(newTexts[i]));
    }
    return 1;
}

const char* StringManager::GetString(int id) const {
    for (std::size_t i = 0; i < static_cast<std::size_t>(entryCount_); ++i) {
        if (ids_[i] == id) {
            return texts_[i].c_str();
        }
    }
    return nullptr;
}

int StringManager::FreeStringFile() {
    if (loadedResourceId_ != kNoResource && engine_ != nullptr && engine_->resourceManager != nullptr) {
        engine_->resourceManager->FreeResData(loadedResourceId_);
    }
    loadedResourceId_ = kNoResource;
    return 1;
}

std::uint32_t StringManager::myAtoi(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    std::uint32_t value = 0;
    // "12a" gives 1, then 1 * 10 + 2 = 12, and stops at the letter. Unsigned arithmetic makes
    // overflow wrap, so "4294967296" gives 0.
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10u + static_cast<std::uint32_t>(*text - '0');
    }
    return value;
}
