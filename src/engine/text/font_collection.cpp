/*
 * Loads font files on demand, turns text into positioned glyphs and turns glyphs into distance
 * fields. Load is the gate for this work: the first use of a face reads its file, and later uses
 * get the remembered result, whether success or failure. FreeType supplies the outlines and
 * vertical metrics, HarfBuzz the character lookup, advances and shaping, both from the same bytes
 * in memory. Lengths come out in ems, except in MakeField, which answers in atlas pixels.
 */
#include "engine/text/font_collection.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/core/log.h"

namespace engine {

std::vector<FontFace> FontSettings::DefaultFaces() {
    return {
        {"Comfortaa Bold", {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"}, "fonts-comfortaa"},
        {"DejaVu Sans Bold", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}, "fonts-dejavu-core"},
        {"IPAGothic",
         {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
          "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"},
         "fonts-ipafont-gothic"},
    };
}

struct FontCollection::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) {
            handle = nullptr;
            Log::Error("FreeType could not start: text will be measured but not drawn.");
        }
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

// State of one face, created empty and filled by Load. The FreeType and HarfBuzz objects point
// into `bytes`, so that vector must not change once they exist.
struct FontCollection::Face {
    bool attempted = false;
    std::string path;
    std::vector<unsigned char> bytes;  // Both FreeType and HarfBuzz read the font from here.
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    float unitsPerEm = 1000.f;

    [[nodiscard]] bool Ready() const { return ft && hbFont; }

    // The HarfBuzz objects are released from the font down to the blob. `bytes` is a member and
    // outlives this body, so the pointers into it stay valid until the last release.
    ~Face() {
        if (buffer) hb_buffer_destroy(buffer);
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        if (ft) FT_Done_Face(ft);
    }
};

namespace {

// Succeeds only with the whole file in `bytes`. The error_code overloads report a bad path without
// throwing; a missing, empty or partly read file gives false, and the caller moves on to its next
// path.
bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.resize(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (file.gcount() != static_cast<std::streamsize>(size)) bytes.clear();
    return !bytes.empty();
}

}  // namespace

FontCollection::FontCollection(FontSettings fontSettings)
    : settings(std::move(fontSettings)), library(std::make_unique<Library>()) {
    settings.fieldPixelSize = std::clamp(settings.fieldPixelSize, 8, 256);
    // The pixel size is clamped first because it bounds the spread: a size of 4 becomes 8, and a
    // spread of 20 is then cut to 8.
    settings.fieldSpread = std::clamp(settings.fieldSpread, 1, settings.fieldPixelSize);
    faces.resize(settings.faces.size());
    for (auto& face : faces) face = std::make_unique<Face>();

    // The main face is read now, so that a missing file is reported at start-up; its metrics set the
    // lines of every text. When it is missing the first fallback that loads stands in.
    for (int i = 0; i < FaceCount(); ++i) {
        if (Face* face = Load(i)) {
            auto em = face->unitsPerEm;
            // FreeType gives the descender as a negative number below the baseline, hence the sign
            // change. With 1000 units per em, ascender 800, descender -200 and height 1100 give
            // 0.8, 0.2 and a line gap of 0.1.
            metrics.ascender = static_cast<float>(face->ft->ascender) / em;
            metrics.descender = static_cast<float>(-face->ft->descender) / em;
            metrics.lineGap = std::max(
                0.f, static_cast<float>(face->ft->height) / em - metrics.ascender - metrics.descender);
            break;
        }
    }
}

FontCollection::~FontCollection() {
    faces.clear();  // Faces go before the library that made them.
}

FontCollection::Face* FontCollection::Load(int index) {
    if (index < 0 || index >= FaceCount()) return nullptr;
    Face& face = *faces[static_cast<std::size_t>(index)];
    // A failed face counts as attempted too, so a missing file is searched for and logged once,
    // not again for each character asked.
    if (face.attempted) return face.Ready() ? &face : nullptr;
    face.attempted = true;
    const FontFace& source = settings.faces[static_cast<std::size_t>(index)];
    // `attempted` is already set, so without FreeType a face stays unloaded and later calls return
    // null at the check above.
    if (!library->handle) return nullptr;

    for (const std::string& path : source.paths) {
        if (!ReadFile(path, face.bytes)) continue;
        FT_Face ft = nullptr;
        if (FT_New_Memory_Face(library->handle, face.bytes.data(), static_cast<FT_Long>(face.bytes.size()), 0,
                               &ft) != 0 ||
            !FT_IS_SCALABLE(ft)) {
            // A face that opened but has no outlines must be closed before the bytes it reads from
            // are cleared.
            if (ft) FT_Done_Face(ft);
            Log::Warning("The font file {} could not be read as an outline font; trying the next one.", path);
            face.bytes.clear();
            continue;
        }
        face.ft = ft;
        face.path = path;
        break;
    }
    if (!face.ft) {
        std::string tried;
        for (const std::string& path : source.paths) tried += (tried.empty() ? "" : ", ") + path;
        Log::Error(
            "No font file for {} (tried {}). Install the package {} or list another file in FontSettings.",
            source.name, tried, source.package.empty() ? std::string("that supplies it") : source.package);
        return nullptr;
    }

    // Later conversions to ems divide by this value, so a face that reports 0 gets 1000 instead.
    face.unitsPerEm = face.ft->units_per_EM > 0 ? static_cast<float>(face.ft->units_per_EM) : 1000.f;
    // A width of 0 means the same as the height. This size matters to the rendering in MakeField;
    // HarfBuzz works at its own scale, set below.
    FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(settings.fieldPixelSize));
    // HarfBuzz borrows the bytes here, with no copy and no destroy callback; `face.bytes` remains
    // their owner.
    face.blob =
        hb_blob_create(reinterpret_cast<const char*>(face.bytes.data()),
                       static_cast<unsigned>(face.bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    face.hbFace = hb_face_create(face.blob, 0);
    face.hbFont = hb_font_create(face.hbFace);
    // Font units in, font units out: the caller scales to ems, and nothing is hinted to a pixel grid.
    auto upem = static_cast<int>(face.unitsPerEm);
    hb_font_set_scale(face.hbFont, upem, upem);
    face.buffer = hb_buffer_create();
    return &face;
}

bool FontCollection::IsLoaded(int index) const {
    if (index < 0 || index >= FaceCount()) return false;
    return faces[static_cast<std::size_t>(index)]->Ready();
}

std::string FontCollection::LoadedPath(int index) const {
    return IsLoaded(index) ? faces[static_cast<std::size_t>(index)]->path : std::string();
}

bool FontCollection::Has(int index, char32_t codePoint) {
    Face* face = Load(index);
    if (!face) return false;
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's missing-glyph shape, so a lookup that ends there counts as absent.
    return hb_font_get_nominal_glyph(face->hbFont, codePoint, &glyph) && glyph != 0;
}

int FontCollection::FindFaceFor(char32_t codePoint) {
    // Has loads each face as it is asked, so a character found in face 0 never causes face 1's
    // file to be read here.
    for (int i = 0; i < FaceCount(); ++i)
        if (Has(i, codePoint)) return i;
    return -1;
}

float FontCollection::WidestDigitAdvance(int index) {
    Face* face = Load(index);
    if (!face) return 0.f;
    hb_position_t widest = 0;
    // Digits the face lacks are skipped. If the widest of the others advances 600 units in a
    // 1000-unit face, the result is 0.6.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(face->hbFont, digit, &glyph))
            widest = std::max(widest, hb_font_get_glyph_h_advance(face->hbFont, glyph));
    }
    return static_cast<float>(widest) / face->unitsPerEm;
}

void FontCollection::Shape(std::u32string_view text, std::size_t start, std::size_t length, int index,
                           std::vector<ShapedGlyph>& out) {
    // An empty range, or one that runs past the text, appends nothing: with 5 code points, start 3
    // and length 3 reach 6 and are refused.
    if (length == 0 || start + length > text.size()) return;
    Face* face = Load(index);
    if (!face) return;
    hb_buffer_t* buffer = face->buffer;
    // The buffer is kept with the face and reused, so the text of the previous call has to be
    // emptied first.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start),
                        static_cast<int>(length));
    hb_buffer_guess_segment_properties(buffer);
    // Lines are laid out left to right; right-to-left scripts are not among the game's languages.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(face->hbFont, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float toEm = 1.f / face->unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.font = index;
        glyph.glyph = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        glyph.advance = static_cast<float>(positions[i].x_advance) * toEm;
        // HarfBuzz offsets grow upwards and ShapedGlyph's grow downwards: 50 units up in a
        // 1000-unit face become -0.05 em.
        glyph.offset = {static_cast<float>(positions[i].x_offset) * toEm,
                        -static_cast<float>(positions[i].y_offset) * toEm};
        out.push_back(glyph);
    }
}

