/*
 * Parses a text model file into vertex lists and drawable index lists. ParseModelFile reads in a
 * fixed order: the vertex count, the format line, one record per vertex, then the draw elements.
 * The format both decides which lists are filled and fixes the order of the fields in each record.
 * ModelText splits the text into words and remembers a failure; later reads then return empty
 * words or zeros, so the loops end on Ok() and a partly built model is dropped, never returned.
 */
#include "commonSrc/extras/BumpModel.h"

#include <algorithm>
#include <string_view>

#include "commonSrc/extras/Strnicmp.h"
#include "commonSrc/resource/ByteReader.h"

namespace bump_demo {

namespace {

constexpr std::size_t kMatrixValues = 16;
// Eight hexadecimal digits fill the 32 bits of a Fixed.
constexpr std::size_t kMaxHexDigits = 8;

struct FieldName {
    std::string_view name;
    VertexField field;
};
constexpr std::array<FieldName, 7> kFieldNames{{
    {"VERTEX", VertexField::kVertex},
    {"TEXCOORD0", VertexField::kTexCoord0},
    {"TEXCOORD1", VertexField::kTexCoord1},
    {"COLOR", VertexField::kColour},
    {"NORMAL", VertexField::kNormal},
    {"TANGENT", VertexField::kTangent},
    {"BINORM", VertexField::kBinormal},
}};

// A comma separates like a blank, so "1,2" is two words.
bool IsSpace(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }
// Symbols are words of their own and end the word before them: "format={" reads as three words
// without any blanks.
bool IsSymbol(std::uint8_t c) { return c == '{' || c == '}' || c == '='; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The lengths are compared first, since a word points into the file with no terminator and
// strnicmp must stop within it.
bool SameWord(std::string_view word, std::string_view keyword) {
    return word.size() == keyword.size() &&
           strnicmp(word.data(), keyword.data(), static_cast<unsigned int>(keyword.size())) == 0;
}

/// Words of a model file, read through the bounded reader. Every read that finds nothing usable
/// fails the reader, so a parse can read on and test `Ok()` where it matters.
class ModelText {
public:
    explicit ModelText(std::span<const std::uint8_t> text) : in_(text) {}

    [[nodiscard]] bool Ok() const { return in_.Ok(); }

    void SkipWhiteSpace() {
        while (in_.Ok() && in_.Remaining() > 0 && IsSpace(in_.Rest()[0])) {
            in_.Skip(1);
        }
    }

    /// The next word or symbol, consumed; empty (and failed) at the end.
    std::string_view ReadString() {
        SkipWhiteSpace();
        if (!in_.Ok()) {
            return {};
        }
        const std::span<const std::uint8_t> rest = in_.Rest();
        std::size_t length = 0;
        if (!rest.empty() && IsSymbol(rest[0])) {
            length = 1;
        } else {
            while (length < rest.size() && !IsSpace(rest[length]) && !IsSymbol(rest[length])) {
                ++length;
            }
        }
        if (length == 0) {
            in_.Fail();
            return {};
        }
        // The word is a view of the file's bytes, not a copy, so those bytes must outlive it.
        const std::span<const std::uint8_t> word = in_.Take(length);
        return {reinterpret_cast<const char*>(word.data()), word.size()};
    }

    /// The next word without consuming it.
    std::string_view PeekString() {
        // Restoring the whole reader also undoes a failure: peeking at the end of the text gives
        // an empty word and leaves the reader as it was.
        ByteReader saved = in_;
        const std::string_view word = ReadString();
        in_ = saved;
        return word;
    }

    void Expect(std::string_view keyword) {
        if (!SameWord(ReadString(), keyword)) {
            in_.Fail();
        }
    }

    /// A decimal number up to 2^32 - 1.
    std::uint32_t ReadNumber() {
        const std::string_view word = ReadString();
        std::uint64_t value = 0;
        for (char c : word) {
            // The limit is 429496729. For 4294967296 the first nine digits equal it and are let
            // through, the tenth completes the 64-bit value, and the check after the loop refuses
            // it.
            if (c < '0' || c > '9' || value > 0xFFFFFFFFu / 10) {
                in_.Fail();
                return 0;
            }
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (word.empty() || value > 0xFFFFFFFFu) {
            in_.Fail();
            return 0;
        }
        return static_cast<std::uint32_t>(value);
    }

    /// A hexadecimal 16.16 number.
    Fixed ReadFixed() {
        // A sign and 0x are both optional: -0x18000 is -1.5, and FFFF0000, taken as two's
        // complement, is -1.0.
        std::string_view word = ReadString();
        const bool negative = !word.empty() && word[0] == '-';
        if (negative) {
            word.remove_prefix(1);
        }
        if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
            word.remove_prefix(2);
        }
        if (word.empty() || word.size() > kMaxHexDigits) {
            in_.Fail();
            return 0;
        }
        std::uint32_t bits = 0;
        for (char c : word) {
            const int digit = HexValue(c);
            if (digit < 0) {
                in_.Fail();
                return 0;
            }
            bits = (bits << 4) | static_cast<std::uint32_t>(digit);
        }
        const auto value = static_cast<Fixed>(bits);
        return negative ? WrapNeg(value) : value;
    }

    /// "keyword =" and a number.
    std::uint32_t ReadAssignment(std::string_view keyword) {
        Expect(keyword);
        Expect("=");
        return ReadNumber();
    }

private:
    ByteReader in_;
};

bool ReadFormat(ModelText& text, Model& model) {
    text.Expect("format");
    text.Expect("=");
    // At the end of the text the peeked word is empty, not a brace; ReadString then fails and the
    // unknown word ends the loop.
    while (text.Ok() && text.PeekString() != "{") {
        const std::string_view word = text.ReadString();
        const auto known = std::find_if(kFieldNames.begin(), kFieldNames.end(),
                                        [word](const FieldName& f) { return SameWord(word, f.name); });
        // A repeated field is refused, so each list named in the format gains exactly one entry
        // per vertex and stays parallel to the others.
        if (known == kFieldNames.end() || model.Has(known->field)) {
            return false;
        }
        model.format.push_back(known->field);
    }
    return text.Ok() && model.Has(VertexField::kVertex);
}

TVector ReadVector(ModelText& text) {
    TVector v;
    v.x = text.ReadFixed();
    v.y = text.ReadFixed();
    v.z = text.ReadFixed();
    return v;
}

TexCoord ReadTexCoord(ModelText& text) {
    TexCoord t;
    t.u = text.ReadFixed();
    t.v = text.ReadFixed();
    return t;
}

// Failed reads still append zero entries; ParseModelFile tests the reader after the records and
// drops the model.
void ReadVertex(ModelText& text, Model& model) {
    for (VertexField field : model.format) {
        switch (field) {
            case VertexField::kVertex:
                model.positions.push_back(ReadVector(text));
                break;
            case VertexField::kTexCoord0:
                model.texCoords0.push_back(ReadTexCoord(text));
                break;
            case VertexField::kTexCoord1:
                model.texCoords1.push_back(ReadTexCoord(text));
                break;
            case VertexField::kColour: {
                std::array<Fixed, 4> colour{};
                for (Fixed& component : colour) {
                    component = text.ReadFixed();
                }
                model.colours.push_back(colour);
                break;
            }
            case VertexField::kNormal:
                model.normals.push_back(ReadVector(text));
                break;
            case VertexField::kTangent:
                model.tangents.push_back(ReadVector(text));
                break;
            case VertexField::kBinormal:
                model.binormals.push_back(ReadVector(text));
                break;
        }
    }
}

bool ReadElement(ModelText& text, Model& model) {
    DrawElement element;
    // The matrix is optional, so the next word is only peeked at; any other word is left for the
    // elementcount read below.
    if (SameWord(text.PeekString(), "modelviewmatrix")) {
        text.ReadString();
        text.Expect("{");
        for (std::size_t i = 0; i < kMatrixValues; ++i) {
            element.matrix[i] = text.ReadFixed();
        }
        text.Expect("}");
        element.hasMatrix = true;
    }
    const std::uint32_t count = text.ReadAssignment("elementcount");
    text.Expect("{");
    // Grown index by index, so that a count the file cannot back fails at its end.
    for (std::uint32_t i = 0; i < count && text.Ok(); ++i) {
        const std::uint32_t index = text.ReadNumber();
        // An index must name a vertex that was read: with 3 vertices, 2 is accepted and 3 refuses
        // the file. A failed read gives 0, which passes here and is caught by Ok() below.
        if (index >= static_cast<std::uint32_t>(model.vertexCount)) {
            return false;
        }
        element.indices.push_back(static_cast<std::uint16_t>(index));
    }
    text.Expect("}");
    if (!text.Ok()) {
        return false;
    }
    model.elements.push_back(std::move(element));
    return true;
}

}  // namespace

// A linear search over at most seven fields when the format comes from ReadFormat, which refuses
// repeats.
bool Model::Has(VertexField field) const {
    return std::find(format.begin(), format.end(), field) != format.end();
}

std::optional<Model> ParseModelFile(std::span<const std::uint8_t> bytes) {
    ModelText text(bytes);
    Model model;
    const std::uint32_t vertices = text.ReadAssignment("numvertices");
    if (!text.Ok() || vertices < 1 || vertices > static_cast<std::uint32_t>(Model::kMaxVertices)) {
        return std::nullopt;
    }
    model.vertexCount = static_cast<std::int32_t>(vertices);
    if (!ReadFormat(text, model)) {
        return std::nullopt;
    }
    text.Expect("{");
    for (std::int32_t i = 0; i < model.vertexCount && text.Ok(); ++i) {
        ReadVertex(text, model);
    }
    text.Expect("}");
    const std::uint32_t elements = text.ReadAssignment("numdrawelements");
    // A count larger than the text can back ends when an element fails to read; a count of 0 gives
    // a model with no elements.
    for (std::uint32_t i = 0; i < elements && text.Ok(); ++i) {
        if (!ReadElement(text, model)) {
            return std::nullopt;
        }
    }
    // Catches what the steps above only recorded in the reader, such as a missing closing brace
    // after the vertices.
    if (!text.Ok()) {
        return std::nullopt;
    }
    return model;
}

}  // namespace bump_demo
