#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/signed_distance_field.h"

namespace engine {

/// One face of the collection, given as files to try in order (the first that opens is used), so that
/// the same list works where a package puts its file in another folder.
struct FontFace {
    std::string name;                ///< For messages: "Comfortaa Bold".
    std::vector<std::string> paths;  ///< Absolute, or relative to the working folder.
    std::string package;  ///< The Debian package that supplies it, named in the error when missing.
};

struct FontSettings {
    /// The main face first, then the fallbacks in the order they are asked. A fallback's file is read
    /// the first time a character is missing from every face before it.
    std::vector<FontFace> faces = DefaultFaces();
    /// Em size, in atlas pixels, at which glyphs are turned into distance fields. 48 keeps the rounded
    /// face's curves clean up to about 200 px on screen; the cost is atlas space.
    int fieldPixelSize = 48;
    /// Reach of the distance field outside and inside a glyph, in atlas pixels: the widest outline plus
    /// shadow blur the shader can draw is spread * fontSize / fieldPixelSize reference pixels.
    int fieldSpread = 10;

    /// The game's faces: a rounded bold face for Latin and Cyrillic, a bold sans for the symbols it
    /// lacks, and a Japanese gothic face.
    static std::vector<FontFace> DefaultFaces();
};

/// The main face's vertical metrics, in ems (multiply by the font size for pixels).
struct FontMetrics {
    float ascender = 0.9f;    ///< Baseline to the top of the tallest letters; positive.
    float descender = 0.25f;  ///< Baseline to the bottom of the descenders; positive.
    float lineGap = 0.f;      ///< Extra space the face asks between lines.
    [[nodiscard]] float LineHeight() const { return ascender + descender + lineGap; }
};

/// One glyph out of shaping. Positions are in ems along the line, y down.
struct ShapedGlyph {
    int font = -1;              ///< Index in FontSettings::faces; -1 when no face could draw it.
    std::uint32_t glyph = 0;    ///< Glyph index in that face.
    std::uint32_t cluster = 0;  ///< Index of the first code point it draws.
    float advance = 0.f;        ///< Pen move after it.
    Vec2 offset{0.f};           ///< From the pen to the glyph's origin.
};

/// A glyph turned into a distance field at the field size, with where it sits against the pen.
struct GlyphField {
    DistanceField field;  ///< Empty for a glyph with no ink (a space).
    float left = 0.f;     ///< Pen to the field's left edge, atlas pixels.
    float top = 0.f;      ///< Baseline to the field's top edge, atlas pixels, up positive.
};

/// The faces, read from font files with FreeType and shaped with HarfBuzz, neither of which shows here.
/// Shaping is done unhinted, in font units, so a shaped text scales to any size linearly. Owned by the
/// TextSystem; main thread only.
class FontCollection {
public:
    explicit FontCollection(FontSettings settings = {});
    ~FontCollection();
    FontCollection(const FontCollection&) = delete;
    FontCollection& operator=(const FontCollection&) = delete;

    [[nodiscard]] const FontSettings& Settings() const { return settings; }
    [[nodiscard]] int FaceCount() const { return static_cast<int>(settings.faces.size()); }
    /// Whether that face's file has been read (fallbacks are read on need).
    [[nodiscard]] bool IsLoaded(int face) const;
    /// The file that was read for that face; empty when it is not loaded.
    [[nodiscard]] std::string LoadedPath(int face) const;
    /// Metrics of the first face that loads; usable defaults when none does.
    [[nodiscard]] const FontMetrics& Metrics() const { return metrics; }

    /// Whether the face has a glyph for the code point (loading it when needed).
    bool Has(int face, char32_t codePoint);
    /// The first face, in order, that has the code point; -1 when none has it.
    int FindFaceFor(char32_t codePoint);

    /// The widest advance of the digits 0 to 9 in that face, in ems; 0 when it has none.
    float WidestDigitAdvance(int face);

    /// Shapes text[start, start + length) in one face, left to right, appending to `out`. The whole of
    /// `text` is context for the shaper; clusters index into `text`.
    void Shape(std::u32string_view text, std::size_t start, std::size_t length, int face,
               std::vector<ShapedGlyph>& out);

    /// The glyph's distance field at the field size; none when the face or glyph cannot be read.
    std::optional<GlyphField> MakeField(int face, std::uint32_t glyph);

private:
    struct Face;
    struct Library;
    Face* Load(int face);

    FontSettings settings;
    std::unique_ptr<Library> library;
    std::vector<std::unique_ptr<Face>> faces;
    FontMetrics metrics;
};

}  // namespace engine
