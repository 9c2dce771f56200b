#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>
#include <sys/stat.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/picture_loading.h"

namespace engine {

Image::Image(int w, int h, std::uint32_t rgba) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Set(x, y, rgba);
}

std::uint32_t Image::At(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Image::Set(int x, int y, std::uint32_t rgba) {
    std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

namespace {

/// Multiplies the colour channels of `bytes` RGBA bytes by their alpha.
void PremultiplyBytes(std::uint8_t* p, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        unsigned a = p[i + 3];
        // Most pixels of drawn art are opaque or clear: both need no arithmetic.
        if (a == 255) continue;
        if (a == 0) {
            p[i] = p[i + 1] = p[i + 2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) p[i + c] = static_cast<std::uint8_t>((p[i + c] * a + 127) / 255);
    }
}

/// One row of a halved picture from two rows of the whole one (`below` null past the bottom edge),
/// as Image::Halved makes it.
void HalveRows(const std::uint8_t* above, const std::uint8_t* below, int width, std::uint8_t* out) {
    int halfWidth = (width + 1) / 2;
    int x = 0;
#if defined(__SSE2__)
    // Two pixels of the halved row at a time from four of each row, in 16-bit sums.
    const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
    for (; x * 2 + 4 <= width; x += 2) {
        __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + static_cast<size_t>(x) * 8));
        __m128i bottom =
            below ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + static_cast<size_t>(x) * 8))
                  : zero;
        __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
        __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
        left = _mm_add_epi16(left, _mm_unpackhi_epi64(left, zero));
        right = _mm_add_epi16(right, _mm_unpackhi_epi64(right, zero));
        __m128i sums = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(left, right), two), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + static_cast<size_t>(x) * 4),
                         _mm_packus_epi16(sums, zero));
    }
#endif
    for (; x < halfWidth; ++x) {
        unsigned sum[4] = {0, 0, 0, 0};
        for (int dx = 0; dx < 2; ++dx) {
            int sx = x * 2 + dx;
            if (sx >= width) continue;
            for (int c = 0; c < 4; ++c) {
                sum[c] += above[sx * 4 + c];
                if (below) sum[c] += below[sx * 4 + c];
            }
        }
        for (int c = 0; c < 4; ++c) out[x * 4 + c] = static_cast<std::uint8_t>((sum[c] + 2) / 4);
    }
}

}  // namespace

void Image::Premultiply() {
    if (premultiplied) return;
    PremultiplyBytes(pixels.data(), pixels.size());
    premultiplied = true;
}

Image Image::Halved() const {
    Image out((width + 1) / 2, (height + 1) / 2);
    out.premultiplied = premultiplied;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = x * 2 + dx, sy = y * 2 + dy;
                    if (sx >= width || sy >= height) continue;
                    const std::uint8_t* p = &pixels[(static_cast<size_t>(sy) * width + sx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            std::uint8_t* q = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + 2) / 4);
        }
    return out;
}