// Loads the outline, renders it to a grey bitmap and converts that to a distance field. Failure
// gives nullopt, while a glyph that loads but has no ink gives a GlyphField with an empty field,
// so callers can tell a space from an error.
std::optional<GlyphField> FontCollection::MakeField(int index, std::uint32_t glyph) {
    Face* face = Load(index);
    if (!face) return std::nullopt;
    // Outlines only: some faces also carry small bitmaps, which would not scale.
    if (FT_Load_Glyph(face->ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    // The slot belongs to the face and is overwritten by the next glyph load, so its pixels are
    // copied out below.
    FT_GlyphSlot slot = face->ft->glyph;
    GlyphField out;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return out;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;

    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // Rows may be padded: at width 13 and pitch 16, the copy below leaves out 3 bytes per row so
    // that `rows` is tightly packed.
    const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // A negative pitch means the rows are stored bottom up.
        const unsigned char* row = bitmap.pitch < 0
                                       ? bitmap.buffer + static_cast<std::ptrdiff_t>(height - 1 - y) * pitch
                                       : bitmap.buffer + static_cast<std::ptrdiff_t>(y) * pitch;
        std::copy(row, row + width, rows.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    const int spread = settings.fieldSpread;
    out.field = MakeSignedDistanceField(rows, width, height, width, spread, static_cast<float>(spread));
    // The field reaches `spread` pixels beyond the bitmap, so its corner moves left and up: with
    // spread 10, a left of 3 becomes -7 and a top of 36 becomes 46.
    out.left = static_cast<float>(slot->bitmap_left - spread);
    out.top = static_cast<float>(slot->bitmap_top + spread);
    return out;
}

}  // namespace engine