void Image::Unpremultiply() {
    if (!premultiplied) return;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            unsigned v = (pixels[i + c] * 255u + a / 2) / a;
            pixels[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
    premultiplied = false;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool HasPngSignature(std::FILE* file) {
    unsigned char signature[8];
    bool png = std::fread(signature, 1, 8, file) == 8 && png_sig_cmp(signature, 0, 8) == 0;
    std::rewind(file);
    return png;
}

/// Deflate packs at most 1032 bytes into one, and a PNG's smallest pixels (a bit of grey) grow 32
/// times on their way to RGBA: a header that claims more RGBA bytes than that from the file's whole
/// size is damaged, and not worth gigabytes of zeroed storage to find out.
bool ClaimsMoreThanItCanHold(std::uint64_t width, std::uint64_t height, std::uint64_t fileBytes,
                             std::uint64_t growth = 32) {
    return width * height * 4 / (1032 * growth) > fileBytes;
}

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

/// A header's size that a picture of this game can have.
bool PlausibleSize(std::uint32_t width, std::uint32_t height) {
    return width != 0 && height != 0 && width <= 1u << 16 && height <= 1u << 16;
}

#if defined(__SSE2__)
/// A pixel of `Bpp` (3 or 4) bytes, loaded into the low bytes of a register (with the next byte too
/// for 3: four bytes read whole, not pieced together, which would stall the load) and stored back.
__m128i LoadPixel(const std::uint8_t* p) {
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(static_cast<int>(v));
}
template <size_t Bpp>
void StorePixel(std::uint8_t* p, __m128i v) {
    auto word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
    std::memcpy(p, &word, Bpp);
}
__m128i Abs16(__m128i v) {
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}
/// The filters that look left (1, 3 and 4), a pixel at a time with its channels together; returns
/// the bytes done.
template <size_t Bpp>
size_t UnfilterPixels(std::uint8_t* row, const std::uint8_t* above, size_t bytes, unsigned filter) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;  // the decoded pixel to the left, and the one above it
    // Four bytes are read a pixel: a row's last pixel of three is left to the caller.
    size_t i = 0;
    for (; i + 4 <= bytes; i += Bpp) {
        __m128i x = LoadPixel(row + i);
        __m128i b = LoadPixel(above + i);
        if (filter == 1) {
            a = _mm_add_epi8(x, a);
        } else if (filter == 3) {
            // (a + b) / 2 rounded down: the rounded-up average less the odd bit.
            __m128i mean =
                _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
            a = _mm_add_epi8(x, mean);
        } else {
            __m128i a16 = _mm_unpacklo_epi8(a, zero), b16 = _mm_unpacklo_epi8(b, zero);
            __m128i c16 = _mm_unpacklo_epi8(c, zero);
            __m128i pa = _mm_sub_epi16(b16, c16), pb = _mm_sub_epi16(a16, c16);
            __m128i pc = Abs16(_mm_add_epi16(pa, pb));
            pa = Abs16(pa);
            pb = Abs16(pb);
            __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
            // Ties go to the left, then to the one above, as the format says.
            __m128i isA = _mm_cmpeq_epi16(smallest, pa), isB = _mm_cmpeq_epi16(smallest, pb);
            __m128i nearest = _mm_or_si128(
                _mm_and_si128(isA, a16),
                _mm_andnot_si128(isA, _mm_or_si128(_mm_and_si128(isB, b16), _mm_andnot_si128(isB, c16))));
            a = _mm_add_epi8(x, _mm_packus_epi16(nearest, zero));
            c = b;
        }
        StorePixel<Bpp>(row + i, a);
    }
    return i;
}
#endif

/// Undoes a row's PNG filter in place: `row` holds `bytes` filtered bytes, `above` the row before it
/// as decoded (zeros for the first), `bpp` the bytes of a pixel (3 or 4). A pixel depends on the one
/// before it, so the filters that look left go a pixel at a time; with SSE2 a pixel's channels go
/// together. False for an unknown filter.
bool Unfilter(std::uint8_t* row, const std::uint8_t* above, size_t bytes, size_t bpp, unsigned filter) {
    if (filter == 0) return true;
    if (filter > 4) return false;
    size_t i = 0;
#if defined(__SSE2__)
    if (filter == 2) {
        for (; i + 16 <= bytes; i += 16) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, b));
        }
    } else {
        i = bpp == 4 ? UnfilterPixels<4>(row, above, bytes, filter)
                     : UnfilterPixels<3>(row, above, bytes, filter);
    }
#endif
    switch (filter) {
        case 1:
            for (i = std::max(i, bpp); i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            return true;
        case 3:
            for (; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i] / 2);
            for (; i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + (unsigned(row[i - bpp]) + above[i]) / 2);
            return true;
        default:
            for (; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            for (; i < bytes; ++i) {
                int a = row[i - bpp], b = above[i], c = above[i - bpp];
                int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                row[i] = static_cast<std::uint8_t>(row[i] + predicted);
            }
            return true;
    }
}

/// A row of `width` RGB pixels as opaque RGBA.
void RgbToRgba(const std::uint8_t* rgb, size_t width, std::uint8_t* rgba) {
    for (size_t x = 0; x < width; ++x) {
        rgba[x * 4] = rgb[x * 3];
        rgba[x * 4 + 1] = rgb[x * 3 + 1];
        rgba[x * 4 + 2] = rgb[x * 3 + 2];
        rgba[x * 4 + 3] = 0xff;
    }
}

/// Inflates a PNG's zlib stream into exactly `bytes` bytes at `into`.
bool InflateWhole(const std::vector<std::uint8_t>& stream, std::uint8_t* into, size_t bytes) {
    struct Decompressor {
        libdeflate_decompressor* d = libdeflate_alloc_decompressor();
        ~Decompressor() { libdeflate_free_decompressor(d); }
    };
    thread_local Decompressor decompressor;
    size_t inflated = 0;
    return decompressor.d &&
           libdeflate_zlib_decompress(decompressor.d, stream.data(), stream.size(), into, bytes, &inflated) ==
               LIBDEFLATE_SUCCESS &&
           inflated == bytes;
}

/// DecodeSimplePng's way to a picture at half its width and height, premultiplied: the filtered rows
/// are inflated at the front of `out`'s storage and unfiltered where they lie; each pair of rows, made
/// RGBA and premultiplied, becomes a row of the halved picture written from the front as well. A halved
/// row is never longer than the two filtered rows it comes from, so it only ever overwrites rows already
/// read, and the row above the next one to unfilter stays whole.
bool InflateHalved(const std::vector<std::uint8_t>& stream, std::uint32_t width, std::uint32_t height,
                   size_t bpp, Image& out) {
    const size_t fileRowBytes = size_t{width} * bpp + 1, rowBytes = size_t{width} * 4;
    const size_t filteredBytes = fileRowBytes * height;
    const int halfWidth = static_cast<int>((width + 1) / 2), halfHeight = static_cast<int>((height + 1) / 2);
    const size_t halfRowBytes = static_cast<size_t>(halfWidth) * 4;
    const size_t halvedBytes = halfRowBytes * static_cast<size_t>(halfHeight);
    out.pixels.resize(filteredBytes);  // the halved picture is never larger
    std::uint8_t* pixels = out.pixels.data();
    if (!InflateWhole(stream, pixels, filteredBytes)) return false;
    std::vector<std::uint8_t> zeros(rowBytes, 0), pair(rowBytes * 2);
    for (size_t y = 0; y < height; ++y) {
        std::uint8_t* row = pixels + y * fileRowBytes + 1;
        if (!Unfilter(row, y > 0 ? row - fileRowBytes : zeros.data(), fileRowBytes - 1, bpp, row[-1]))
            return false;
        std::uint8_t* rgba = &pair[(y % 2) * rowBytes];
        if (bpp == 4) {
            std::memcpy(rgba, row, rowBytes);
            PremultiplyBytes(rgba, rowBytes);
        } else {
            RgbToRgba(row, width, rgba);
        }
        bool second = y % 2 == 1;
        if (second || y + 1 == height)
            HalveRows(&pair[0], second ? &pair[rowBytes] : nullptr, static_cast<int>(width),
                      pixels + (y / 2) * halfRowBytes);
    }
    out.pixels.resize(halvedBytes);
    out.width = halfWidth;
    out.height = halfHeight;
    out.premultiplied = true;
    return true;
}

/// Decodes the kind of PNG the art build writes (8-bit RGB or RGBA, not interlaced, no colour key)
/// into RGBA8 rows of `out`, premultiplied when `premultiply` says so. The compressed stream is
/// inflated in one call, into `out`'s own storage (its filtered rows take a byte a row more than the
/// picture, or fewer than it for RGB, placed at its end), and each row is unfiltered where it lies and
/// moved to its place: no other buffer the picture's size. False, with `out` in any state, for any
/// other kind of file or any fault; libpng then reads it as before.
bool DecodeSimplePng(const std::string& path, Image& out, bool premultiply, bool halve = false) {
    std::vector<std::uint8_t> file;
    {
        File in(std::fopen(path.c_str(), "rb"));
        if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return false;
        long size = std::ftell(in.get());
        if (size < 8 + 25 || std::fseek(in.get(), 0, SEEK_SET) != 0) return false;
        file.resize(static_cast<size_t>(size));
        if (std::fread(file.data(), 1, file.size(), in.get()) != file.size()) return false;
    }
    if (png_sig_cmp(file.data(), 0, 8) != 0) return false;
    std::uint32_t width = 0, height = 0;
    bool alpha = false;
    std::vector<std::uint8_t> stream;
    for (size_t at = 8;;) {
        if (at + 12 > file.size()) return false;
        std::uint32_t length = ReadBigEndian(&file[at]);
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = &file[at + 8];
        if (length > file.size() - at - 12) return false;
        if (at == 8) {
            const std::uint8_t* h = data;
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
            width = ReadBigEndian(h);
            height = ReadBigEndian(h + 4);
            // 8 bits a channel, RGB or RGBA, deflate, the standard filters, not interlaced.
            if (h[8] != 8 || (h[9] != 2 && h[9] != 6) || h[10] != 0 || h[11] != 0 || h[12] != 0) return false;
            if (!PlausibleSize(width, height)) return false;
            alpha = h[9] == 6;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            stream.insert(stream.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (std::memcmp(type, "tRNS", 4) == 0 || !(type[0] & 0x20)) {
            return false;  // a colour key, or a critical chunk this reader does not know
        }
        at += 12 + size_t{length};
    }
    const size_t bpp = alpha ? 4 : 3;
    const size_t rowBytes = size_t{width} * 4, fileRowBytes = size_t{width} * bpp + 1;
    const size_t pictureBytes = rowBytes * height, filteredBytes = fileRowBytes * height;
    if (ClaimsMoreThanItCanHold(width, height, stream.size(), 1)) return false;
    if (halve) return InflateHalved(stream, width, height, bpp, out);
    out.pixels.resize(std::max(pictureBytes, filteredBytes));
    std::uint8_t* pixels = out.pixels.data();
    // RGBA's filtered rows start at the front, each a byte behind where its pixels go; RGB's are packed
    // at the end, so that the rows written ahead of them never reach one not yet read.
    std::uint8_t* filtered = alpha ? pixels : pixels + (pictureBytes - filteredBytes);
    if (!InflateWhole(stream, filtered, filteredBytes)) return false;
    std::vector<std::uint8_t> zeros(rowBytes, 0);
    std::vector<std::uint8_t> previous(alpha ? 0 : fileRowBytes - 1), current(previous.size());
    for (size_t y = 0; y < height; ++y) {
        const std::uint8_t* source = filtered + y * fileRowBytes;
        std::uint8_t* row = pixels + y * rowBytes;
        unsigned filter = source[0];
        if (alpha) {
            std::memmove(row, source + 1, rowBytes);
            if (!Unfilter(row, y > 0 ? row - rowBytes : zeros.data(), rowBytes, 4, filter)) return false;
            // The row above is finished once this one no longer needs it.
            if (premultiply && y > 0) PremultiplyBytes(row - rowBytes, rowBytes);
        } else {
            std::memcpy(current.data(), source + 1, current.size());
            if (!Unfilter(current.data(), y > 0 ? previous.data() : zeros.data(), current.size(), 3, filter))
                return false;
            RgbToRgba(current.data(), width, row);
            std::swap(previous, current);
        }
    }
    if (alpha && premultiply) PremultiplyBytes(pixels + (height - 1) * rowBytes, rowBytes);
    out.pixels.resize(pictureBytes);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.premultiplied = premultiply;
    return true;
}

/// What a failing decode leaves: libpng's message, and the place to jump back to.
struct PngFailure {
    std::jmp_buf jump;
    std::string message;
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    failure->message = message ? message : "PNG error";
    std::longjmp(failure->jump, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

/// Decodes a PNG straight into RGBA8 rows of `out` (no intermediate surface), premultiplied when
/// `premultiply` says so, each row as it is read. With `halve`, `out` is the picture premultiplied and
/// at half its width and height, made two rows at a time as they are read, so the whole picture is
/// never held. `rows` and `pair` are scratch that outlives the jump. Returns false with
/// `failure.message` set when the file is damaged.
bool DecodePng(std::FILE* file, Image& out, bool halve, bool premultiply, std::vector<png_bytep>& rows,
               std::vector<std::uint8_t>& pair, PngFailure& failure) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
    if (!png) {
        failure.message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        failure.message = "out of memory";
        return false;
    }
    if (setjmp(failure.jump)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    // The pictures are the build's own: their checksums (per chunk and of the compressed stream) cost
    // a tenth of the decode and guard against nothing a rebuild would not fix. A truncated or mangled
    // stream still fails.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (struct stat st{}; fstat(fileno(file), &st) == 0 &&
                          ClaimsMoreThanItCanHold(width, height, static_cast<std::uint64_t>(st.st_size)))
        png_error(png, "its header claims more pixels than the file can hold");
    int colorType = png_get_color_type(png, info);
    // Whatever the file holds becomes 8-bit RGBA: palettes and small greys expand, 16 bits strip,
    // a transparent colour key becomes alpha, a picture without alpha gets an opaque one.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    bool interlaced = png_set_interlace_handling(png) > 1;
    png_read_update_info(png, info);
    size_t rowBytes = static_cast<size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
    if (halve && !interlaced) {
        out.width = static_cast<int>((width + 1) / 2);
        out.height = static_cast<int>((height + 1) / 2);
        out.premultiplied = true;
        out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
        pair.resize(rowBytes * 2);
        for (png_uint_32 y = 0; y < height; y += 2) {
            png_read_row(png, &pair[0], nullptr);
            PremultiplyBytes(&pair[0], rowBytes);
            bool second = y + 1 < height;
            if (second) {
                png_read_row(png, &pair[rowBytes], nullptr);
                PremultiplyBytes(&pair[rowBytes], rowBytes);
            }
            HalveRows(&pair[0], second ? &pair[rowBytes] : nullptr, static_cast<int>(width),
                      &out.pixels[static_cast<size_t>(y / 2) * out.width * 4]);
        }
        png_read_end(png, nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<size_t>(width) * height * 4);
    out.premultiplied = false;
    if (interlaced) {
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) rows[y] = &out.pixels[static_cast<size_t>(y) * width * 4];
        png_read_image(png, rows.data());
    } else {
        // A row is premultiplied while it is still in the cache, not in a pass of its own afterwards.
        for (png_uint_32 y = 0; y < height; ++y) {
            std::uint8_t* row = &out.pixels[static_cast<size_t>(y) * rowBytes];
            png_read_row(png, row, nullptr);
            if (premultiply) PremultiplyBytes(row, rowBytes);
        }
        out.premultiplied = premultiply;
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    if (halve) {
        out.Premultiply();
        out = out.Halved();
    }
    return true;
}

}  // namespace

bool ReadImageSize(const std::string& path, int& width, int& height) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    // The signature, then the IHDR chunk: length, type, width and height (big-endian).
    unsigned char header[24];
    if (std::fread(header, 1, sizeof header, file.get()) != sizeof header) return false;
    if (png_sig_cmp(header, 0, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
    std::uint32_t w = ReadBigEndian(header + 16), h = ReadBigEndian(header + 20);
    if (!PlausibleSize(w, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool LoadPicture(const std::string& path, int reduction, Image& out, std::string* error) {
    if (DecodeSimplePng(path, out, true, reduction >= 2)) {
        for (int r = reduction / 2; r > 1; r /= 2) out = out.Halved();
        return true;
    }
    if (File file{std::fopen(path.c_str(), "rb")}; file && HasPngSignature(file.get())) {
        std::vector<png_bytep> rows;
        std::vector<std::uint8_t> pair;
        PngFailure failure;
        bool halve = reduction >= 2;
        if (!DecodePng(file.get(), out, halve, true, rows, pair, failure)) {
            if (error) *error = failure.message;
            out = {};
            return false;
        }
        if (halve) reduction /= 2;
        out.Premultiply();  // an interlaced file's rows came all together
    } else {
        out = LoadImageFile(path, error);
        if (out.Empty()) return false;
        out.Premultiply();
    }
    for (int r = reduction; r > 1; r /= 2) out = out.Halved();
    return true;
}

Image LoadPicture(const std::string& path, int reduction, std::string* error) {
    Image out;
    (void)LoadPicture(path, reduction, out, error);
    return out;
}

Image LoadImageFile(const std::string& path, std::string* error) {
    if (Image image; DecodeSimplePng(path, image, false)) return image;
    if (File file{std::fopen(path.c_str(), "rb")}; file && HasPngSignature(file.get())) {
        Image image;
        std::vector<png_bytep> rows;
        std::vector<std::uint8_t> pair;
        PngFailure failure;
        if (DecodePng(file.get(), image, false, false, rows, pair, failure)) return image;
        if (error) *error = failure.message;
        return {};
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return {};
    }
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool SavePng(const Image& source, const std::string& path) {
    Image image = source;
    image.Unpremultiply();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error("Cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::optional<PixelRect> VisibleBounds(const Image& image, int margin) {
    if (image.Empty()) return std::nullopt;
    const auto rowBytes = static_cast<size_t>(image.width) * 4;
    int top = image.height, bottom = -1, left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixels.data() + static_cast<size_t>(y) * rowBytes;
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x)
            if (row[static_cast<size_t>(x) * 4 + 3] != 0) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = image.width - 1; x >= first; --x)
            if (row[static_cast<size_t>(x) * 4 + 3] != 0) {
                last = x;
                break;
            }
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0) return std::nullopt;
    PixelRect rect;
    rect.x = std::max(0, left - margin);
    rect.y = std::max(0, top - margin);
    rect.width = std::min(image.width, right + 1 + margin) - rect.x;
    rect.height = std::min(image.height, bottom + 1 + margin) - rect.y;
    return rect;
}

}  // namespace engine
